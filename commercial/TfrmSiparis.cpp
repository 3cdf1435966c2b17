/*
 * Runs the sales order window: a header with its lines, technical properties, payments, loading
 * details and tender details, held in data sets chained from master to detail. Typing goes through
 * cards and grids into these sets, whose fieldChanged handlers look up customer, item, price and
 * weights. A header has to be saved before details are inserted, and pending details are posted
 * before another order is shown. Approval and closing post what is pending, write through their
 * own functions and then call yenile to read the stored result; islemeIzinVar decides whether an
 * approved order may still change.
 */
#include "TfrmSiparis.h"
#include "CariServisleri.h"
#include "IhaleSayfasi.h"
#include "SiparisSorgulari.h"
#include "TfrmCariListe.h"
#include "TfrmMusteriStokListesi.h"
#include "TfrmStokListesi.h"
#include "TfrmTeknikOzellik.h"
#include "TicariServisleri.h"
#include "YuklemeBilgileri.h"
#include "rules/SatisKurallari.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// The order with its customer's card, the names of its opener and approver and the totals of its lines.
const QString kSiparisBasligi = QStringLiteral(
    "SELECT S.*, C.UNVANI AS MUSTERIADI, C.EMAIL AS CARIMAIL, C.TELNO1 AS TELNO, C.FAX, C.VERGINO, "
    "C.VERGIDAIRESI, C.OZELALAN_I, C.OZELALAN_II, C.OZELALAN_III, C.ULKE, C.IL, C.ISKONTO AS CARIISKONTO, "
    "C.YETKILIKISI, TRIM(A.ADI) || ' ' || TRIM(A.SOYADI) AS ACANADI, TRIM(O.ADI) || ' ' || TRIM(O.SOYADI) AS "
    "ONAYLAYANADI, COALESCE(T.NET, 0) AS TOPLAMNETAGIRLIK, COALESCE(T.BRUT, 0) AS TOPLAMBRUTAGIRLIK, "
    "COALESCE(T.HACIM, 0) AS TOPLAMHACIM, COALESCE(T.MIKTAR, 0) AS TOPLAMMIKTAR, COALESCE(T.MIKTAR2, 0) AS "
    "TOPLAMBIRIMIIMIKTARI FROM SIPARIS S LEFT JOIN CARIKART C ON C.HESAPKODU = S.MUSTERIKODU "
    "LEFT JOIN PERSONEL A ON A.SICILNO = S.SIPARISSICILNO LEFT JOIN PERSONEL O ON O.SICILNO = S.ONAYSICILNO "
    "LEFT JOIN (SELECT SIPARISID, SUM(NETAGIRLIK) AS NET, SUM(BRUTAGIRLIK) AS BRUT, SUM(HACIM) AS HACIM, "
    "SUM(CAST(MIKTAR AS DOUBLE PRECISION)) AS MIKTAR, SUM(BIRIMIIMIKTARI) AS MIKTAR2 FROM SIPARISLER GROUP "
    "BY "
    "SIPARISID) T ON T.SIPARISID = S.ID ");

// A window of another part of the program, found by name; nullptr when it is not part of this program.
KivraForm* siparisPenceresi(const char* ad)
{
    // qobject_cast yields nullptr for a null pointer as well as for an object of another type, so
    // callers need one null test to cover both cases.
    return qobject_cast<KivraForm*>(Dmo->formlar().instance(QLatin1String(ad)));
}
} // namespace

