/*
 * Shows and edits one account card together with the rows that depend on it. dtCari selects the
 * card by its HK parameter, and most detail datasets follow it through a master link on HESAPKODU;
 * the stock movements are loaded only on request. CardBinding connects the input controls to
 * dtCari and dtFirma. On showing, the window either opens the card asked for or starts a new one,
 * and kartAc deals with pending changes before it switches. New detail rows are held back by
 * islemeIzinVar until their parent is saved.
 */
#include "TfrmCariKart.h"
#include "CariIzgaralari.h"
#include "TfrmCariListe.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::CardBinding;
using kivra::widgets::DataGrid;

namespace
{
// Pairs a field name with its column caption in the order setColumns takes them. UTF-8 is needed
// for the Turkish letters in the captions.
QPair<QString, QString> s(const char* alan, const char* baslik)
{
    return {QString::fromUtf8(alan), QString::fromUtf8(baslik)};
}

// Labelled controls of a card laid out in column pairs, each bound to its field once.
class Yerlesim
{
public:
    // Giving kutu to the QGridLayout constructor installs the grid as that widget's layout, so the
    // controls added later become children of kutu.
    Yerlesim(QWidget* kutu, CardBinding* kart) : kart_(kart), izgara_(new QGridLayout(kutu))
    {
        izgara_->setVerticalSpacing(3);
    }
    // Starts a column pair at its top row: pair 2 puts captions in grid column 4 and controls in
    // column 5.
    void sutun(int sutun)
    {
        sutun_ = sutun * 2;
        satir_ = 0;
    }
    // Without a caption the label cell stays empty but the row still advances. Without a field
    // nothing is bound here; callers use that for controls they have bound themselves and for
    // containers that hold several controls.
    template <class W> W* ekle(const QString& etiket, W* kontrol, const QString& alan = {})
    {
        if (!etiket.isEmpty()) izgara_->addWidget(new QLabel(etiket), satir_, sutun_);
        izgara_->addWidget(kontrol, satir_++, sutun_ + 1);
        if (!alan.isEmpty()) kart_->bind(kontrol, alan);
        return kontrol;
    }
    QLineEdit* yazi(const QString& etiket, const QString& alan) { return ekle(etiket, new QLineEdit, alan); }
    // Text boxes, one a row: caption and field.
    void yazilar(std::initializer_list<std::pair<const char*, const char*>> alanlar)
    {
        for (const auto& [etiket, alan] : alanlar)
            yazi(QString::fromUtf8(etiket), QString::fromLatin1(alan));
    }
    QDoubleSpinBox* sayi(const QString& etiket, const QString& alan)
    {
        auto* d = new QDoubleSpinBox;
        // A QDoubleSpinBox starts with a range of 0 to 99.99, which would clip larger amounts and
        // negative ones.
        d->setRange(-1e12, 1e12);
        d->setDecimals(2);
        d->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return ekle(etiket, d, alan);
    }
    QGridLayout* izgara() const { return izgara_; }

private:
    CardBinding* kart_;
    QGridLayout* izgara_;
    int sutun_ = 0;
    int satir_ = 0;
};

QScrollArea* kaydirilabilir(QWidget* icerik)
{
    auto* k = new QScrollArea;
    k->setWidget(icerik);
    // Lets the content grow with the scroll area instead of staying at its own preferred size.
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    return k;
}

// These texts are stored in KARTTIPI as they stand, since kartAlanlari uses each one as both code
// and caption. Changing a spelling here would leave cards saved with the old one without a
// matching entry.
const QString kKartTipleri[] = {QStringLiteral("Müşteri"), QStringLiteral("Tedarikçi"),
                                QStringLiteral("Fason"), QStringLiteral("Hizmet"), QStringLiteral("Diğer")};
} // namespace

