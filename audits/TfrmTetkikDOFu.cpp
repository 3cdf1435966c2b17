/*
 * Shows and edits one corrective action raised from an audit question, on a card of ten sections
 * with a second tab for PDF attachments. dtDOF is the master set: the auditors and attachments
 * follow its current row, and kart_ carries values between it and the widgets. On showing, the
 * form locates an action by its id, or finds or appends the one for the question; the pickers then
 * write codes with their looked-up names, and dofEkle posts the record. The caller sets GirisModu
 * with KayitID, or with BolumIX, SoruID and TetkikID, before showing the form, and reads OnayOK
 * afterwards.
 */
#include "TfrmTetkikDOFu.h"
#include "DenetimSecimleri.h"
#include "quality/KaliteServisleri.h"

#include "commercial/TicariServisleri.h"
#include "organisation/TfrmSurecTanimlari.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// %1 is the table alias, and one arg() call fills both places: "P" gives TRIM(P.ADI) and
// TRIM(P.SOYADI). In standard SQL a null on either side of || makes the whole name null, which is
// what a left join without a matching person yields.
const QString kAdSoyad = QStringLiteral("CAST(TRIM(%1.ADI) || ' ' || TRIM(%1.SOYADI) AS VARCHAR(36))");
// The action with the names of its codes, read in the one query.
const QString kDOF = QStringLiteral(
    "SELECT F.*, D.DEPARTMANTANIMI, R.ADI, R.SOYADI, T.ADI AS TAKIPADI, T.SOYADI AS TAKIPSOYADI, "
    "SG.SURECTANIMI AS SURECGRUPTANIMI, PG.SURECTANIMI AS PROSESTANIMI, U.UYGUNSUZLUKTANIMI, K.KOKTANIMI, "
    "C.UNVANI AS MUSTERIADI, S.STOKCINSI, HA.ANAHIZMETTANIMI, HD.DETAYHIZMETTANIMI FROM TETKIKDOF F "
    "LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = F.DEPARTMANKODU LEFT JOIN PERSONEL R ON R.SICILNO = "
    "F.SICILNO "
    "LEFT JOIN PERSONEL T ON T.SICILNO = F.TAKIPSICILNO "
    "LEFT JOIN SURECTANIMLARI SG ON SG.SURECKODU = F.SURECGRUPKODU "
    "LEFT JOIN SURECTANIMLARI PG ON PG.SURECKODU = F.PROSESKODU "
    "LEFT JOIN DOFUYGUNSUZLUKTANIM U ON U.UYGUNSUZLUKNO = F.UYGUNSUZLUKNO LEFT JOIN DOFKOKTANIM K ON K.KOKNO "
    "= "
    "F.KOKMADDENO LEFT JOIN CARIKART C ON C.HESAPKODU = F.MUSTERIKODU LEFT JOIN STOKKART S ON S.STOKKODU = "
    "F.STOKKODU LEFT JOIN HIZMETANA HA ON HA.ANAHIZMETKODU = F.ANAHIZMETKODU LEFT JOIN HIZMETDETAY HD ON "
    "HD.ANAHIZMETKODU = F.ANAHIZMETKODU AND HD.DETAYHIZMETKODU = F.DETAYHIZMETKODU");

// Hands the same widget back so that the call can be nested inside bind() and alan() expressions.
QLineEdit* salt(QLineEdit* e)
{
    e->setReadOnly(true);
    return e;
}
} // namespace

