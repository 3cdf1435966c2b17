/*
 * Edits the stock cards together with everything that hangs on one: movements, warehouse balances,
 * reservations, placements, physical data, four sets of inspection criteria and a declaration with
 * three lists of its own. dtStok is the master; the detail datasets follow its STOKKODU, and the
 * declaration's lists follow the ID of dtBeyan. The constructor builds datasets first, then the
 * binding, then the pages that use both. acik_ is true only between a completed showing and the
 * closing, and keeps signals raised outside that span from reading balances or saving.
 */
#include "TfrmStokKart.h"
#include "StokAraclari.h"
#include "TfrmDepoDevir.h"
#include "TfrmStokFoto.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// The card's columns: every column but the certificate pictures, which the viewer reads on its own.
const char* kStokAlanlari =
    "STOKKODU, STOKCINSI, GRUPKODU, DESCRIPTION, ACIKLAMAI, ACIKLAMAII, BIRIM, IIBIRIM, BIRIMORANI, UNIT, "
    "TEDARIKSURESI, STOKTIPI, OZELGRUPKODU, URUNGRUBU, MINSEVIYE, MAXSEVIYE, KRITIKSEVIYE, SEVIYEUYARISI, "
    "MISIPMIKTARI, DETAYKODI, DETAYKODII, DETAYKODIII, OZELKODI, OZELKODII, OZELKODIII, OZELALAN_I, "
    "OZELALAN_II, "
    "OZELALAN_III, GECERLIPARABIRIMI, BARKOD, MARKA, TEDARIKCITANIMI, SATISFIYATI, SATISPARABIRIMI, "
    "SATISKDVORANI, "
    "URETIMFIYATI, URETIMPARABIRIMI, SATINALMAFIYATI, SATINALMAPARABIRIMI, SATINALMAKDVORANI, "
    "KULLANMAPDFYOLU, "
    "DOKUMANKODU, DEVIR";

// Indexed by the value of stok::Kriter, like dtKriter; each text serves as both tab title and box
// title.
const QString kKriterBasliklari[4] = {
    QStringLiteral("Girdi Kalite Kontrol Tanımları"), QStringLiteral("Proses Kontrol Kriterleri"),
    QStringLiteral("Son Kontrol Kriterleri"), QStringLiteral("Fason Kontrol Kriterleri")};

// Formats with Turkish separators and two decimals: 1234.5 becomes 1.234,50.
QString sayi(double d)
{
    return QLocale(QLocale::Turkish).toString(d, 'f', 2);
}
} // namespace