// The data sets and their handlers are set up first because cards, grids and tabs are given
// pointers to them. The order sets stay closed until gosterilirken, so handlers that touch widgets
// do not meet half-built ones.
TfrmSiparis::TfrmSiparis(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSiparis"));
    setWindowTitle(QStringLiteral("Sipariş ve Teklif Formu"));

    // The approval, closing and numbering fields are written by their own roads, never by a save.
    dtSiparis = new DataSet(this);
    // The list and the single-row refresh share one column list, so a row that is read again
    // carries the same joined names and line totals as before.
    dtSiparis->setSelectSql(kSiparisBasligi + QStringLiteral("ORDER BY S.SIPARISNO"));
    dtSiparis->setRefreshSql(kSiparisBasligi + QStringLiteral("WHERE S.ID = :ID"));
    dtSiparis->setUpdateTable(QStringLiteral("SIPARIS"), {QStringLiteral("ID")});
    dtSiparis->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARIS_ID"));
    connect(dtSiparis, &DataSet::newRecord, this, [this] {
        // The date comes from the server, so a workstation with a wrong clock does not misdate the
        // order.
        const QDate bugun = Dmo->SunucuZamani().date();
        dtSiparis->setValue(QStringLiteral("SIPARISTARIHI"), bugun);
        dtSiparis->setValue(QStringLiteral("TARIH"), bugun);
        // A preview: the database takes the number when the order is saved.
        dtSiparis->setValue(QStringLiteral("SIPARISNO"), Dmo->OtomatikNo(9));
        const QString sicil = Dmo->Oturum.KullaniciSicilNo.trimmed();
        dtSiparis->setValue(QStringLiteral("SIPARISSICILNO"), sicil);
        // ACANADI is a joined column that the database fills on reading. It is written here so
        // that the opener's name shows while the order is still unsaved.
        const AdSoyad a = Dmo->AdSoyadi(sicil);
        dtSiparis->setValue(QStringLiteral("ACANADI"),
                            (a.Adi.trimmed() + QLatin1Char(' ') + a.Soyadi.trimmed()).trimmed());
        dtSiparis->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
        // The flags start at 0 rather than null. OK on the header is the closed flag; approval is
        // KABULEDILDI.
        for (const char* a : {"KABULEDILDI", "OK", "MALZEMEPLANI", "YURTDISI", "KAZANILANIHALE"})
            dtSiparis->setValue(QLatin1String(a), 0);
    });
    connect(dtSiparis, &DataSet::posted, this, [this] {
        // Every order has its loading-details row.
        QString hata;
        // The details row hangs on the order's ID, so it can be prepared only after the header is
        // posted. A failure is reported but does not undo the saved order.
        const int id = dtSiparis->value(QStringLiteral("ID")).toInt();
        if (id > 0 && !satis::yuklemeSatiriHazirla(dtSiparis->connectionName(), id, &hata)) Dmo->Mesaj(hata);
        // Read again only while empty, to pick up the row just prepared; a loading row already on
        // screen is left as it is.
        if (dtYukleme->isOpen() && dtYukleme->isEmpty()) dtYukleme->refresh();
    });
    // musteriDegisti writes other header fields, which raise this signal again. The test on the
    // field name keeps that from calling it a second time.
    connect(dtSiparis, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("MUSTERIKODU")) musteriDegisti();
    });

    dtSatir = new DataSet(this);
    // Both statements use a parameter named ID with different meanings: here it is the order's ID
    // supplied by the master link, in the refresh below it is the line's own ID.
    dtSatir->setSelectSql(satis::satirSorgusu(QStringLiteral("L.SIPARISID = :ID")));
    dtSatir->setRefreshSql(satis::satirSorgusu(QStringLiteral("L.ID = :ID")));
    dtSatir->setUpdateTable(QStringLiteral("SIPARISLER"), {QStringLiteral("ID")});
    dtSatir->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARISLER_ID"));
    dtSatir->setMaster(dtSiparis, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtSatir, &DataSet::newRecord, this, [this] {
        dtSatir->setValue(QStringLiteral("SIPARISID"), dtSiparis->value(QStringLiteral("ID")));
        // Each pair is line field, then header field. The names do not all match: the line's
        // TERMINTARIHI comes from SONTESLIMTARIHI and its TARIH from SIPARISTARIHI. The line's OK
        // means approved and is taken from KABULEDILDI, whereas the header's OK means closed;
        // copying OK to OK would mix the two.
        for (const auto& [satir, baslik] :
             QList<QPair<const char*, const char*>>{{"BASLAMATARIHI", "BASLAMATARIHI"},
                                                    {"BITISTARIHI", "BITISTARIHI"},
                                                    {"PARABIRIMI", "PARABIRIMI"},
                                                    {"TERMINTARIHI", "SONTESLIMTARIHI"},
                                                    {"TARIH", "SIPARISTARIHI"},
                                                    {"SIPARISNO", "SIPARISNO"},
                                                    {"OK", "KABULEDILDI"},
                                                    {"OZELKOD", "OZELKOD"},
                                                    {"MALZEMEPLANI", "MALZEMEPLANI"},
                                                    {"YURTDISI", "YURTDISI"}})
            dtSatir->setValue(QLatin1String(satir), dtSiparis->value(QLatin1String(baslik)));
        // A new line starts open. Its closed flag is KAPAT, which is not copied from the header.
        dtSatir->setValue(QStringLiteral("KAPAT"), 0);
    });
    connect(dtSatir, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Set while code is filling the line. Without this test, deriving the second quantity from
        // MIKTAR would trigger a derivation back from the second quantity to MIKTAR.
        if (turetiyor_) return;
        if (alan == QLatin1String("STOKKODU")) stokDegisti();
        if (alan == QLatin1String("MIKTAR") || alan == QLatin1String("BIRIMIIMIKTARI")) miktarDegisti(alan);
    });
    connect(dtSatir, &DataSet::currentRowChanged, this, &TfrmSiparis::satirBilgisiYaz);
    connect(dtSatir, &DataSet::posted, this, [this] {
        // The totals of the header follow its lines.
        const QVariant id = dtSiparis->value(QStringLiteral("ID"));
        // The totals are sums over SIPARISLER joined to the header, so a posted line shows in them
        // only after the header is read again. This is skipped while the header is being edited.
        if (!dtSiparis->isEditing()) {
            // The line's ID is remembered because reading the master again also reloads its lines.
            // The order is located first and the line second, as the line can be found only under
            // its own order.
            const QVariant satir = dtSatir->value(QStringLiteral("ID"));
            dtSiparis->refresh();
            dtSiparis->locate(QStringLiteral("ID"), id);
            dtSatir->locate(QStringLiteral("ID"), satir);
        }
    });

    dtTeknik = new DataSet(this);
    dtTeknik->setSelectSql(
        QStringLiteral("SELECT * FROM SIPARISTEKNIK WHERE SIPARISLERID = :ID ORDER BY ID"));
    dtTeknik->setUpdateTable(QStringLiteral("SIPARISTEKNIK"), {QStringLiteral("ID")});
    dtTeknik->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARISTEKNIK_ID"));
    // Chained to the line, not to the order: moving to another line changes the technical
    // properties shown.
    dtTeknik->setMaster(dtSatir, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtTeknik, &DataSet::newRecord, this, [this] {
        dtTeknik->setValue(QStringLiteral("SIPARISLERID"), dtSatir->value(QStringLiteral("ID")));
    });

    dtOdeme = new DataSet(this);
    // The link column is spelled SIPARSID in this table, and the insert handler below has to use
    // the same spelling.
    dtOdeme->setSelectSql(
        QStringLiteral("SELECT * FROM SIPARISODEMELERI WHERE SIPARSID = :ID ORDER BY TARIH, ID"));
    dtOdeme->setUpdateTable(QStringLiteral("SIPARISODEMELERI"), {QStringLiteral("ID")});
    dtOdeme->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARISODEMELERI_ID"));
    dtOdeme->setMaster(dtSiparis, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtOdeme, &DataSet::newRecord, this, [this] {
        dtOdeme->setValue(QStringLiteral("SIPARSID"), dtSiparis->value(QStringLiteral("ID")));
        // A payment starts in the order's currency and can be changed in the grid.
        dtOdeme->setValue(QStringLiteral("PARABIRIMI"), dtSiparis->value(QStringLiteral("PARABIRIMI")));
    });

    dtYukleme = new DataSet(this);
    dtYukleme->setSelectSql(QStringLiteral("SELECT * FROM SIPARISYUKLEME WHERE SIPARISID = :ID ORDER BY ID"));
    dtYukleme->setUpdateTable(QStringLiteral("SIPARISYUKLEME"), {QStringLiteral("ID")});
    dtYukleme->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARISYUKLEME_ID"));
    dtYukleme->setMaster(dtSiparis, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    dtIhale = new DataSet(this);
    dtIhale->setSelectSql(
        QStringLiteral("SELECT * FROM PROFORMAIHALE WHERE PROFORMAID = :PROFORMAID ORDER BY ID"));
    dtIhale->setUpdateTable(QStringLiteral("PROFORMAIHALE"), {QStringLiteral("ID")});
    dtIhale->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PROFORMAIHALE_ID"));
    // The tender row belongs to the proforma, so the link runs over PROFORMAID and not over the
    // order's ID. With a null PROFORMAID there is no tender row to find.
    dtIhale->setMaster(dtSiparis, {{QStringLiteral("PROFORMAID"), QStringLiteral("PROFORMAID")}});
    connect(dtIhale, &DataSet::newRecord, this, [this] {
        dtIhale->setValue(QStringLiteral("PROFORMAID"), dtSiparis->value(QStringLiteral("PROFORMAID")));
    });

    // Pending lines, specifications, payments and loading details are saved before another order shows.
    dtSiparis->setBeforeMove([this] { return detaylariKaydet(); });
    // Three signals lead to the same method because the boxes depend on the row, on its values and
    // on its state: a new order disables them, and posting it enables them again.
    connect(dtSiparis, &DataSet::currentRowChanged, this, &TfrmSiparis::kutulariYaz);
    connect(dtSiparis, &DataSet::rowValuesChanged, this, &TfrmSiparis::kutulariYaz);
    connect(dtSiparis, &DataSet::stateChanged, this, &TfrmSiparis::kutulariYaz);

    // Toolbar.
    yaziciEkle({dtSiparis, dtSatir, dtOdeme, dtTeknik, dtYukleme, dtIhale}, false);
    for (QAction* a : araCubugu()->actions())
        if (a->text() == QLatin1String("Yazıcı")) yazici_ = a;
    connect(dugmeEkle(QStringLiteral("Proformadan Aktar.."), style()->standardIcon(QStyle::SP_ArrowDown)),
            &QAction::triggered, this, &TfrmSiparis::proformadanAktar);
    connect(dugmeEkle(QStringLiteral("Sipariş Sevkiyat"), style()->standardIcon(QStyle::SP_ArrowForward)),
            &QAction::triggered, this, &TfrmSiparis::siparisSevkiyat);
    connect(dugmeEkle(QStringLiteral("Sipariş İçin Stok Kontrol Et/Rezerve Et"),
                      style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
            &QAction::triggered, this, &TfrmSiparis::rezervasyon);

    govde()->addWidget(kayitGezgini(this, dtSiparis));
    kart_ = new kivra::widgets::CardBinding(dtSiparis, this);

    // The header: the order, the customer and the state boxes.
    auto* baslik = new QWidget(this);
    auto* g = new QGridLayout(baslik);
    g->setContentsMargins(0, 0, 0, 0);
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), baslik); };
    // Makes a line edit bound to a header field. salt marks fields the user must not type into,
    // such as joined names and the order number.
    auto metin = [&](const char* alan, bool salt = false) {
        auto* e = new QLineEdit(baslik);
        if (salt) e->setReadOnly(true);
        return kart_->bind(e, QString::fromLatin1(alan));
    };
    auto tarih = [&](const char* alan) {
        return kart_->bind(new kivra::widgets::DateBox(baslik), QString::fromLatin1(alan));
    };
    // Builds a read-only code box with a picker button and, when ad is given, the name beside it.
    // The button is handed back through dugme because its click is connected further down.
    auto secimli = [&](const char* kod, const char* ad, QToolButton** dugme) {
        auto* h = new QHBoxLayout;
        auto* k = metin(kod, true);
        k->setMaximumWidth(120);
        h->addWidget(k);
        *dugme = ucNoktaDugmesi(baslik);
        h->addWidget(*dugme);
        if (ad)
            h->addWidget(metin(ad, true), 1);
        else
            h->addStretch(1);
        return h;
    };
    QToolButton* musteri = nullptr;
    QToolButton* arac = nullptr;
    int r = 0;
    g->addWidget(etiket("Sipariş No"), r, 0);
    g->addWidget(metin("SIPARISNO", true), r, 1);
    g->addWidget(etiket("Müşteri"), r, 2);
    g->addLayout(secimli("MUSTERIKODU", "MUSTERIADI", &musteri), r, 3, 1, 3);
    g->addWidget(etiket("Sipariş Tarihi"), r, 6);
    g->addWidget(tarih("SIPARISTARIHI"), r, 7);
    ++r;
    g->addWidget(etiket("Müşteri Sipariş No"), r, 0);
    g->addWidget(metin("MUSTERISIPARISNO"), r, 1);
    g->addWidget(etiket("Yetkili"), r, 2);
    g->addWidget(metin("YETKILI"), r, 3);
    g->addWidget(etiket("Firma Yetkili Kişi"), r, 4);
    g->addWidget(metin("FIRMAYETKILIKISI"), r, 5);
    g->addWidget(etiket("Termin Tarihi"), r, 6);
    g->addWidget(tarih("SONTESLIMTARIHI"), r, 7);
    ++r;
    g->addWidget(etiket("Para Birimi"), r, 0);
    g->addWidget(kart_->bindLookup(new QComboBox(baslik), QStringLiteral("PARABIRIMI"), Dmo->dQDoviz,
                                   QStringLiteral("DOVIZKODU"), QStringLiteral("DOVIZTANIMI")),
                 r, 1);
    g->addWidget(etiket("Ödeme Tipi"), r, 2);
    // Owned by the window and opened once here, so the list of payment types is the one read when
    // the window was built.
    auto* dtOdemeTipi = new DataSet(this);
    TDmo::SaltOkunur(dtOdemeTipi);
    dtOdemeTipi->setSelectSql(
        QStringLiteral("SELECT ODEMETIP, ODEMETIPTANIMI FROM ODEMETIP ORDER BY ODEMETIP"));
    dtOdemeTipi->open();
    g->addWidget(kart_->bindLookup(new QComboBox(baslik), QStringLiteral("ODEMETIPI"), dtOdemeTipi,
                                   QStringLiteral("ODEMETIP"), QStringLiteral("ODEMETIPTANIMI")),
                 r, 3);
    g->addWidget(etiket("Araç Tipi"), r, 4);
    g->addLayout(secimli("ARCATIPI", nullptr, &arac), r, 5);
    g->addWidget(etiket("MüşteriOnay Tarihi"), r, 6);
    g->addWidget(tarih("ONAYTARIHI"), r, 7);
    ++r;
    g->addWidget(etiket("Özel Kod I"), r, 0);
    g->addWidget(metin("OZELKOD"), r, 1);
    g->addWidget(etiket("Özel Kod II"), r, 2);
    g->addWidget(metin("OZELKODII"), r, 3);
    g->addWidget(etiket("Sipariş Türü"), r, 4);
    g->addWidget(metin("SIPARISTURU"), r, 5);
    g->addWidget(etiket("Başlama Tarihi"), r, 6);
    g->addWidget(tarih("BASLAMATARIHI"), r, 7);
    ++r;
    g->addWidget(etiket("Fatura Türü/No"), r, 0);
    g->addWidget(metin("FATURATURUNO"), r, 1);
    g->addWidget(etiket("Kargo"), r, 2);
    g->addWidget(metin("KARGO"), r, 3);
    g->addWidget(etiket("Proforma No"), r, 4);
    g->addWidget(metin("PROFORMANO", true), r, 5);
    g->addWidget(etiket("Bitiş Tarihi"), r, 6);
    g->addWidget(tarih("BITISTARIHI"), r, 7);
    ++r;
    g->addWidget(etiket("Sigorta Tutarı"), r, 0);
    g->addWidget(metin("SIGORTATUTARI"), r, 1);
    g->addWidget(etiket("Yükleme Tutarı"), r, 2);
    g->addWidget(metin("YUKLEMETUTARI"), r, 3);
    g->addWidget(etiket("Siparişi Açan"), r, 4);
    g->addWidget(metin("ACANADI", true), r, 5);
    g->addWidget(etiket("Kayıt Tarihi"), r, 6);
    g->addWidget(tarih("TARIH"), r, 7);
    ++r;
    auto* kutular = new QHBoxLayout;
    cbOnay = new QCheckBox(QStringLiteral("Siparişi ONAY"), baslik);
    cbOnaylandi = new QCheckBox(QStringLiteral("Onaylandı"), baslik);
    // Shows the stored approval and is permanently disabled; the box before it is the one that
    // takes the click.
    cbOnaylandi->setEnabled(false);
    cbIhale = new QCheckBox(QStringLiteral("Kazanılan İhale"), baslik);
    cbKapat = new QCheckBox(QStringLiteral("Sipariş KAPAT"), baslik);
    cbYurtDisi = new QCheckBox(QStringLiteral("Yurt Dışı"), baslik);
    // Bound to the card and therefore saved with the header. The other boxes are unbound: their
    // clicks call methods that write at once.
    auto* cbPlan = kart_->bind(new QCheckBox(QStringLiteral("Malzeme Planına Al"), baslik),
                               QStringLiteral("MALZEMEPLANI"));
    for (QWidget* k :
         {static_cast<QWidget*>(cbOnay), static_cast<QWidget*>(cbOnaylandi), static_cast<QWidget*>(cbIhale),
          static_cast<QWidget*>(cbKapat), static_cast<QWidget*>(cbYurtDisi), static_cast<QWidget*>(cbPlan)})
        kutular->addWidget(k);
    kutular->addSpacing(12);
    kutular->addWidget(etiket("Onaylayan"));
    auto* onaylayan = metin("ONAYLAYANADI", true);
    kutular->addWidget(onaylayan, 1);
    kutular->addWidget(metin("ONAYZAMANI", true));
    g->addLayout(kutular, r, 0, 1, 8);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    g->setRowStretch(r + 1, 1);
    g->setVerticalSpacing(4);
    musteriDugmesi_ = musteri;
    connect(musteri, &QToolButton::clicked, this, &TfrmSiparis::musteriSec);
    connect(arac, &QToolButton::clicked, this, &TfrmSiparis::aracSec);
    // These use clicked and not toggled because kutulariYaz sets the boxes with setChecked, which
    // emits toggled but not clicked. With toggled, merely moving to an approved order would start
    // an approval.
    connect(cbOnay, &QCheckBox::clicked, this, [this](bool a) { onayla(a); });
    connect(cbIhale, &QCheckBox::clicked, this, [this](bool a) { ihale(a); });
    connect(cbKapat, &QCheckBox::clicked, this, [this](bool a) { kapat(a); });
    connect(cbYurtDisi, &QCheckBox::clicked, this, [this](bool a) { yurtDisi(a); });

    // The tabs of the header.
    sayfalar = new QTabWidget(this);
    sayfalar->addTab(baslik, QStringLiteral("Sipariş Bilgileri"));
    // The orders themselves, for finding one ("Ara ve Bul") and moving to it.
    auto* siparisler = new kivra::widgets::DataGrid(sayfalar);
    // The grid shares the header's data set, so choosing a row here moves the whole window to that
    // order, after detaylariKaydet has posted what is pending.
    siparisler->setDataSet(dtSiparis);
    siparisler->setColumns({{QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                            {QStringLiteral("SIPARISTARIHI"), QStringLiteral("Sipariş Tarihi")},
                            {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                            {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
                            {QStringLiteral("MUSTERISIPARISNO"), QStringLiteral("Müşteri Sipariş No")},
                            {QStringLiteral("SONTESLIMTARIHI"), QStringLiteral("Termin Tarihi")},
                            {QStringLiteral("KABULEDILDI"), QStringLiteral("Onaylandı")},
                            {QStringLiteral("OK"), QStringLiteral("Kapatıldı")}});
    siparisler->setCheckFields({QStringLiteral("KABULEDILDI"), QStringLiteral("OK")});
    siparisler->setEditable(false);
    siparisler->setSelectionBehavior(QAbstractItemView::SelectRows);
    sayfalar->addTab(siparisler, QStringLiteral("Sipariş Listesi"));
    connect(araVeBulEkle(siparisler), &QAction::triggered, this,
            [this, siparisler] { sayfalar->setCurrentWidget(siparisler); });

    auto* musteriSayfasi = new QWidget(sayfalar);
    auto* m = new QGridLayout(musteriSayfasi);
    int ms = 0;
    // Adds one row of two labelled, read-only fields and moves ms on. Most of the values come from
    // the customer card through the header's join.
    auto bilgi = [&](const char* t1, const char* a1, const char* t2, const char* a2) {
        m->addWidget(new QLabel(QString::fromUtf8(t1), musteriSayfasi), ms, 0);
        auto* e1 = new QLineEdit(musteriSayfasi);
        e1->setReadOnly(true);
        m->addWidget(kart_->bind(e1, QString::fromLatin1(a1)), ms, 1);
        m->addWidget(new QLabel(QString::fromUtf8(t2), musteriSayfasi), ms, 2);
        auto* e2 = new QLineEdit(musteriSayfasi);
        e2->setReadOnly(true);
        m->addWidget(kart_->bind(e2, QString::fromLatin1(a2)), ms, 3);
        ++ms;
    };
    bilgi("Telefon", "TELNO", "Fax", "FAX");
    bilgi("Vergi No", "VERGINO", "Vergi Dairesi", "VERGIDAIRESI");
    bilgi("İl", "IL", "Ülke", "ULKE");
    bilgi("Özel Alan I", "OZELALAN_I", "Özel Alan II", "OZELALAN_II");
    bilgi("Özel Alan III", "OZELALAN_III", "İskonto", "CARIISKONTO");
    bilgi("Yetkili Kişi", "YETKILIKISI", "E-Posta", "CARIMAIL");
    m->addWidget(new QLabel(QStringLiteral("Teslim Adresi"), musteriSayfasi), 0, 4, Qt::AlignTop);
    auto* adres = kart_->bind(new QPlainTextEdit(musteriSayfasi), QStringLiteral("TESLIMADRESI"));
    m->addWidget(adres, 0, 5, 3, 1);
    auto* adresDugmesi =
        new QPushButton(QStringLiteral("Teslimat Adresini Cari Kart'dan Al..."), musteriSayfasi);
    m->addWidget(adresDugmesi, 3, 5);
    connect(adresDugmesi, &QPushButton::clicked, this, &TfrmSiparis::teslimatAdresiAl);
    m->addWidget(new QLabel(QStringLiteral("Açıklama"), musteriSayfasi), 4, 4, Qt::AlignTop);
    m->addWidget(kart_->bind(new QPlainTextEdit(musteriSayfasi), QStringLiteral("ACIKLAMA")), 4, 5, 2, 1);
    m->setColumnStretch(1, 1);
    m->setColumnStretch(3, 1);
    m->setColumnStretch(5, 2);
    sayfalar->addTab(musteriSayfasi, QStringLiteral("Müşteri Bilgileri"));

    auto odemeler = gezginliIzgara(QStringLiteral("Ödeme Şekli ve Şartları"), dtOdeme,
                                   {{QStringLiteral("TARIH"), QStringLiteral("Vade Tarihi")},
                                    {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                                    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                   sayfalar, 1);
    odemeIzgarasi = odemeler.izgara;
    odemeIzgarasi->setEditable(true);
    odemeIzgarasi->setFieldDelegate(
        QStringLiteral("PARABIRIMI"),
        new kivra::widgets::LookupComboDelegate(Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                QStringLiteral("DOVIZTANIMI"), odemeIzgarasi));
    silmeSorusu(odemeler.gezgin);
    sayfalar->addTab(odemeler.kutu, QStringLiteral("Ödeme Şekli ve Şartları"));

    // Loading and export details: one row per order.
    yuklemeKarti_ = new kivra::widgets::CardBinding(dtYukleme, this);
    auto* yuklemeDugmesi = new QPushButton(QStringLiteral("Yükleme Detaylarını Kaydet..."));
    connect(yuklemeDugmesi, &QPushButton::clicked, this, &TfrmSiparis::yuklemeKaydet);
    auto* yuklemeAlani = yuklemeBilgileriSayfasi(yuklemeKarti_, sayfalar, yuklemeDugmesi);
    sayfalar->addTab(yuklemeAlani, QStringLiteral("Yükleme Bilgileri"));

    // The tender details of the proforma the order was made from; an order without a proforma has none.
    ihaleKarti_ = new kivra::widgets::CardBinding(dtIhale, this);
    auto* ihale = ihaleSayfasi(sayfalar, ihaleKarti_, [this] { ihaleKaydet(); });
    sayfalar->addTab(ihale, QStringLiteral("İhale Detayları"));
    // The tender row is prepared when its tab is opened, so orders whose tab is not visited get no
    // empty row.
    connect(sayfalar, &QTabWidget::currentChanged, this, [this, ihale](int i) {
        if (sayfalar->widget(i) != ihale) return;
        // Requires a current, saved order that has a proforma. While the header is being edited
        // the tender card stays read-only.
        const bool proformali = !dtSiparis->isEditing() && dtSiparis->currentRow() >= 0 &&
                                !dtSiparis->value(QStringLiteral("PROFORMAID")).isNull();
        ihaleKarti_->setReadOnly(!proformali);
        // Starts a pending row when the proforma has none yet; ihaleKaydet posts it.
        if (proformali && dtIhale->isEmpty()) dtIhale->append();
    });

    // The lines with the technical specifications of the current line.
    auto satirlar = gezginliIzgara(QStringLiteral("Sipariş Detayları"), dtSatir,
                                   {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                    {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                    {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                    {QStringLiteral("BIRIMIIMIKTARI"), QStringLiteral("Birim II Miktarı")},
                                    {QStringLiteral("BIRIMII"), QStringLiteral("Birim II")},
                                    {QStringLiteral("BIRIMORANI"), QStringLiteral("Birim Oranı")},
                                    {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                                    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                    {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                                    {QStringLiteral("KDVORANI"), QStringLiteral("KDV Oranı")},
                                    {QStringLiteral("KDVTUTARI"), QStringLiteral("KDV Tutarı")},
                                    {QStringLiteral("KDVLITOPLAMTUTAR"), QStringLiteral("KDV'li Toplam")},
                                    {QStringLiteral("NETAGIRLIK"), QStringLiteral("Net Ağırlık")},
                                    {QStringLiteral("BRUTAGIRLIK"), QStringLiteral("Brüt Ağırlık")},
                                    {QStringLiteral("HACIM"), QStringLiteral("Hacim")},
                                    {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Edilen")},
                                    {QStringLiteral("BAKIYEMIKTAR"), QStringLiteral("Bakiye Miktar")},
                                    {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                                    {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                    {QStringLiteral("MARKA"), QStringLiteral("Marka")},
                                    {QStringLiteral("ISKONTO"), QStringLiteral("İskonto")},
                                    {QStringLiteral("SERINO"), QStringLiteral("Seri No")},
                                    {QStringLiteral("URUNTIPI"), QStringLiteral("Ürün Tipi")},
                                    {QStringLiteral("ITEMNO"), QStringLiteral("Item No")},
                                    {QStringLiteral("ITEMTANIMI"), QStringLiteral("Item Tanımı")},
                                    {QStringLiteral("TESLIMYERI"), QStringLiteral("Teslim Yeri")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                    {QStringLiteral("OK"), QStringLiteral("Onay")},
                                    {QStringLiteral("KAPAT"), QStringLiteral("Kapatıldı")},
                                    {QStringLiteral("MALZEMEPLANI"), QStringLiteral("Malzeme Planı")}},
                                   this, 1);
    satirIzgarasi = satirlar.izgara;
    satirIzgarasi->setEditable(true);
    satirIzgarasi->setCheckFields(
        {QStringLiteral("OK"), QStringLiteral("KAPAT"), QStringLiteral("MALZEMEPLANI")});
    // The column layout is stored under this key; kapanirken saves it.
    satirIzgarasi->setLayoutKey(QStringLiteral("SiparisKayit"));
    satirIzgarasi->setFieldDelegate(QStringLiteral("STOKKODU"), new kivra::widgets::EllipsisDelegate(
                                                                    [this](const QModelIndex&) {
                                                                        stokSec();
                                                                        // stokSec has written the picked item to the data
                                                                        // set itself, so there is no text to hand back to
                                                                        // the cell.
                                                                        return QString();
                                                                    },
                                                                    satirIzgarasi));
    satirIzgarasi->setFieldDelegate(
        QStringLiteral("PARABIRIMI"),
        new kivra::widgets::LookupComboDelegate(Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                QStringLiteral("DOVIZTANIMI"), satirIzgarasi));
    silmeSorusu(satirlar.gezgin);
    auto* stokDugmesi = new QPushButton(QStringLiteral("Stok Kodu Seç..."), satirlar.kutu);
    connect(stokDugmesi, &QPushButton::clicked, this, &TfrmSiparis::stokSec);
    satirlar.gezgin->addWidget(stokDugmesi);
    auto* kartaGit = new QPushButton(QStringLiteral("Stok Kartına Git"), satirlar.kutu);
    connect(kartaGit, &QPushButton::clicked, this, &TfrmSiparis::stokKartinaGit);
    satirlar.gezgin->addWidget(kartaGit);
    cbCariFiyat = new QCheckBox(QStringLiteral("Birim Fiyatları Cari Fiyatlarından Al"), satirlar.kutu);
    cbStokFiyat = new QCheckBox(QStringLiteral("Birim Fiyatları Stok Kartından Al"), satirlar.kutu);
    auto* fiyatKaynagi = new QHBoxLayout;
    fiyatKaynagi->addWidget(cbCariFiyat);
    fiyatKaynagi->addWidget(cbStokFiyat);
    fiyatKaynagi->addStretch(1);
    // insertLayout exists on QVBoxLayout and not on QLayout, hence the cast. It relies on
    // gezginliIzgara giving its box a vertical layout; with another kind the cast would be null.
    qobject_cast<QVBoxLayout*>(satirlar.kutu->layout())->insertLayout(1, fiyatKaynagi);
    // Ticking one price source clears the other, but both may be off. In that case stokDegisti
    // fills in no price.
    connect(cbCariFiyat, &QCheckBox::toggled, this, [this](bool a) {
        if (a) cbStokFiyat->setChecked(false);
    });
    connect(cbStokFiyat, &QCheckBox::toggled, this, [this](bool a) {
        if (a) cbCariFiyat->setChecked(false);
    });
    // Filled by satirBilgisiYaz with facts from the stock card of the current line's item.
    satirBilgisi_ = new QLabel(satirlar.kutu);
    satirBilgisi_->setWordWrap(true);
    satirlar.kutu->layout()->addWidget(satirBilgisi_);

    auto teknik = gezginliIzgara(QStringLiteral("Teknik Özellikler"), dtTeknik,
                                 {{QStringLiteral("TEKNIKTANIM"), QStringLiteral("Teknik Tanım")},
                                  {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama\\Özellik")}},
                                 this, 1);
    teknikIzgarasi = teknik.izgara;
    teknikIzgarasi->setEditable(true);
    silmeSorusu(teknik.gezgin);
    auto* teknikAl = new QPushButton(QStringLiteral("Teknik Özellik.Al"), teknik.kutu);
    auto* teknikSil = new QPushButton(QStringLiteral("Teknik Özel.Sil"), teknik.kutu);
    auto* teknikDugmeleri = new QHBoxLayout;
    teknikDugmeleri->addWidget(teknikAl);
    teknikDugmeleri->addWidget(teknikSil);
    teknikDugmeleri->addStretch(1);
    qobject_cast<QVBoxLayout*>(teknik.kutu->layout())->insertLayout(1, teknikDugmeleri);
    connect(teknikAl, &QPushButton::clicked, this, &TfrmSiparis::teknikOzellikAl);
    connect(teknikSil, &QPushButton::clicked, this, &TfrmSiparis::teknikOzellikSil);

    auto* altBolucu = new QSplitter(Qt::Horizontal, this);
    altBolucu->addWidget(satirlar.kutu);
    altBolucu->addWidget(teknik.kutu);
    altBolucu->setStretchFactor(0, 4);
    altBolucu->setStretchFactor(1, 1);
    auto* bolucu = new QSplitter(Qt::Vertical, this);
    bolucu->addWidget(sayfalar);
    bolucu->addWidget(altBolucu);
    bolucu->setStretchFactor(0, 0);
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({220, 480});
    govde()->addWidget(bolucu, 1);
    toplamlar_ = new QLabel(this);
    govde()->addWidget(toplamlar_);
    resize(1340, 720);
}

void TfrmSiparis::gosterilirken()
{
    // The approval right and S11 are read at each showing and kept in members, because kutulariYaz
    // runs on many signals and would otherwise query each time.
    onayAcik_ = satis::onayVerebilir(dtSiparis->connectionName(), Dmo->Oturum.KullaniciSicilNo);
    s11_ = satis::yazilimParametresi(dtSiparis->connectionName(), "S11") == 1;
    const bool s3 = satis::yazilimParametresi(dtSiparis->connectionName(), "S3") == 1;
    // The customer's prices are the default at each showing. If the stock card box was on, the
    // toggled handler clears it.
    cbCariFiyat->setChecked(true);
    // With S3 set to 1 the stock card cannot be chosen as a price source.
    cbStokFiyat->setEnabled(!s3);
    QStringList salt = {QStringLiteral("STOKCINSI"),
                        QStringLiteral("BIRIMII"),
                        QStringLiteral("BIRIMORANI"),
                        QStringLiteral("TUTAR"),
                        QStringLiteral("KDVORANI"),
                        QStringLiteral("KDVTUTARI"),
                        QStringLiteral("KDVLITOPLAMTUTAR"),
                        QStringLiteral("SEVKMIKTARI"),
                        QStringLiteral("BAKIYEMIKTAR"),
                        QStringLiteral("OK"),
                        QStringLiteral("KAPAT"),
                        QStringLiteral("SIPARISNO")};
    // With S8 set to 1 price and currency are locked against typing in the grid. stokDegisti and
    // stokSec still fill them, since they write to the data set and not through the grid.
    if (satis::yazilimParametresi(dtSiparis->connectionName(), "S8") == 1)
        salt << QStringLiteral("BIRIMFIYAT") << QStringLiteral("PARABIRIMI");
    satirIzgarasi->setReadOnlyFields(salt);
    sayfalar->setCurrentIndex(0);
    if (!Dmo->dQDoviz->isOpen()) Dmo->dQDoviz->open();
    // Without the header there is no master row for the details, so none of them is opened.
    if (!dtSiparis->open()) return;
    // Opened after the header, and the technical properties after the lines, because a detail
    // takes its key from the current row of its master.
    for (DataSet* d : {dtSatir, dtTeknik, dtOdeme, dtYukleme, dtIhale})
        d->open();
    // Modes 2 and 3 ask for a particular order by KayitID. In other modes the window stays on the
    // row where the open left it.
    if ((GirisModu == 2 || GirisModu == 3) && !dtSiparis->locate(QStringLiteral("ID"), KayitID)) {
        // An order that is not there opens nothing.
        Dmo->Mesaj(satis::kSiparisBulunamadi);
        // Queued so that the window closes after the showing has finished and not in the middle of
        // it.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    kutulariYaz();
    satirBilgisiYaz();
}

void TfrmSiparis::kapanirken()
{
    satirIzgarasi->saveLayout();
    // Closed in reverse of the opening order, details before masters, so that no detail is left
    // open on a master that has gone.
    for (DataSet* d : {dtIhale, dtYukleme, dtOdeme, dtTeknik, dtSatir, dtSiparis})
        d->close();
}

// Brings the unbound boxes, the customer button, the print action and the totals into line with
// the current row. The click methods also call it to put a box back after a refusal, since Qt has
// already flipped the box by then.
void TfrmSiparis::kutulariYaz()
{
    // False when there is no row or the row is still being inserted. The flag methods need a
    // stored ID, so their boxes are disabled in both cases.
    const bool kayitli = dtSiparis->currentRow() >= 0 && dtSiparis->state() != DataSet::Insert;
    const bool onayli = dtSiparis->value(QStringLiteral("KABULEDILDI")).toInt() == 1;
    cbOnay->setChecked(onayli);
    cbOnaylandi->setChecked(onayli);
    cbIhale->setChecked(dtSiparis->value(QStringLiteral("KAZANILANIHALE")).toInt() == 1);
    cbKapat->setChecked(dtSiparis->value(QStringLiteral("OK")).toInt() == 1);
    cbYurtDisi->setChecked(dtSiparis->value(QStringLiteral("YURTDISI")).toInt() == 1);
    cbOnay->setEnabled(onayAcik_ && kayitli);
    for (QCheckBox* k : {cbIhale, cbKapat, cbYurtDisi})
        k->setEnabled(kayitli);
    // The customer can be chosen while the order is new, or when there is no row at all, in which
    // case musteriSec appends one. On a saved order it is fixed.
    musteriDugmesi_->setEnabled(dtSiparis->state() == DataSet::Insert || dtSiparis->currentRow() < 0);
    // S11: an order is printed only once it is approved.
    if (s11_ && yazici_) yazici_->setEnabled(onayli);
    // The figures are the joined sums from the last read of the header; editing a line does not
    // move them until that line is posted.
    toplamlar_->setText(
        QStringLiteral(
            "Toplam Miktar: %1    Toplam Birim II Miktarı: %2    Toplam Net Ağırlık: %3    Toplam Brüt "
            "Ağırlık: %4    Toplam Hacim: %5")
            .arg(dtSiparis->value(QStringLiteral("TOPLAMMIKTAR")).toDouble())
            .arg(dtSiparis->value(QStringLiteral("TOPLAMBIRIMIIMIKTARI")).toDouble())
            .arg(dtSiparis->value(QStringLiteral("TOPLAMNETAGIRLIK")).toDouble())
            .arg(dtSiparis->value(QStringLiteral("TOPLAMBRUTAGIRLIK")).toDouble())
            .arg(dtSiparis->value(QStringLiteral("TOPLAMHACIM")).toDouble()));
    // The mail export of a report goes to the customer.
    if (dtSiparis->isOpen() && isVisible()) {
        // The export settings are shared through Dmo. The visibility test in the condition keeps a
        // hidden order window from redirecting another window's mail.
        Dmo->MailExport().to = dtSiparis->text(QStringLiteral("CARIMAIL")).trimmed();
        Dmo->MailExport().subject = QStringLiteral("Sipariş");
    }
}

// What the stock card tells of the current line's item, in one read.
void TfrmSiparis::satirBilgisiYaz()
{
    const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
    // With no line or no item yet, the text is cleared so that the previous item's details do not
    // stay on screen.
    if (sk.isEmpty() || dtSatir->currentRow() < 0) {
        satirBilgisi_->clear();
        return;
    }
    // The balance is carried-over stock plus receipts minus issues: 100 carried over, 50 in and 30
    // out give 120. Each part has its own COALESCE, as the sum over no rows is null and would make
    // the whole balance null. The first placeholder takes the line's ID for the lot number, the
    // second the stock code, in that order.
    kivra::db::FbStatement q(
        dtSatir->connectionName(),
        QStringLiteral("SELECT K.MARKA, K.ACIKLAMAI, K.ACIKLAMAII, K.OZELALAN_I, K.OZELALAN_II, "
                       "K.OZELALAN_III, K.BARKOD, "
                       "K.BIRIM, K.DESCRIPTION, (SELECT FIRST 1 F.EBAD FROM STOKFIZIKI F WHERE F.STOKKODU = "
                       "K.STOKKODU ORDER "
                       "BY F.ID), (SELECT FIRST 1 F.DIMENSION FROM STOKFIZIKI F WHERE F.STOKKODU = "
                       "K.STOKKODU ORDER BY F.ID), "
                       "COALESCE((SELECT SUM(D.DEVIRMIKTARI) FROM DEPODEVIR D WHERE D.STOKKODU = "
                       "K.STOKKODU), 0) + COALESCE((SELECT SUM(H.GIRENMIKTAR) - SUM(H.CIKANMIKTAR) FROM "
                       "STOKHAREKET H WHERE "
                       "H.STOKKODU = K.STOKKODU), 0), (SELECT FIRST 1 LOTNO FROM URETIM U WHERE "
                       "U.SIPARISLERID = ? ORDER BY "
                       "U.ID) FROM STOKKART K WHERE K.STOKKODU = ?"),
        kivra::db::Access::ReadOnly);
    // An item without a stock card is treated like a failed read: the label is emptied.
    if (!q.execute({dtSatir->value(QStringLiteral("ID")), sk}) || !q.hasRow()) {
        satirBilgisi_->clear();
        return;
    }
    auto v = [&](int i) { return q.value(i).toString().trimmed(); };
    // The first arg call fills %1 to %9 together; the next one fills the lowest numbers left, %10
    // to %13. A new field must therefore be added to the text and to the right call, in the same
    // order.
    satirBilgisi_->setText(
        QStringLiteral("Marka: %1   Açıklama I: %2   Açıklama II: %3   Özel Alan I-III: %4 / %5 / %6   "
                       "Barkod: %7   Unit: %8   Description: %9   Ebat: %10   Dimension: %11   "
                       "Stok Bakiye: %12   Lot No: %13")
            .arg(v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8))
            .arg(v(9), v(10), QString::number(q.value(11).toDouble()), v(12)));
}

bool TfrmSiparis::basligiKaydet()
{
    // A header with nothing pending counts as saved, so callers can use the result as a plain
    // condition to go on.
    return !dtSiparis->isEditing() || kivra::db::postAlone(dtSiparis);
}

bool TfrmSiparis::detaylariKaydet()
{
    // Stops at the first set that cannot be posted and leaves the later ones pending. As the
    // before-move hook, a false result keeps the current order on screen. The tender row is not in
    // this list; it has its own save button.
    for (DataSet* d : {dtTeknik, dtSatir, dtOdeme, dtYukleme})
        if (d->isEditing() && !kivra::db::postAlone(d)) return false;
    return true;
}

bool TfrmSiparis::degisiklikleriKaydet()
{
    // The header goes first because the details refer to its ID; if it fails, the details are not
    // tried.
    return basligiKaydet() && detaylariKaydet();
}

// Reads header and lines again after something was written outside their data sets, such as an
// approval or a closing. Edits still pending should be posted before the call, as the methods for
// approval and closing do.
void TfrmSiparis::yenile()
{
    // Both IDs are taken before the first refresh, since reading the header again can move the
    // current row of both sets.
    const QVariant id = dtSiparis->value(QStringLiteral("ID"));
    const QVariant satir = dtSatir->value(QStringLiteral("ID"));
    dtSiparis->refresh();
    dtSiparis->locate(QStringLiteral("ID"), id);
    dtSatir->refresh();
    dtSatir->locate(QStringLiteral("ID"), satir);
    kutulariYaz();
}

// Decides on inserts, edits and deletes in steps: the base right, saved parents for new details,
// then the approval rules. The click methods also call it directly before they write past the data
// sets.
bool TfrmSiparis::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // A new order is independent of the current one, so the approval of the row on screen must not
    // block it.
    if (dataSet == dtSiparis && operation == DataSet::Operation::Insert) return true;
    // Before a line, payment, technical-property or loading row is inserted, a pending header is saved.
    if (dataSet != dtSiparis && operation == DataSet::Operation::Insert) {
        // A detail row stores its parent's ID. A technical property has two parents to wait for,
        // the order and its line.
        if (!ustKayitHazir(dtSiparis)) return false;
        if (dataSet == dtTeknik && !ustKayitHazir(dtSatir)) return false;
    }
    // An order that is not stored yet cannot be approved, so the approval rules do not apply.
    if (dtSiparis->currentRow() < 0 || dtSiparis->state() == DataSet::Insert) return true;
    const int id = dtSiparis->value(QStringLiteral("ID")).toInt();
    const bool onayli = dtSiparis->value(QStringLiteral("KABULEDILDI")).toInt() == 1;
    // New lines and payments are refused on an approved order for everyone, including those who
    // may approve. Inserts of technical properties and loading rows pass on to the next test.
    if (onayli && operation == DataSet::Operation::Insert && (dataSet == dtSatir || dataSet == dtOdeme)) {
        Dmo->Mesaj(satis::kOnayliDegismez);
        return false;
    }
    // S2: once approved, only those who may approve change the order.
    if (onayli && !satis::degistirebilir(dtSiparis->connectionName(), id, Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(satis::kOnayliDegismez);
        return false;
    }
    return true;
}

void TfrmSiparis::musteriSec()
{
    // Repeats the rule behind the button's enabled state: a saved order keeps its customer.
    if (dtSiparis->currentRow() >= 0 && dtSiparis->state() != DataSet::Insert) return;
    // With no order at all, choosing a customer starts one.
    if (dtSiparis->currentRow() < 0 && !dtSiparis->append()) return;
    auto* p = Dmo->form<TfrmCariListe>();
    yetkiyleAc(p);
    // Besides a completed pick, the header must still be in insert or edit, as the values below
    // are written into a pending row.
    if (p->SecimOK != 1 || !dtSiparis->isEditing()) return;
    // MUSTERIADI is a joined column, so it is written by hand until the next read. Writing the
    // code after it raises fieldChanged, and musteriDegisti then fills in phone, contact and the
    // export flag.
    dtSiparis->setValue(QStringLiteral("MUSTERIADI"), p->Unvani.trimmed());
    dtSiparis->setValue(QStringLiteral("MUSTERIKODU"), p->HesapKodu.trimmed());
    // The values came from code and not from typing into the card, so the card is marked as
    // changed explicitly.
    kart_->setModified(true);
}

void TfrmSiparis::musteriDegisti()
{
    const QString mk = dtSiparis->text(QStringLiteral("MUSTERIKODU")).trimmed();
    if (mk.isEmpty() || !dtSiparis->isEditing()) return;
    kivra::db::StoredProc bilgi(dtSiparis->connectionName(), QStringLiteral("SP_CARIKARTBILGI"),
                                {QStringLiteral("CK")}, true);
    bilgi.setParam(QStringLiteral("CK"), mk);
    // If the procedure fails, phone and contact keep their values; the export flag below is set
    // either way.
    if (bilgi.exec()) {
        dtSiparis->setValue(QStringLiteral("TELNO"), bilgi.outText(QStringLiteral("TELNO")));
        // This is the order's own contact field, so changing the customer replaces a contact typed
        // before.
        dtSiparis->setValue(QStringLiteral("FIRMAYETKILIKISI"), bilgi.outText(QStringLiteral("YETKILIKISI")));
    }
    dtSiparis->setValue(QStringLiteral("YURTDISI"), cariAramalari().cariYurtDisi(mk).yurtDisi ? 1 : 0);
}

void TfrmSiparis::teslimatAdresiAl()
{
    if (dtSiparis->currentRow() < 0) return;
    // Puts the header into edit if needed and gives up when that is refused, for example on an
    // approved order.
    if (!dtSiparis->isEditing() && !dtSiparis->edit()) return;
    const auto bilgi = cariAramalari().musteriBilgi(dtSiparis->text(QStringLiteral("MUSTERIKODU")).trimmed());
    // The text box breaks lines at a line feed, so carriage returns are converted: "A\rB" becomes
    // "A\nB".
    dtSiparis->setValue(QStringLiteral("TESLIMADRESI"),
                        QString(bilgi.adres).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    kart_->setModified(true);
}

void TfrmSiparis::aracSec()
{
    if (dtSiparis->currentRow() < 0) return;
    KivraForm* p = siparisPenceresi("TfrmKonteyner");
    if (!p) return;
    // The window is known here only as a KivraForm, so its results are read through Qt properties
    // by name and not as members.
    p->GirisModu = 2;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    // The header is put into edit only after a vehicle was picked, so cancelling the picker leaves
    // the order untouched.
    if (!dtSiparis->isEditing() && !dtSiparis->edit()) return;
    dtSiparis->setValue(QStringLiteral("ARCATIPI"), p->property("AracKodu").toString().trimmed());
    kart_->setModified(true);
    // A warning only: the vehicle stays.
    for (const QString& uyari : satis::konteynerUyarilari(
             dtSiparis->value(QStringLiteral("TOPLAMHACIM")).toDouble(),
             dtSiparis->value(QStringLiteral("TOPLAMBRUTAGIRLIK")).toDouble(),
             p->property("MaximimHacim").toDouble(), p->property("MaximimAgirlik").toDouble()))
        Dmo->Mesaj(uyari);
}

bool TfrmSiparis::onayla(bool onay)
{
    // The user's click has already changed the box. Each refusal below puts it back to the stored
    // state before returning false.
    auto geriAl = [this] { kutulariYaz(); };
    // The first guard repeats the condition that enables the box, for calls that do not come from
    // a click.
    if (!onayAcik_ || dtSiparis->currentRow() < 0) return geriAl(), false;
    if (!islemeIzinVar(dtSiparis, DataSet::Operation::Edit)) return geriAl(), false;
    // Pending edits are posted first: the approval then covers what is on screen, and yenile at
    // the end does not read over unsaved values.
    if (!basligiKaydet() || !detaylariKaydet()) return geriAl(), false;
    QString hata;
    // The approval is written by its own function together with the user's number, not by posting
    // the header.
    const bool tamam =
        satis::onayYaz(dtSiparis->connectionName(), dtSiparis->value(QStringLiteral("ID")).toInt(), onay,
                       Dmo->Oturum.KullaniciSicilNo, &hata);
    if (!tamam && !hata.isEmpty()) Dmo->Mesaj(hata);
    // Read again on failure too, so the boxes return to what the database holds.
    yenile();
    return tamam;
}

// One flag of the header saved on its own (its edit right applies), then the order is read again.
namespace
{
// Returns false when edit is refused or the post fails. If the header was already being edited,
// its other pending changes are posted along with the flag. After a failed post the row is still
// in edit, and the caller has to cancel it.
bool siparisBayragi(DataSet* ds, const char* alan, bool deger)
{
    if (!ds->isEditing() && !ds->edit()) return false;
    ds->setValue(QLatin1String(alan), deger ? 1 : 0);
    return kivra::db::postAlone(ds);
}
} // namespace

bool TfrmSiparis::ihale(bool kazanildi)
{
    // The won tender is a flag of the order; it stamps no approval.
    if (dtSiparis->currentRow() < 0 || !detaylariKaydet()) return kutulariYaz(), false;
    const bool tamam = siparisBayragi(dtSiparis, "KAZANILANIHALE", kazanildi);
    // Takes back the unsaved flag, together with other header edits still pending, so that yenile
    // can read the stored row.
    if (!tamam && dtSiparis->isEditing()) dtSiparis->cancel();
    yenile();
    return tamam;
}

bool TfrmSiparis::yurtDisi(bool yurtDisi)
{
    // An export order carries no VAT; its lines keep their closed state.
    if (dtSiparis->currentRow() < 0 || !detaylariKaydet()) return kutulariYaz(), false;
    // YURTDISI is first filled from the customer in musteriDegisti; a click here overrides it for
    // this order.
    const bool tamam = siparisBayragi(dtSiparis, "YURTDISI", yurtDisi);
    if (!tamam && dtSiparis->isEditing()) dtSiparis->cancel();
    yenile();
    return tamam;
}

bool TfrmSiparis::kapat(bool kapat)
{
    // Closing asks for the edit right, not for the approval right. On an approved order that
    // brings in the S2 rule of islemeIzinVar.
    if (dtSiparis->currentRow() < 0 || !islemeIzinVar(dtSiparis, DataSet::Operation::Edit))
        return kutulariYaz(), false;
    // Posted before closing for the same reason as in onayla: kapatYaz works on the stored order
    // by its ID, not on the data set.
    if (!basligiKaydet() || !detaylariKaydet()) return kutulariYaz(), false;
    QString hata;
    const bool tamam = satis::kapatYaz(dtSiparis->connectionName(),
                                       dtSiparis->value(QStringLiteral("ID")).toInt(), kapat, &hata);
    // An empty error text means there is nothing to tell the user, so no message box is shown.
    if (!tamam && !hata.isEmpty()) Dmo->Mesaj(hata);
    yenile();
    return tamam;
}

void TfrmSiparis::stokDegisti()
{
    const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty() || !dtSatir->isEditing()) return;
    // The item of an approved order must not change. On an existing line the edit is cancelled and
    // the stored line read back; on a line being inserted nothing is looked up.
    if (dtSiparis->value(QStringLiteral("KABULEDILDI")).toInt() == 1) {
        if (dtSatir->state() == DataSet::Edit) {
            Dmo->Mesaj(satis::kOnayliStokDegismez);
            dtSatir->cancel();
            dtSatir->refresh();
        }
        return;
    }
    // From here on the handler ignores the writes below. There must be no return before the flag
    // is cleared at the end, or later changes of item and quantity would go unnoticed.
    turetiyor_ = true;
    dtSatir->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(sk));
    // One price source is used, the stock card or the customer's prices. With both boxes off,
    // price and currency stay as they are.
    if (cbStokFiyat->isChecked()) {
        const FiyatBilgisi f = ticariAramalari().SatisFiyati(sk);
        dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), f.Fiyat);
        dtSatir->setValue(QStringLiteral("PARABIRIMI"), f.ParaBirimi);
        dtSatir->setValue(QStringLiteral("BIRIM"), f.Birim);
    } else if (cbCariFiyat->isChecked()) {
        kivra::db::StoredProc liste(dtSatir->connectionName(), QStringLiteral("SP_CARIBIRIFIYATI"),
                                    {QStringLiteral("MK"), QStringLiteral("SK")}, true);
        liste.setParam(QStringLiteral("MK"), dtSiparis->text(QStringLiteral("MUSTERIKODU")).trimmed());
        liste.setParam(QStringLiteral("SK"), sk);
        // A null T means that no price was found for this customer and item. Price, currency and
        // unit are then left alone and not overwritten with nulls.
        if (liste.exec() && !liste.out(QStringLiteral("T")).isNull()) {
            dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), liste.out(QStringLiteral("T")));
            dtSatir->setValue(QStringLiteral("PARABIRIMI"), liste.out(QStringLiteral("PB")));
            dtSatir->setValue(QStringLiteral("BIRIM"), liste.out(QStringLiteral("BIRIM")));
        }
    }
    // An item without a price keeps at least its stock unit.
    if (dtSatir->text(QStringLiteral("BIRIM")).trimmed().isEmpty())
        dtSatir->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
    // The second unit and its ratio belong to the item, so they are replaced whichever price
    // source applies. Quantities are not recomputed here; that is the work of miktarDegisti.
    const BirimOraniBilgisi b = ticariAramalari().BirimOrani(sk);
    dtSatir->setValue(QStringLiteral("BIRIMII"), b.BIRIMII);
    dtSatir->setValue(QStringLiteral("BIRIMORANI"), b.B2);
    turetiyor_ = false;
}

// Takes the quantity the user changed as the driver, lets satis::turet work out the other
// quantity, the weights and the volume from the item's factors, and writes them back to the line.
void TfrmSiparis::miktarDegisti(const QString& alan)
{
    const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
    // The factors come from the item, so a quantity entered before the item derives nothing.
    if (sk.isEmpty() || !dtSatir->isEditing()) return;
    const BirimOraniBilgisi b = ticariAramalari().BirimOrani(sk);
    const StokFizikiBilgisi f = ticariAramalari().StokFiziki(sk);
    // Filled by position: quantity, second quantity, net weight, gross weight, volume. The factors
    // passed to turet are positional as well.
    satis::Miktarlar m{dtSatir->value(QStringLiteral("MIKTAR")).toDouble(),
                       dtSatir->value(QStringLiteral("BIRIMIIMIKTARI")).toDouble(),
                       dtSatir->value(QStringLiteral("NETAGIRLIK")).toDouble(),
                       dtSatir->value(QStringLiteral("BRUTAGIRLIK")).toDouble(),
                       dtSatir->value(QStringLiteral("HACIM")).toDouble()};
    const auto surucu =
        alan == QLatin1String("MIKTAR") ? satis::Surucu::Miktar : satis::Surucu::BirimIIMiktari;
    // When nothing can be derived, the line keeps the values it has.
    if (!satis::turet(m, surucu, {b.B2, f.NA, f.BA, f.BH}, true)) return;
    turetiyor_ = true;
    dtSatir->setValue(QStringLiteral("BIRIMII"), b.BIRIMII);
    dtSatir->setValue(QStringLiteral("BIRIMORANI"), b.B2);
    // The quantity that was typed is left alone and the other one is written. A MIKTAR derived
    // from the second unit is cut to a whole number: 12.7 is stored as 12.
    if (surucu == satis::Surucu::Miktar)
        dtSatir->setValue(QStringLiteral("BIRIMIIMIKTARI"), m.birimIIMiktari);
    else
        dtSatir->setValue(QStringLiteral("MIKTAR"), int(m.miktar));
    dtSatir->setValue(QStringLiteral("NETAGIRLIK"), m.net);
    dtSatir->setValue(QStringLiteral("BRUTAGIRLIK"), m.brut);
    dtSatir->setValue(QStringLiteral("HACIM"), m.hacim);
    turetiyor_ = false;
}

// Adds one line of quantity 1 for each picked code. The price, name and weights are not set here;
// they come from the fieldChanged handlers that the assignments trigger.
void TfrmSiparis::satirlarEkle(const QStringList& kodlar)
{
    // A line still being edited is posted first; if that fails, nothing is added and the user
    // stays on it.
    if (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir)) return;
    if (!islemeIzinVar(dtSatir, DataSet::Operation::Insert)) return;
    // The lines are added in one unit of work, and the first append or post that fails ends the
    // loop with false.
    const bool tamam = kivra::db::inUnit(dtSatir->connectionName(), [&] {
        for (const QString& kod : kodlar) {
            if (kod.trimmed().isEmpty()) continue;
            if (!dtSatir->append()) return false;
            // Raises stokDegisti, which fills in name, price and second unit. It must come before
            // MIKTAR, since miktarDegisti does nothing without an item.
            dtSatir->setValue(QStringLiteral("STOKKODU"), kod.trimmed());
            dtSatir->setValue(QStringLiteral("GRUPKODU"), QVariant());
            // Replaces the unit that stokDegisti may have taken from the price source with the
            // unit of the stock card.
            dtSatir->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod.trimmed()));
            dtSatir->setValue(QStringLiteral("MIKTAR"), 1);
            if (!dtSatir->post()) return false;
        }
        return true;
    });
    // The line that failed is still pending and is dropped before the lines are read again.
    if (!tamam && dtSatir->isEditing()) dtSatir->cancel();
    dtSatir->refresh();
}

void TfrmSiparis::stokSec()
{
    // A line needs a saved order, so a new header is settled before the picker opens.
    if (!ustKayitHazir(dtSiparis)) return;
    // Decided before the picker opens: with no lines the single pick starts a new one, otherwise
    // it replaces the item of the current line.
    const bool yeniSatir = dtSatir->isEmpty();
    // The customer's price list or the stock cards, by the price source box.
    auto* cari = cbCariFiyat->isChecked() ? Dmo->form<TfrmMusteriStokListesi>() : nullptr;
    // One of cari and stok is set and the other is null. p gives the part common to both pickers,
    // while the price fields further down differ and need the concrete type.
    auto* stok = cari ? nullptr : Dmo->form<TfrmStokListesi>();
    StokSecici* p = cari ? static_cast<StokSecici*>(cari) : stok;
    if (cari) cari->MusteriKodu = dtSiparis->text(QStringLiteral("MUSTERIKODU"));
    p->StokKodu = dtSatir->text(QStringLiteral("STOKKODU"));
    // Multiple selection is switched on for this call and off again right after the window closes,
    // so the picker does not keep it.
    p->CokluSecim = 1;
    yetkiyleAc(p);
    p->CokluSecim = 0;
    if (p->SecimOK != 1) return;
    // SonSecilen is the index of the last picked code, with -1 for none: a value of 2 means the
    // three codes at 0, 1 and 2. It is set back to -1 once the codes are copied, so they are not
    // added twice.
    if (p->SonSecilen >= 0) {
        QStringList kodlar;
        for (int i = 0; i <= p->SonSecilen; ++i)
            kodlar << p->Secilenler[size_t(i)];
        p->SonSecilen = -1;
        satirlarEkle(kodlar);
        return;
    }
    if (!dtSatir->isEditing() && (yeniSatir ? !dtSatir->append() : !dtSatir->edit())) return;
    // Written while turetiyor_ is off, so stokDegisti runs and fills the line. The picker's unit,
    // price and currency follow and take precedence over what it found.
    dtSatir->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
    turetiyor_ = true;
    dtSatir->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    if (cari) {
        dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), cari->Fiyat);
        dtSatir->setValue(QStringLiteral("PARABIRIMI"), cari->ParaBirimi.trimmed());
    } else {
        dtSatir->setValue(QStringLiteral("MARKA"), stok->Marka.trimmed());
        dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), stok->SatisFiyati);
        dtSatir->setValue(QStringLiteral("PARABIRIMI"), stok->SatisParaBirimi.trimmed());
    }
    turetiyor_ = false;
}

void TfrmSiparis::teknikOzellikAl()
{
    // Technical properties belong to a line, so both a saved order and a current line are needed.
    if (!ustKayitHazir(dtSiparis) || dtSatir->currentRow() < 0) return;
    // The insert below refers to the line's ID in the database, so a pending line is posted first.
    if (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir)) return;
    if (!islemeIzinVar(dtTeknik, DataSet::Operation::Insert)) return;
    auto* p = Dmo->form<TfrmTeknikOzellik>();
    p->GirisModu = 2;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    QString hata;
    // One statement copies the definitions of the chosen group to the line; properties already
    // there remain. It bypasses dtTeknik, so the right is asked above and the set is read again
    // afterwards.
    if (!kivra::db::execInUnit(
            dtTeknik->connectionName(),
            QStringLiteral("INSERT INTO SIPARISTEKNIK (SIPARISLERID, TEKNIKTANIM) SELECT ?, "
                           "TEKNIKTANIM FROM TEKNIKTANIM WHERE TEKNIKGRUPID = ? ORDER BY ID"),
            {dtSatir->value(QStringLiteral("ID")), p->TeknikGrupID}, &hata))
        Dmo->Mesaj(hata);
    dtTeknik->refresh();
}

void TfrmSiparis::teknikOzellikSil()
{
    if (dtSatir->currentRow() < 0 || dtTeknik->isEmpty()) return;
    // The right is checked before the question, so the user is not asked to confirm something that
    // would be refused.
    if (!islemeIzinVar(dtTeknik, DataSet::Operation::Delete)) return;
    // No is the default button, so pressing Enter by habit deletes nothing.
    if (Dmo->ui().question(QStringLiteral("Tüm Teknik Özellikleri Silmek İstiyormusunuz ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A property row still being edited is dropped, as it would otherwise be posted later for rows
    // that no longer exist.
    if (dtTeknik->isEditing()) dtTeknik->cancel();
    QString hata;
    if (!kivra::db::execInUnit(dtTeknik->connectionName(),
                               QStringLiteral("DELETE FROM SIPARISTEKNIK WHERE SIPARISLERID = ?"),
                               {dtSatir->value(QStringLiteral("ID"))}, &hata))
        Dmo->Mesaj(hata);
    dtTeknik->refresh();
}

void TfrmSiparis::ihaleKaydet()
{
    // Does nothing without a pending row. After a failed post the card stays marked as changed and
    // the row stays in edit.
    if (dtIhale->isEditing() && kivra::db::postAlone(dtIhale)) {
        dtIhale->refresh();
        ihaleKarti_->setModified(false);
    }
}

void TfrmSiparis::yuklemeKaydet()
{
    // The changed mark is removed only when the post succeeded.
    if (dtYukleme->isEditing() && kivra::db::postAlone(dtYukleme)) yuklemeKarti_->setModified(false);
    dtYukleme->refresh();
}

void TfrmSiparis::proformadanAktar()
{
    // The current order is settled completely first, because the conversion ends with the window
    // moving to another one.
    if (!ustKayitHazir(dtSiparis) || !detaylariKaydet()) return;
    KivraForm* p = siparisPenceresi("TfrmProformaListesi");
    if (!p) return;
    p->GirisModu = 2;
    p->KayitID = dtSiparis->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(p);
    if (p->SecimOK == 1) {
        // The conversion made a new order: it becomes the current one.
        dtSiparis->refresh();
        // Must come before yenile, which returns to whatever row is current when it is called;
        // without this step the window would go back to the old order.
        dtSiparis->locate(QStringLiteral("ID"), p->property("SiparisID"));
        yenile();
        // yenile covers the header and the lines, so payments and loading details are read again
        // separately.
        dtOdeme->refresh();
        dtYukleme->refresh();
        Dmo->Mesaj(QStringLiteral("Proformadaki veriler Siparişe Aktarılmıştır..."));
    } else {
        Dmo->Mesaj(QStringLiteral("Proformdaki verilerin Siparişe Aktarılma İşlemi İptal Edilmiştir..."));
    }
}

void TfrmSiparis::siparisSevkiyat()
{
    if (dtSiparis->currentRow() < 0 || dtSiparis->state() == DataSet::Insert) return;
    // The shipment window gets the order by its ID and works from the database, so edits pending
    // here have to be stored before it opens.
    if (!basligiKaydet() || !detaylariKaydet()) return;
    KivraForm* p = siparisPenceresi("TfrmSiparisHareket");
    if (!p) return;
    p->GirisModu = 3;
    p->KayitID = dtSiparis->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(p);
    // Shipments may have changed the delivered and remaining quantities shown in the lines, so
    // they are read again whatever the outcome.
    yenile();
}

void TfrmSiparis::rezervasyon()
{
    if (dtSatir->currentRow() < 0 || !detaylariKaydet()) return;
    KivraForm* p = siparisPenceresi("TfrmSiparisRezarvasyon");
    if (!p) {
        Dmo->Mesaj(QStringLiteral("Rezervasyon Penceresi Bu Kurulumda Bulunmamaktadır..."));
        return;
    }
    // Reservation works on a single line: the ID passed is that of the current line, not of the
    // order.
    p->KayitID = dtSatir->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(p);
}

void TfrmSiparis::stokKartinaGit()
{
    const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
    KivraForm* p = siparisPenceresi("TfrmStokKart");
    if (sk.isEmpty() || !p) return;
    p->GirisModu = 1;
    // Set by name because the card window's class is not known here. Qt accepts unknown names as
    // dynamic properties without an error, so the spelling has to match the property that window
    // declares.
    p->setProperty("StokKodu", sk);
    yetkiyleAc(p);
}