TfrmTetkikDOFu::TfrmTetkikDOFu(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTetkikDOFu"));
    setWindowTitle(QStringLiteral("Tetkik için Açılan Düzeltici ve Önleyici Faaliyetler"));
    yalnizCikistaSor();

    dtDOF = new DataSet(this);
    // There is no WHERE here, so all actions are loaded and gosterilirken searches them in memory.
    // The order matters to that search: within one BOLUMIX the lowest ID comes first. The left
    // joins keep an action in the list even when one of its codes is blank or unknown.
    dtDOF->setSelectSql(kDOF + QStringLiteral(" ORDER BY F.BOLUMIX, F.ID"));
    // A single row is read again through the same joins, so the names shown beside the codes come
    // back along with the stored columns.
    dtDOF->setRefreshSql(kDOF + QStringLiteral(" WHERE F.ID = :ID"));
    dtDOF->setUpdateTable(QStringLiteral("TETKIKDOF"), {QStringLiteral("ID")});
    dtDOF->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKDOF_ID"));
    dtTetkikciler = new DataSet(this);
    dtTetkikciler->setSelectSql(
        QStringLiteral("SELECT C.*, %1 AS ADISOYADI FROM TETKIKCILER C LEFT JOIN PERSONEL P "
                       "ON P.SICILNO = C.SICILNO WHERE C.TETKIKPLANID = :TETKIKID ORDER BY C.ID")
            .arg(kAdSoyad.arg(QStringLiteral("P"))));
    dtTetkikciler->setReadOnly(true);
    // The auditors are selected by the TETKIKID of the current action, so this set depends on
    // dtDOF having a row.
    dtTetkikciler->setMaster(dtDOF, {{QStringLiteral("TETKIKID"), QStringLiteral("TETKIKID")}});
    dtEkler = new DataSet(this);
    dtEkler->setSelectSql(
        QStringLiteral("SELECT ID, DOFID, EKTANIMI, EK FROM TETKIKDOFEKLERI WHERE DOFID = :ID ORDER BY ID"));
    dtEkler->setUpdateTable(QStringLiteral("TETKIKDOFEKLERI"), {QStringLiteral("ID")});
    dtEkler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKDOFEKLERI_ID"));
    dtEkler->setMaster(dtDOF, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // The link to the master only filters what is read; a new attachment would carry no DOFID and
    // would not be found again by the select above. The id is therefore copied from the current
    // action as the row is created.
    connect(dtEkler, &DataSet::newRecord, this,
            [this] { dtEkler->setValue(QStringLiteral("DOFID"), dtDOF->value(QStringLiteral("ID"))); });
    dtDegerlendirme = new DataSet(this);
    dtDegerlendirme->setSelectSql(QStringLiteral(
        "SELECT DEGERLENDIRMEKODU, DEGERLENDIRMETANIMI FROM TETKIKDEGERLENDIRME ORDER BY DEGERLENDIRMEKODU"));
    dtDegerlendirme->setReadOnly(true);

    auto* ekle = dugmeEkle(QStringLiteral("DÖF'ü Ekle"));
    auto* sil = dugmeEkle(QStringLiteral("DÖF'ü Sil"));
    connect(ekle, &QAction::triggered, this, &TfrmTetkikDOFu::dofEkle);
    connect(sil, &QAction::triggered, this, &TfrmTetkikDOFu::dofSil);
    raporMenusu = yaziciEkle({dtDOF, dtTetkikciler});
    raporMenusu->tasarim()->setText(QStringLiteral("Dizayn"));

    kart_ = new kivra::widgets::CardBinding(dtDOF, this);
    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);
    int satir = 0;
    // Places the boxes two to a row from a running count: the fourth box has satir 3, which gives
    // grid row 1, column 1. The returned layout belongs to the box and is what alan() fills.
    auto bolum = [&](const QString& baslik) {
        auto* k = new QGroupBox(baslik, sayfa);
        auto* l = new QGridLayout(k);
        izgara->addWidget(k, satir / 2, satir % 2);
        ++satir;
        return l;
    };
    // Each call opens a new grid row, with the label in column 0 and up to three widgets after it.
    // The widgets are made without a parent; adding them to the layout of a box that already has
    // one makes that box their owner. Multi-line editors get their label at the top instead of
    // centred against the tall field.
    auto alan = [&](QGridLayout* l, const QString& etiket, QWidget* w, QWidget* ek = nullptr,
                    QWidget* ek2 = nullptr) {
        const int r = l->rowCount();
        l->addWidget(new QLabel(etiket), r, 0,
                     w->inherits("QPlainTextEdit") ? Qt::AlignTop : Qt::Alignment());
        l->addWidget(w, r, 1);
        if (ek) l->addWidget(ek, r, 2);
        if (ek2) l->addWidget(ek2, r, 3);
    };
    // Takes a member function without arguments, so any picker of the form can be put behind a
    // button in one expression.
    auto dugme = [&](void (TfrmTetkikDOFu::*f)()) {
        auto* b = ucNoktaDugmesi(nullptr);
        connect(b, &QToolButton::clicked, this, f);
        return b;
    };
    auto bagla = [&](const QString& f) { return kart_->bind(new QLineEdit, f); };
    // Codes and their names are closed to typing because they have to change together, which the
    // picker methods see to. Read-only is set before and after the bind, so it holds whatever the
    // binding does to the widget.
    auto baglaSalt = [&](const QString& f) { return salt(kart_->bind(salt(new QLineEdit), f)); };
    auto metin = [&](const QString& f) {
        auto* e = kart_->bind(new QPlainTextEdit, f);
        e->setMinimumHeight(54);
        return e;
    };
    auto tarih = [&](const QString& f) { return kart_->bind(new kivra::widgets::DateBox, f); };

    soru_ = new QLabel;
    soru_->setWordWrap(true);
    soruNotuEtiket_ = new QLabel;
    soruNotuEtiket_->setWordWrap(true);

    auto* l1 = bolum(QStringLiteral("1.Düzeltici/Önleyici Faaliyetin"));
    alan(l1, QStringLiteral("DÖF Rapor No"), baglaSalt(QStringLiteral("RAPORNO")));
    auto* tt = new kivra::widgets::DateBox;
    tt->setReadOnly(true);
    kart_->bind(tt, QStringLiteral("TETKIKTARIHI"));
    alan(l1, QStringLiteral("Tetkik Tarihi"), tt);
    alan(l1, QStringLiteral("Departman"), baglaSalt(QStringLiteral("DEPARTMANKODU")),
         baglaSalt(QStringLiteral("DEPARTMANTANIMI")));
    alan(l1, QStringLiteral("Sorumlu"), baglaSalt(QStringLiteral("SICILNO")),
         baglaSalt(QStringLiteral("ADI")), baglaSalt(QStringLiteral("SOYADI")));
    auto* l2 = bolum(QStringLiteral("2.Süreç "));
    alan(l2, QStringLiteral("Süreç Grup Kodu"), baglaSalt(QStringLiteral("SURECGRUPKODU")),
         baglaSalt(QStringLiteral("SURECGRUPTANIMI")));
    alan(l2, QStringLiteral("Süreç Kodu"), baglaSalt(QStringLiteral("SURECKODU")));
    auto* l3 = bolum(QStringLiteral("3.Uygunsuzluk Tanımı"));
    alan(l3, QStringLiteral("Kod"), baglaSalt(QStringLiteral("UYGUNSUZLUKNO")),
         baglaSalt(QStringLiteral("UYGUNSUZLUKTANIMI")), dugme(&TfrmTetkikDOFu::uygunsuzlukSec));
    alan(l3, QStringLiteral("Açıklama"), metin(QStringLiteral("UYGUNSUZLUKACIKLAMA")));
    auto* l4 = bolum(QStringLiteral("4.Kök Nedeni"));
    alan(l4, QStringLiteral("Kod"), baglaSalt(QStringLiteral("KOKMADDENO")),
         baglaSalt(QStringLiteral("KOKTANIMI")), dugme(&TfrmTetkikDOFu::kokNedenSec));
    alan(l4, QStringLiteral("Açıklama"), metin(QStringLiteral("KOKACIKLAMA")));
    auto* l5 = bolum(QStringLiteral("5.DÖF Takip Etmekten Sorumlu"));
    alan(l5, QStringLiteral("Sicil No"), baglaSalt(QStringLiteral("TAKIPSICILNO")),
         baglaSalt(QStringLiteral("TAKIPADI")), dugme(&TfrmTetkikDOFu::takipSec));
    alan(l5, QStringLiteral("Soyadı"), baglaSalt(QStringLiteral("TAKIPSOYADI")));
    alan(l5, QStringLiteral("Termin"), tarih(QStringLiteral("TAKIPTERMIN")));
    auto* l6 = bolum(QStringLiteral("6.Düzeltici Faaliyetin"));
    alan(l6, QStringLiteral("Hata Kaynağı"), bagla(QStringLiteral("HATAKAYNAGI")));
    alan(l6, QStringLiteral("Müşteri Kodu"), baglaSalt(QStringLiteral("MUSTERIKODU")),
         baglaSalt(QStringLiteral("MUSTERIADI")), dugme(&TfrmTetkikDOFu::musteriSec));
    alan(l6, QStringLiteral("Stok Kodu"), baglaSalt(QStringLiteral("STOKKODU")),
         baglaSalt(QStringLiteral("STOKCINSI")), dugme(&TfrmTetkikDOFu::stokSec));
    auto* miktar = kart_->bind(new QDoubleSpinBox, QStringLiteral("MIKTAR"));
    // Without this a QDoubleSpinBox stops at 99.99 with two decimals, so a quantity such as
    // 250.125 could not be shown or entered. It is set in the constructor, before dtDOF is opened
    // and can deliver a value.
    miktar->setRange(0, 1e9);
    miktar->setDecimals(3);
    alan(l6, QStringLiteral("Miktar / Birim"), miktar, bagla(QStringLiteral("BIRIM")));
    alan(l6, QStringLiteral("Acil Önlem"), bagla(QStringLiteral("ACILONLEM")));
    alan(l6, QStringLiteral("Proses"), baglaSalt(QStringLiteral("PROSESKODU")),
         baglaSalt(QStringLiteral("PROSESTANIMI")), dugme(&TfrmTetkikDOFu::prosesSec));
    alan(l6, QStringLiteral("Grup Kodu"), bagla(QStringLiteral("GRUPKODU")));
    alan(l6, QStringLiteral("Özel Kod I / II"), bagla(QStringLiteral("OZELKODI")),
         bagla(QStringLiteral("OZELKODII")));
    alan(l6, QStringLiteral("Dokuman No"), bagla(QStringLiteral("DOKUMANNO")),
         kart_->bind(new QCheckBox(QStringLiteral("Dokuman Değişikliği Gerekiyor mu ?")),
                     QStringLiteral("DOKDEGISIKLIK")));
    // Both service rows open the same picker, since a detail code has meaning only under its main
    // code and hizmetSec writes the two together.
    alan(l6, QStringLiteral("Ana Hizmet Kodu"), baglaSalt(QStringLiteral("ANAHIZMETKODU")),
         baglaSalt(QStringLiteral("ANAHIZMETTANIMI")), dugme(&TfrmTetkikDOFu::hizmetSec));
    alan(l6, QStringLiteral("Detay Hizmet Kodu"), baglaSalt(QStringLiteral("DETAYHIZMETKODU")),
         baglaSalt(QStringLiteral("DETAYHIZMETTANIMI")), dugme(&TfrmTetkikDOFu::hizmetSec));
    auto* l7 = bolum(QStringLiteral("7.Açıklama"));
    alan(l7, QString(), metin(QStringLiteral("ACIKLAMA")));
    auto* l8 = bolum(QStringLiteral("8.DÖF için Gerçekleştirilecek Faaliyetler"));
    alan(l8, QString(), metin(QStringLiteral("FALIYETLER")));
    auto* l9 = bolum(QStringLiteral("9.DÖF Açılan Kişinin Düşünceleri"));
    alan(l9, QStringLiteral("Düşünce"), metin(QStringLiteral("ACILANDUSUNCE")));
    alan(l9, QStringLiteral("Öngörü Kapama Tarihi"), tarih(QStringLiteral("ONGORUKAPANMATARIHI")));
    auto* l10 = bolum(QStringLiteral("10.Faaliyetin Sonucu "));
    alan(l10, QStringLiteral("Kapatılma Tarihi"), tarih(QStringLiteral("KAPATILMATARIHI")));
    auto* ok = new QCheckBox(QStringLiteral("OK"));
    // The mark is derived from the result buttons by the edited handler further down, so the user
    // can see it but not set it.
    ok->setEnabled(false);
    kart_->bind(ok, QStringLiteral("OK"));
    auto* sonucKutu = new QGroupBox(QStringLiteral("Sonuç"));
    auto* sonucDuzen = new QHBoxLayout(sonucKutu);
    sonuc_ = new QButtonGroup(this);
    // The position in this list is the button id and the number stored in SONUC, and the edited
    // handler treats 0 as closed. Reordering the captions would change the meaning of records
    // already stored.
    const QStringList sonuclar{QStringLiteral("Kapatıldı"), QStringLiteral("DÖF Tekrarı")};
    for (int i = 0; i < sonuclar.size(); ++i) {
        auto* r = new QRadioButton(sonuclar[i]);
        sonuc_->addButton(r, i);
        sonucDuzen->addWidget(r);
    }
    alan(l10, QString(), ok, sonucKutu);
    // The combo box takes its entries from dtDegerlendirme: the code is the stored value and the
    // description is what the user reads.
    alan(l10, QStringLiteral("DÖF Sonucu Değerlendirme"),
         kart_->bindLookup(new QComboBox, QStringLiteral("DOFDEGERLENDIRMESONUCU"), dtDegerlendirme,
                           QStringLiteral("DEGERLENDIRMEKODU"), QStringLiteral("DEGERLENDIRMETANIMI")));
    alan(l10, QStringLiteral("Sonuç Açıklaması"), metin(QStringLiteral("FALIYETSONUCACIKLAMA")));

    // grup is a reference to the member pointer, so the call both builds the box and sets
    // faaliyet_ or tip_. Those members have no value before this point and must not be used
    // earlier.
    auto radyo = [&](const QString& baslik, const QStringList& secenekler, QButtonGroup*& grup) {
        auto* k = new QGroupBox(baslik);
        auto* l = new QHBoxLayout(k);
        grup = new QButtonGroup(this);
        for (int i = 0; i < secenekler.size(); ++i) {
            auto* r = new QRadioButton(secenekler[i]);
            grup->addButton(r, i);
            l->addWidget(r);
        }
        return k;
    };
    auto* radyolar = new QHBoxLayout;
    radyolar->addWidget(radyo(QStringLiteral("Faaliyet Tanımı"),
                              {QStringLiteral("Düzeltici"), QStringLiteral("Önleyici")}, faaliyet_));
    radyolar->addWidget(radyo(QStringLiteral("Tip"),
                              {QStringLiteral("Major"), QStringLiteral("Minör"), QStringLiteral("Tavsiye")},
                              tip_));
    // Rounds up to the first free row below the section boxes: ten boxes fill rows 0 to 4, and (10
    // + 1) / 2 gives row 5, across both columns. An odd number of boxes also works, since 9 gives
    // 5 as well.
    izgara->addLayout(radyolar, (satir + 1) / 2, 0, 1, 2);

    // The radio groups store their captions; "Sonuç" stores its number and also sets the closed mark.
    const auto basliklar = [](QButtonGroup* g) {
        kivra::widgets::CardBinding::Codes kodlar;
        for (auto* b : g->buttons())
            kodlar << qMakePair(QVariant(b->text()), b->text());
        return kodlar;
    };
    kart_->bindRadio(sonuc_, QStringLiteral("SONUC"));
    kart_->bindRadio(faaliyet_, QStringLiteral("FALIYETTANIMI"), basliklar(faaliyet_));
    kart_->bindRadio(tip_, QStringLiteral("TIP"), basliklar(tip_));
    // Picking "Kapatıldı" stores 0 in SONUC and so writes 1 to OK; "DÖF Tekrarı" stores 1 and
    // writes 0. Comparing the field name keeps edits of other fields from touching the mark.
    connect(kart_, &kivra::widgets::CardBinding::edited, this, [this](const QString& alan) {
        if (alan == QLatin1String("SONUC"))
            dtDOF->setValue(QStringLiteral("OK"), dtDOF->value(alan).toInt() == 0 ? 1 : 0);
    });
    // The question text is not part of dtDOF, so it has to be fetched again when the row or its
    // values change. A reset of all rows is connected separately below for the same reason.
    for (auto sinyal : {&DataSet::currentRowChanged, &DataSet::rowValuesChanged})
        connect(dtDOF, sinyal, this, [this](int) { soruGoster(); });
    connect(dtDOF, &DataSet::rowsReset, this, [this] { soruGoster(); });

    auto* ilk = new QWidget;
    auto* ilkDuzen = new QVBoxLayout(ilk);
    auto* soruKutu = new QGroupBox(QStringLiteral("Tetkik Esnasında Açılan Düzeltici ve Önleyici Faaliyet"));
    auto* soruDuzen = new QFormLayout(soruKutu);
    soruDuzen->addRow(QStringLiteral("Soru...."), soru_);
    soruDuzen->addRow(QStringLiteral("Soru ile İlgili Notlar...."), soruNotuEtiket_);
    ilkDuzen->addWidget(soruKutu);
    // Ten sections are taller than most windows, so the card scrolls while the question above it
    // stays in view.
    auto* kaydir = new QScrollArea;
    kaydir->setWidget(sayfa);
    kaydir->setWidgetResizable(true);
    ilkDuzen->addWidget(kaydir, 1);

    // The helper builds the tab and fills in ekPane_, which ekleriAc later uses; the callback ties
    // opening the attachments to the checks made there.
    auto* ikinci = denetim::ekSekmesi(dtEkler, &ekPane_, [this] { ekleriAc(); });

    sekmeler_ = new QTabWidget(this);
    sekmeler_->addTab(ilk, QStringLiteral("Tetkik için Düzeltici Faaliyet"));
    sekmeler_->addTab(ikinci, QStringLiteral("Tetkik için Açılan Düzeltici Faaliyetle İlgili Ekler"));
    govde()->addWidget(sekmeler_, 1);
    resize(1240, 820);
}

