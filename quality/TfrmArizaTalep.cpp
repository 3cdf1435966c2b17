/*
 * Edits service calls on a card and, on a second tab, the stock parts used for each call. dtAriza
 * is the master and dtParca its detail, tied by the call's ID, so moving to another call changes
 * the parts shown. A call still being edited has to be posted before its parts can be added or
 * saved. The pickers write straight into the data sets, and a picked part also takes its sales
 * price.
 */
#include "TfrmArizaTalep.h"
#include "Secimler.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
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

TfrmArizaTalep::TfrmArizaTalep(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmArizaTalep"));
    setWindowTitle(QStringLiteral("Arıza Talep"));

    dtAriza = new DataSet(this);
    // MUSTERIADI comes from the join for display only; saving goes to SERVISARIZATALEP by ID. The
    // left join keeps calls that have no customer yet.
    dtAriza->setSelectSql(
        QStringLiteral("SELECT A.*, C.UNVANI AS MUSTERIADI FROM SERVISARIZATALEP A LEFT JOIN "
                       "CARIKART C ON C.HESAPKODU = A.MUSTERIKODU ORDER BY A.ID"));
    dtAriza->setUpdateTable(QStringLiteral("SERVISARIZATALEP"), {QStringLiteral("ID")});
    dtAriza->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISARIZATALEP_ID"));
    // The time is taken from the server, so workstation clocks don't matter. For a call created at
    // 10:35, ARIZATALEPZAMANI keeps the 10:35 while MUDAHALEZAMANI gets the day alone, matching
    // the date-only box it is bound to.
    connect(dtAriza, &DataSet::newRecord, this, [this] {
        const QDateTime simdi = Dmo->SunucuZamani();
        dtAriza->setValue(QStringLiteral("ARIZATALEPZAMANI"), simdi);
        dtAriza->setValue(QStringLiteral("MUDAHALEZAMANI"), simdi.date());
        dtAriza->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
    });
    dtDoviz_ = new DataSet(this);
    dtDoviz_->setSelectSql(QStringLiteral("SELECT DOVIZKODU FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    dtDoviz_->setReadOnly(true);

    dtParca = new DataSet(this);
    dtParca->setSelectSql(
        QStringLiteral("SELECT P.*, S.STOKCINSI FROM SERVISKULLANILAN P LEFT JOIN STOKKART S ON "
                       "S.STOKKODU = P.STOKKODU WHERE P.ARIZAID = :ID ORDER BY P.ID"));
    dtParca->setUpdateTable(QStringLiteral("SERVISKULLANILAN"), {QStringLiteral("ID")});
    dtParca->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISKULLANILAN_ID"));
    // The master's ID fills the :ID parameter of the query, so the parts follow the current call.
    dtParca->setMaster(dtAriza, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // A call being typed in is saved before a part is added or saved.
    dtParca->setBeforeMove([this] { return !dtAriza->isEditing() || kivra::db::postAlone(dtAriza); });
    // The same rule is applied again when a part is saved, since the call may have been edited
    // after the part was started. A call not in edit passes at once; otherwise the result of
    // postAlone decides.
    dtParca->setValidator([this] { return !dtAriza->isEditing() || kivra::db::postAlone(dtAriza); });
    // These defaults are copied once from the call. Changing the call's customer or currency later
    // does not touch parts already entered here.
    connect(dtParca, &DataSet::newRecord, this, [this] {
        dtParca->setValue(QStringLiteral("ARIZAID"), dtAriza->value(QStringLiteral("ID")));
        dtParca->setValue(QStringLiteral("MUSTERIKODU"), dtAriza->value(QStringLiteral("MUSTERIKODU")));
        dtParca->setValue(QStringLiteral("TARIH"), dtAriza->value(QStringLiteral("MUDAHALEZAMANI")));
        dtParca->setValue(QStringLiteral("PARABIRIMI"), dtAriza->value(QStringLiteral("PARABIRIMI")));
    });

    raporMenusuEkle({dtParca, dtAriza});
    govde()->addWidget(kayitGezgini(this, dtAriza));
    auto* sayfalar = new QTabWidget(this);
    // Created before the helper lambdas below, which all bind their controls through it.
    kart = new kivra::widgets::CardBinding(dtAriza, this);

    auto* talep = new QWidget(sayfalar);
    auto* g = new QGridLayout(talep);
    // The read-only flag locks just the line edit, so a picker can still write the field. The
    // parent is a parameter because the boxes of the code group use this helper too.
    auto metin = [&](QWidget* p, const char* alan, bool salt = false) {
        auto* e = kart->bind(new QLineEdit(p), QString::fromLatin1(alan));
        e->setReadOnly(salt);
        return e;
    };
    auto etiket = [&](QWidget* p, const char* t) { return new QLabel(QString::fromUtf8(t), p); };
    auto not_ = [&](const char* alan) {
        auto* e = kart->bind(new QPlainTextEdit(talep), QString::fromLatin1(alan));
        e->setMinimumHeight(48);
        return e;
    };
    // Binds a date box that shows the day alone unless asked for the time.
    auto tarih = [&](const char* alan, bool saatli = false) {
        auto* d = kart->bind(new kivra::widgets::DateBox(talep), QString::fromLatin1(alan));
        d->setWithTime(saatli);
        return d;
    };
    g->addWidget(etiket(talep, "Arıza Talep Tarihi"), 0, 0);
    g->addWidget(tarih("ARIZATALEPZAMANI", true), 0, 1);
    g->addWidget(etiket(talep, "Öncelik"), 0, 2);
    // Code and caption are the same word in each pair, so the column stores the visible text.
    // Rewording an entry would leave rows saved with the old word without a match.
    g->addWidget(kart->bindCodes(new QComboBox(talep), QStringLiteral("ONCELIK"),
                                 {{QStringLiteral("Yüksek"), QStringLiteral("Yüksek")},
                                  {QStringLiteral("Orta"), QStringLiteral("Orta")},
                                  {QStringLiteral("Düşük"), QStringLiteral("Düşük")}}),
                 0, 3);
    auto* musteri = new QHBoxLayout;
    // The code can't be typed; it comes from the picker, which fills code and name together.
    musteri->addWidget(metin(talep, "MUSTERIKODU", true));
    auto* b = ucNoktaDugmesi(talep);
    connect(b, &QToolButton::clicked, this, &TfrmArizaTalep::musteriSec);
    musteri->addWidget(b);
    g->addWidget(etiket(talep, "Müşteri Kodu"), 1, 0);
    g->addLayout(musteri, 1, 1);
    g->addWidget(etiket(talep, "Müşteri"), 1, 2);
    g->addWidget(metin(talep, "MUSTERIADI", true), 1, 3, 1, 3);
    g->addWidget(etiket(talep, "Seri No"), 2, 0);
    g->addWidget(metin(talep, "SERINO"), 2, 1);
    g->addWidget(etiket(talep, "Bilgilendiren"), 2, 2);
    g->addWidget(metin(talep, "BILDIREN"), 2, 3);
    g->addWidget(etiket(talep, "Arızaya Müdahale Eden"), 2, 4);
    g->addWidget(metin(talep, "MUDAHALEEDEN"), 2, 5);
    g->addWidget(etiket(talep, "Bildirilen Arıza Açıklaması"), 3, 0, Qt::AlignTop);
    g->addWidget(not_("BILDIRILENARIZA"), 3, 1, 1, 5);
    g->addWidget(etiket(talep, "Bildirilen Müdahale Zamanı"), 4, 0);
    g->addWidget(tarih("ONGORUMUDAHALEZAMANI"), 4, 1);
    g->addWidget(etiket(talep, "Gerçekleşen Müdahale Zamanı"), 4, 2);
    g->addWidget(tarih("MUDAHALEZAMANI"), 4, 3);
    g->addWidget(etiket(talep, "Süre(Dak.)"), 4, 4);
    auto* sure = new QSpinBox(talep);
    // Without a range the spin box stops at its default of 99, and a job of 120 minutes could not
    // be entered. The upper limit is about 546 hours.
    sure->setRange(0, 32767);
    g->addWidget(kart->bind(sure, QStringLiteral("SURE")), 4, 5);
    g->addWidget(etiket(talep, "Arıza Giderme Ücreti"), 5, 0);
    auto* ucret = new QDoubleSpinBox(talep);
    // The default maximum of a double spin box is 99.99, so a fee of 250 would be cut to that
    // without this range.
    ucret->setRange(0, 1e12);
    g->addWidget(kart->bind(ucret, QStringLiteral("ARIZASERVISUCRETI")), 5, 1);
    g->addWidget(etiket(talep, "Para Birimi"), 5, 2);
    g->addWidget(kart->bindLookup(new QComboBox(talep), QStringLiteral("PARABIRIMI"), dtDoviz_,
                                  QStringLiteral("DOVIZKODU"), QStringLiteral("DOVIZKODU")),
                 5, 3);
    g->addWidget(
        kart->bind(new QCheckBox(QStringLiteral("Arıza Giderildi"), talep), QStringLiteral("ARIZAOK")), 5, 5);
    g->addWidget(etiket(talep, "Arıza Detayı"), 6, 0, Qt::AlignTop);
    g->addWidget(not_("ARIZADETAYI"), 6, 1, 1, 5);
    auto* ozel = new QGroupBox(QStringLiteral("Öze Kodlar"), talep);
    auto* og = new QHBoxLayout(ozel);
    // The first entry spells out std::pair so that the element type of the list can be deduced;
    // the bare braces after it convert to that type.
    for (const auto& [yazi, alan] :
         {std::pair{"Özel Kod I", "OZELKOD"}, {"Özel Kod II", "OZELKODI"}, {"Evrak No", "EVRAKNO"}}) {
        og->addWidget(etiket(ozel, yazi));
        og->addWidget(metin(ozel, alan), 1);
    }
    g->addWidget(ozel, 7, 0, 1, 6);
    g->addWidget(etiket(talep, "Açıklama"), 8, 0, Qt::AlignTop);
    g->addWidget(not_("ACIKLAMA"), 8, 1, 1, 5);
    // The input columns share the spare width, and the label columns keep their natural size.
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    sayfalar->addTab(talep, QStringLiteral("Arıza Talep"));

    auto parca = gezginliIzgara(QString(), dtParca,
                                {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                 {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                 {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                 {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                 {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                 {QStringLiteral("BIRIMFIYATI"), QStringLiteral("Birim Fiyati")},
                                 {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birmi")},
                                 {QStringLiteral("FATURA"), QStringLiteral("Fatura")},
                                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                sayfalar, 1);
    parca.izgara->setEditable(true);
    parca.izgara->setCheckFields({QStringLiteral("FATURA")});
    // The stock code is set through the button below, so that code, name and price change
    // together.
    parca.izgara->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI")});
    auto* stok = new QToolButton(parca.kutu);
    stok->setText(QStringLiteral("Stok Kodu Seç..."));
    connect(stok, &QToolButton::clicked, this, &TfrmArizaTalep::parcaStokSec);
    parca.gezgin->addWidget(stok);
    sayfalar->addTab(parca.kutu, QStringLiteral("Arıza Detayları"));
    govde()->addWidget(sayfalar, 1);
    resize(1100, 700);
}

// The currency list opens first so that it is ready when the card shows a call, and the parts open
// last because their query needs the ID of the current call. kapanirken closes in the reverse
// order.
void TfrmArizaTalep::gosterilirken()
{
    dtDoviz_->open();
    dtAriza->open();
    dtParca->open();
}

void TfrmArizaTalep::kapanirken()
{
    dtParca->close();
    dtAriza->close();
    dtDoviz_->close();
}

void TfrmArizaTalep::musteriSec()
{
    // The pick goes into the data set and not through the card's controls, so the card is told of
    // the change. Without a pick its state stays as it was.
    if (secim::musteri(dtAriza, QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI")))
        kart->setModified(true);
}

void TfrmArizaTalep::parcaStokSec()
{
    // Stops unless both the call and a part row are ready to take the pick.
    if (!secim::satirHazir(dtAriza, dtParca)) return;
    const QString sk = secim::stok(dtParca, QStringLiteral("STOKCINSI"));
    // An empty code means nothing was chosen, so price and currency stay untouched.
    if (sk.isEmpty()) return;
    const FiyatBilgisi f = ticariAramalari().SatisFiyati(sk);
    // The sales price replaces whatever the row held, even a price typed by hand. The currency is
    // replaced only if the price has one: a row that inherited TL becomes EUR for a price in "EUR
    // ", and stays TL when the price's currency is blank.
    dtParca->setValue(QStringLiteral("BIRIMFIYATI"), f.Fiyat);
    if (!f.ParaBirimi.trimmed().isEmpty())
        dtParca->setValue(QStringLiteral("PARABIRIMI"), f.ParaBirimi.trimmed());
}