// Datasets come first because the toolbar, the bindings and the grids take their pointers. Nothing
// is opened here; gosterilirken does that each time the window is shown.
TfrmCariKart::TfrmCariKart(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmCariKart"));
    setWindowTitle(QStringLiteral("Cari Kart"));

    // The card: one row at a time, chosen by its code.
    dtCari = new DataSet(this);
    dtCari->setSelectSql(QStringLiteral("SELECT * FROM CARIKART WHERE HESAPKODU = :HK"));
    dtCari->setUpdateTable(QStringLiteral("CARIKART"), {QStringLiteral("HESAPKODU")});
    connect(dtCari, &DataSet::newRecord, this, [this] {
        dtCari->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
        dtCari->setValue(QStringLiteral("ALACAKDEVIR"), 0);
        dtCari->setValue(QStringLiteral("BORCDEVIR"), 0);
        dtCari->setValue(QStringLiteral("YURTDISI"), 0);
        dtCari->setValue(QStringLiteral("PASIF"), 0);
    });
    // A saved new card stays the card shown.
    connect(dtCari, &DataSet::posted, this, [this] {
        // yeniKart opens the query with an empty HK. Without this a later reopening would look for
        // that empty value and not for the code just saved.
        dtCari->setParam(QStringLiteral("HK"), dtCari->text(QStringLiteral("HESAPKODU")).trimmed());
        durumuYaz();
    });
    connect(dtCari, &DataSet::currentRowChanged, this, [this] { durumuYaz(); });

    const QHash<QString, QString> anahtar = {{QStringLiteral("HESAPKODU"), QStringLiteral("HESAPKODU")}};
    // Builds a dataset that follows dtCari. An empty table name makes it read-only; otherwise rows
    // are keyed by ID and numbered from a generator named after the table, so DENETIMFIRMALAR uses
    // GEN_DENETIMFIRMALAR_ID.
    const auto detay = [this, &anahtar](const QString& select, const QString& tablo,
                                        const QString& kodAlani) {
        auto* ds = new DataSet(this);
        ds->setSelectSql(select);
        if (tablo.isEmpty()) {
            ds->setReadOnly(true);
        } else {
            ds->setUpdateTable(tablo, {QStringLiteral("ID")});
            ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
            // ds and kodAlani are captured by value because this handler outlives the constructor.
            // anahtar may be held by reference in detay itself, which runs only while the
            // constructor does.
            connect(ds, &DataSet::newRecord, this, [this, ds, kodAlani] {
                ds->setValue(kodAlani, dtCari->value(QStringLiteral("HESAPKODU")));
            });
        }
        ds->setMaster(dtCari, anahtar);
        return ds;
    };
    dtIletisim =
        detay(QStringLiteral("SELECT * FROM CARIILETISIMDETAY WHERE CARIKOD = :HESAPKODU ORDER BY ID"),
              QStringLiteral("CARIILETISIMDETAY"), QStringLiteral("CARIKOD"));
    // The ledger is the database's: shown, never typed here.
    dtHareket =
        detay(QStringLiteral("SELECT * FROM CARITICARIHAREKET WHERE CARIKOD = :HESAPKODU ORDER BY TARIH, ID"),
              {}, {});
    dtBakiye = detay(QStringLiteral("SELECT PARABIRIMI, A, B FROM SP_CARIBAKIYE(:HESAPKODU)"), {}, {});
    // Has no master link, so changing the card does not reload it; stokHareketListesi sets its
    // parameter and opens it.
    dtStokHareket = new DataSet(this);
    // The inner query works out ORAN and TUTAR so that the outer one can build on those names.
    // With direction B, price 10, outgoing quantity 5 and rate 0.2, TUTAR is 50, KDVTUTARI 10 and
    // the total 60. Direction A takes the incoming quantity with a minus sign, and other
    // directions give 0. YURTDISI 1 sets ORAN to 0, while STOKKARTKDVORANI still shows the rate of
    // the stock card.
    dtStokHareket->setSelectSql(QStringLiteral(
        "SELECT X.*, X.TUTAR * X.ORAN AS KDVTUTARI, X.TUTAR + X.TUTAR * X.ORAN AS KDVLITOPLAMTUTAR FROM ("
        "SELECT H.*, S.STOKCINSI, COALESCE(S.SATISKDVORANI, 0) AS STOKKARTKDVORANI, "
        "IIF(C.YURTDISI = 1, 0, COALESCE(S.SATISKDVORANI, 0)) AS ORAN, "
        "CASE CARIYONU(H.ISLEM) WHEN 'B' THEN H.BIRIMFIYAT * H.CIKANMIKTAR "
        "WHEN 'A' THEN -H.BIRIMFIYAT * H.GIRENMIKTAR ELSE 0 END AS TUTAR "
        "FROM STOKHAREKET H LEFT JOIN STOKKART S ON S.STOKKODU = H.STOKKODU "
        "LEFT JOIN CARIKART C ON C.HESAPKODU = H.MUSTERIKODU WHERE H.MUSTERIKODU = :HESAPKODU) X "
        "ORDER BY X.TARIH, X.ID"));
    dtStokHareket->setReadOnly(true);
    // The LEFT JOIN keeps an evaluation visible even when its SICILNO has no row in PERSONEL; the
    // names are then empty.
    dtDegerlendirme = detay(
        QStringLiteral("SELECT T.*, P.ADI, P.SOYADI FROM TEDKONTOL T LEFT JOIN PERSONEL P ON P.SICILNO = "
                       "T.SICILNO WHERE T.CARIKODU = :HESAPKODU ORDER BY T.ZAMAN, T.ID"),
        QStringLiteral("TEDKONTOL"), QStringLiteral("CARIKODU"));
    // Set up by hand and not through detay, because its master is the current evaluation and not
    // the card. This makes a chain of three levels: card, evaluation, criteria.
    dtKriter = new DataSet(this);
    dtKriter->setSelectSql(
        QStringLiteral("SELECT * FROM TEDKONTROLDETAY WHERE TEDKONTOLID = :ID ORDER BY ID"));
    dtKriter->setUpdateTable(QStringLiteral("TEDKONTROLDETAY"), {QStringLiteral("ID")});
    dtKriter->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TEDKONTROLDETAY_ID"));
    dtKriter->setMaster(dtDegerlendirme, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtKriter, &DataSet::newRecord, this, [this] {
        dtKriter->setValue(QStringLiteral("TEDKONTOLID"), dtDegerlendirme->value(QStringLiteral("ID")));
    });
    // The evaluation's result follows its criteria (the database works it out): read again after a change.
    const auto sonucuOku = [this] {
        // Queued, so the refresh runs after dtKriter has finished the save or removal that sent
        // the signal, and not in the middle of it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // By the time the queued call runs the user may already be typing in another row;
                // the refresh is then skipped so that it does not disturb the entry.
                if (dtKriter->isEditing() || dtDegerlendirme->isEditing()) return;
                // The criteria depend on the refreshed dataset, so their row is remembered and
                // selected again afterwards.
                const int satir = dtKriter->currentRow();
                dtDegerlendirme->refresh();
                dtKriter->setCurrentRow(satir);
            },
            Qt::QueuedConnection);
    };
    connect(dtKriter, &DataSet::posted, this, sonucuOku);
    connect(dtKriter, &DataSet::rowRemoved, this, sonucuOku);
    // Company information: always one row per card, written the first time it is saved.
    dtFirma = new DataSet(this);
    // Starts from CARIKART with a LEFT JOIN, so a saved card yields a row even when
    // DENETIMVERILERI has none. The company fields are then null and can still be edited in place.
    const QString firma = QStringLiteral(
        "SELECT C.HESAPKODU AS MUSTERIKODU, D.ID, D.FIRMASORUMLU, D.SORUMLUUNVANI, D.FIRMASORUMLUMAIL, "
        "D.KALITESORUMLU, D.KALITESORUMLUMAIL, D.ILKCALISMATARIHI, D.FIRMASCOPE, D.ACIKLAMA, D.WEBADRESI, "
        "D.OZELKODI, D.OZELKODII, D.REFERANS, D.FIRMADANISMANI, D.CALISANSAYISI FROM CARIKART C "
        "LEFT JOIN DENETIMVERILERI D ON D.MUSTERIKODU = C.HESAPKODU WHERE C.HESAPKODU = :HESAPKODU");
    dtFirma->setSelectSql(firma);
    // The same query with its final parameter renamed. The row carries the card code under the
    // alias MUSTERIKODU, so the closing ":HESAPKODU" becomes ":MUSTERIKODU" for re-reading a
    // single row.
    dtFirma->setRefreshSql(firma.left(firma.lastIndexOf(QLatin1String(":HESAPKODU"))) +
                           QStringLiteral(":MUSTERIKODU"));
    // One statement serves both cases: MATCHING on MUSTERIKODU inserts the row on the first save
    // and updates it on later ones. ID is not in the column list because the card code identifies
    // the row here.
    dtFirma->setUpdateSql(QStringLiteral(
        "UPDATE OR INSERT INTO DENETIMVERILERI (MUSTERIKODU, FIRMASORUMLU, SORUMLUUNVANI, FIRMASORUMLUMAIL, "
        "KALITESORUMLU, KALITESORUMLUMAIL, ILKCALISMATARIHI, FIRMASCOPE, ACIKLAMA, WEBADRESI, OZELKODI, "
        "OZELKODII, REFERANS, FIRMADANISMANI, CALISANSAYISI) VALUES (:MUSTERIKODU, :FIRMASORUMLU, "
        ":SORUMLUUNVANI, :FIRMASORUMLUMAIL, :KALITESORUMLU, :KALITESORUMLUMAIL, :ILKCALISMATARIHI, "
        ":FIRMASCOPE, :ACIKLAMA, :WEBADRESI, :OZELKODI, :OZELKODII, :REFERANS, :FIRMADANISMANI, "
        ":CALISANSAYISI) MATCHING (MUSTERIKODU)"));
    dtFirma->setMaster(dtCari, anahtar);
    dtDenetim =
        detay(QStringLiteral("SELECT * FROM DENETIMFIRMALAR WHERE TEDARIKCIKODU = :HESAPKODU ORDER BY ID"),
              QStringLiteral("DENETIMFIRMALAR"), QStringLiteral("TEDARIKCIKODU"));
    connect(dtDenetim, &DataSet::newRecord, this, [this] {
        // Both values are in days, as the column captions say: an audit every 365 days with a
        // reminder setting of 10.
        dtDenetim->setValue(QStringLiteral("DENETIMPERIYODU"), 365);
        dtDenetim->setValue(QStringLiteral("HATIRLATMAGUN"), 10);
    });
    // The next audit date is the database's: read back after each save.
    connect(dtDenetim, &DataSet::posted, this, [this] { dtDenetim->refresh(); });
    dtDoviz_ = new DataSet(this);
    dtDoviz_->setSelectSql(
        QStringLiteral("SELECT DOVIZKODU, DOVIZTANIMI FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    dtDoviz_->setReadOnly(true);
    dtOdemeTipi_ = new DataSet(this);
    dtOdemeTipi_->setSelectSql(
        QStringLiteral("SELECT ODEMETIP, ODEMETIPTANIMI FROM ODEMETIP ORDER BY ODEMETIP"));
    dtOdemeTipi_->setReadOnly(true);
    // --- toolbar ---
    auto* liste = dugmeEkle(QStringLiteral("Cari Liste"));
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));
    ara->setToolTip(QStringLiteral("Müşteri Arama"));
    auto* stok = dugmeEkle(QStringLiteral("Cari Stok Hareket Listesi"));
    connect(liste, &QAction::triggered, this, [this] { cariListe(false); });
    connect(ara, &QAction::triggered, this, [this] { cariListe(true); });
    connect(stok, &QAction::triggered, this, &TfrmCariKart::stokHareketListesi);
    rapor_ = raporMenusuEkle({dtStokHareket, dtHareket, dtCari});

    gezgin_ = kayitGezgini(this, dtCari);
    govde()->addWidget(gezgin_);
    // Has to exist before kartAlanlari runs, which binds its controls through it.
    kart_ = new CardBinding(dtCari, this);
    auto* bolme = new QSplitter(Qt::Vertical, this);
    bolme->addWidget(kartAlanlari());

    sayfalar_ = new QTabWidget(bolme);
    sayfalar_->addTab(
        izgaraSayfasi(dtIletisim,
                      {s("GRUP", "Grup"), s("ADI", "Adı"), s("SOYADI", "Soyadı"), s("MAIL", "Mail"),
                       s("DAHILITELEFON", "Telefon"), s("OZELKOD", "Özel Kod"), s("ACIKLAMA", "Açıklama")},
                      true),
        QStringLiteral("Firma İletişim Detayı"));
    {
        auto* sayfa = new QWidget;
        auto* l = new QHBoxLayout(sayfa);
        l->addWidget(izgaraSayfasi(dtHareket, cari::hareketSutunlari(), false), 1);
        auto* bakiye = new QGroupBox(QStringLiteral("Bakiye"), sayfa);
        auto* bl = new QVBoxLayout(bakiye);
        auto* bg = new DataGrid(bakiye);
        bg->setDataSet(dtBakiye);
        bg->setColumns({s("PARABIRIMI", "Para Birimi"), s("A", "Alacak"), s("B", "Borç")});
        bg->setEditable(false);
        bl->addWidget(bg);
        bakiye->setMinimumWidth(320);
        l->addWidget(bakiye);
        sayfalar_->addTab(sayfa, QStringLiteral("Cari Hareketler"));
    }
    // The page pointer is kept so that stokHareketListesi can switch to this tab by widget,
    // whatever its position among the tabs.
    stokSayfasi_ = izgaraSayfasi(
        dtStokHareket,
        {s("TARIH", "Tarih"), s("STOKKODU", "Stok Kodu"), s("STOKCINSI", "Stok Cinsi"), s("ISLEM", "İşlem"),
         s("GIRENMIKTAR", "Giren Miktar"), s("CIKANMIKTAR", "Çıkan Miktar"), s("BIRIM", "Birim"),
         s("BIRIMFIYAT", "Birim Fiyat"), s("PARABIRIMI", "Para Birimi"), s("TUTAR", "Tutar"),
         s("STOKKARTKDVORANI", "KDV Oranı"), s("KDVTUTARI", "KDV Tutarı"),
         s("KDVLITOPLAMTUTAR", "KDV'li Toplam Tutar"), s("EVRAKNO", "Evrak No"), s("KAYNAK", "Kaynak"),
         s("DEPOKODU", "Depo")},
        false);
    sayfalar_->addTab(stokSayfasi_, QStringLiteral("Cari Stok Hareket Listesi"));
    sayfalar_->addTab(degerlendirmeSayfasi(), QStringLiteral("Değerlendirme Kriterleri"));
    sayfalar_->addTab(firmaSayfasi(), QStringLiteral("Firma Bilgi Formu"));
    sayfalar_->addTab(
        izgaraSayfasi(dtDenetim,
                      {s("DENETIMGRUPKODU", "Denetim Tip Kodu"),
                       s("DENETIMPERIYODU", "Denetim Periyodu (Gün)"),
                       s("SONDENETLEMETARIHI", "Son Denetleme Tarihi"),
                       s("GELECEKDENETLEMETARIHI", "Gelecek Denetleme Tarihi"),
                       s("HATIRLATMAGUN", "Hatırlatma (Gün)"), s("PLANLAMASORUMLU", "Planlama Sorumlu"),
                       s("OZELKODI", "Özel Kod I"), s("OZELKODII", "Özel Kod II")},
                      true),
        QStringLiteral("Sistem Denetimleri"));
    {
        auto* aciklama = new QPlainTextEdit;
        kart_->bind(aciklama, QStringLiteral("ACIKLAMA"));
        sayfalar_->addTab(aciklama, QStringLiteral("Açıklama"));
    }
    // Extra height goes to the tabs; the card fields above keep theirs.
    bolme->setStretchFactor(0, 0);
    bolme->setStretchFactor(1, 1);
    govde()->addWidget(bolme, 1);
    durum_ = new QLabel(this);
    durum_->setFrameShape(QFrame::StyledPanel);
    govde()->addWidget(durum_);
    resize(1340, 720);
}