void TfrmTetkikDOFu::gosterilirken()
{
    // Cleared at each showing, so a result left from an earlier use cannot be taken for this one.
    OnayOK = 0;
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    sekmeler_->setCurrentIndex(0);
    // The evaluation list is opened before the actions so that the combo box has its entries when
    // the first action reaches the card.
    dtDegerlendirme->open();
    dtDOF->open();
    dtTetkikciler->open();
    if (GirisModu == 2) {
        if (!dtDOF->locate(QStringLiteral("ID"), KayitID)) {
            // An action that is not there is said so, never shown as another one.
            Dmo->Mesaj(QStringLiteral("Dikkat Aradığınız Tetkik DÖF Kaydı Bulunamamıştır..."));
            // The close is queued because the form is still being shown at this point; it runs
            // once control is back in the event loop.
            QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        }
        // Leaves for a found action as well: it is not put into edit here, and the search and
        // defaults below belong to opening by question only.
        return;
    }
    // The action of the checklist question, or a new one for it.
    for (int r = 0; r < dtDOF->rowCount(); ++r) {
        // Both values have to match, since the same question may have an action under another
        // BOLUMIX. Should there be two for the pair, the one with the lower ID is taken because of
        // the order of the select. An empty column reads as 0, so the caller's BolumIX and SoruID
        // must be real values.
        if (dtDOF->value(r, dtDOF->fieldIndex(QStringLiteral("BOLUMIX"))).toInt() == BolumIX &&
            dtDOF->value(r, dtDOF->fieldIndex(QStringLiteral("SORUID"))).toInt() == SoruID) {
            dtDOF->setCurrentRow(r);
            dtDOF->edit();
            return;
        }
    }
    // With no new record there is nothing to fill in, so the form closes itself, again through the
    // event loop.
    if (!dtDOF->append()) {
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        return;
    }
    dtDOF->setValue(QStringLiteral("BOLUMIX"), BolumIX);
    dtDOF->setValue(QStringLiteral("SORUID"), SoruID);
    dtDOF->setValue(QStringLiteral("TETKIKID"), TetkikID);
    // A preview: the database gives the number when the action is stored.
    dtDOF->setValue(QStringLiteral("RAPORNO"), Dmo->OtomatikNo(11).left(15));
    // The responsible and the department are those of the question's own plan.
    QSqlQuery q(dtDOF->database());
    // The date is the one on which the audit really took place, and the planned date only while
    // that is empty: planned for 3 May and held on 5 May gives 5 May. The left joins still return
    // the plan when its department or responsible person is not found.
    q.prepare(QStringLiteral(
        "SELECT P.TETKIKKDEPARTMANKODU, D.DEPARTMANTANIMI, P.SORUMLUSICILNO, S.ADI, S.SOYADI, "
        "COALESCE(P.GERCEKLESENTARIH, CAST(P.TETKIKTARIHI AS DATE)) FROM TETKIKPLANI P LEFT JOIN "
        "DEPARTMAN D ON D.DEPARTMANKODU = P.TETKIKKDEPARTMANKODU LEFT JOIN PERSONEL S ON "
        "S.SICILNO = P.SORUMLUSICILNO WHERE P.ID = ?"));
    q.addBindValue(BolumIX);
    // Values are read by position, so the indexes 0 to 5 must keep step with the select list. If
    // the plan is not found, the action stays open with these fields blank.
    if (q.exec() && q.next()) {
        dtDOF->setValue(QStringLiteral("DEPARTMANKODU"), q.value(0));
        dtDOF->setValue(QStringLiteral("DEPARTMANTANIMI"), q.value(1));
        dtDOF->setValue(QStringLiteral("SICILNO"), q.value(2));
        dtDOF->setValue(QStringLiteral("ADI"), q.value(3));
        dtDOF->setValue(QStringLiteral("SOYADI"), q.value(4));
        dtDOF->setValue(QStringLiteral("TETKIKTARIHI"), q.value(5));
    }
    // The defaults above are not the user's work, so the card is marked unchanged once they are
    // all written. Doing this earlier would let a later default count as an edit.
    kart_->setModified(false);
    soruGoster();
}

