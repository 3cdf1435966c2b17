/*
 * Runs the purchase request window: a header from TALEP, its lines from TALEPLER, and the approval
 * and closing of the order. dtTalep drives dtSatir through three shared keys, so a header must be
 * saved before lines are added, and pending edits are posted header first. Items come from the
 * supplier's list, priced by fiyatDoldur, or from the general stock picker, which can copy the
 * card's price. Approval and closing save pending edits, write through the satinalma functions and
 * read the data again. kutulariYaz then sets the check boxes and the supplier button from the
 * current row.
 */
#include "TfrmTalepler.h"
#include "CariServisleri.h"
#include "SatinalmaSorgulari.h"
#include "TfrmCariListe.h"
#include "TfrmStokListesi.h"
#include "TfrmTedarikciStokListe.h"
#include "rules/SatinalmaKurallari.h"
#include "rules/SatisKurallari.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/report/Report.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// Shared start of the list and the single-row refresh; the trailing space lets ORDER BY or WHERE
// be joined on. The LEFT JOINs keep an order in the list when it has no approver or supplier card
// yet. NOT is a reserved word, so the column is quoted and read as NOTLAR.
const QString kBaslik = QStringLiteral(
    "SELECT T.ID, T.EMIRNO, T.TALEPTARIHI, T.ACIKLAMA, T.OZELKOD, T.GRUPKODU, T.SICILNO, T.TEDARIKCIKODU, "
    "T.TALEPOK, T.KAPAT, T.ONAYSICILNO, T.ONAYZAMANI, T.\"NOT\" AS NOTLAR, T.TALEPZAMANI, "
    "T.PLANLAMADANGELENID, "
    "T.ADRES, TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS TALEPEDEN, TRIM(O.ADI) || ' ' || TRIM(O.SOYADI) AS "
    "ONAYLAYAN, C.UNVANI AS TEDARIKCIADI, C.TELNO1 AS TEL, C.EMAIL AS MAIL, C.FAX, C.YETKILIKISI AS "
    "MUSTERIYETKILISI, C.VERGINO, C.VERGIDAIRESI, C.OZELALAN_I AS CARIKARTOZELALAN_I, C.OZELALAN_II AS "
    "CARIKARTOZELALAN_II, C.OZELALAN_III AS CARIKARTOZELALAN_III, C.ULKE, C.IL, C.ISKONTO AS CARIKARTISKONTO "
    "FROM TALEP T LEFT JOIN PERSONEL P ON P.SICILNO = T.SICILNO LEFT JOIN PERSONEL O ON O.SICILNO = "
    "T.ONAYSICILNO LEFT JOIN CARIKART C ON C.HESAPKODU = T.TEDARIKCIKODU ");

// Quantities are worked out on each read, not stored. GELENMIKTAR sums the stock receipts that
// carry this line's ID, so a line of 100 with 60 received shows KALANMIKTAR 40, and with 120
// received it shows -20. STOKMIKTARI is opening plus in minus out over all warehouses: 10 opening,
// 100 in and 30 out give 80.
const QString kSatir = QStringLiteral(
    "SELECT L.*, L.MIKTAR * L.BIRIMFIYAT AS TOPLAMFIYAT, S.STOKCINSI, "
    "COALESCE((SELECT SUM(H.GIRENMIKTAR) FROM STOKHAREKET H WHERE H.SATINALMAID = L.ID), 0) AS GELENMIKTAR, "
    "L.MIKTAR - COALESCE((SELECT SUM(H.GIRENMIKTAR) FROM STOKHAREKET H WHERE H.SATINALMAID = L.ID), 0) AS "
    "KALANMIKTAR, COALESCE((SELECT SUM(D.DEVIRMIKTARI) FROM DEPODEVIR D WHERE D.STOKKODU = L.STOKKODU), 0) + "
    "COALESCE((SELECT SUM(H.GIRENMIKTAR) - SUM(H.CIKANMIKTAR) FROM STOKHAREKET H WHERE H.STOKKODU = "
    "L.STOKKODU), 0) AS STOKMIKTARI, S.MARKA AS STOKKARTMARKA, S.ACIKLAMAI AS STOKKARTACIKLAMA_I, "
    "S.ACIKLAMAII AS STOKKARTACIKLAMA_II, S.OZELALAN_I AS STOKKARTOZELALAN_I, S.OZELALAN_II AS "
    "STOKKARTOZELALAN_II, S.OZELALAN_III AS STOKKARTOZELALAN_III, S.SATINALMAKDVORANI AS "
    "STOKKARTSATINALMAKDVORANI, S.BARKOD AS STOKKARTBARKODU, S.TEDARIKCITANIMI AS TEDARIKCISTOKTANIMI "
    "FROM TALEPLER L LEFT JOIN STOKKART S ON S.STOKKODU = L.STOKKODU ");
} // namespace