QWidget* TfrmCariKart::kartAlanlari()
{
    auto* kutu = new QWidget;
    Yerlesim y(kutu, kart_);
    y.sutun(0);
    y.yazilar({{"Cari Kart Kodu", "HESAPKODU"},
               {"Ünvanı", "UNVANI"},
               {"Ünvan Detayı", "UNVANDETAYI"},
               {"Yetkili Kişi", "YETKILIKISI"},
               {"Görevi", "GOREVI"},
               {"Adres", "ISADRESI1"}});
    y.yazi(QString(), QStringLiteral("ISADRESI2"));
    {
        // Two fields share one grid row. They are bound directly, and the container goes to ekle
        // without a field name because it holds no value itself.
        auto* ilce = new QWidget;
        auto* l = new QHBoxLayout(ilce);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(kart_->bind(new QLineEdit, QStringLiteral("ILCE")));
        l->addWidget(kart_->bind(new QLineEdit, QStringLiteral("IL")));
        y.ekle(QStringLiteral("Ilçe/İl"), ilce);
    }
    y.yazilar({{"Posta Kodu", "POSTAKODU"}, {"Ülke", "ULKE"}});

    y.sutun(1);
    y.yazilar({{"Telefon", "TELNO1"},
               {"Telefon", "TELNO2"},
               {"Fax", "FAX"},
               {"GSM", "GSM"},
               {"Web Adresi", "WEB"},
               {"Email", "EMAIL"},
               {"Vergi Dairesi", "VERGIDAIRESI"},
               {"Vergi No", "VERGINO"}});
    {
        auto* tip = new QComboBox;
        CardBinding::Codes kodlar;
        for (const QString& t : kKartTipleri)
            kodlar.append({t, t});
        kart_->bindCodes(tip, QStringLiteral("KARTTIPI"), kodlar);
        y.ekle(QStringLiteral("Kart Tipi"), tip);
    }
    y.yazi(QStringLiteral("Diğer Tanımı"), QStringLiteral("DIGER"));

    y.sutun(2);
    y.yazilar({{"Özel Kod I", "OZELKOD1"},
               {"Özel Kod II", "OZELKOD2"},
               {"Özel Kod III", "OZELKOD3"},
               {"Özel Alan I", "OZELALAN_I"},
               {"Özel Alan II", "OZELALAN_II"},
               {"Özel Alan IIII", "OZELALAN_III"}});
    {
        auto* fiyat = new QWidget;
        auto* l = new QHBoxLayout(fiyat);
        l->setContentsMargins(0, 0, 0, 0);
        auto* kutu = new QLineEdit;
        // Cannot be typed into; the value comes from the picker in fiyatGrubuSec.
        kutu->setReadOnly(true);
        l->addWidget(kart_->bind(kutu, QStringLiteral("FIYATGRUBU")));
        auto* uc = ucNoktaDugmesi(fiyat);
        l->addWidget(uc);
        connect(uc, &QToolButton::clicked, this, &TfrmCariKart::fiyatGrubuSec);
        y.ekle(QStringLiteral("Fiyat Grubu"), fiyat);
    }
    y.sayi(QStringLiteral("İskonto(%)"), QStringLiteral("ISKONTO"));
    y.sayi(QStringLiteral("Kredi Limiti"), QStringLiteral("KREDILIMITI"));
    y.sayi(QStringLiteral("Risk Limiti"), QStringLiteral("RISKLIMITI"));

    y.sutun(3);
    {
        auto* pb = new QComboBox;
        // Key and display column are the same, so the list shows the currency code itself.
        kart_->bindLookup(pb, QStringLiteral("PARABIRIMI"), dtDoviz_, QStringLiteral("DOVIZKODU"),
                          QStringLiteral("DOVIZKODU"));
        y.ekle(QStringLiteral("Para Birimi"), pb);
    }
    {
        auto* odeme = new QComboBox;
        kart_->bindLookup(odeme, QStringLiteral("ODEMETIPI"), dtOdemeTipi_, QStringLiteral("ODEMETIP"),
                          QStringLiteral("ODEMETIP"));
        odeme->setToolTip(QStringLiteral("Ödeme Tip Tanımları"));
        y.ekle(QStringLiteral("Ödeme Tipi"), odeme);
    }
    y.yazi(QStringLiteral("KDV Ödeme"), QStringLiteral("KDVODEME"));
    y.sayi(QStringLiteral("A.Devir"), QStringLiteral("ALACAKDEVIR"));
    y.sayi(QStringLiteral("B.Devir"), QStringLiteral("BORCDEVIR"));
    y.yazi(QStringLiteral("Alış Hesap Kodu"), QStringLiteral("ALISHESAPKODU"))
        ->setToolTip(QStringLiteral("Muhasebe Hesap Plan Kodları"));
    y.yazi(QStringLiteral("Satış Hesap Kodu"), QStringLiteral("SATISHESAPKODU"))
        ->setToolTip(QStringLiteral("Muhasebe Hesap Plan Kodları"));
    y.yazi(QStringLiteral("Kargo"), QStringLiteral("KARGO"));
    y.ekle(QString(), new QCheckBox(QStringLiteral("Yurt Dışı Müşteri")), QStringLiteral("YURTDISI"));
    y.ekle(QString(), new QCheckBox(QStringLiteral("Pasif")), QStringLiteral("PASIF"));
    // Stretches the control columns of the four pairs and leaves the caption columns at their
    // natural width.
    for (int c : {1, 3, 5, 7})
        y.izgara()->setColumnStretch(c, 1);

    auto* kaydir = kaydirilabilir(kutu);
    // Four pixels are added to the preferred height, with a ceiling of 330: a height of 300 gives
    // 304, while 400 gives 330 and the rest is reached by scrolling.
    kaydir->setMinimumHeight(qMin(kutu->sizeHint().height() + 4, 330));
    return kaydir;
}