// The two detail sets are closed before their master dtDOF, so they do not have to follow it while
// it shuts down.
void TfrmTetkikDOFu::kapanirken()
{
    // Whatever is still being typed is dropped.
    for (DataSet* ds : {dtEkler, dtTetkikciler, dtDOF, dtDegerlendirme})
        ds->close();
}

void TfrmTetkikDOFu::soruGoster()
{
    // Cleared first, so that a missing record or a failed procedure leaves the labels blank and
    // not with the text of the previous action.
    soru_->clear();
    soruNotuEtiket_->clear();
    // An action being appended may not have a current row yet, but its SORUID and BOLUMIX are
    // already usable; only the lack of both a row and an edit stops here.
    if (!dtDOF->isOpen() || (dtDOF->currentRow() < 0 && !dtDOF->isEditing())) return;
    kivra::db::StoredProc soru(dtDOF->connectionName(), QStringLiteral("SP_BOLUMTETKIKSORUSU"),
                               {QStringLiteral("IDD"), QStringLiteral("BOLUMIXX")}, true);
    soru.setParam(QStringLiteral("IDD"), dtDOF->value(QStringLiteral("SORUID")));
    soru.setParam(QStringLiteral("BOLUMIXX"), dtDOF->value(QStringLiteral("BOLUMIX")));
    if (soru.exec()) {
        soru_->setText(soru.out(QStringLiteral("SSORU")).toString());
        soruNotuEtiket_->setText(soru.out(QStringLiteral("SORUNOTU")).toString());
    }
}