// Builds the two linked data sets first, then the card, the grid and the tabs that bind to them.
// Nothing is opened here; gosterilirken does that each time the window is shown.
TfrmTalepler::TfrmTalepler(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTalepler"));
    setWindowTitle(QStringLiteral("Satınalma Talebi"));
    degisiklikSorusu(QStringLiteral("Kayıtlarda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));

    // The approval and closing fields are written by their own roads only, never by a save of the header.
    dtTalep = new DataSet(this);
    dtTalep->setSelectSql(kBaslik + QStringLiteral("ORDER BY T.ID"));
    dtTalep->setRefreshSql(kBaslik + QStringLiteral("WHERE T.ID = :ID"));
    dtTalep->setUpdateTable(QStringLiteral("TALEP"), {QStringLiteral("ID")});
    // Only columns of TALEP itself are listed. The joined names and supplier details are for
    // display, and EMIRNO is left out because the value on screen is just a preview.
    dtTalep->setInsertSql(QStringLiteral(
        "INSERT INTO TALEP (ID, TALEPTARIHI, ACIKLAMA, OZELKOD, GRUPKODU, SICILNO, TEDARIKCIKODU, \"NOT\", "
        "ADRES) VALUES (:ID, :TALEPTARIHI, :ACIKLAMA, :OZELKOD, :GRUPKODU, :SICILNO, :TEDARIKCIKODU, "
        ":NOTLAR, "
        ":ADRES)"));
    // TEDARIKCIKODU is missing from the update on purpose of the line query: lines are matched by
    // their CARIKOD, so changing the supplier of a saved order would part it from its lines.
    // tedarikciSec and the button's enabled state keep the same rule.
    dtTalep->setUpdateSql(QStringLiteral(
        "UPDATE TALEP SET TALEPTARIHI = :TALEPTARIHI, ACIKLAMA = :ACIKLAMA, OZELKOD = :OZELKOD, GRUPKODU = "
        ":GRUPKODU, SICILNO = :SICILNO, \"NOT\" = :NOTLAR, ADRES = :ADRES WHERE ID = :OLD_ID"));
    dtTalep->setDeleteSql(QStringLiteral("DELETE FROM TALEP WHERE ID = :OLD_ID"));
    dtTalep->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TALEP_ID"));
    connect(dtTalep, &DataSet::newRecord, this, [this] {
        dtTalep->setValue(QStringLiteral("TALEPTARIHI"), Dmo->SunucuZamani().date());
        // A preview: the database takes the number when the order is saved.
        dtTalep->setValue(QStringLiteral("EMIRNO"), Dmo->OtomatikNo(1));
        const QString sicil = Dmo->Oturum.KullaniciSicilNo.trimmed();
        dtTalep->setValue(QStringLiteral("SICILNO"), sicil);
        const AdSoyad a = Dmo->AdSoyadi(sicil);
        // The outer trim drops the joining space when a part is empty: "Ali" with no surname gives
        // "Ali", not "Ali ".
        dtTalep->setValue(QStringLiteral("TALEPEDEN"),
                          (a.Adi.trimmed() + QLatin1Char(' ') + a.Soyadi.trimmed()).trimmed());
    });

    dtSatir = new DataSet(this);
    // A line belongs to the order only if its order ID, order number and supplier code all match.
    // A line written with one of the three different would not appear here.
    dtSatir->setSelectSql(kSatir +
                          QStringLiteral("WHERE L.TALEPID = :ID AND L.EMIRNO = :EMIRNO AND L.CARIKOD = "
                                         ":TEDARIKCIKODU ORDER BY L.ID"));
    dtSatir->setRefreshSql(kSatir + QStringLiteral("WHERE L.ID = :ID"));
    dtSatir->setUpdateTable(QStringLiteral("TALEPLER"), {QStringLiteral("ID")});
    dtSatir->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TALEPLER_ID"));
    // These three header fields feed the parameters of the line query, so their names must stay
    // the same as those in its WHERE clause.
    dtSatir->setMaster(dtTalep, {{QStringLiteral("ID"), QStringLiteral("ID")},
                                 {QStringLiteral("EMIRNO"), QStringLiteral("EMIRNO")},
                                 {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("TEDARIKCIKODU")}});
    // Copies the header's keys into the new line, which is what makes the line query find it after
    // saving. The header therefore has to carry its final ID and number by then, which the
    // ustKayitHazir checks are there for.
    connect(dtSatir, &DataSet::newRecord, this, [this] {
        for (const char* a : {"TALEPTARIHI", "EMIRNO"})
            dtSatir->setValue(QLatin1String(a), dtTalep->value(QLatin1String(a)));
        dtSatir->setValue(QStringLiteral("TALEPID"), dtTalep->value(QStringLiteral("ID")));
        dtSatir->setValue(QStringLiteral("CARIKOD"), dtTalep->value(QStringLiteral("TEDARIKCIKODU")));
        dtSatir->setValue(QStringLiteral("KAPATILDI"), 0);
        // A new line starts with the header's approval state; toInt turns an empty TALEPOK into 0.
        dtSatir->setValue(QStringLiteral("TALEPOK"), dtTalep->value(QStringLiteral("TALEPOK")).toInt());
    });
    // Unsaved lines are saved before another order is shown.
    dtTalep->setBeforeMove([this] { return !dtSatir->isEditing() || kivra::db::postAlone(dtSatir); });
    // Moving to another row, a changed value and a change of edit state can each alter what the
    // boxes and the supplier button may do, so all three lead to kutulariYaz.
    connect(dtTalep, &DataSet::currentRowChanged, this, &TfrmTalepler::kutulariYaz);
    connect(dtTalep, &DataSet::rowValuesChanged, this, &TfrmTalepler::kutulariYaz);
    connect(dtTalep, &DataSet::stateChanged, this, &TfrmTalepler::kutulariYaz);

    auto* rapor = yaziciEkle({dtSatir, dtTalep}, false);
    Q_UNUSED(rapor);

    govde()->addWidget(kayitGezgini(this, dtTalep));
    auto* baslik = new QGroupBox(QStringLiteral("Satınalma Talebi"), this);
    auto* g = new QGridLayout(baslik);
    kart_ = new kivra::widgets::CardBinding(dtTalep, this);
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), baslik); };
    // Makes a line edit bound to a header field. Fields that come from joins or are written
    // elsewhere are asked for with salt, so the user cannot type into them.
    auto metin = [&](const char* alan, bool salt = false) {
        auto* e = new QLineEdit(baslik);
        if (salt) e->setReadOnly(true);
        return kart_->bind(e, QString::fromLatin1(alan));
    };
    // Builds a code box, a pick button and a name box in one row. Both boxes are read-only, so
    // code and name change together through the picker. The button goes back through dugme because
    // the layout is the return value.
    auto secimli = [&](const char* kod, const char* ad, QToolButton** dugme) {
        auto* h = new QHBoxLayout;
        auto* k = metin(kod, true);
        k->setMaximumWidth(120);
        h->addWidget(k);
        *dugme = ucNoktaDugmesi(baslik);
        h->addWidget(*dugme);
        h->addWidget(metin(ad, true), 1);
        return h;
    };
    QToolButton* tedarikci = nullptr;
    QToolButton* talepEden = nullptr;
    g->addWidget(etiket("Emir No"), 0, 0);
    g->addWidget(metin("EMIRNO", true), 0, 1);
    g->addWidget(etiket("Talep Tarihi"), 0, 2);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(baslik), QStringLiteral("TALEPTARIHI")), 0, 3);
    g->addWidget(etiket("Açıklama"), 0, 4);
    g->addWidget(metin("ACIKLAMA"), 0, 5);
    g->addWidget(etiket("Tedarikçi"), 1, 0);
    g->addLayout(secimli("TEDARIKCIKODU", "TEDARIKCIADI", &tedarikci), 1, 1, 1, 3);
    g->addWidget(etiket("Talep Eden"), 1, 4);
    g->addLayout(secimli("SICILNO", "TALEPEDEN", &talepEden), 1, 5);
    g->addWidget(etiket("Özel Kod"), 2, 0);
    g->addWidget(metin("OZELKOD"), 2, 1);
    g->addWidget(etiket("Grup Kodu"), 2, 2);
    g->addWidget(metin("GRUPKODU"), 2, 3);
    g->addWidget(etiket("Onaylayan"), 2, 4);
    auto* onay = new QHBoxLayout;
    onay->addWidget(metin("ONAYLAYAN", true), 1);
    onay->addWidget(metin("ONAYZAMANI", true));
    g->addLayout(onay, 2, 5);
    auto* kutular = new QHBoxLayout;
    cbOnay = new QCheckBox(QStringLiteral("ONAY"), baslik);
    cbKapat = new QCheckBox(QStringLiteral("KAPAT"), baslik);
    cbStokKarti = new QCheckBox(QStringLiteral("Stok Kartından Al"), baslik);
    cbTedarikci = new QCheckBox(QStringLiteral("Tedarikçi Dosyasından Al"), baslik);
    for (auto* k : {cbOnay, cbKapat, cbStokKarti, cbTedarikci})
        kutular->addWidget(k);
    kutular->addStretch(1);
    g->addLayout(kutular, 3, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 2);
    govde()->addWidget(baslik);
    // Kept as a member because kutulariYaz switches this button on and off; the requester's button
    // stays enabled.
    tedarikciDugmesi_ = tedarikci;
    connect(tedarikci, &QToolButton::clicked, this, &TfrmTalepler::tedarikciSec);
    connect(talepEden, &QToolButton::clicked, this, &TfrmTalepler::talepEdenSec);
    // The two price sources exclude each other, but both may be off, which a radio group would not
    // allow. Acting only on a tick keeps the two handlers from calling each other in a circle.
    connect(cbStokKarti, &QCheckBox::toggled, this, [this](bool a) {
        if (a) cbTedarikci->setChecked(false);
    });
    connect(cbTedarikci, &QCheckBox::toggled, this, [this](bool a) {
        if (a) cbStokKarti->setChecked(false);
    });
    // The clicked signal fires for the user's own click but not for setChecked. With toggled,
    // kutulariYaz would write approvals to the database merely by showing another order.
    connect(cbOnay, &QCheckBox::clicked, this, [this](bool a) { onayla(a); });
    connect(cbKapat, &QCheckBox::clicked, this, [this](bool a) { kapat(a); });

    sayfalar = new QTabWidget(this);
    auto satirlar =
        gezginliIzgara(QStringLiteral("Satın Alınacak Malzemeler"), dtSatir,
                       {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                        {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                        {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                        {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                        {QStringLiteral("TOPLAMFIYAT"), QStringLiteral("Toplam Fiyat")},
                        {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                        {QStringLiteral("VADE"), QStringLiteral("Vade")},
                        {QStringLiteral("GELENMIKTAR"), QStringLiteral("Gelen Miktar")},
                        {QStringLiteral("KALANMIKTAR"), QStringLiteral("Kalan Miktar")},
                        {QStringLiteral("STOKMIKTARI"), QStringLiteral("Stok Miktarı")},
                        {QStringLiteral("TALEPOK"), QStringLiteral("Onay")},
                        {QStringLiteral("KAPATILDI"), QStringLiteral("Kapatıldı")},
                        {QStringLiteral("STOKKARTMARKA"), QStringLiteral("Marka")},
                        {QStringLiteral("STOKKARTACIKLAMA_I"), QStringLiteral("Açıklama I")},
                        {QStringLiteral("STOKKARTACIKLAMA_II"), QStringLiteral("Açıklama II")},
                        {QStringLiteral("STOKKARTOZELALAN_I"), QStringLiteral("Özel Alan I")},
                        {QStringLiteral("STOKKARTOZELALAN_II"), QStringLiteral("Özel Alan II")},
                        {QStringLiteral("STOKKARTOZELALAN_III"), QStringLiteral("Özel Alan III")},
                        {QStringLiteral("STOKKARTSATINALMAKDVORANI"), QStringLiteral("KDV Oranı")},
                        {QStringLiteral("STOKKARTBARKODU"), QStringLiteral("Barkod")},
                        {QStringLiteral("TEDARIKCISTOKTANIMI"), QStringLiteral("Tedarikçi Stok Tanımı")}},
                       sayfalar, 1);
    izgara = satirlar.izgara;
    izgara->setEditable(true);
    // Both flags are drawn as check boxes, but gosterilirken makes them read-only; they follow the
    // approval and closing of the order.
    izgara->setCheckFields({QStringLiteral("TALEPOK"), QStringLiteral("KAPATILDI")});
    izgara->setLayoutKey(QStringLiteral("SatinAlmaTalep"));
    // The cell offers the currencies of Dmo->dQDoviz by DOVIZKODU and DOVIZTANIMI. That data set
    // is shared, and gosterilirken opens it if it is still closed.
    izgara->setFieldDelegate(QStringLiteral("PARABIRIMI"), new kivra::widgets::LookupComboDelegate(
                                                               Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                               QStringLiteral("DOVIZTANIMI"), izgara));
    auto* stokDugmesi = new QPushButton(QStringLiteral("Stok Kodu Seç..."), satirlar.kutu);
    connect(stokDugmesi, &QPushButton::clicked, this, &TfrmTalepler::stokSec);
    satirlar.gezgin->addWidget(stokDugmesi);
    sayfalar->addTab(satirlar.kutu, QStringLiteral("Satın Alınacak Malzemeler "));

    auto* bilgi = new QWidget(sayfalar);
    auto* b = new QGridLayout(bilgi);
    int satir = 0;
    // Adds one row with two captioned fields and moves satir on, so the calls below run in screen
    // order and the address box takes the row after the last one.
    auto bilgiSatiri = [&](const char* t1, const char* a1, const char* t2, const char* a2) {
        b->addWidget(new QLabel(QString::fromUtf8(t1), bilgi), satir, 0);
        b->addWidget(kart_->bind(new QLineEdit(bilgi), QString::fromLatin1(a1)), satir, 1);
        b->addWidget(new QLabel(QString::fromUtf8(t2), bilgi), satir, 2);
        b->addWidget(kart_->bind(new QLineEdit(bilgi), QString::fromLatin1(a2)), satir, 3);
        ++satir;
    };
    bilgiSatiri("Telefon", "TEL", "E-Posta", "MAIL");
    bilgiSatiri("Fax", "FAX", "Yetkili Kişi", "MUSTERIYETKILISI");
    bilgiSatiri("Vergi No", "VERGINO", "Vergi Dairesi", "VERGIDAIRESI");
    bilgiSatiri("İl", "IL", "Ülke", "ULKE");
    bilgiSatiri("Özel Alan I", "CARIKARTOZELALAN_I", "Özel Alan II", "CARIKARTOZELALAN_II");
    bilgiSatiri("Özel Alan III", "CARIKARTOZELALAN_III", "İskonto", "CARIKARTISKONTO");
    // These fields come from the supplier's card and no header save writes them, so they are
    // locked. The address below is a plain text edit, which this loop does not touch: ADRES
    // belongs to the order and can be edited.
    for (auto* e : bilgi->findChildren<QLineEdit*>())
        e->setReadOnly(true);
    b->addWidget(new QLabel(QStringLiteral("Adres"), bilgi), satir, 0, Qt::AlignTop);
    b->addWidget(kart_->bind(new QPlainTextEdit(bilgi), QStringLiteral("ADRES")), satir, 1, 1, 3);
    b->setRowStretch(satir, 1);
    b->setColumnStretch(1, 1);
    b->setColumnStretch(3, 1);
    sayfalar->addTab(bilgi, QStringLiteral("Tedarikçi Bilgileri"));
    auto* not_ = new QPlainTextEdit(sayfalar);
    kart_->bind(not_, QStringLiteral("NOTLAR"));
    sayfalar->addTab(not_, QStringLiteral("Not"));
    // Entering the lines saves the header being typed.
    connect(sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        // Index 0 is the materials tab because it is added first; inserting a tab before it would
        // move this save to the wrong page.
        if (i == 0 && dtTalep->isEditing()) basligiKaydet();
    });
    govde()->addWidget(sayfalar, 1);
    resize(1280, 720);
}

void TfrmTalepler::gosterilirken()
{
    // Approval needs both entry mode 3 and a true SatinalmaOnayi(). It is settled before the data
    // open, because opening can already bring kutulariYaz in, which reads it.
    onayAcik_ = GirisModu == 3 && ticariAramalari().SatinalmaOnayi();
    // S9: prices only as listed; S5: prices only from the supplier list.
    QStringList salt = {QStringLiteral("STOKKODU"),
                        QStringLiteral("STOKCINSI"),
                        QStringLiteral("TOPLAMFIYAT"),
                        QStringLiteral("GELENMIKTAR"),
                        QStringLiteral("KALANMIKTAR"),
                        QStringLiteral("STOKMIKTARI"),
                        QStringLiteral("TALEPOK"),
                        QStringLiteral("KAPATILDI"),
                        QStringLiteral("STOKKARTMARKA"),
                        QStringLiteral("STOKKARTACIKLAMA_I"),
                        QStringLiteral("STOKKARTACIKLAMA_II"),
                        QStringLiteral("STOKKARTOZELALAN_I"),
                        QStringLiteral("STOKKARTOZELALAN_II"),
                        QStringLiteral("STOKKARTOZELALAN_III"),
                        QStringLiteral("STOKKARTSATINALMAKDVORANI"),
                        QStringLiteral("STOKKARTBARKODU"),
                        QStringLiteral("TEDARIKCISTOKTANIMI")};
    // With S9 at 1 the price and currency join the locked columns; with other values the user can
    // type them in the grid.
    if (satis::yazilimParametresi(dtTalep->connectionName(), "S9") == 1)
        salt << QStringLiteral("BIRIMFIYAT") << QStringLiteral("PARABIRIMI");
    izgara->setReadOnlyFields(salt);
    // Any S5 value but 0 shuts off pricing from the stock card. The box is also unticked, since a
    // disabled box that stayed ticked would still count in stokSec and fiyatDoldur.
    const bool s5 = satis::yazilimParametresi(dtTalep->connectionName(), "S5") != 0;
    cbStokKarti->setEnabled(!s5);
    if (s5) cbStokKarti->setChecked(false);
    sayfalar->setCurrentIndex(0);
    if (!Dmo->dQDoviz->isOpen()) Dmo->dQDoviz->open();
    if (!dtTalep->open()) return;
    // The header is opened first because the line query takes its parameters from the header's
    // current row.
    dtSatir->open();
    // Modes 2 and 3 are opened for one given order, KayitID. In the other modes the window stays
    // on the row that opening the list gives.
    if (GirisModu == 2 || GirisModu == 3) {
        if (!dtTalep->locate(QStringLiteral("ID"), KayitID)) {
            Dmo->Mesaj(QStringLiteral("Dikkat..Satınalma Siparişi Bulunamamıştır...!"));
            dtSatir->close();
            dtTalep->close();
            // The queued call runs once control is back in the event loop, so the window is not
            // closed in the middle of being shown.
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
            return;
        }
    }
    kutulariYaz();
}

void TfrmTalepler::kapanirken()
{
    // The layout is stored first, while the grid still has its data; then the lines are closed
    // before the header they depend on.
    izgara->saveLayout();
    dtSatir->close();
    dtTalep->close();
}

void TfrmTalepler::kutulariYaz()
{
    // True only for a row that is already in the database. An order still being inserted has no
    // stored record to approve or close, so both boxes stay disabled for it.
    const bool kayitli = dtTalep->currentRow() >= 0 && dtTalep->state() != DataSet::Insert;
    cbOnay->setChecked(dtTalep->value(QStringLiteral("TALEPOK")).toInt() == 1);
    cbKapat->setChecked(dtTalep->value(QStringLiteral("KAPAT")).toInt() == 1);
    cbOnay->setEnabled(onayAcik_ && kayitli);
    cbKapat->setEnabled(kayitli);
    // The supplier can be picked for a new order, or when there is no row at all, in which case
    // tedarikciSec starts one.
    tedarikciDugmesi_->setEnabled(dtTalep->state() == DataSet::Insert || dtTalep->currentRow() < 0);
    // The mail export of a report goes to the supplier.
    if (dtTalep->isOpen() && isVisible()) {
        // The export settings live in the shared Dmo, so only a visible window with open data
        // writes them. They are set again on each row change, so the recipient follows the order
        // shown.
        Dmo->MailExport().to = dtTalep->text(QStringLiteral("MAIL")).trimmed();
        Dmo->MailExport().subject = QStringLiteral("Satın Alma Talebi");
    }
}

bool TfrmTalepler::basligiKaydet()
{
    // Having nothing to save counts as success, so callers can use this as a plain gate before
    // their next step.
    return !dtTalep->isEditing() || kivra::db::postAlone(dtTalep);
}

void TfrmTalepler::yenile()
{
    // The ID is noted before the refresh so that the same order can be found again afterwards. The
    // lines are read again too, as they have approval and closing flags of their own.
    const QVariant id = dtTalep->value(QStringLiteral("ID"));
    dtTalep->refresh();
    dtTalep->locate(QStringLiteral("ID"), id);
    dtSatir->refresh();
    kutulariYaz();
}

bool TfrmTalepler::onayla(bool onay)
{
    // Qt has already flipped the box when the click arrives, so each early exit must set it back
    // from the stored value.
    auto geriAl = [this] { kutulariYaz(); };
    if (!onayAcik_ || dtTalep->currentRow() < 0) return geriAl(), false;
    // Typed changes to the header and the line are posted before the approval is written, so that
    // they are in the database before yenile reads everything again. If either post fails, nothing
    // is approved.
    if (!basligiKaydet() || (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir))) return geriAl(), false;
    QString hata;
    const bool tamam =
        satinalma::onayYaz(dtTalep->connectionName(), dtTalep->value(QStringLiteral("ID")).toInt(), onay,
                           Dmo->Oturum.KullaniciSicilNo, &hata);
    // A refusal without a text is passed over silently here. The refresh runs after failure as
    // well, which puts the box back to what the database holds.
    if (!tamam && !hata.isEmpty()) Dmo->Mesaj(hata);
    yenile();
    return tamam;
}

bool TfrmTalepler::kapat(bool kapat)
{
    // Closing counts as an edit of the order, so it passes the same check as typing in the header,
    // including the rule for approved orders. The row test comes first because that check reads
    // the current order.
    if (dtTalep->currentRow() < 0 || !islemeIzinVar(dtTalep, DataSet::Operation::Edit))
        return kutulariYaz(), false;
    // As with approval, pending edits must be stored first; a failed post leaves the order as it
    // was and resets the box.
    if (!basligiKaydet() || (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir)))
        return kutulariYaz(), false;
    QString hata;
    const bool tamam = satinalma::kapatYaz(dtTalep->connectionName(),
                                           dtTalep->value(QStringLiteral("ID")).toInt(), kapat, &hata);
    if (!tamam && !hata.isEmpty()) Dmo->Mesaj(hata);
    yenile();
    return tamam;
}

