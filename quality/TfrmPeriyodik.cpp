/*
 * Edits service results one at a time on a card, with two detail grids, process checks and used
 * parts, that follow the current result through its ID. The card's widgets and the picker methods
 * all write into the same dtSonuc row. A picker fills the row through the data set and then marks
 * the card modified, because no widget was typed into. Data sets are built before the widgets
 * bound to them, opened from lookup to master to details, and closed in reverse.
 */
#include "TfrmPeriyodik.h"
#include "Secimler.h"
#include "TfrmServisListesi.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

// Builds the data sets first, because the report menu, navigator, card and grids below take them
// as arguments. Nothing is opened here; that waits for gosterilirken().
TfrmPeriyodik::TfrmPeriyodik(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPeriyodik"));
    setWindowTitle(QStringLiteral("Periyodik Kontrol"));

    dtSonuc = new DataSet(this);
    // MUSTERIADI comes from the join with CARIKART and is there for display. The table named for
    // updates is SERVISSONUCLARI alone, with ID as its key. The LEFT JOIN keeps a result in the
    // list even when its customer code has no match.
    dtSonuc->setSelectSql(
        QStringLiteral("SELECT S.*, C.UNVANI AS MUSTERIADI FROM SERVISSONUCLARI S LEFT JOIN "
                       "CARIKART C ON C.HESAPKODU = S.MUSTERIKODU ORDER BY S.ID"));
    dtSonuc->setUpdateTable(QStringLiteral("SERVISSONUCLARI"), {QStringLiteral("ID")});
    dtSonuc->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISSONUCLARI_ID"));
    // A new result starts in TL and with the date given by Dmo->SunucuZamani(), not the
    // workstation's own clock.
    connect(dtSonuc, &DataSet::newRecord, this, [this] {
        dtSonuc->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
        dtSonuc->setValue(QStringLiteral("GERCEKLESMETARIHI"), Dmo->SunucuZamani().date());
    });
    dtDoviz_ = new DataSet(this);
    dtDoviz_->setSelectSql(QStringLiteral("SELECT DOVIZKODU FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    dtDoviz_->setReadOnly(true);

    dtProses = new DataSet(this);
    dtProses->setSelectSql(
        QStringLiteral("SELECT * FROM SERVISPROSESSONUCU WHERE SERVISID = :ID ORDER BY ID"));
    dtProses->setUpdateTable(QStringLiteral("SERVISPROSESSONUCU"), {QStringLiteral("ID")});
    dtProses->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISPROSESSONUCU_ID"));
    dtParca = new DataSet(this);
    dtParca->setSelectSql(QStringLiteral("SELECT P.*, S.STOKCINSI FROM SERVISPARCA P LEFT JOIN STOKKART S ON "
                                         "S.STOKKODU = P.STOKKODU WHERE P.SERVISID = :ID ORDER BY P.ID"));
    dtParca->setUpdateTable(QStringLiteral("SERVISPARCA"), {QStringLiteral("ID")});
    dtParca->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISPARCA_ID"));
    for (DataSet* ds : {dtProses, dtParca}) {
        // The :ID of both detail queries is filled from the ID of the current result, so moving to
        // result 57 shows the checks and parts with SERVISID = 57.
        ds->setMaster(dtSonuc, {{QStringLiteral("ID"), QStringLiteral("ID")}});
        // A result being typed in is saved before its checks or parts are read or added.
        ds->setBeforeMove([this] { return !dtSonuc->isEditing() || kivra::db::postAlone(dtSonuc); });
        // SERVISID is the column the detail queries filter on. A row saved without it would not
        // come back under its result at the next read.
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("SERVISID"), dtSonuc->value(QStringLiteral("ID")));
        });
    }
    // This is a second newRecord handler on dtParca. Qt runs handlers in the order they were
    // connected, so SERVISID from the loop above is already set. The values are copied once: a
    // part added to a result dated 5 March in EUR gets TARIH 5 March and EUR, and keeps them if
    // the result changes later.
    connect(dtParca, &DataSet::newRecord, this, [this] {
        // The first entry spells out std::pair so that the element type of the list can be
        // deduced; the bare braces after it take that type. The left name is the part's field, the
        // right one the result's.
        for (const auto& [parca, sonuc] : {std::pair{"MUSTERIKODU", "MUSTERIKODU"},
                                           {"TARIH", "GERCEKLESMETARIHI"},
                                           {"OZELKOD", "OZELKOD"},
                                           {"PARABIRIMI", "PARABIRIMI"}})
            dtParca->setValue(QString::fromLatin1(parca), dtSonuc->value(QString::fromLatin1(sonuc)));
    });

    raporMenusuEkle({dtSonuc, dtProses, dtParca});
    govde()->addWidget(kayitGezgini(this, dtSonuc));
    auto* sayfalar = new QTabWidget(this);
    kart = new kivra::widgets::CardBinding(dtSonuc, this);

    auto* servis = new QWidget(sayfalar);
    auto* g = new QGridLayout(servis);
    // Passing salt = true is for fields filled by a picker or by the join, which must not be typed
    // over.
    auto metin = [&](const char* alan, bool salt = false) {
        auto* e = kart->bind(new QLineEdit(servis), QString::fromLatin1(alan));
        e->setReadOnly(salt);
        return e;
    };
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), servis); };
    // The edit is read-only, so on this card the field changes through the picker behind the
    // button. That keeps it in step with the other fields the same picker fills, such as YIL and
    // AY with SERINO.
    auto secimli = [&](const char* alan, void (TfrmPeriyodik::*islem)()) {
        auto* h = new QHBoxLayout;
        h->addWidget(metin(alan, true));
        auto* b = ucNoktaDugmesi(servis);
        connect(b, &QToolButton::clicked, this, islem);
        h->addWidget(b);
        return h;
    };
    // The trailing underscore is needed because "not" is a reserved operator word in C++.
    auto not_ = [&](const char* alan) {
        auto* e = kart->bind(new QPlainTextEdit(servis), QString::fromLatin1(alan));
        e->setMinimumHeight(48);
        return e;
    };
    g->addWidget(etiket("Müşteri Kodu"), 0, 0);
    g->addLayout(secimli("MUSTERIKODU", &TfrmPeriyodik::musteriSec), 0, 1);
    g->addWidget(etiket("Müşteri Adı"), 0, 2);
    g->addWidget(metin("MUSTERIADI", true), 0, 3, 1, 3);
    g->addWidget(etiket("Seri No"), 1, 0);
    g->addLayout(secimli("SERINO", &TfrmPeriyodik::planSec), 1, 1);
    g->addWidget(etiket("Yıl"), 1, 2);
    g->addWidget(metin("YIL", true), 1, 3);
    g->addWidget(etiket("Ay"), 1, 4);
    g->addWidget(metin("AY", true), 1, 5);
    g->addWidget(etiket("Planlama Tarihi"), 2, 0);
    auto* plan = kart->bind(new kivra::widgets::DateBox(servis), QStringLiteral("PLANTARIHI"));
    // Filled by planSec() from the chosen plan row, hence not editable here.
    plan->setReadOnly(true);
    g->addWidget(plan, 2, 1);
    g->addWidget(etiket("Gerçekleştirilen Tarih"), 2, 2);
    g->addWidget(kart->bind(new kivra::widgets::DateBox(servis), QStringLiteral("GERCEKLESMETARIHI")), 2, 3);
    g->addWidget(etiket("Servisi Yapan"), 2, 4);
    g->addLayout(secimli("SERVISIYAPAN", &TfrmPeriyodik::personelSec), 2, 5);
    g->addWidget(etiket("Süre(Dak)"), 3, 0);
    auto* sure = new QSpinBox(servis);
    // A QSpinBox stops at 99 unless told otherwise, so a visit of 120 minutes could not be entered
    // without this range.
    sure->setRange(0, 100000);
    g->addWidget(kart->bind(sure, QStringLiteral("SURE")), 3, 1);
    g->addWidget(etiket("Servis Ücreti"), 3, 2);
    auto* ucret = new QDoubleSpinBox(servis);
    // The default upper limit of a QDoubleSpinBox is 99.99, too low for a fee.
    ucret->setRange(0, 1e12);
    g->addWidget(kart->bind(ucret, QStringLiteral("SERVISUCRETI")), 3, 3);
    g->addWidget(etiket("Para Birimi"), 3, 4);
    // Key and shown text are both DOVIZKODU, so the result stores the currency code itself.
    g->addWidget(kart->bindLookup(new QComboBox(servis), QStringLiteral("PARABIRIMI"), dtDoviz_,
                                  QStringLiteral("DOVIZKODU"), QStringLiteral("DOVIZKODU")),
                 3, 5);
    g->addWidget(etiket("Evrak No"), 4, 0);
    g->addWidget(metin("EVRAKNO"), 4, 1);
    g->addWidget(etiket("Özel Kod"), 4, 2);
    g->addWidget(metin("OZELKOD"), 4, 3);
    g->addWidget(etiket("Açıklama"), 5, 0, Qt::AlignTop);
    g->addWidget(not_("ACIKLAMA"), 5, 1, 1, 5);
    g->addWidget(etiket("Gerçekleştirilen İşlem"), 6, 0, Qt::AlignTop);
    g->addWidget(not_("GERCEKLESTIRILEN"), 6, 1, 1, 5);
    g->addWidget(etiket("Öneriler"), 7, 0, Qt::AlignTop);
    g->addWidget(not_("ONERILER"), 7, 1, 1, 5);
    // Columns 1, 3 and 5 hold the inputs and 0, 2 and 4 the labels, so extra width goes to the
    // inputs.
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    sayfalar->addTab(servis, QStringLiteral("Servis"));

    auto proses = gezginliIzgara(QString(), dtProses,
                                 {{QStringLiteral("PROSESKODU"), QStringLiteral("Proses Kodu")},
                                  {QStringLiteral("PROSESTANIMI"), QStringLiteral("Proses Tanımı")},
                                  {QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
                                  {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                 sayfalar, 1);
    proses.izgara->setEditable(true);
    proses.izgara->setCheckFields({QStringLiteral("SONUC")});
    sayfalar->addTab(proses.kutu, QStringLiteral("Proses"));

    auto parca = gezginliIzgara(QString(), dtParca,
                                {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                 {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                 {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                 {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                 {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                 {QStringLiteral("BIRIMFIYATI"), QStringLiteral("Birim Fiyat")},
                                 {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
                                 {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                sayfalar, 1);
    parca.izgara->setEditable(true);
    // STOKCINSI belongs to STOKKART and STOKKODU decides it, so both are closed to typing and are
    // filled by parcaStokSec(). The other columns can be edited in place.
    parca.izgara->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI")});
    auto* stok = new QToolButton(parca.kutu);
    stok->setText(QStringLiteral("Stok Kodu Seç..."));
    connect(stok, &QToolButton::clicked, this, &TfrmPeriyodik::parcaStokSec);
    parca.gezgin->addWidget(stok);
    sayfalar->addTab(parca.kutu, QStringLiteral("Kullanılan Parçalar"));
    govde()->addWidget(sayfalar, 1);
    resize(1100, 660);
}

// The order matters: the currency list is there before the card shows a result, and the details
// come after dtSonuc because their :ID is taken from its current row.
void TfrmPeriyodik::gosterilirken()
{
    dtDoviz_->open();
    dtSonuc->open();
    dtProses->open();
    dtParca->open();
}

// Details close before their master, so they are not left following a closed data set.
void TfrmPeriyodik::kapanirken()
{
    dtParca->close();
    dtProses->close();
    dtSonuc->close();
    dtDoviz_->close();
}

void TfrmPeriyodik::musteriSec()
{
    // The card is marked modified only when the picker reports a choice; cancelling leaves the
    // record as it was.
    if (secim::musteri(dtSonuc, QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI")))
        kart->setModified(true);
}

// Takes the serial number and the plan's details from TfrmServisListesi, which exchanges values
// through its public fields: the customer goes in before it opens, the chosen row comes out after
// it closes.
void TfrmPeriyodik::planSec()
{
    if (dtSonuc->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmServisListesi>();
    // Must be set before the window opens, because its gosterilirken() turns it into the query's
    // :MK parameter.
    w->MusteriKodu = dtSonuc->text(QStringLiteral("MUSTERIKODU"));
    yetkiyleAc(w);
    // The list window resets SecimOK to 0 each time it is shown, so closing it without a pick ends
    // here. SERINO is written first as the test: if that fails, none of the fields below are
    // touched.
    if (w->SecimOK != 1 || !secim::alana(dtSonuc, QStringLiteral("SERINO"), w->SeriNo.trimmed())) return;
    dtSonuc->setValue(QStringLiteral("YIL"), w->Yil);
    dtSonuc->setValue(QStringLiteral("AY"), w->Ay.trimmed());
    dtSonuc->setValue(QStringLiteral("PLANTARIHI"), w->PlanTarihi);
    // SERVISID receives the ID of the plan row, not w->ServisID, which is the SERVISID column of
    // that plan row and points to the machine.
    dtSonuc->setValue(QStringLiteral("SERVISID"), w->PlanID);
    // Replaces a description already present in the result with the one from the plan.
    dtSonuc->setValue(QStringLiteral("ACIKLAMA"), w->Aciklama);
    dtSonuc->setValue(QStringLiteral("SERVISUCRETI"), w->ServisUcreti);
    kart->setModified(true);
}

void TfrmPeriyodik::personelSec()
{
    if (dtSonuc->currentRow() < 0) return;
    // The leading :: reaches the free function; without it the name would find this method
    // instead.
    const PersonelSecimi p = ::personelSec();
    if (!p.secildi) return;
    // The name is cut to 44 characters after joining: " Ali " and "Kaya" give "Ali Kaya", while a
    // first name of 10 and a surname of 40 make 51 and lose the last 7.
    const QString ad = (p.Adi.trimmed() + QLatin1Char(' ') + p.Soyadi.trimmed()).left(44);
    if (secim::alana(dtSonuc, QStringLiteral("SERVISIYAPAN"), ad)) kart->setModified(true);
}

void TfrmPeriyodik::parcaStokSec()
{
    // The stock picker runs only if satirHazir() accepts the result and the part row. STOKCINSI is
    // passed along so that the joined description is refreshed with the code.
    if (secim::satirHazir(dtSonuc, dtParca)) secim::stok(dtParca, QStringLiteral("STOKCINSI"));
}