QString TfrmTetkikDOFu::soruMetni() const
{
    // Reads the label, so the result is whatever soruGoster last put there and is empty when no
    // question was found.
    return soru_->text();
}

QString TfrmTetkikDOFu::soruNotu() const
{
    return soruNotuEtiket_->text();
}

void TfrmTetkikDOFu::dofEkle()
{
    // OnayOK is still 0 when the post fails, and the form stays open, so the user can correct the
    // record and try again.
    if (!kivra::db::postAlone(dtDOF)) return; // the database's message was shown; still editing
    if (dtDOF->currentRow() < 0) return;
    // Reads the stored record back, since the report number on the card was only a preview until
    // now.
    dtDOF->refresh();
    // Set before close(), so the caller sees it as soon as the form is gone.
    OnayOK = 1;
    close();
}

// Drops the action in one of two ways. One still being inserted is not in the database, so
// cancelling is enough; a stored one first loses its pending edit and is then removed. If the
// removal fails, the form stays open and OnayOK keeps its value.
void TfrmTetkikDOFu::dofSil()
{
    if (dtDOF->currentRow() < 0 && dtDOF->state() != DataSet::Insert) return;
    // No is the default button, so pressing Enter by habit does not delete anything.
    if (Dmo->ui().question(QStringLiteral("DÖF Kaydı Silinsin mi?"), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) != QMessageBox::Yes)
        return;
    if (dtDOF->state() == DataSet::Insert)
        dtDOF->cancel();
    else {
        if (dtDOF->isEditing()) dtDOF->cancel();
        if (!kivra::db::removeAlone(dtDOF)) return;
    }
    OnayOK = 0;
    dtDOF->refresh();
    close();
}