void TfrmTalepler::tedarikciSec()
{
    // The supplier of a saved order is fixed. With no row at all a new order is started, so the
    // choice has somewhere to go.
    if (dtTalep->currentRow() >= 0 && dtTalep->state() != DataSet::Insert) return;
    if (dtTalep->currentRow() < 0 && !dtTalep->append()) return;
    auto* p = Dmo->form<TfrmCariListe>();
    yetkiyleAc(p);
    // The edit state is tested again after the picker closes, since the values below can only go
    // into a row being edited.
    if (p->SecimOK != 1 || !dtTalep->isEditing()) return;
    const QString kod = p->HesapKodu.trimmed();
    dtTalep->setValue(QStringLiteral("TEDARIKCIKODU"), kod);
    // The name, phone, mail, fax and contact are put in by hand so the card shows them at once;
    // the insert stores just the code and the address.
    dtTalep->setValue(QStringLiteral("TEDARIKCIADI"), p->Unvani.trimmed());
    const auto bilgi = cariAramalari().musteriBilgi(kod);
    // Turns carriage returns into the line breaks the address box shows: "Street\rCity" becomes
    // two lines.
    dtTalep->setValue(QStringLiteral("ADRES"),
                      QString(bilgi.adres).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    dtTalep->setValue(QStringLiteral("TEL"), bilgi.telefon);
    dtTalep->setValue(QStringLiteral("MAIL"), bilgi.email);
    dtTalep->setValue(QStringLiteral("FAX"), bilgi.fax);
    dtTalep->setValue(QStringLiteral("MUSTERIYETKILISI"), bilgi.yetkili);
    // These values came from code and not from typing in the bound boxes, so the card is told of
    // the change explicitly.
    kart_->setModified(true);
}

void TfrmTalepler::talepEdenSec()
{
    if (dtTalep->currentRow() < 0 && !dtTalep->append()) return;
    const PersonelSecimi s = personelSec();
    if (!s.secildi) return;
    // Editing starts only after someone was chosen, so a cancelled pick does not put a saved order
    // into edit state.
    if (!dtTalep->isEditing() && !dtTalep->edit()) return;
    dtTalep->setValue(QStringLiteral("SICILNO"), s.SicilNo.trimmed());
    dtTalep->setValue(QStringLiteral("TALEPEDEN"),
                      (s.Adi.trimmed() + QLatin1Char(' ') + s.Soyadi.trimmed()).trimmed());
    kart_->setModified(true);
}

void TfrmTalepler::stokSec()
{
    // Lines need a header that is ready, as their keys are copied from it. After that there are
    // three ways on: several items from the supplier's list, one item from it, or one from the
    // general stock list.
    if (!ustKayitHazir(dtTalep)) return;
    if (cbTedarikci->isChecked()) {
        auto* p = Dmo->form<TfrmTedarikciStokListe>();
        p->TedarikciKodu = dtTalep->text(QStringLiteral("TEDARIKCIKODU"));
        p->StokKodu = dtSatir->text(QStringLiteral("STOKKODU"));
        // Multiple choice is on only while the window is open and is put back right after, before
        // any early return.
        p->CokluSecim = 1;
        yetkiyleAc(p);
        p->CokluSecim = 0;
        if (p->SecimOK != 1) return;
        if (p->SonSecilen >= 0) {
            // Every picked item becomes a line of quantity 1 priced from the list, saved together.
            if (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir)) return;
            // Asked once before the loop, so an approved order is refused with one message and not
            // one for each item.
            if (!islemeIzinVar(dtSatir, DataSet::Operation::Insert)) return;
            const bool tamam = kivra::db::inUnit(dtSatir->connectionName(), [&] {
                // SonSecilen is the last used index, not a count: 2 means entries 0, 1 and 2, and
                // a negative value means no list was made. Blank entries are skipped.
                for (int i = 0; i <= p->SonSecilen; ++i) {
                    const QString sk = p->Secilenler[size_t(i)].trimmed();
                    if (sk.isEmpty()) continue;
                    if (!dtSatir->append()) return false;
                    // The code has to be set before fiyatDoldur, which reads it back from the line
                    // and leaves at once if it is empty.
                    dtSatir->setValue(QStringLiteral("STOKKODU"), sk);
                    dtSatir->setValue(QStringLiteral("MIKTAR"), 1);
                    fiyatDoldur();
                    if (!dtSatir->post()) return false;
                }
                return true;
            });
            // A failed append or post can leave a half-filled line in edit state. It is dropped
            // before the refresh, which then shows the lines the database really holds.
            if (!tamam && dtSatir->isEditing()) dtSatir->cancel();
            dtSatir->refresh();
            return;
        }
        // A line already being edited is used as it is. Otherwise an empty list gets a new line
        // and a filled one has its current line edited, so picking again replaces the item on that
        // line.
        if (!dtSatir->isEditing() && (dtSatir->isEmpty() ? !dtSatir->append() : !dtSatir->edit())) return;
        dtSatir->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
        dtSatir->setValue(QStringLiteral("STOKCINSI"), p->StokCinsi.trimmed());
        fiyatDoldur();
        return;
    }
    auto* p = Dmo->form<TfrmStokListesi>();
    // The picker is handed the line's present code, and single choice is set explicitly because
    // this road fills just one line.
    p->StokKodu = dtSatir->text(QStringLiteral("STOKKODU"));
    p->CokluSecim = 0;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    if (!dtSatir->isEditing() && (dtSatir->isEmpty() ? !dtSatir->append() : !dtSatir->edit())) return;
    dtSatir->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
    dtSatir->setValue(QStringLiteral("STOKCINSI"), p->StokCinsi.trimmed());
    dtSatir->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    // Price and currency are taken from the stock card only if its box is ticked; if not, whatever
    // the line already holds stays. The unit above is copied either way.
    if (cbStokKarti->isChecked()) {
        dtSatir->setValue(QStringLiteral("PARABIRIMI"), p->SatinalmaParaBirimi.trimmed());
        dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), p->SatinalmaFiyati);
    }
}