// Builds a tab page around one dataset. With a navigator the grid keeps its editing ability;
// without one it is made read-only and selects whole rows. The grid is handed back through izgara
// when the caller passes a pointer.
QWidget* TfrmCariKart::izgaraSayfasi(DataSet* ds, const QList<QPair<QString, QString>>& sutunlar,
                                     bool gezginli, DataGrid** izgara)
{
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    if (gezginli) {
        auto* g = kayitGezgini(sayfa, ds);
        l->addWidget(g);
    }
    auto* grid = new DataGrid(sayfa);
    grid->setDataSet(ds);
    grid->setColumns(sutunlar);
    if (!gezginli) {
        grid->setEditable(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    l->addWidget(grid, 1);
    if (izgara) *izgara = grid;
    return sayfa;
}

QWidget* TfrmCariKart::degerlendirmeSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    auto* dugmeler = new QHBoxLayout;
    auto* yeni = new QPushButton(QStringLiteral("Yeni Değerlendirme Oluştur"), sayfa);
    auto* aktar = new QPushButton(QStringLiteral("Değerlendirme Kriterlerini Aktar"), sayfa);
    connect(yeni, &QPushButton::clicked, this, [this] { yeniDegerlendirme(); });
    connect(aktar, &QPushButton::clicked, this, [this] { kriterleriAktar(); });
    dugmeler->addWidget(yeni);
    dugmeler->addWidget(aktar);
    dugmeler->addStretch(1);
    l->addLayout(dugmeler);
    auto* bolme = new QSplitter(Qt::Horizontal, sayfa);
    // Evaluations on the left, the criteria of the selected one on the right; the master link of
    // dtKriter keeps the two in step.
    bolme->addWidget(
        izgaraSayfasi(dtDegerlendirme,
                      {s("ZAMAN", "Zaman"), s("SICILNO", "Değerlendiren"), s("ADI", "Adı"),
                       s("SOYADI", "Soyadı"), s("DEGERLENDIRMESONUCU", "Değ.Sonuç %"), s("SINIF", "Sınıfı")},
                      true));
    bolme->addWidget(izgaraSayfasi(dtKriter,
                                   {s("KRITERKODU", "Kriter Kodu"), s("AGIRLIK", "Ağırlık"),
                                    s("SONUC", "Sonuç (Min=0 - Max=100)"), s("ACIKLAMA", "Açıklama")},
                                   true));
    l->addWidget(bolme, 1);
    return sayfa;
}

QWidget* TfrmCariKart::firmaSayfasi()
{
    auto* sayfa = new QWidget;
    auto* dis = new QVBoxLayout(sayfa);
    auto* kutu = new QWidget;
    // A binding of its own, because this page edits dtFirma and not dtCari. Both datasets have a
    // field called ACIKLAMA, so the binding used decides which one is written.
    firmaKart_ = new CardBinding(dtFirma, this);
    Yerlesim y(kutu, firmaKart_);
    y.sutun(0);
    y.yazilar({{"Şirket Sorumlu", "FIRMASORUMLU"},
               {"Sorumlu Ünvanı", "SORUMLUUNVANI"},
               {"Sorumlu Mail", "FIRMASORUMLUMAIL"},
               {"Kalite Yetkilisi", "KALITESORUMLU"},
               {"Kalite Yetkilisi Mail", "KALITESORUMLUMAIL"}});
    y.ekle(QStringLiteral("Firma Çalışmaya Başlama Tarihi"), new kivra::widgets::DateBox,
           QStringLiteral("ILKCALISMATARIHI"));
    y.sutun(1);
    y.yazilar({{"Firma Scope", "FIRMASCOPE"},
               {"Web Adresi", "WEBADRESI"},
               {"Özel Kod I", "OZELKODI"},
               {"Özel Kod II", "OZELKODII"},
               {"Referans", "REFERANS"},
               {"Firma Danışmanı", "FIRMADANISMANI"}});
    {
        auto* sayi = new QSpinBox;
        // A QSpinBox stops at 99 unless its range is widened.
        sayi->setRange(0, 1000000);
        y.ekle(QStringLiteral("Çalışan Sayısı"), sayi, QStringLiteral("CALISANSAYISI"));
    }
    auto* aciklama = firmaKart_->bind(new QPlainTextEdit, QStringLiteral("ACIKLAMA"));
    y.izgara()->addWidget(new QLabel(QStringLiteral("Açıklama")), 0, 4, Qt::AlignTop);
    // Fills rows 0 to 6, the height of the second column pair: six text boxes and the employee
    // count. Adding a row to that pair means raising the span of 7.
    y.izgara()->addWidget(aciklama, 0, 5, 7, 1);
    auto* kayit = new QPushButton(QStringLiteral("Kayıt"), sayfa);
    connect(kayit, &QPushButton::clicked, this, [this] { firmaBilgisiKaydet(); });
    for (int c : {1, 3, 5})
        y.izgara()->setColumnStretch(c, 1);
    auto* kaydir = kaydirilabilir(kutu);
    auto* ust = new QHBoxLayout;
    ust->addWidget(kayit);
    ust->addStretch(1);
    dis->addLayout(ust);
    dis->addWidget(kaydir, 1);
    return sayfa;
}

// The order matters to degisiklikleriKaydet, which posts in this sequence: the card before the
// rows that carry its code, and the evaluation before the criteria that carry its ID. Read-only
// datasets are left out.
QList<DataSet*> TfrmCariKart::yazilanlar() const
{
    return {dtCari, dtIletisim, dtDegerlendirme, dtKriter, dtFirma, dtDenetim};
}

void TfrmCariKart::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // The lookup lists are opened before a card is loaded, so the currency and payment boxes have
    // their entries when the card's values arrive.
    dtDoviz_->open();
    dtOdemeTipi_->open();
    // Not linked to dtCari, so rows from the previous showing would otherwise remain on the page.
    dtStokHareket->close();
    sayfalar_->setCurrentIndex(0);
    const int mod = GirisModu;
    // The mode counts for one showing. If the next caller does not set it again, the window starts
    // with a new card.
    GirisModu = 0;
    if (mod == 1) {
        const QString kod = HesapKodu.trimmed().left(15);
        // A code that finds no card is said so and opens nothing.
        if (kod.isEmpty() || !kartAc(kod)) {
            Dmo->Mesaj(QStringLiteral("%1 Kodlu Cari Kart Bulunamadı...").arg(kod));
            // Queued because the window is still in the course of being shown; the rejection
            // follows once control is back in the event loop.
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        }
        return;
    }
    yeniKart();
}