void TfrmTetkikDOFu::ekleriAc()
{
    // Attachments are tied to the action through its ID, so the action has to be stored before any
    // can be added.
    if (dtDOF->currentRow() < 0 || dtDOF->state() == DataSet::Insert) {
        Dmo->Mesaj(QStringLiteral("Önce DÖF Kaydını Kaydediniz..."));
        return;
    }
    // Closing and opening reads the attachments again for the current action; the pane is told to
    // show the current one only after that.
    dtEkler->close();
    dtEkler->open();
    ekPane_->showCurrent();
}

// Common way for the pickers to write a code. The record is brought into edit first, and if that
// is refused nothing changes; callers test isEditing() afterwards before writing the name. The
// card is marked modified by hand because the value does not come from typing in one of its
// widgets.
void TfrmTetkikDOFu::secimYaz(const QString& alan, const QString& deger)
{
    if (!denetim::duzenlemeyeAl(dtDOF)) return;
    dtDOF->setValue(alan, deger);
    kart_->setModified(true);
}

void TfrmTetkikDOFu::musteriSec()
{
    const auto s = denetim::adlaSec(QStringLiteral("TfrmCariListe"), 0, "HesapKodu", "Unvani");
    if (!s.secildi) return;
    // The stored code is cut to 15 characters, while the name below is looked up with the full
    // code that was picked.
    secimYaz(QStringLiteral("MUSTERIKODU"), s.kod.left(15));
    // The name comes from a join and would otherwise stay that of the old customer until the row
    // is read again.
    if (dtDOF->isEditing())
        dtDOF->setValue(QStringLiteral("MUSTERIADI"), ticariAramalari().MusteriAdi(s.kod));
}