// Fills the current line from its STOKKODU. The line must already be in edit state, and it is not
// posted here, so the caller can still change or cancel it.
void TfrmTalepler::fiyatDoldur()
{
    const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty()) return;
    dtSatir->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(sk));
    if (cbStokKarti->isChecked()) {
        const FiyatBilgisi f = ticariAramalari().SatinalmaFiyati(sk);
        dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), f.Fiyat);
        dtSatir->setValue(QStringLiteral("PARABIRIMI"), f.ParaBirimi);
        dtSatir->setValue(QStringLiteral("BIRIM"), f.Birim);
    } else if (cbTedarikci->isChecked()) {
        // Asks the database for this supplier's terms for the item: SK is the item code, MK the
        // supplier code. Both are trimmed so that padding does not get into the lookup.
        kivra::db::StoredProc liste(dtSatir->connectionName(), QStringLiteral("SP_TEDARIKCIBIRIMFIYAT"),
                                    {QStringLiteral("SK"), QStringLiteral("MK")}, true);
        liste.setParam(QStringLiteral("SK"), sk);
        liste.setParam(QStringLiteral("MK"), dtTalep->text(QStringLiteral("TEDARIKCIKODU")).trimmed());
        // If the call fails the line keeps the price, unit and term it had; only STOKCINSI has
        // been set by then.
        if (!liste.exec()) return;
        dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), liste.out(QStringLiteral("T")));
        dtSatir->setValue(QStringLiteral("PARABIRIMI"), liste.out(QStringLiteral("PB")));
        dtSatir->setValue(QStringLiteral("BIRIM"), liste.out(QStringLiteral("BIRIM")));
        dtSatir->setValue(QStringLiteral("VADE"), liste.out(QStringLiteral("VADE")));
        const QDate tarih = dtTalep->value(QStringLiteral("TALEPTARIHI")).toDate();
        // The due date is the request date plus the supplier's delivery days: a request on the
        // 10th with TESLIMATGUN 7 is due on the 17th. Zero days gives the request date itself,
        // while a missing number or date leaves TERMINTARIHI alone.
        if (tarih.isValid() && !liste.out(QStringLiteral("TESLIMATGUN")).isNull())
            dtSatir->setValue(QStringLiteral("TERMINTARIHI"),
                              tarih.addDays(liste.out(QStringLiteral("TESLIMATGUN")).toInt()));
    } else {
        // With neither source ticked only the unit is filled, and the price is left untouched.
        dtSatir->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
    }
}