void TfrmCariKart::kapanirken()
{
    // Dependent datasets are closed before their masters: dtKriter before dtDegerlendirme, and
    // dtCari last.
    for (DataSet* ds : {dtStokHareket, dtKriter, dtDegerlendirme, dtFirma, dtDenetim, dtIletisim, dtHareket,
                        dtBakiye, dtCari})
        ds->close();
}

void TfrmCariKart::yeniKart()
{
    dtCari->close();
    // With no code given, no stored card is loaded and the appended row becomes the card on
    // screen.
    dtCari->setParam(QStringLiteral("HK"), QString());
    dtCari->open();
    dtCari->append();
    durumuYaz();
}

bool TfrmCariKart::degisiklikleriKaydet()
{
    // All pending rows are posted within one unit. The first failing post ends the loop with
    // false, so later datasets are not attempted; datasets that are not in edit are passed over.
    return kivra::db::inUnit(QStringLiteral("pData"), [this] {
        for (DataSet* ds : yazilanlar()) {
            if (!ds->isEditing()) continue;
            if (!ds->post()) return false;
        }
        return true;
    });
}

bool TfrmCariKart::kartAc(const QString& kod)
{
    // What the user typed on the card shown is saved (or the change refused) before another is shown.
    if (degisiklikVar() && !degisiklikleriKaydet()) return false;
    // Reached after a successful save or when there was nothing to save. A row still in edit here
    // is one without changes, such as a new card in which nothing was typed.
    for (DataSet* ds : yazilanlar())
        if (ds->isEditing()) ds->cancel();
    // Look first, so that an unknown code leaves the card shown as it is.
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral("SELECT 1 FROM CARIKART WHERE HESAPKODU = ?"));
    q.addBindValue(kod);
    if (!q.exec() || !q.next()) return false;
    // Closed by hand because it has no master link and would go on showing the movements of the
    // former card.
    dtStokHareket->close();
    dtCari->close();
    dtCari->setParam(QStringLiteral("HK"), kod);
    dtCari->open();
    durumuYaz();
    // The card could have been deleted between the check above and the opening, so the result is
    // taken from the loaded data.
    return !dtCari->isEmpty();
}