void TfrmTetkikDOFu::stokSec()
{
    const auto s = denetim::adlaSec(QStringLiteral("TfrmStokListesi"), 0, "StokKodu");
    if (!s.secildi) return;
    secimYaz(QStringLiteral("STOKKODU"), s.kod.left(30));
    if (dtDOF->isEditing()) {
        dtDOF->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(s.kod));
        // The unit of the picked item replaces whatever was typed in the unit field, cut to five
        // characters: "KUTULAR" becomes "KUTUL". It remains editable afterwards.
        dtDOF->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(s.kod).left(5));
    }
}

void TfrmTetkikDOFu::prosesSec()
{
    auto* w = Dmo->form<TfrmSurecTanimlari>();
    // The mode has to be set before the window opens, and the pick is read from the same object
    // once yetkiyleAc returns.
    w->GirisModu = TfrmSurecTanimlari::Secici;
    yetkiyleAc(w);
    // A confirmed pick with a blank code counts as none, so it cannot wipe out the process already
    // on the card.
    if (w->SecimOK != 1 || w->SurecKodu.trimmed().isEmpty()) return;
    secimYaz(QStringLiteral("PROSESKODU"), w->SurecKodu.trimmed().left(20));
    if (dtDOF->isEditing())
        dtDOF->setValue(QStringLiteral("PROSESTANIMI"), Dmo->SurecGrupTanimi(w->SurecKodu.trimmed()));
}