TfrmStokKart::TfrmStokKart(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmStokKart"));
    setWindowTitle(QStringLiteral("Stok Kartı"));
    yalnizCikistaSor();

    // Reads all cards without a condition, so searching and paging only move the current row.
    // Updates find their row by STOKKODU.
    dtStok = new DataSet(this);
    dtStok->setSelectSql(
        QStringLiteral("SELECT %1 FROM STOKKART ORDER BY STOKKODU").arg(QLatin1String(kStokAlanlari)));
    dtStok->setUpdateTable(QStringLiteral("STOKKART"), {QStringLiteral("STOKKODU")});
    // Runs the code rule on group and stock code before a card is accepted. An empty list means
    // the rule holds; otherwise its first two entries become the message, the second being empty
    // if there is just one.
    dtStok->setValidator([this] {
        const QStringList hata = stok::kodKuraliHatasi(dtStok->text(QStringLiteral("GRUPKODU")).trimmed(),
                                                       dtStok->text(QStringLiteral("STOKKODU")).trimmed());
        if (hata.isEmpty()) return true;
        Dmo->Mesaj(hata.value(0), hata.value(1));
        return false;
    });
    // Warehouse balances are read only on demand. A new card therefore returns to the first
    // balance panel and drops the rows of the previous card; turning to the second panel reads
    // them afresh. While the form opens or closes, acik_ is false and nothing happens here.
    connect(dtStok, &DataSet::currentRowChanged, this, [this] {
        if (!acik_) return;
        bakiyeSayfalari->setCurrentIndex(0);
        dtDepoBakiye->close();
        bakiyeGoster();
    });
    // A post leaves the current row where it is, so the figures are refreshed here as well and not
    // only on a row change.
    connect(dtStok, &DataSet::posted, this, [this] { bakiyeGoster(); });

    // Builds a dataset that follows the current card through the parameter SK. With a table name
    // it becomes editable, takes its ID from the generator and writes the card's code into every
    // new row; without that code the row would not belong to the card and its own query would not
    // find it again. An empty table name leaves out all of this, for lists that are only
    // displayed.
    auto detay = [this](const QString& select, const QString& tablo, const QString& uretec) {
        auto* ds = new DataSet(this);
        ds->setSelectSql(select);
        if (!tablo.isEmpty()) {
            ds->setUpdateTable(tablo, {QStringLiteral("ID")});
            ds->setGenerator(QStringLiteral("ID"), uretec);
            connect(ds, &DataSet::newRecord, this, [this, ds] {
                ds->setValue(QStringLiteral("STOKKODU"), dtStok->value(QStringLiteral("STOKKODU")));
            });
        }
        ds->setMaster(dtStok, {{QStringLiteral("SK"), QStringLiteral("STOKKODU")}});
        return ds;
    };
    // Only one of the two amounts is filled, depending on ISLEM: a G row with price 12.5 and
    // quantity 4 gives GIRENTUTAR 50 and leaves CIKANTUTAR NULL. The totals under the grid read
    // NULL as 0, so each row counts on one side only.
    dtHareket = detay(QStringLiteral("SELECT H.*, C.UNVANI AS MUSTERITEDARIKCI, "
                                     "IIF(H.ISLEM = 'G', H.BIRIMFIYAT * H.GIRENMIKTAR, NULL) AS GIRENTUTAR, "
                                     "IIF(H.ISLEM = 'C', H.BIRIMFIYAT * H.CIKANMIKTAR, NULL) AS CIKANTUTAR "
                                     "FROM STOKHAREKET H LEFT JOIN CARIKART C ON C.HESAPKODU = H.MUSTERIKODU "
                                     "WHERE H.STOKKODU = :SK ORDER BY H.TARIH, H.ID"),
                      {}, {});
    TDmo::SaltOkunur(dtHareket);
    // Warehouse balances: one query over the item's openings with the sums of each warehouse.
    dtDepoBakiye = detay(
        QStringLiteral(
            "SELECT X.*, X.DEPODEVIR + X.GMIKTAR - X.CMIKTAR AS DEPOBAKIYE FROM (SELECT D.ID, D.DEPO, "
            "T.DEPOTANIMI, D.DEVIRMIKTARI, D.TARIH, (SELECT COALESCE(SUM(V.DEVIRMIKTARI), 0) FROM DEPODEVIR "
            "V "
            "WHERE V.STOKKODU = D.STOKKODU AND V.DEPO = D.DEPO) AS DEPODEVIR, (SELECT "
            "COALESCE(SUM(H.GIRENMIKTAR), 0) FROM STOKHAREKET H WHERE H.STOKKODU = D.STOKKODU AND "
            "H.DEPOKODU = D.DEPO) AS GMIKTAR, (SELECT COALESCE(SUM(H.CIKANMIKTAR), 0) FROM STOKHAREKET H "
            "WHERE H.STOKKODU = D.STOKKODU AND H.DEPOKODU = D.DEPO) AS CMIKTAR FROM DEPODEVIR D LEFT JOIN "
            "DEPOTANIMLARI T ON T.DEPOKODU = D.DEPO WHERE D.STOKKODU = :SK) X ORDER BY X.DEPO"),
        {}, {});
    TDmo::SaltOkunur(dtDepoBakiye);
    // The order line's quantity is renamed SIPMIK to keep it apart from MIKTAR, the reserved
    // quantity that bakiyeGoster() adds up.
    dtRezervasyon = detay(
        QStringLiteral(
            "SELECT R.*, S.SIPARISNO AS SIPNO, S.MUSTERIKODU AS MKOD, L.MIKTAR AS SIPMIK, L.BIRIM AS BRM, "
            "C.UNVANI FROM STOKREZERVASYON R LEFT JOIN SIPARIS S ON S.ID = R.SIPARISID "
            "LEFT JOIN SIPARISLER L ON L.ID = R.SIPARISLERID LEFT JOIN CARIKART C ON C.HESAPKODU = "
            "S.MUSTERIKODU WHERE R.STOKKODU = :SK ORDER BY R.ID"),
        {}, {});
    TDmo::SaltOkunur(dtRezervasyon);
    dtYerlesim = detay(QStringLiteral("SELECT * FROM STOKKARTYERLESIM WHERE STOKKODU = :SK ORDER BY ID"),
                       QStringLiteral("STOKKARTYERLESIM"), QStringLiteral("GEN_STOKKARTYERLESIM_ID"));
    dtFiziki = detay(QStringLiteral("SELECT * FROM STOKFIZIKI WHERE STOKKODU = :SK ORDER BY ID"),
                     QStringLiteral("STOKFIZIKI"), QStringLiteral("GEN_STOKFIZIKI_ID"));
    // The four criteria lists differ only in their table. Its name also gives the generator, GEN_
    // plus table plus _ID, so a new criteria table has to follow that pattern. KONTROLTANIMI is
    // joined in from the definitions by the code of the criterion.
    for (int i = 0; i < 4; ++i) {
        const QString t = stok::kriterTablosu(stok::Kriter(i));
        dtKriter[i] =
            detay(QStringLiteral(
                      "SELECT K.*, G.KRITERTANIMI AS KONTROLTANIMI FROM %1 K LEFT JOIN GIRISKONTROLTANIMLARI "
                      "G ON G.KRITERKODU = K.KONTROLKODU WHERE K.STOKKODU = :SK ORDER BY K.ID")
                      .arg(t),
                  t, QStringLiteral("GEN_%1_ID").arg(t));
    }
    // A detail of the card and at the same time the master of the three lists below it.
    dtBeyan = detay(QStringLiteral("SELECT * FROM YSKBEYAN WHERE STOKKODU = :SK ORDER BY ID"),
                    QStringLiteral("YSKBEYAN"), QStringLiteral("GEN_YSKBEYAN_ID"));
    // The declaration's lists follow the declaration.
    auto beyanDetayi = [this](const QString& tablo) {
        // Works like detay, but one level deeper: rows are found by BEYANID and a new row takes
        // the ID of the current declaration. That declaration must already be stored, which the
        // guards set in beyanSayfasi() see to.
        auto* ds = new DataSet(this);
        ds->setSelectSql(QStringLiteral("SELECT * FROM %1 WHERE BEYANID = :ID ORDER BY ID").arg(tablo));
        ds->setUpdateTable(tablo, {QStringLiteral("ID")});
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
        ds->setMaster(dtBeyan, {{QStringLiteral("ID"), QStringLiteral("ID")}});
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("BEYANID"), dtBeyan->value(QStringLiteral("ID")));
        });
        return ds;
    };
    dtFonksiyon = beyanDetayi(QStringLiteral("YSKFONKSIYON"));
    dtMalzeme = beyanDetayi(QStringLiteral("YSKMALZEME"));
    dtHazirlayan = beyanDetayi(QStringLiteral("YSKHAZIRLAYAN"));

    // Toolbar.
    connect(dugmeEkle(QStringLiteral("Stok Ara")), &QAction::triggered, this, &TfrmStokKart::stokAra);
    connect(dugmeEkle(QStringLiteral("Stok Kartından Kopyala")), &QAction::triggered, this,
            &TfrmStokKart::stokKartindanKopyala);
    connect(dugmeEkle(QStringLiteral("Depo Devirleri Kayıt...")), &QAction::triggered, this,
            &TfrmStokKart::depoDevirleri);
    // The two lists run in parallel: the n-th caption names the n-th dataset. Adding, removing or
    // moving an entry in one needs the same change in the other.
    raporMenusuEkle(
        {dtStok, dtHareket, dtDepoBakiye, dtKriter[0], dtKriter[1], dtKriter[2], dtYerlesim, dtFiziki,
         dtBeyan, dtMalzeme, dtFonksiyon, dtHazirlayan},
        {QStringLiteral("Stok Kart Bilgileri"), QStringLiteral("Stok Hareketleri"),
         QStringLiteral("Stok Devir ve Bakiyeleri"), QStringLiteral("Giriş Kalite Kontrol Parametreleri"),
         QStringLiteral("Proses Kontrol Parametreleri"), QStringLiteral("Son Kontrol Parametreleri"),
         QStringLiteral("Depo Yerleşimi"), QStringLiteral("Stok Fiziki Bilgileri"),
         QStringLiteral("Yasakli Beyan Verileri"), QStringLiteral("Yasaklı Beyan Malzeme Verileri"),
         QStringLiteral("Yasaklı Beyan Fonksiyon Verileri"), QStringLiteral("Yasaklı Beyan Hazırlayan")});

    stokGezgini = kayitGezgini(this, dtStok);
    // A card that still has sub-codes is refused before any question is asked, so the sub-codes
    // have to be deleted first. The question has No as its default button, so pressing Enter by
    // habit does not delete.
    stokGezgini->setDeleteConfirmation([this] {
        if (stok::altKoduVar(dtStok->connectionName(), dtStok->text(QStringLiteral("STOKKODU")).trimmed())) {
            Dmo->Mesaj(QStringLiteral("Bu Stok Kartının Alt Kodu Mevcuttur. Silinemez...!"),
                       QStringLiteral("Öncelikle Alt Kodları Silmeniz Gerekmektedir..."));
            return false;
        }
        return Dmo->ui().question(QStringLiteral("Bu Stok Kartını Silmek İstiyormusunuz..?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    });
    govde()->addWidget(stokGezgini);

    // Must exist before kartSayfasi() runs, because every input of the card page is bound through
    // it. The tab widget comes next for the same reason: the page builders use it as parent.
    kart = new kivra::widgets::CardBinding(dtStok, this);
    sayfalar = new QTabWidget(this);
    sayfalar->addTab(kartSayfasi(), QStringLiteral("Stok Karti"));

    auto* hareketSayfasi = new QWidget(sayfalar);
    auto* hv = new QVBoxLayout(hareketSayfasi);
    auto* hareketIzgara = new kivra::widgets::DataGrid(hareketSayfasi);
    hareketIzgara->setDataSet(dtHareket);
    hareketIzgara->setColumns({{QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                               {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")},
                               {QStringLiteral("ISLEM"), QStringLiteral("İşlem")},
                               {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                               {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
                               {QStringLiteral("MUSTERIKODU"), QStringLiteral("Cari Kod")},
                               {QStringLiteral("MUSTERITEDARIKCI"), QStringLiteral("Müşteri/Tedarikçi")},
                               {QStringLiteral("GIRENMIKTAR"), QStringLiteral("Giren Miktar")},
                               {QStringLiteral("CIKANMIKTAR"), QStringLiteral("Çıkan Miktar")},
                               {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                               {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                               {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                               {QStringLiteral("GIRENTUTAR"), QStringLiteral("Giren Tutar")},
                               {QStringLiteral("CIKANTUTAR"), QStringLiteral("Çıkan Tutar")},
                               {QStringLiteral("LOTNO"), QStringLiteral("Lot No")}});
    auto* araBul = new QPushButton(QStringLiteral("Ara ve Bul"), hareketSayfasi);
    connect(araBul, &QPushButton::clicked, hareketIzgara, &kivra::widgets::DataGrid::showFilterDialog);
    auto* toplamlar = new QLabel(hareketSayfasi);
    // Adds up all rows each time the movements are opened. NULL amounts count as 0, so incoming
    // and outgoing sums stay separate without testing ISLEM.
    connect(dtHareket, &DataSet::opened, this, [this, toplamlar] {
        double g = 0, c = 0, gt = 0, ct = 0;
        for (int r = 0; r < dtHareket->rowCount(); ++r) {
            g += dtHareket->value(r, dtHareket->fieldIndex(QStringLiteral("GIRENMIKTAR"))).toDouble();
            c += dtHareket->value(r, dtHareket->fieldIndex(QStringLiteral("CIKANMIKTAR"))).toDouble();
            gt += dtHareket->value(r, dtHareket->fieldIndex(QStringLiteral("GIRENTUTAR"))).toDouble();
            ct += dtHareket->value(r, dtHareket->fieldIndex(QStringLiteral("CIKANTUTAR"))).toDouble();
        }
        toplamlar->setText(
            QStringLiteral("Toplam Giren: %1   Toplam Çıkan: %2   Giren Tutar: %3   Çıkan Tutar: %4")
                .arg(sayi(g), sayi(c), sayi(gt), sayi(ct)));
    });
    auto* hUst = new QHBoxLayout;
    hUst->addWidget(araBul);
    hUst->addStretch(1);
    hv->addLayout(hUst);
    hv->addWidget(hareketIzgara, 1);
    hv->addWidget(toplamlar);
    sayfalar->addTab(hareketSayfasi, QStringLiteral("Stok Hareketleri"));

    auto* rezIzgara = new kivra::widgets::DataGrid(sayfalar);
    rezIzgara->setDataSet(dtRezervasyon);
    rezIzgara->setColumns({{QStringLiteral("SIPNO"), QStringLiteral("Sipariş No")},
                           {QStringLiteral("MKOD"), QStringLiteral("Müşteri Kodu")},
                           {QStringLiteral("UNVANI"), QStringLiteral("Müşteri Ünvanı")},
                           {QStringLiteral("SIPMIK"), QStringLiteral("Sipariş Miktarı")},
                           {QStringLiteral("BRM"), QStringLiteral("Birim")},
                           {QStringLiteral("MIKTAR"), QStringLiteral("Rezerve Miktar")}});
    sayfalar->addTab(rezIzgara, QStringLiteral("Rezervasyonlar"));
    // One builder serves all four criteria; the index is turned into the enum value that picks the
    // dataset.
    for (int i = 0; i < 4; ++i)
        sayfalar->addTab(kriterSayfasi(stok::Kriter(i), kKriterBasliklari[i]), kKriterBasliklari[i]);
    sayfalar->addTab(beyanSayfasi(), QStringLiteral("Deklarasyon"));
    govde()->addWidget(sayfalar, 1);

    auto* durum = new QStatusBar(this);
    govde()->addWidget(durum);
    connect(dtStok, &DataSet::currentRowChanged, durum, [this, durum] {
        durum->showMessage(dtStok->text(QStringLiteral("STOKKODU")).trimmed() + QStringLiteral("  ") +
                           dtStok->text(QStringLiteral("STOKCINSI")).trimmed());
    });
    resize(1180, 720);
}

// Builds the first tab: the head fields, the sub-tabs with the details and the balance panel. It
// needs kart, sayfalar and the datasets, and it creates bakiyeSayfalari and the labels that
// bakiyeGoster() fills, so it has to run before the form is first shown. The small helpers at the
// top create an input, bind it to its column and hand it back, ready to be placed in a layout.
QWidget* TfrmStokKart::kartSayfasi()
{
    auto* sayfa = new QWidget(sayfalar);
    auto* v = new QVBoxLayout(sayfa);
    auto* ust = new QGroupBox(sayfa);
    auto* g = new QGridLayout(ust);
    auto metin = [this](QWidget* p, const char* alan) {
        return kart->bind(new QLineEdit(p), QString::fromLatin1(alan));
    };
    auto etiket = [](QWidget* p, const char* t) { return new QLabel(QString::fromUtf8(t), p); };
    // A plain QDoubleSpinBox stops at 99.99 and keeps two decimals, which would cut larger stored
    // values. Range and decimals are therefore widened before the input is bound.
    auto ondalik = [this](QWidget* p, const char* alan) {
        auto* s = new QDoubleSpinBox(p);
        s->setRange(-1e12, 1e12);
        s->setDecimals(4);
        return kart->bind(s, QString::fromLatin1(alan));
    };
    // Puts a picker button beside an input. The layout is created without a parent; it gets one
    // when the caller adds it to the grid.
    auto seciciSatiri = [this](QWidget* p, QLineEdit* e, std::function<void()> f) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e, 1);
        auto* b = ucNoktaDugmesi(p);
        connect(b, &QToolButton::clicked, this, f);
        h->addWidget(b);
        return h;
    };
    g->addWidget(etiket(ust, "Stok Kodu"), 0, 0);
    g->addWidget(metin(ust, "STOKKODU"), 0, 1);
    g->addWidget(etiket(ust, "Grup Kodu"), 0, 2);
    g->addWidget(metin(ust, "GRUPKODU"), 0, 3);
    g->addWidget(etiket(ust, "Stok Cinsi"), 1, 0);
    g->addWidget(metin(ust, "STOKCINSI"), 1, 1, 1, 3);
    g->addWidget(etiket(ust, "Description"), 2, 0);
    g->addWidget(metin(ust, "DESCRIPTION"), 2, 1, 1, 3);
    g->addWidget(etiket(ust, "Açıklama I"), 3, 0);
    g->addWidget(metin(ust, "ACIKLAMAI"), 3, 1);
    g->addWidget(etiket(ust, "Açıklama II"), 3, 2);
    g->addWidget(metin(ust, "ACIKLAMAII"), 3, 3);
    g->addWidget(etiket(ust, "Barkod"), 4, 0);
    g->addWidget(metin(ust, "BARKOD"), 4, 1);
    g->addWidget(etiket(ust, "Marka"), 4, 2);
    g->addWidget(metin(ust, "MARKA"), 4, 3);
    g->addWidget(etiket(ust, "Özel Alan I"), 5, 0);
    g->addWidget(metin(ust, "OZELALAN_I"), 5, 1);
    g->addWidget(etiket(ust, "Özel Alan II"), 5, 2);
    g->addWidget(metin(ust, "OZELALAN_II"), 5, 3);
    g->addWidget(etiket(ust, "Özel Alan III"), 6, 0);
    g->addWidget(metin(ust, "OZELALAN_III"), 6, 1);
    g->addWidget(etiket(ust, "Tedarikçi Tanımı"), 6, 2);
    g->addWidget(metin(ust, "TEDARIKCITANIMI"), 6, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* orta = new QHBoxLayout;
    auto* alt = new QTabWidget(sayfa);
    // "Genel"
    auto* genel = new QWidget(alt);
    auto* gg = new QGridLayout(genel);
    auto* birim = metin(genel, "BIRIM");
    auto* iibirim = metin(genel, "IIBIRIM");
    gg->addWidget(etiket(genel, "Birim I"), 0, 0);
    gg->addLayout(seciciSatiri(genel, birim,
                               [this] {
                                   stokAraclari::alanaSec(dtStok, QStringLiteral("BIRIM"),
                                                          stokAraclari::birimSec());
                               }),
                  0, 1);
    gg->addWidget(etiket(genel, "Birim II"), 0, 2);
    gg->addLayout(seciciSatiri(genel, iibirim,
                               [this] {
                                   stokAraclari::alanaSec(dtStok, QStringLiteral("IIBIRIM"),
                                                          stokAraclari::birimSec());
                               }),
                  0, 3);
    gg->addWidget(etiket(genel, "Birim II/Birim I Oranı"), 1, 0);
    gg->addWidget(ondalik(genel, "BIRIMORANI"), 1, 1);
    gg->addWidget(etiket(genel, "Unit"), 1, 2);
    gg->addWidget(metin(genel, "UNIT"), 1, 3);
    gg->addWidget(etiket(genel, "Stok Tipi"), 2, 0);
    gg->addWidget(metin(genel, "STOKTIPI"), 2, 1);
    gg->addWidget(etiket(genel, "Tedarik Süresi (Gün)"), 2, 2);
    auto* tedarik = kart->bind(new QSpinBox(genel), QStringLiteral("TEDARIKSURESI"));
    // The default upper limit of a QSpinBox is 99, too low for a lead time in days.
    tedarik->setRange(0, 100000);
    gg->addWidget(tedarik, 2, 3);
    gg->addWidget(etiket(genel, "Özel Grup Kodu"), 3, 0);
    gg->addWidget(metin(genel, "OZELGRUPKODU"), 3, 1);
    gg->addWidget(etiket(genel, "Ürün Grubu"), 3, 2);
    gg->addWidget(metin(genel, "URUNGRUBU"), 3, 3);
    gg->addWidget(etiket(genel, "Min. Seviye"), 4, 0);
    gg->addWidget(ondalik(genel, "MINSEVIYE"), 4, 1);
    gg->addWidget(etiket(genel, "Max. Seviye"), 4, 2);
    gg->addWidget(ondalik(genel, "MAXSEVIYE"), 4, 3);
    gg->addWidget(etiket(genel, "Kritik Seviye"), 5, 0);
    gg->addWidget(ondalik(genel, "KRITIKSEVIYE"), 5, 1);
    gg->addWidget(kart->bind(new QCheckBox(QStringLiteral("Kritik Seviye Uyarısı"), genel),
                             QStringLiteral("SEVIYEUYARISI")),
                  5, 2, 1, 2);
    gg->addWidget(etiket(genel, "Min.Sip.Mik"), 6, 0);
    gg->addWidget(ondalik(genel, "MISIPMIKTARI"), 6, 1);
    gg->addWidget(etiket(genel, "Geçerli Para Birimi"), 6, 2);
    gg->addWidget(metin(genel, "GECERLIPARABIRIMI"), 6, 3);
    gg->addWidget(etiket(genel, "Detay Kod I"), 7, 0);
    gg->addWidget(metin(genel, "DETAYKODI"), 7, 1);
    gg->addWidget(etiket(genel, "Detay Kod II"), 7, 2);
    gg->addWidget(metin(genel, "DETAYKODII"), 7, 3);
    gg->addWidget(etiket(genel, "Detay Kod III"), 8, 0);
    gg->addWidget(metin(genel, "DETAYKODIII"), 8, 1);
    gg->setRowStretch(9, 1);
    alt->addTab(genel, QStringLiteral("Genel"));
    // "Teknik"
    auto* teknik = new QWidget(alt);
    auto* tg = new QGridLayout(teknik);
    tg->addWidget(etiket(teknik, "Özel Kod I"), 0, 0);
    tg->addWidget(metin(teknik, "OZELKODI"), 0, 1);
    tg->addWidget(etiket(teknik, "Özel Kod II"), 1, 0);
    tg->addWidget(metin(teknik, "OZELKODII"), 1, 1);
    tg->addWidget(etiket(teknik, "Özel Kod III"), 2, 0);
    tg->addWidget(metin(teknik, "OZELKODIII"), 2, 1);
    auto* pdf = metin(teknik, "KULLANMAPDFYOLU");
    tg->addWidget(etiket(teknik, "Kullanma Kılavuzu (PDF)"), 3, 0);
    tg->addLayout(
        seciciSatiri(teknik, pdf,
                     [this] {
                         const QString f = QFileDialog::getOpenFileName(
                             this, QStringLiteral("Kullanma Kılavuzu"), {}, QStringLiteral("PDF (*.pdf)"));
                         stokAraclari::alanaSec(dtStok, QStringLiteral("KULLANMAPDFYOLU"), f.left(130));
                     }),
        3, 1);
    auto* dokuman = metin(teknik, "DOKUMANKODU");
    // Not typed by hand: the document code is taken over from the picker form behind the button.
    dokuman->setReadOnly(true);
    tg->addWidget(etiket(teknik, "Dokuman Kodu"), 4, 0);
    tg->addLayout(seciciSatiri(teknik, dokuman,
                               [this] {
                                   // The picker is known here only as a KivraForm, so its result
                                   // is read as a property by name. If no such form is available
                                   // the button does nothing, and any SecimOK other than 1 leaves
                                   // the card's code as it was.
                                   auto* b = qobject_cast<KivraForm*>(
                                       Dmo->formlar().instance(QStringLiteral("TfrmBagla")));
                                   if (!b) return;
                                   b->GirisModu = 1;
                                   yetkiyleAc(b);
                                   if (b->SecimOK == 1)
                                       stokAraclari::alanaSec(dtStok, QStringLiteral("DOKUMANKODU"),
                                                              b->property("DokumanKodu").toString());
                               }),
                  4, 1);
    auto* belgeler = new QGroupBox(QStringLiteral("Belgeler"), teknik);
    auto* bh = new QHBoxLayout(belgeler);
    // The number given to each button is the GirisModu of the picture form, so the order of the
    // captions matters. The third, the ISO certificate, calls sertifika(3), and the form then
    // works on the column ISOBELGESI. The lambda captures i by value; a reference would outlive
    // the variable.
    int i = 1;
    for (const char* b : {"CE Belgesi", "Uygunluk Beyanı", "ISO Belgesi", "TSE Belgesi", "Resmi"}) {
        auto* d = new QPushButton(QString::fromUtf8(b), belgeler);
        connect(d, &QPushButton::clicked, this, [this, i] { sertifika(i); });
        bh->addWidget(d);
        ++i;
    }
    tg->addWidget(belgeler, 5, 0, 1, 2);
    tg->setRowStretch(6, 1);
    tg->setColumnStretch(1, 1);
    alt->addTab(teknik, QStringLiteral("Teknik"));
    // "Fiyatlar"
    auto* fiyat = new QWidget(alt);
    auto* fg = new QGridLayout(fiyat);
    int r = 0;
    // One row per price: caption, price column, currency column and VAT column. The production
    // price has no VAT column, so its nullptr leaves out both the label and the input.
    for (auto [b, f, p, k] :
         {std::tuple{"Satış Fiyatı", "SATISFIYATI", "SATISPARABIRIMI", "SATISKDVORANI"},
          {"Üretim Fiyatı", "URETIMFIYATI", "URETIMPARABIRIMI", nullptr},
          {"Satınalma Fiyatı", "SATINALMAFIYATI", "SATINALMAPARABIRIMI", "SATINALMAKDVORANI"}}) {
        fg->addWidget(etiket(fiyat, b), r, 0);
        fg->addWidget(ondalik(fiyat, f), r, 1);
        fg->addWidget(etiket(fiyat, "Para Birimi"), r, 2);
        fg->addWidget(metin(fiyat, p), r, 3);
        if (k) {
            fg->addWidget(etiket(fiyat, "KDV Oranı"), r, 4);
            fg->addWidget(ondalik(fiyat, k), r, 5);
        }
        ++r;
    }
    fg->setRowStretch(r, 1);
    alt->addTab(fiyat, QStringLiteral("Fiyatlar"));
    // "Depo Yerleşimi"
    auto yer = gezginliIzgara(QStringLiteral("Depo Yerleşimi"), dtYerlesim,
                              {{QStringLiteral("YERLESIMI"), QStringLiteral("Yerleşim I")},
                               {QStringLiteral("YERLESIMII"), QStringLiteral("Yerleşim II")},
                               {QStringLiteral("YERLESIMIII"), QStringLiteral("Yerleşim III")},
                               {QStringLiteral("YERLESIMIV"), QStringLiteral("Yerleşim IV")},
                               {QStringLiteral("YERLESIMV"), QStringLiteral("Yerleşim V")},
                               {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                              alt, 1);
    yer.izgara->setEditable(true);
    auto* yerKaydet = new QPushButton(QStringLiteral("Kayıt Et.."), yer.kutu);
    // The placements are a dataset of their own, so this button posts just them and not the card.
    connect(yerKaydet, &QPushButton::clicked, this, [this] { kivra::db::postAlone(dtYerlesim); });
    yer.kutu->layout()->addWidget(yerKaydet);
    alt->addTab(yer.kutu, QStringLiteral("Depo Yerleşimi"));
    // "Fiziki Bilgiler"
    auto fiz = gezginliIzgara(QStringLiteral("Fiziki Bilgiler"), dtFiziki,
                              {{QStringLiteral("BRUTAGIRLIK"), QStringLiteral("Brüt Ağırlık (kg)")},
                               {QStringLiteral("NETAGIRLIK"), QStringLiteral("Net Ağırlık (kg)")},
                               {QStringLiteral("DIGERAGIRLIK"), QStringLiteral("Diğer Ağırlık (kg)")},
                               {QStringLiteral("BRUTHACIM"), QStringLiteral("Brüt Hacim (m³)")},
                               {QStringLiteral("NETHACIM"), QStringLiteral("Net Hacim (m³)")},
                               {QStringLiteral("DIGERHACIM"), QStringLiteral("Diğer Hacim (m³)")},
                               {QStringLiteral("EBAD"), QStringLiteral("Ebad")},
                               {QStringLiteral("DIMENSION"), QStringLiteral("Dimension")}},
                              alt, 1);
    fiz.izgara->setEditable(true);
    auto* fizKaydet = new QPushButton(QStringLiteral("Fiziki Bilgileri Kayıt Et.."), fiz.kutu);
    // As with the placements, only the physical data is posted.
    connect(fizKaydet, &QPushButton::clicked, this, [this] { kivra::db::postAlone(dtFiziki); });
    fiz.kutu->layout()->addWidget(fizKaydet);
    alt->addTab(fiz.kutu, QStringLiteral("Fiziki Bilgiler"));
    orta->addWidget(alt, 3);

    // Balance panel.
    bakiyeSayfalari = new QTabWidget(sayfa);
    auto* bakiye = new QWidget(bakiyeSayfalari);
    auto* bf = new QFormLayout(bakiye);
    // Each call makes an empty framed label; the figures are put in by bakiyeGoster().
    auto deger = [bakiye] {
        auto* l = new QLabel(bakiye);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        return l;
    };
    bf->addRow(QStringLiteral("Giren Miktar"), lblGiren = deger());
    bf->addRow(QStringLiteral("Çıkan Miktar"), lblCikan = deger());
    bf->addRow(QStringLiteral("Devir Miktarı"), lblDevir = deger());
    bf->addRow(QStringLiteral("Bakiye"), lblBakiye = deger());
    bf->addRow(QStringLiteral("Rezerve Miktar"), lblRezerve = deger());
    bf->addRow(QStringLiteral("Kullanılabilir Miktar"), lblKullanilabilir = deger());
    bakiyeSayfalari->addTab(bakiye, QStringLiteral("Stok Bakiye"));
    auto* depoIzgara = new kivra::widgets::DataGrid(bakiyeSayfalari);
    depoIzgara->setDataSet(dtDepoBakiye);
    depoIzgara->setColumns({{QStringLiteral("DEPO"), QStringLiteral("Depo")},
                            {QStringLiteral("DEPOTANIMI"), QStringLiteral("Depo Tanımı")},
                            {QStringLiteral("DEVIRMIKTARI"), QStringLiteral("Devir")},
                            {QStringLiteral("GMIKTAR"), QStringLiteral("Giren")},
                            {QStringLiteral("CMIKTAR"), QStringLiteral("Çıkan")},
                            {QStringLiteral("DEPOBAKIYE"), QStringLiteral("Bakiye")}});
    auto* depoKutu = new QGroupBox(QStringLiteral("Depo Bakiyeleri"), bakiyeSayfalari);
    (new QVBoxLayout(depoKutu))->addWidget(depoIzgara);
    bakiyeSayfalari->addTab(depoKutu, QStringLiteral("Stok Depo Bakiye"));
    connect(bakiyeSayfalari, &QTabWidget::currentChanged, this, [this](int i) {
        // Setting the first panel while the form is being opened also lands here; at that moment
        // nothing may be saved or read.
        if (!acik_) return;
        // Turning a sub-tab saves the card.
        if (dtStok->isEditing() && !kivra::db::postAlone(dtStok)) return;
        if (i == 1) depoBakiyeleriniAc();
    });
    orta->addWidget(bakiyeSayfalari, 2);

    v->addWidget(ust);
    v->addLayout(orta, 1);
    // The page is taller than a small window, so it is wrapped in a scroll area; that wrapper, not
    // the page, is what becomes the tab.
    auto* kaydirma = new QScrollArea(sayfalar);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(sayfa);
    return kaydirma;
}

// Builds the tab of one criteria set around its dataset, with two extra buttons beside the
// navigator: one picks a criterion for the current row, the other copies the whole set from
// another card.
QWidget* TfrmStokKart::kriterSayfasi(stok::Kriter kriter, const QString& baslik)
{
    DataSet* ds = dtKriter[int(kriter)];
    auto k = gezginliIzgara(baslik, ds,
                            {{QStringLiteral("KONTROLKODU"), QStringLiteral("Kriter Kodu")},
                             {QStringLiteral("KONTROLTANIMI"), QStringLiteral("Kriter Tanımı")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                            sayfalar, 1);
    k.izgara->setEditable(true);
    // Code and definition are changed only through the picker button, which sets both together, so
    // the text shown cannot drift from the code.
    k.izgara->setReadOnlyFields({QStringLiteral("KONTROLKODU"), QStringLiteral("KONTROLTANIMI")});
    // A criterion of a card being typed in is saved with the card first.
    ds->setGuard([this, ds](DataSet::Operation op) {
        return (op != DataSet::Operation::Insert || ustKayitHazir(dtStok)) && islemeIzinVar(ds, op);
    });
    auto* kod = new QPushButton(QStringLiteral("Kriter Kodu..."), k.kutu);
    connect(kod, &QPushButton::clicked, this, [this, ds] {
        const QString secilen = stokAraclari::kriterSec();
        if (secilen.isEmpty()) return;
        // With an empty list there is no row to take the code, so one is added first, and a
        // refused insert ends the action. If rows exist and none is being edited, the code goes
        // into the current row.
        if (!ds->isEditing() && ds->isEmpty() && !ds->append()) return;
        if (stokAraclari::alanaSec(ds, QStringLiteral("KONTROLKODU"), secilen))
            ds->setValue(QStringLiteral("KONTROLTANIMI"), stok::kriterTanimi(ds->connectionName(), secilen));
    });
    auto* aktar = new QPushButton(QStringLiteral("Diğer Bir Stok Kalemindeki Kriterleri  Aktar"), k.kutu);
    connect(aktar, &QPushButton::clicked, this, [this, kriter] { kriterleriAktar(kriter); });
    k.gezgin->addWidget(kod);
    k.gezgin->addWidget(aktar);
    return k.kutu;
}

// Builds the declaration tab: the declarations on top and, below them, the functions, materials
// and preparers of the current one. The lower part stays hidden and unread until its button is
// pressed.
QWidget* TfrmStokKart::beyanSayfasi()
{
    auto* sayfa = new QWidget(sayfalar);
    auto* v = new QVBoxLayout(sayfa);
    auto beyan = gezginliIzgara(QStringLiteral("Deklarasyon"), dtBeyan,
                                {{QStringLiteral("TEDARIKCITANIMI"), QStringLiteral("Tedarikçi")},
                                 {QStringLiteral("ADRES"), QStringLiteral("Adres")},
                                 {QStringLiteral("REFERANSI"), QStringLiteral("Referans I")},
                                 {QStringLiteral("REFERANSII"), QStringLiteral("Referans II")},
                                 {QStringLiteral("ACIKLAMAI"), QStringLiteral("Açıklama I")},
                                 {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                 {QStringLiteral("AGIRLIK"), QStringLiteral("Ağırlık")},
                                 {QStringLiteral("STANDART1"), QStringLiteral("Standart 1")},
                                 {QStringLiteral("SATANDART2"), QStringLiteral("Standart 2")}},
                                sayfa, 1);
    beyan.izgara->setEditable(true);
    auto* detayDugmesi = new QPushButton(QStringLiteral("Detayı Göster"), beyan.kutu);
    beyan.gezgin->addWidget(detayDugmesi);
    v->addWidget(beyan.kutu, 1);
    auto* detaylar = new QTabWidget(sayfa);
    // Builds one tab of the lower part and gives its dataset a guard, so all three lists follow
    // the same rules.
    auto ekle = [&](DataSet* ds, const QString& baslik, const QList<QPair<QString, QString>>& sutunlar) {
        auto d = gezginliIzgara(baslik, ds, sutunlar, detaylar, 1);
        d.izgara->setEditable(true);
        // The same rule as for the criteria, with the declaration as parent: a new row needs its
        // ID for BEYANID, so the declaration is stored before the insert goes on.
        ds->setGuard([this, ds](DataSet::Operation op) {
            return (op != DataSet::Operation::Insert || ustKayitHazir(dtBeyan)) && islemeIzinVar(ds, op);
        });
        detaylar->addTab(d.kutu, baslik);
    };
    ekle(dtFonksiyon, QStringLiteral("Fonksiyonlar"),
         {{QStringLiteral("BILESENSEVIYEI"), QStringLiteral("Bileşen Seviye I")},
          {QStringLiteral("BILESENLERSEVIYEII"), QStringLiteral("Bileşen Seviye II")},
          {QStringLiteral("BILESENLERSEVIYEIII"), QStringLiteral("Bileşen Seviye III")},
          {QStringLiteral("YIGIN"), QStringLiteral("Yığın")},
          {QStringLiteral("KATSAYI"), QStringLiteral("Katsayı")},
          {QStringLiteral("BIRIMAGIRLIK"), QStringLiteral("Birim Ağırlık")},
          {QStringLiteral("TOPLAMAGIRLIK"), QStringLiteral("Toplam Ağırlık")},
          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    ekle(dtMalzeme, QStringLiteral("Malzemeler"),
         {{QStringLiteral("KOD"), QStringLiteral("Kod")},
          {QStringLiteral("TICARIREFERANS"), QStringLiteral("Ticari Referans")},
          {QStringLiteral("STANDART"), QStringLiteral("Standart")},
          {QStringLiteral("MATERIALADI"), QStringLiteral("Material Adı")},
          {QStringLiteral("MALZEMEADI"), QStringLiteral("Malzeme Adı")},
          {QStringLiteral("CASNO"), QStringLiteral("CAS No")},
          {QStringLiteral("RENK"), QStringLiteral("Renk")},
          {QStringLiteral("AGIRLIKYUZDE"), QStringLiteral("Ağırlık %")},
          {QStringLiteral("NORMESIGIYUZDE"), QStringLiteral("Norm Eşiği %")},
          {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")}});
    ekle(dtHazirlayan, QStringLiteral("Hazırlayanlar"),
         {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
          {QStringLiteral("DETAY1"), QStringLiteral("Detay 1")},
          {QStringLiteral("DETAY2"), QStringLiteral("Detay 2")}});
    detaylar->setVisible(false);
    // gosterilirken() leaves these three lists closed; pressing this button is what opens them.
    // Once open, they follow the current declaration as its details.
    connect(detayDugmesi, &QPushButton::clicked, this, [this, detaylar] {
        detaylar->setVisible(true);
        dtFonksiyon->open();
        dtMalzeme->open();
        dtHazirlayan->open();
    });
    v->addWidget(detaylar, 1);
    return sayfa;
}

// Opens the cards, moves to the requested one and then reads its details. acik_ stays false until
// all of this is done, so the tab and row changes made on the way trigger neither a save nor a
// balance query.
void TfrmStokKart::gosterilirken()
{
    acik_ = false;
    sayfalar->setCurrentIndex(0);
    bakiyeSayfalari->setCurrentIndex(0);
    // If the cards cannot be read, the form stays inactive: acik_ remains false and the details
    // are not opened.
    if (!dtStok->open()) return;
    const QString aranan = StokKodu.trimmed();
    // A given code is looked up only in mode 1; otherwise, or with an empty code, the list stays
    // on the row where it opened. If the code is missing, the cards are closed again and the form
    // is dismissed once this step has returned.
    if (GirisModu == 1 && !aranan.isEmpty() && !dtStok->locate(QStringLiteral("STOKKODU"), aranan)) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."), aranan);
        dtStok->close();
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // Opened after the card has been located, so that they are first read for that card and not
    // for the one at the top of the list. The warehouse balances and the declaration's lists are
    // left out because they are read on demand.
    for (DataSet* ds : {dtHareket, dtRezervasyon, dtYerlesim, dtFiziki, dtKriter[0], dtKriter[1], dtKriter[2],
                        dtKriter[3], dtBeyan})
        ds->open();
    acik_ = true;
    // The row changes so far were ignored, so the figures have to be filled once by hand. The
    // reservations must be open by now, since the reserved quantity is added up from their rows.
    bakiyeGoster();
    // Filling the inputs is not a change by the user; the mark is cleared last, when everything
    // has been loaded.
    kart->setModified(false);
}

void TfrmStokKart::kapanirken()
{
    // Cleared first, so that row changes caused by the closing do not run the balance procedure
    // again.
    acik_ = false;
    // Details are closed before their masters: the declaration's lists, then the declaration and
    // the other details, and the cards last.
    for (DataSet* ds : {dtFonksiyon, dtMalzeme, dtHazirlayan, dtBeyan, dtKriter[0], dtKriter[1], dtKriter[2],
                        dtKriter[3], dtFiziki, dtYerlesim, dtRezervasyon, dtDepoBakiye, dtHareket, dtStok})
        ds->close();
}

// Fills the balance panel from a stored procedure and from the reservation rows already loaded.
// Opening 100, in 50, out 30 and reserved 20 give a balance of 120 and an available quantity of
// 100. Nothing is kept or written, so it can be called whenever the card or its movements may have
// changed.
void TfrmStokKart::bakiyeGoster()
{
    const QString sk = dtStok->text(QStringLiteral("STOKKODU")).trimmed();
    kivra::db::StoredProc p(dtStok->connectionName(), QStringLiteral("SP_STOKGIRENCIKANTOPLAMI"),
                            {QStringLiteral("SK")}, true);
    p.setParam(QStringLiteral("SK"), sk);
    // For a new card without a code the procedure is not called; then, and also when the call
    // fails, the three ledger figures are taken as 0.
    const bool ok = !sk.isEmpty() && p.exec();
    const double g = ok ? p.out(QStringLiteral("GIRENMIKTAR")).toDouble() : 0;
    const double c = ok ? p.out(QStringLiteral("CIKANMIKTAR")).toDouble() : 0;
    const double d = ok ? p.out(QStringLiteral("DEVIRTOPLAMI")).toDouble() : 0;
    // Reserved: the item's reservation rows; available: the balance less what is reserved.
    double rezerve = 0;
    // A negative index means the column is not there, and the loop is then skipped, leaving the
    // reserved quantity at 0.
    const int m = dtRezervasyon->fieldIndex(QStringLiteral("MIKTAR"));
    for (int r = 0; m >= 0 && r < dtRezervasyon->rowCount(); ++r)
        rezerve += dtRezervasyon->value(r, m).toDouble();
    lblGiren->setText(sayi(g));
    lblCikan->setText(sayi(c));
    lblDevir->setText(sayi(d));
    lblBakiye->setText(sayi(d + g - c));
    lblRezerve->setText(sayi(rezerve));
    lblKullanilabilir->setText(sayi(d + g - c - rezerve));
}

// Kept apart from bakiyeGoster() because its query sums the ledger for each opening row; it runs
// only while the warehouse panel is being looked at.
void TfrmStokKart::depoBakiyeleriniAc()
{
    dtDepoBakiye->open();
}

// Takes over a fixed set of fields from another card into the current one. Nothing is posted here:
// the card is left in edit mode, and the user can still save it or give it up.
void TfrmStokKart::stokKartindanKopyala()
{
    const QString sk = dtStok->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Lütfen Stok Kodunu Tanımladıktan Sonra Deneyiniz..."));
        return;
    }
    const QString kaynak = stokAraclari::stokSec(sk);
    if (kaynak.isEmpty()) return;
    DataSet k;
    // The query and the copy loop below use the same field list, so every field that is copied has
    // also been read.
    k.setSelectSql(QStringLiteral("SELECT %1 FROM STOKKART WHERE STOKKODU = :SK")
                       .arg(stok::kopyalananAlanlar().join(", ")));
    k.setParam(QStringLiteral("SK"), kaynak);
    if (!k.open() || k.isEmpty()) return;
    // A card already being edited or newly added is used as it is; otherwise edit mode is entered
    // first, and if that is refused nothing is copied.
    if (!dtStok->isEditing() && !dtStok->edit()) return;
    for (const QString& alan : stok::kopyalananAlanlar())
        dtStok->setValue(alan, k.value(alan));
    // The values go into the dataset and are not typed into the bound inputs, so the card is
    // marked as changed by hand.
    kart->setModified(true);
}

// Starts the picker from the current code. An empty answer leaves the position alone; a found code
// moves the current row, and the details and balance follow from the row change.
void TfrmStokKart::stokAra()
{
    const QString sk = stokAraclari::stokSec(dtStok->text(QStringLiteral("STOKKODU")).trimmed());
    if (!sk.isEmpty()) dtStok->locate(QStringLiteral("STOKKODU"), sk);
}

// Copies one criteria set from another card inside the database. The target card must be stored
// first, because the copied rows refer to its code, and an empty selection ends the action without
// any change.
void TfrmStokKart::kriterleriAktar(stok::Kriter kriter)
{
    const QString hedef = dtStok->text(QStringLiteral("STOKKODU")).trimmed();
    if (hedef.isEmpty() || !ustKayitHazir(dtStok)) return;
    const QString kaynak = stokAraclari::stokSec(hedef);
    if (kaynak.isEmpty()) return;
    if (kriter == stok::Kriter::Girdi) Dmo->Mesaj(kaynak);
    DataSet* ds = dtKriter[int(kriter)];
    // A row still being edited is stored before the copy, as the list is read again afterwards; if
    // it cannot be stored, nothing is copied.
    if (ds->isEditing() && !kivra::db::postAlone(ds)) return;
    QString hata;
    if (!stok::kriterleriKopyala(dtStok->connectionName(), kriter, kaynak, hedef, &hata)) {
        Dmo->Mesaj(hata);
        return;
    }
    // The copy went past this dataset, so the list is opened again to show the new rows.
    ds->open();
}

// Opens the warehouse openings of the card. They belong to a code, so an unsaved card is stored
// first, and without a code nothing happens.
void TfrmStokKart::depoDevirleri()
{
    const QString sk = dtStok->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty() || !ustKayitHazir(dtStok)) return;
    auto* d = Dmo->form<TfrmDepoDevir>();
    d->StokKodu = sk;
    yetkiyleAc(d, FormKodu);
    // Openings are part of the balance and may have changed in that form. The warehouse list is
    // read again only if its panel is in front; otherwise turning to it does so.
    bakiyeGoster();
    if (bakiyeSayfalari->currentIndex() == 1) depoBakiyeleriniAc();
}

// Opens the picture form for one of the five documents; hangisi, 1 to 5, becomes its GirisModu.
// The card has to be stored first, since the form reads and updates the row in STOKKART by its
// code and would not find an unsaved one.
void TfrmStokKart::sertifika(int hangisi)
{
    const QString sk = dtStok->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty() || !ustKayitHazir(dtStok)) return;
    auto* f = Dmo->form<TfrmStokFoto>();
    f->StokKodu = sk;
    f->GirisModu = hangisi;
    // The right is decided here, from the rights on the card, and handed over: either a super user
    // or someone who may edit this form. The picture form tests just this flag before it loads a
    // file, unlocks or saves, so it has to be set on every call; the form object may still hold
    // the value from an earlier one.
    f->Degistirilebilir = Dmo->Oturum.SuperKullanici == 1 || yetki().DUZELT == 1;
    yetkiyleAc(f);
}