bool TfrmTalepler::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // A line cannot be added until the header is ready, because its order ID, number and supplier
    // code are copied from there.
    if (dataSet == dtSatir && operation == DataSet::Operation::Insert && !ustKayitHazir(dtTalep))
        return false;
    // Starting a new order is exempt from the approval rule: the current row is then still another
    // order, whose approval must not block the new one.
    const bool yeni = dataSet == dtTalep && operation == DataSet::Operation::Insert;
    // The rule is tested on the header's ID for both data sets, so an approved order guards its
    // lines as well. A header still being inserted is skipped, as it is not stored yet. The user's
    // registry number is passed along, so the answer can depend on who asks.
    if (!yeni && dtTalep->currentRow() >= 0 && dtTalep->state() != DataSet::Insert &&
        !satinalma::degistirebilir(dtTalep->connectionName(), dtTalep->value(QStringLiteral("ID")).toInt(),
                                   Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(satinalma::kOnayliDegismez);
        return false;
    }
    return true;
}

bool TfrmTalepler::degisiklikleriKaydet()
{
    // The header goes first because the lines hang on its keys; if it cannot be saved, the line is
    // not tried and stays in edit.
    return basligiKaydet() && (!dtSatir->isEditing() || kivra::db::postAlone(dtSatir));
}