void TfrmTetkikDOFu::hizmetSec()
{
    const auto s =
        denetim::adlaSec(QStringLiteral("TfrmHizmet_Tanim"), 3, "AnaHizmetKodu", "DetayHizmetKodu");
    // Four fields change together here, so the record is brought into edit once and they are
    // written directly, without secimYaz. A cancelled pick or a refused edit leaves all four as
    // they were.
    if (!s.secildi || !denetim::duzenlemeyeAl(dtDOF)) return;
    dtDOF->setValue(QStringLiteral("ANAHIZMETKODU"), s.kod.left(15));
    dtDOF->setValue(QStringLiteral("DETAYHIZMETKODU"), s.ikinci.left(15));
    // One lookup with both codes gives both descriptions, so the main and detail names belong to
    // the same pair.
    const HizmetBilgisi h = kaliteAramalari().HizmetTanimi(s.kod, s.ikinci);
    dtDOF->setValue(QStringLiteral("ANAHIZMETTANIMI"), h.ANATANIM);
    dtDOF->setValue(QStringLiteral("DETAYHIZMETTANIMI"), h.DETAYTANIM);
    kart_->setModified(true);
}

void TfrmTetkikDOFu::takipSec()
{
    const auto s = denetim::personel();
    if (!s.secildi) return;
    secimYaz(QStringLiteral("TAKIPSICILNO"), s.kod);
    if (dtDOF->isEditing()) {
        // First name and surname are separate fields on the card, so both are taken from a single
        // lookup of the picked person.
        const AdSoyad ad = Dmo->AdSoyadi(s.kod);
        dtDOF->setValue(QStringLiteral("TAKIPADI"), ad.Adi);
        dtDOF->setValue(QStringLiteral("TAKIPSOYADI"), ad.Soyadi);
    }
}

void TfrmTetkikDOFu::uygunsuzlukSec()
{
    const auto s = denetim::kodListesi(44, "SecilenKod");
    if (!s.secildi) return;
    secimYaz(QStringLiteral("UYGUNSUZLUKNO"), s.kod.left(15));
    // Looked up with the uncut code, after secimYaz has brought the record into edit.
    if (dtDOF->isEditing())
        dtDOF->setValue(QStringLiteral("UYGUNSUZLUKTANIMI"), kaliteAramalari().DOFUygunsuz(s.kod));
}

void TfrmTetkikDOFu::kokNedenSec()
{
    const auto s = denetim::kodListesi(55, "SecilenKod");
    if (!s.secildi) return;
    secimYaz(QStringLiteral("KOKMADDENO"), s.kod.left(15));
    // Replaces the old description at once, so code and text on the card agree before the action
    // is stored.
    if (dtDOF->isEditing()) dtDOF->setValue(QStringLiteral("KOKTANIMI"), kaliteAramalari().DOFKok(s.kod));
}