// Both toolbar buttons end here and differ only in AramaIle. The picked code is cut to 15
// characters, as in gosterilirken, and kartAc takes care of pending changes before switching.
void TfrmCariKart::cariListe(bool arama)
{
    auto* w = Dmo->form<TfrmCariListe>();
    w->AramaIle = arama;
    yetkiyleAc(w);
    if (w->SecimOK == 1 && !w->HesapKodu.isEmpty()) kartAc(w->HesapKodu.left(15));
}

// The price group is the code of another card, picked from the same account list. Nothing changes
// when there is no current row, nothing was picked or the row refuses editing.
void TfrmCariKart::fiyatGrubuSec()
{
    if (dtCari->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmCariListe>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return;
    if (!dtCari->isEditing() && !dtCari->edit()) return;
    dtCari->setValue(QStringLiteral("FIYATGRUBU"), w->HesapKodu.left(15));
    // The value was written to the dataset and not typed into a bound control, so the binding is
    // told about the change explicitly.
    kart_->setModified(true);
}

void TfrmCariKart::stokHareketListesi()
{
    // Closed first so that a repeated click reads the movements afresh, with the code of the card
    // shown at that moment.
    dtStokHareket->close();
    dtStokHareket->setParam(QStringLiteral("HESAPKODU"), dtCari->value(QStringLiteral("HESAPKODU")));
    dtStokHareket->open();
    sayfalar_->setCurrentWidget(stokSayfasi_);
}

bool TfrmCariKart::yeniDegerlendirme()
{
    // The new row takes the card's code through newRecord, so the card has to be saved before
    // anything is appended.
    if (!ustKayitHazir(dtCari)) return false;
    if (!dtDegerlendirme->append()) return false;
    // Takes the date from the server, so a wrong clock on the workstation does not matter.
    dtDegerlendirme->setValue(QStringLiteral("ZAMAN"), Dmo->SunucuZamani().date());
    dtDegerlendirme->setValue(QStringLiteral("SICILNO"), Dmo->Oturum.KullaniciSicilNo);
    // Saved at once, since kriterleriAktar refuses an evaluation that is still being inserted.
    return kivra::db::postAlone(dtDegerlendirme);
}

bool TfrmCariKart::kriterleriAktar()
{
    // The criteria rows need the ID of a stored evaluation.
    if (dtDegerlendirme->currentRow() < 0 || dtDegerlendirme->state() == DataSet::Insert) return false;
    // Transferring into a filled list would enter the criteria a second time, so the user has to
    // clear it first.
    if (!dtKriter->isEmpty()) {
        Dmo->Mesaj(
            QStringLiteral("Değerlendirme Sonuçları Tablosunda Kayıt Var. Öncelikle Kayıtları Siliniz..."));
        return false;
    }
    // The rows below are inserted by direct SQL and not through dtKriter, so the permission check
    // has to be made explicitly.
    if (!islemeIzinVar(dtKriter, DataSet::Operation::Insert)) return false;
    // The criteria list belongs to the purchasing parameters; without it there is nothing to transfer.
    QSqlQuery q(Dmo->pData());
    // Firebird lists its tables in RDB$RELATIONS. Asking there first avoids an SQL error from the
    // INSERT when the table does not exist.
    if (!q.exec(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TEDDEGKRIT'")) ||
        !q.next())
        return false;
    QString hata;
    // Copies the whole criteria list in one statement. For evaluation 7 and a list of 12 criteria
    // this adds 12 rows with TEDKONTOLID 7, with code and weight filled and SONUC left for the
    // user to enter.
    const bool tamam = kivra::db::execInUnit(
        QStringLiteral("pData"),
        QStringLiteral("INSERT INTO TEDKONTROLDETAY (TEDKONTOLID, KRITERKODU, AGIRLIK) SELECT ?, KRITERKODU, "
                       "AGIRLIK FROM TEDDEGKRIT ORDER BY KRITERKODU"),
        {dtDegerlendirme->value(QStringLiteral("ID"))}, &hata);
    if (!tamam && !hata.isEmpty()) Dmo->Mesaj(hata);
    // The insert went past the datasets, so the evaluation is read again to bring its new criteria
    // and result onto the screen.
    dtDegerlendirme->refresh();
    return tamam;
}

bool TfrmCariKart::firmaBilgisiKaydet()
{
    // With nothing being edited there is nothing to save, which counts as success.
    if (!dtFirma->isEditing()) return true;
    // The company row is stored under the card's code, so the card itself must be saved first.
    if (!ustKayitHazir(dtCari)) return false;
    return kivra::db::postAlone(dtFirma);
}

// The general permission check comes first; the rules here can only narrow it. Editing or deleting
// a detail row passes straight through. Inserting a contact needs a saved card, and inserting a
// criterion needs both a saved card and a saved evaluation.
bool TfrmCariKart::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Company information is edited, never added or deleted by hand; the rows of a card need a saved card.
    if (dataSet == dtFirma) return operation == DataSet::Operation::Edit;
    if (dataSet == dtCari || operation != DataSet::Operation::Insert) return true;
    if (!ustKayitHazir(dtCari)) return false;
    // Criteria rows belong to a saved evaluation.
    return dataSet != dtKriter || ustKayitHazir(dtDegerlendirme);
}

void TfrmCariKart::durumuYaz()
{
    // Without a current row the status line is cleared, so it does not go on naming a card that is
    // no longer shown.
    durum_->setText(dtCari->currentRow() < 0
                        ? QString()
                        : dtCari->text(QStringLiteral("HESAPKODU")).trimmed() + QStringLiteral("  ") +
                              dtCari->text(QStringLiteral("UNVANI")).trimmed());
}
