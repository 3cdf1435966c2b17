/*
 * Drives the production entry window: one URETIM header row edited on the first tab, with nine
 * detail datasets tied to it by the header's ID. GirisModu decides which pickers work, which form
 * code guards the writes and whether a planned production is appended at opening. A new header has
 * to be posted before details can be typed, so durumlar keeps the other tabs locked during an
 * insert, and kaydetVeKullan posts it and fills the details from the recipe or the plan in one
 * transaction. Pickers write just codes to a row; the fieldChanged handlers set up in the
 * constructor then look up names, units and derived values. gosterilirken opens the header before
 * its details, and kapanirken closes them in the opposite order.
 */
#include "TfrmUretimler.h"
#include "TfrmDurusListesi.h"
#include "TfrmHurdaTanimi.h"
#include "TfrmLotNo.h"
#include "TfrmOperasyonListesi.h"
#include "TfrmSevkiyatPlani.h"
#include "TfrmUrunListesi.h"
#include "TfrmYariMamulPlani.h"
#include "UretimServisleri.h"

#include "commercial/KartArama.h"
#include "commercial/TfrmSiparisDetayi.h"
#include "commercial/TfrmSiparisListesi.h"
#include "commercial/TfrmStokKart.h"
#include "commercial/TfrmStokListesi.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "production/rules/UretimDoldurma.h"
#include "quality/EkipmanParcalari.h"
#include "quality/KaliteServisleri.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"
#include "shell/RaporMenusu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
namespace uretim = kivra::uretim;

namespace
{
// Shared by the full list and the one-row reread by ID, so both return the same columns. The
// trailing space lets ORDER BY or WHERE be appended directly. The outer join keeps productions
// whose product has no stock card.
const QString kUretimSecimi = QStringLiteral(
    "SELECT U.*, S.STOKCINSI AS URUNCINSI FROM URETIM U LEFT JOIN STOKKART S ON S.STOKKODU = U.URUNKODU ");
const QString kPlanYok = QStringLiteral("Üretime Aktarılacak Plan Seçilmemiştir...");

// A detail dataset of a production over `tablo` (alias X), with the names `ekler` joined in.
DataSet* uretimDetayi(QObject* parent, const QString& tablo, const QString& ekler = {},
                      const QString& baglar = {}, const QString& anahtar = QStringLiteral("URETIMID"))
{
    // The pieces must fit together as text: `ekler` starts with a comma and `baglar` ends with a
    // space. For URETIMYANURUN this gives "SELECT X.*, S.STOKCINSI FROM URETIMYANURUN X LEFT JOIN
    // STOKKART S ON S.STOKKODU = X.STOKKODU ". The three-argument arg() replaces its markers in
    // one pass.
    const QString sql = QStringLiteral("SELECT X.*%1 FROM %2 X %3").arg(ekler, tablo, baglar);
    // The parameter takes the name of the key column, so the default gives "WHERE X.URETIMID =
    // :URETIMID"; the master link set in the constructor relates that key to the header's ID. This
    // arg() runs over the joined text, so a stray %1 in `ekler` or `baglar` would be replaced too.
    // The second statement rereads a single row by its own ID.
    auto* ds =
        ekipman::tabloVerisi(parent, sql + QStringLiteral("WHERE X.%1 = :%1 ORDER BY X.ID").arg(anahtar),
                             tablo, sql + QStringLiteral("WHERE X.ID = :ID"));
    // The object name is more than a debugging aid: basitSekme builds the grid's layout key from
    // it.
    ds->setObjectName(QStringLiteral("dt") + tablo);
    return ds;
}

// "Verim (%)" of an operation row, from its target and actual minutes.
class UretimVerimGosterimi : public QStyledItemDelegate
{
public:
    UretimVerimGosterimi(DataGrid* izgara, DataSet* ds)
        : QStyledItemDelegate(izgara), izgara_(izgara), ds_(ds)
    {
    }

protected:
    // Computes the percentage while painting, because the VERIM column of the query is a NULL
    // placeholder. It therefore follows the two minute fields without being stored anywhere.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The view's row number is translated to the dataset's before any field is read; using
        // index.row() directly would tie the figure to the wrong record whenever the two orders
        // differ.
        const int satir = izgara_->dataSetRow(index.row());
        const auto v =
            uretim::verim(ds_->value(satir, ds_->fieldIndex(QStringLiteral("HEDEFSURE"))).toDouble(),
                          ds_->value(satir, ds_->fieldIndex(QStringLiteral("GERCEKLESENSURE"))).toDouble());
        // With no result from the rule the cell stays blank instead of showing a zero.
        option->text = v ? QLocale().toString(*v, 'f', 2) : QString();
    }

private:
    DataGrid* izgara_;
    DataSet* ds_;
};

// A button under a tab's grid.
QPushButton* uretimDugmesi(const QString& metin, QHBoxLayout* satir)
{
    // Created without a parent; Qt gives it one when the row's layout is installed in the tab.
    auto* b = new QPushButton(metin);
    satir->addWidget(b);
    return b;
}

// A code-list column of a tab: "..." picks a code of the list (its mode 2) into the current row; a button
// under the grid of `sekme`, when given, opens the list to maintain it (mode 1). The list's writes are
// guarded by the rights of the production's code.
template <class Liste>
void uretimKodSutunu(KivraForm* pencere, DataGrid* izgara, DataSet* ds, const QString& alan,
                     QWidget* sekme = nullptr, const QString& dugmeMetni = {})
{
    // The calling form code is read each time the list opens, not when the column is built,
    // because showEvent may give the window another code for its mode. A list closed without a
    // choice yields an empty string.
    const auto ac = [pencere](int mod) {
        auto* liste = Dmo->form<Liste>();
        liste->GirisModu = mod;
        liste->cagiranFormKodu(pencere->formKodu());
        yetkiyleAc(liste);
        return liste->SecimOK == 1 ? liste->Kod : QString();
    };
    // The code goes back to the cell only if satiraYaz reports that it wrote the row; otherwise
    // the picker returns an empty string.
    ekipman::hucreSecici(izgara, alan, [ds, alan, ac] {
        const QString kod = ac(2);
        return ekipman::satiraYaz(ds, {{alan, kod}}) ? kod : QString();
    });
    // Without a tab the cell picker is the whole job. The operations grid uses it that way and
    // gets no maintenance button.
    if (!sekme) return;
    auto* satir = new QHBoxLayout;
    auto* dugme = uretimDugmesi(dugmeMetni, satir);
    satir->addStretch(1);
    // The rows show descriptions joined in from the code list, so the dataset is read again after
    // maintenance to pick up a changed description. The grid is the context object, which drops
    // the connection when the grid is destroyed.
    QObject::connect(dugme, &QPushButton::clicked, izgara, [ds, ac] {
        ac(1);
        ds->refresh();
    });
    // The tab's layout must be a QBoxLayout, since the cast is unchecked. Pages from basitSekme
    // meet this with their QVBoxLayout; a page with a grid layout would not.
    static_cast<QBoxLayout*>(sekme->layout())->addLayout(satir);
}

// The stock picker on a row's item: it takes the item and its unit.
void uretimStokSutunu(DataGrid* izgara, DataSet* ds)
{
    // Opens the stock list on the row's present item, with multiple selection off, and writes item
    // and unit together so they cannot come from different cards. The code is cut to 30 characters
    // and the unit to 5. The item's name is not written here; the dataset's fieldChanged handler
    // looks it up.
    ekipman::hucreSecici(izgara, QStringLiteral("STOKKODU"), [ds] {
        auto* p = Dmo->form<TfrmStokListesi>();
        p->StokKodu = ds->text(QStringLiteral("STOKKODU"));
        p->CokluSecim = 0;
        yetkiyleAc(p);
        if (p->SecimOK != 1) return QString();
        const QString kod = p->StokKodu.trimmed().left(30);
        return ekipman::satiraYaz(ds, {{QStringLiteral("STOKKODU"), kod},
                                       {QStringLiteral("BIRIM"), p->Birim.trimmed().left(5)}})
                   ? kod
                   : QString();
    });
}
} // namespace

// Creates the datasets first, since the tab builders take their pointers, and then the signal
// handlers, toolbar and tabs. No dataset is opened here; that waits for gosterilirken, when the
// mode and any plan are known.
TfrmUretimler::TfrmUretimler(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmUretimler"));
    setWindowTitle(QStringLiteral("Sipariş Üretimi"));

    dtUretim =
        ekipman::tabloVerisi(this, kUretimSecimi + QStringLiteral("ORDER BY U.ID"), QStringLiteral("URETIM"),
                             kUretimSecimi + QStringLiteral("WHERE U.ID = :ID"));
    // A false from baslikUygun refuses the header, which is how a missing recipe or a declined
    // quantity question keeps a new production from being saved.
    dtUretim->setValidator([this] { return baslikUygun(); });
    // The detail rows belong to the current header, so rows being typed are saved before the
    // header moves to another record. A failed save returns false to the move.
    dtUretim->setBeforeMove([this] { return detaylariKaydet(); });
    connect(dtUretim, &DataSet::newRecord, this, [this] {
        // The workstation's day.
        const QDate bugun = QDate::currentDate();
        // Start and end both begin at midnight of the same day, leaving no time between them until
        // the user enters real ones. The shift is set as text because its combo box is bound to
        // the text codes "1" to "4".
        dtUretim->setValue(QStringLiteral("TARIH"), bugun);
        dtUretim->setValue(QStringLiteral("BASLAMA"), QDateTime(bugun, QTime(0, 0)));
        dtUretim->setValue(QStringLiteral("BITIS"), QDateTime(bugun, QTime(0, 0)));
        dtUretim->setValue(QStringLiteral("VARDIYANO"), QStringLiteral("1"));
        // Minus one means that no order need is known. Without this reset a new production could
        // be checked against the remaining quantity of the order chosen before it; siparisSec and
        // sevkiyatPlaniSec set the real figure later.
        siparisIhtiyaci_ = -1;
    });
    // Pickers, planUretimiEkle and typing all change the header through its fields, so the rules
    // that follow from a field live in this one handler and are not repeated in each caller.
    connect(dtUretim, &DataSet::fieldChanged, this, &TfrmUretimler::baslikAlanDegisti);
    const auto baslikGosterimi = [this] {
        hesaplananlar();
        durumlar();
    };
    // The product name, customer and second-unit boxes are plain line edits outside the card
    // binding, so they must be refilled by hand whenever another row becomes current or the rows
    // are reloaded. A mere state change, connected separately below, affects just what is enabled.
    connect(dtUretim, &DataSet::currentRowChanged, this, baslikGosterimi);
    connect(dtUretim, &DataSet::rowsReset, this, baslikGosterimi);
    connect(dtUretim, &DataSet::stateChanged, this, &TfrmUretimler::durumlar);

    const QString stokAdi = QStringLiteral(", S.STOKCINSI");
    const QString stokBagi = QStringLiteral("LEFT JOIN STOKKART S ON S.STOKKODU = X.STOKKODU ");
    // The remaining stock is computed by the procedure for each row when the query runs. It goes
    // stale once a posting changes the stock, which is why degisiklikleriKaydet refreshes this
    // dataset after saving.
    dtMalzeme =
        uretimDetayi(this, QStringLiteral("URETIMMALZEMELERI"),
                     stokAdi + QStringLiteral(", (SELECT BAKIYE FROM SP_URETIMSTOKKALAN(X.STOKKODU)) AS "
                                              "STOKKALAN"),
                     stokBagi);
    dtFire = uretimDetayi(this, QStringLiteral("URETIMFIREHURDALARI"), stokAdi, stokBagi);
    // FIRST 1 keeps the subquery to a single row even if a machine code occurs twice; a scalar
    // subquery with two rows would fail the whole select. VERIM is an empty placeholder that gives
    // the grid a column for the delegate to paint.
    dtOperasyon = uretimDetayi(
        this, QStringLiteral("URETIMOPERASYON"),
        QStringLiteral(
            ", T.OPERASYONTANIMI, (SELECT FIRST 1 M.MAKINATANIMI FROM BAKIMMAKINALARI M WHERE "
            "M.MAKINAKODU = X.MAKINAKODU) AS MAKINATANIMI, CAST(NULL AS DOUBLE PRECISION) AS VERIM"),
        QStringLiteral("LEFT JOIN OPERASYONTANIM T ON T.OPERASYONKODU = X.OPERASYONKODU "));
    dtMakina = uretimDetayi(this, QStringLiteral("URETIMMAKINA"),
                            QStringLiteral(", (SELECT FIRST 1 M.MAKINATANIMI FROM BAKIMMAKINALARI M WHERE "
                                           "M.MAKINAKODU = X.MAKINAKODU) AS MAKINATANIMI"));
    // The check results point to their production through HAREKETID, unlike the other details with
    // URETIMID. The loop over detaylar below has to make the same exception.
    dtKontrol = uretimDetayi(
        this, QStringLiteral("PROSESKONTROLSONUCLARI"), QStringLiteral(", T.KRITERTANIMI AS KONTROLTANIMI"),
        QStringLiteral("LEFT JOIN GIRISKONTROLTANIMLARI T ON T.KRITERKODU = X.KONTROLKODU "),
        QStringLiteral("HAREKETID"));
    dtPersonel = uretimDetayi(this, QStringLiteral("URETIMPERSONEL"), QStringLiteral(", P.ADI, P.SOYADI"),
                              QStringLiteral("LEFT JOIN PERSONEL P ON P.SICILNO = X.SICILNO "));
    dtDurus = uretimDetayi(this, QStringLiteral("URETIMDURUSLARI"), QStringLiteral(", D.DURUSTANIMI"),
                           QStringLiteral("LEFT JOIN URETIMDURUSKODU D ON D.DURUSKODU = X.DURUSKODU "));
    dtHurda = uretimDetayi(this, QStringLiteral("URETIMHURDA"),
                           QStringLiteral(", H.HURDATANIMI, D.STOKCINSI AS DONUSUMCINSI"),
                           QStringLiteral("LEFT JOIN HURDATANIMLARI H ON H.HURDAKODU = X.HURDAKODU LEFT JOIN "
                                          "STOKKART D ON D.STOKKODU = X.DONUSUMSTOKKODU "));
    dtYanUrun = uretimDetayi(this, QStringLiteral("URETIMYANURUN"), stokAdi, stokBagi);
    // Links each detail to the header's ID and stamps that ID on every new row. The ID is read
    // when the row is inserted, so the header must already be saved by then; islemeIzinVar asks
    // ustKayitHazir for that before it allows an insert.
    for (DataSet* ds : detaylar()) {
        const QString anahtar = ds == dtKontrol ? QStringLiteral("HAREKETID") : QStringLiteral("URETIMID");
        ds->setMaster(dtUretim, {{anahtar, QStringLiteral("ID")}});
        connect(ds, &DataSet::newRecord, this,
                [this, ds, anahtar] { ds->setValue(anahtar, dtUretim->value(QStringLiteral("ID"))); });
    }
    // Copies header fields into same-named fields of a new detail row. The values are defaults
    // taken once at insertion: changing a row later does not touch the header. The list is
    // captured by value because the handler outlives this call.
    const auto basliktan = [this](DataSet* ds, const QStringList& alanlar) {
        connect(ds, &DataSet::newRecord, this, [this, ds, alanlar] {
            for (const QString& a : alanlar)
                ds->setValue(a, dtUretim->value(a));
        });
    };
    // Wastage leaves from the production's warehouse unless the row says otherwise.
    basliktan(dtMalzeme, {QStringLiteral("TARIH"), QStringLiteral("OZELKOD"), QStringLiteral("EVRAKNO"),
                          QStringLiteral("DEPOKODU")});
    basliktan(dtFire, {QStringLiteral("TARIH"), QStringLiteral("OZELKOD"), QStringLiteral("EVRAKNO"),
                       QStringLiteral("DEPOKODU")});
    // Each new person starts with the production's whole quantity and its full time span, to be
    // reduced by hand where several people shared the work.
    basliktan(dtPersonel, {QStringLiteral("MIKTAR"), QStringLiteral("BASLAMA"), QStringLiteral("BITIS"),
                           QStringLiteral("NETSURE")});
    basliktan(dtYanUrun, {QStringLiteral("LOTNO"), QStringLiteral("DEPOKODU")});
    basliktan(dtHurda, {QStringLiteral("DEPOKODU"), QStringLiteral("TARIH"), QStringLiteral("LOTNO"),
                        QStringLiteral("BIRIM")});
    // Needs its own handler because the names differ: the header's net minutes become the
    // operation's actual minutes, the second input of the efficiency column.
    connect(dtOperasyon, &DataSet::newRecord, this, [this] {
        dtOperasyon->setValue(QStringLiteral("MIKTAR"), dtUretim->value(QStringLiteral("MIKTAR")));
        dtOperasyon->setValue(QStringLiteral("GERCEKLESENSURE"), dtUretim->value(QStringLiteral("NETSURE")));
    });
    // A scrap row starts as scrap of the product itself, with the item it converts into taken from
    // uretimAramalari. Where there is no such item the field is set to NULL, not to an empty code.
    connect(dtHurda, &DataSet::newRecord, this, [this] {
        const QString urun = dtUretim->text(QStringLiteral("URUNKODU"));
        dtHurda->setValue(QStringLiteral("STOKKODU"), urun);
        const QString donusum = uretimAramalari().UretimDonusumu(urun).stokKodu;
        dtHurda->setValue(QStringLiteral("DONUSUMSTOKKODU"),
                          donusum.isEmpty() ? QVariant() : QVariant(donusum));
    });

    // Names and derived values of the rows being typed.
    connect(dtMalzeme, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Writing the derived fields can raise fieldChanged again under their own names. Letting
        // just STOKKODU through keeps the handler from calling itself in a loop.
        if (alan != QLatin1String("STOKKODU")) return;
        const QString kod = dtMalzeme->text(alan).trimmed();
        dtMalzeme->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(kod));
        dtMalzeme->setValue(QStringLiteral("STOKKALAN"), ticariAramalari().StokBakiye(kod));
        // Cost and currency are copied into the material row when its item changes, replacing what
        // was there. A cost typed by hand must therefore be entered after the item.
        const FiyatBilgisi f = uretimAramalari().UretimFiyati(kod);
        dtMalzeme->setValue(QStringLiteral("BIRIMMALIYET"), f.Fiyat);
        dtMalzeme->setValue(QStringLiteral("PARABIRIMI"),
                            f.ParaBirimi.isEmpty() ? QVariant() : QVariant(f.ParaBirimi));
    });
    connect(dtFire, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("STOKKODU"))
            dtFire->setValue(QStringLiteral("STOKCINSI"),
                             ticariAramalari().StokCinsi(dtFire->text(alan).trimmed()));
    });
    // Choosing an item also replaces the row's unit and sets its date to the header's. A different
    // unit or date has to be typed after the item, or the next change of item overwrites it.
    connect(dtYanUrun, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("STOKKODU")) return;
        const QString kod = dtYanUrun->text(alan).trimmed();
        dtYanUrun->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(kod));
        dtYanUrun->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod));
        dtYanUrun->setValue(QStringLiteral("TARIH"), dtUretim->value(QStringLiteral("TARIH")));
    });
    // The text is read from whichever field changed, but it is used only when that field is one of
    // the two codes; changes to other fields fall through with no effect.
    connect(dtOperasyon, &DataSet::fieldChanged, this, [this](const QString& alan) {
        const QString kod = dtOperasyon->text(alan).trimmed();
        if (alan == QLatin1String("OPERASYONKODU"))
            dtOperasyon->setValue(QStringLiteral("OPERASYONTANIMI"), uretimAramalari().OpAdi(kod));
        else if (alan == QLatin1String("MAKINAKODU"))
            dtOperasyon->setValue(QStringLiteral("MAKINATANIMI"), kaliteAramalari().MakinaAdi(kod));
    });
    connect(dtMakina, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("MAKINAKODU"))
            dtMakina->setValue(QStringLiteral("MAKINATANIMI"),
                               kaliteAramalari().MakinaAdi(dtMakina->text(alan).trimmed()));
    });
    connect(dtPersonel, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("SICILNO")) return;
        const AdSoyad a = Dmo->AdSoyadi(dtPersonel->text(alan).trimmed());
        dtPersonel->setValue(QStringLiteral("ADI"), a.Adi);
        dtPersonel->setValue(QStringLiteral("SOYADI"), a.Soyadi);
    });
    connect(dtDurus, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("DURUSKODU"))
            dtDurus->setValue(QStringLiteral("DURUSTANIMI"),
                              uretimAramalari().DurusTanimi(dtDurus->text(alan).trimmed()));
    });
    connect(dtHurda, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("MIKTAR")) {
            // The conversion is looked up by the header's product, not by the row's own item, and
            // the quantity is derived from the scrap quantity and the two figures found. When the
            // rule gives no result the field is cleared, so a figure from an earlier quantity does
            // not linger.
            const auto d = uretimAramalari().UretimDonusumu(dtUretim->text(QStringLiteral("URUNKODU")));
            const auto m = uretim::donusumMiktari(dtHurda->value(alan).toDouble(), d.miktar, d.receteMiktari);
            dtHurda->setValue(QStringLiteral("DONUSUMMIKTAR"), m ? QVariant(*m) : QVariant());
        } else if (alan == QLatin1String("DONUSUMSTOKKODU")) {
            dtHurda->setValue(QStringLiteral("DONUSUMCINSI"),
                              ticariAramalari().StokCinsi(dtHurda->text(alan).trimmed()));
        }
    });
    // The header's scrap total follows the scrap rows (the database keeps it): show it again.
    const auto hurdaToplami = [this] {
        // Skipped while the header is being edited, so that rereading it does not disturb values
        // the user has not saved yet.
        if (!dtUretim->isEditing()) dtUretim->refresh();
    };
    connect(dtHurda, &DataSet::posted, this, hurdaToplami);
    connect(dtHurda, &DataSet::rowRemoved, this, hurdaToplami);

    // Toolbar.
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));
    // The reports of code 1900 in every mode.
    auto* rapor = new RaporMenusu(FormKodu, this, QStringLiteral("Dizayn"));
    rapor->setVeriKumeleri({dtUretim, dtMalzeme, dtOperasyon, dtKontrol, dtPersonel, dtMakina, dtFire,
                            dtDurus, dtHurda, dtYanUrun});
    rapor->baglan(
        dugmeEkle(QStringLiteral("Rapor"), style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    // The printer button stays disabled in every mode.
    yaziciEkle({dtUretim, dtMalzeme}, false);
    // The action is found by its caption, so this loop has to run after yaziciEkle and the two
    // texts must stay equal. If the caption changed, the loop would simply match nothing.
    for (QAction* a : araCubugu()->actions())
        if (a->text() == QStringLiteral("Yazıcı")) a->setEnabled(false);
    kartAramasiBagla(ara, dtUretim,
                     {{QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                      {QStringLiteral("TARIH"), QStringLiteral("Üretim Tarihi")},
                      {QStringLiteral("URUNKODU"), QStringLiteral("Ürün Kodu")},
                      {QStringLiteral("URUNCINSI"), QStringLiteral("Ürün Cinsi")},
                      {QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                      {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                      {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")}},
                     QStringLiteral("Üretim Bul"));

    auto* gezgin = kayitGezgini(this, dtUretim);
    auto* ust = new QHBoxLayout;
    ust->addWidget(gezgin, 1);
    btnKaydetKullan =
        new QPushButton(QStringLiteral("Üretimi Kaydet ve Üretim Malzemelerini Kullan..."), this);
    connect(btnKaydetKullan, &QPushButton::clicked, this, &TfrmUretimler::kaydetVeKullan);
    ust->addWidget(btnKaydetKullan);
    govde()->addLayout(ust);

    // All tabs are added before currentChanged is connected at the end of the constructor, because
    // QTabWidget already emits that signal when its first tab arrives. The signal comes after the
    // switch, so the save it triggers cannot hold the user on the old tab.
    sekmeler = new QTabWidget(this);
    // The header page must stay at index 0 and the materials at index 1. durumlar locks the tabs
    // from 1 upwards during an insert, and gosterilirken and planUretimiEkle select tabs by these
    // numbers.
    baslikSayfasi = baslikSekmesi();
    sekmeler->addTab(baslikSayfasi, QStringLiteral("Üretim"));
    sekmeler->addTab(malzemeSekmesi(), QStringLiteral("Malzemeler"));
    sekmeler->addTab(fireSekmesi(), QStringLiteral("Fireler"));
    sekmeler->addTab(operasyonSekmesi(), QStringLiteral("Operasyonlar"));
    // Reused for one tab after another: each basitSekme call overwrites it, so a grid's read-only
    // fields and pickers must be set before the next tab is built.
    DataGrid* g = nullptr;
    sekmeler->addTab(basitSekme(dtMakina, QStringLiteral("Makina"),
                                {{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                                 {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                &g),
                     QStringLiteral("Makina"));
    g->setReadOnlyFields({QStringLiteral("MAKINATANIMI")});
    // Typing a code and picking one end in the same place: both change MAKINAKODU, and the
    // fieldChanged handler above supplies the read-only description.
    ekipman::hucreSecici(g, QStringLiteral("MAKINAKODU"), [this] {
        const QString kod = ekipman::makinaSec().kod;
        return ekipman::satiraYaz(dtMakina, {{QStringLiteral("MAKINAKODU"), kod}}) ? kod : QString();
    });
    sekmeler->addTab(basitSekme(dtKontrol, QStringLiteral("Proses Kontrolleri"),
                                {{QStringLiteral("KONTROLKODU"), QStringLiteral("Kontrol Kodu")},
                                 {QStringLiteral("KONTROLTANIMI"), QStringLiteral("Kontrol Tanımı")},
                                 {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                 {QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
                                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                &g),
                     QStringLiteral("Proses Kontrolleri"));
    // The user fills in results for checks but does not choose them: the code and its description
    // are locked here, and islemeIzinVar refuses new rows for this dataset.
    g->setReadOnlyFields({QStringLiteral("KONTROLKODU"), QStringLiteral("KONTROLTANIMI")});
    sekmeler->addTab(basitSekme(dtPersonel, QStringLiteral("Personel"),
                                {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                 {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                 {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                 {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                                 {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                                 {QStringLiteral("BRUTSURE"), QStringLiteral("Brüt Süre(dak)")},
                                 {QStringLiteral("NETSURE"), QStringLiteral("Net Süre(dak)")},
                                 {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                 {QStringLiteral("UCRET"), QStringLiteral("Ücret")},
                                 {QStringLiteral("IKAKODU"), QStringLiteral("İKA Kodu")},
                                 {QStringLiteral("SAATKAPASITE"), QStringLiteral("Saat Kapasite")}},
                                &g),
                     QStringLiteral("Personel"));
    g->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // A cancelled selection is turned into an empty registration number before it is offered to
    // the row, so leftovers in the selection's other fields are not used.
    ekipman::hucreSecici(g, QStringLiteral("SICILNO"), [this] {
        const PersonelSecimi p = personelSec();
        const QString kod = p.secildi ? p.SicilNo : QString();
        return ekipman::satiraYaz(dtPersonel, {{QStringLiteral("SICILNO"), kod}}) ? kod : QString();
    });
    sekmeler->addTab(basitSekme(dtDurus, QStringLiteral("Duruşlar"),
                                {{QStringLiteral("DURUSKODU"), QStringLiteral("Durus Kodu")},
                                 {QStringLiteral("DURUSTANIMI"), QStringLiteral("Duruş Tanımı")},
                                 {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                                 {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                                 {QStringLiteral("BRUTSURE"), QStringLiteral("Brüt Süre(dak)")},
                                 {QStringLiteral("NETSURE"), QStringLiteral("Net Süre(dak)")}},
                                &g),
                     QStringLiteral("Duruşlar"));
    g->setReadOnlyFields({QStringLiteral("DURUSTANIMI")});
    // The page is fetched as the last tab, so this call has to follow directly after its addTab;
    // with another tab added in between, the maintenance button would land on the wrong page.
    uretimKodSutunu<TfrmDurusListesi>(this, g, dtDurus, QStringLiteral("DURUSKODU"),
                                      sekmeler->widget(sekmeler->count() - 1),
                                      QStringLiteral("Duruş Kod Tanımları"));
    sekmeler->addTab(basitSekme(dtHurda, QStringLiteral("Ürün Hurda"),
                                {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                 {QStringLiteral("HURDAKODU"), QStringLiteral("Hurda Kodu")},
                                 {QStringLiteral("HURDATANIMI"), QStringLiteral("Hurda Tanımı")},
                                 {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                 {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                 {QStringLiteral("DONUSUMSTOKKODU"), QStringLiteral("Dönüşüm Kodu")},
                                 {QStringLiteral("DONUSUMCINSI"), QStringLiteral("Dönüşüm Tanımı")},
                                 {QStringLiteral("DONUSUMMIKTAR"), QStringLiteral("Dönüşüm Miktarı")},
                                 {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                                 {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                                 {QStringLiteral("TARIH"), QStringLiteral("Tarih")}},
                                &g),
                     QStringLiteral("Ürün Hurda"));
    g->setReadOnlyFields({QStringLiteral("HURDATANIMI"), QStringLiteral("DONUSUMCINSI")});
    uretimKodSutunu<TfrmHurdaTanimi>(this, g, dtHurda, QStringLiteral("HURDAKODU"),
                                     sekmeler->widget(sekmeler->count() - 1),
                                     QStringLiteral("Hurda Kod Tanımları"));
    // Both stock columns share one picker, each starting from its own present value. The lambda
    // keeps the pointer itself, which stays valid because it refers to a string literal and not to
    // the loop variable.
    for (const char* alan : {"STOKKODU", "DONUSUMSTOKKODU"})
        ekipman::hucreSecici(g, QLatin1String(alan), [this, alan] {
            const QString kod = ekipman::stokSec(dtHurda->text(QLatin1String(alan)));
            return ekipman::satiraYaz(dtHurda, {{QLatin1String(alan), kod}}) ? kod : QString();
        });
    sekmeler->addTab(basitSekme(dtYanUrun, QStringLiteral("Yan Ürün"),
                                {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                 {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                 {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                 {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                 {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                                 {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                                 {QStringLiteral("TARIH"), QStringLiteral("Tarih")}},
                                &g),
                     QStringLiteral("Yan Ürün"));
    g->setReadOnlyFields({QStringLiteral("STOKCINSI")});
    ekipman::hucreSecici(g, QStringLiteral("STOKKODU"), [this] {
        const QString kod = ekipman::stokSec(dtYanUrun->text(QStringLiteral("STOKKODU")));
        return ekipman::satiraYaz(dtYanUrun, {{QStringLiteral("STOKKODU"), kod}}) ? kod : QString();
    });
    // Changing the tab saves a row being typed.
    connect(sekmeler, &QTabWidget::currentChanged, this, [this] { detaylariKaydet(); });
    govde()->addWidget(sekmeler, 1);
    resize(1280, 720);
}

// Production for stock, whether entered freely or taken from a semi-finished plan, runs under a
// form code of its own; the remaining modes use the order production code. showEvent applies the
// result, so GirisModu has to be set before the window is shown.
int TfrmUretimler::girisKodu() const
{
    return GirisModu == StokIcin || GirisModu == YariMamulPlani ? StokIcinFormKodu : FormKodu;
}

// Builds the header page in five group boxes over one card binding. Fields bound through the
// binding belong to the URETIM row, while the boxes made with `salt` are display only and are
// filled by hesaplananlar.
QWidget* TfrmUretimler::baslikSekmesi()
{
    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);
    kart = new kivra::widgets::CardBinding(dtUretim, this);
    const auto salt = [](QLineEdit* e) {
        e->setReadOnly(true);
        return e;
    };
    // Takes the first tool button found under the edit's parent, so it relies on the picker's edit
    // and button sharing a parent of their own. durumlar needs these buttons to switch the pickers
    // on and off by mode.
    const auto seciciDugmesi = [](QLineEdit* kutu) {
        return kutu->parentWidget()->findChild<QToolButton*>();
    };

    auto* urun = new QGroupBox(QStringLiteral("Ürün ile İlgili"), sayfa);
    ekipman::Alanlar a(urun, kart);
    auto* urunKodu =
        a.secici(QStringLiteral("Ürün Kodu"), QStringLiteral("URUNKODU"), this, [this] { urunSec(); });
    // The product can be changed through the picker but not by typing, so the unit is always set
    // along with the code.
    urunKodu->setReadOnly(true);
    btnUrun = seciciDugmesi(urunKodu);
    edLotNo = a.yazi(QStringLiteral("Batch/Sarj No/Seri No"), QStringLiteral("LOTNO"));
    a.yazi(QStringLiteral("Özel Kod"), QStringLiteral("OZELKOD"));
    // A lookup list separate from the production's datasets: it is missing from detaylar,
    // gosterilirken finds it by its object name to open it, and the dialog's finished signal
    // closes it.
    auto* depolar = new DataSet(this);
    depolar->setObjectName(QStringLiteral("dtUretimDepolari"));
    // In SQL, joining text with NULL gives NULL, so without COALESCE a warehouse that has no
    // description would lose its code from the list as well. With it, a warehouse D1 without a
    // description reads "D1 - ".
    depolar->setSelectSql(
        QStringLiteral("SELECT DEPOKODU, DEPOKODU || ' - ' || COALESCE(DEPOTANIMI, '') AS TANIM "
                       "FROM DEPOTANIMLARI ORDER BY DEPOKODU"));
    depolar->setReadOnly(true);
    a.ekle(QStringLiteral("Depo Kodu"),
           kart->bindLookup(new QComboBox, QStringLiteral("DEPOKODU"), depolar, QStringLiteral("DEPOKODU"),
                            QStringLiteral("TANIM")));
    a.yazi(QStringLiteral("Evrak No"), QStringLiteral("EVRAKNO"));
    urunCinsi_ = salt(new QLineEdit);
    a.ekle(QStringLiteral("Ürün Cinsi"), urunCinsi_);
    a.yazi(QStringLiteral("Ürün Grubu"), QStringLiteral("GRUPKODU"));
    btnYariMamulPlani = new QPushButton(QStringLiteral("Yarı Mamul Üretim Planı"));
    connect(btnYariMamulPlani, &QPushButton::clicked, this, &TfrmUretimler::yariMamulPlaniSec);
    a.ekle({}, btnYariMamulPlani);
    izgara->addWidget(urun, 0, 0);

    auto* siparis = new QGroupBox(QStringLiteral("Sipariş ile İlgili"), sayfa);
    ekipman::Alanlar s(siparis, kart);
    s.tarih(QStringLiteral("Üretim Tarihi"), QStringLiteral("TARIH"));
    // Like the product, the order number comes through its picker, because an order also brings
    // its IDs, product, unit and remaining quantity, which a typed number would leave unset.
    auto* siparisNo =
        s.secici(QStringLiteral("Sipariş No"), QStringLiteral("SIPARISNO"), this, [this] { siparisSec(); });
    siparisNo->setReadOnly(true);
    btnSiparis = seciciDugmesi(siparisNo);
    musteriKodu_ = salt(new QLineEdit);
    musteriAdi_ = salt(new QLineEdit);
    s.ekle(QStringLiteral("Müşteri Kodu"), musteriKodu_);
    s.ekle(QStringLiteral("Müşteri Adı"), musteriAdi_);
    btnSevkiyatPlani = new QPushButton(QStringLiteral("Sevkiyat-Üretim Planı"));
    connect(btnSevkiyatPlani, &QPushButton::clicked, this, &TfrmUretimler::sevkiyatPlaniSec);
    s.ekle({}, btnSevkiyatPlani);
    izgara->addWidget(siparis, 0, 1);

    auto* zaman = new QGroupBox(QStringLiteral("Zaman Parametreleri"), sayfa);
    ekipman::Alanlar z(zaman, kart);
    z.ekle(QStringLiteral("Vardiya"), kart->bindCodes(new QComboBox, QStringLiteral("VARDIYANO"),
                                                      ekipman::metinKodlari({"1", "2", "3", "4"})));
    z.tarih(QStringLiteral("Başlama Zamanı"), QStringLiteral("BASLAMA"), true);
    z.tarih(QStringLiteral("Bitiş Zamanı"), QStringLiteral("BITIS"), true);
    // Both durations are filled from the start and end times but stay editable, so breaks can be
    // taken off the net time. Changing either end later overwrites both again.
    z.yazi(QStringLiteral("Brüt Süre(dak)"), QStringLiteral("BRUTSURE"));
    z.yazi(QStringLiteral("Net Süre(dak)"), QStringLiteral("NETSURE"));
    izgara->addWidget(zaman, 1, 0);

    auto* miktar = new QGroupBox(QStringLiteral("Üretim ve Proses"), sayfa);
    ekipman::Alanlar m(miktar, kart);
    m.sutun(0);
    edMiktar = m.yazi(QStringLiteral("Üretim Miktarı"), QStringLiteral("MIKTAR"));
    m.yazi(QStringLiteral("Hatalı(Hurda Miktar)"), QStringLiteral("HATALIMIKTAR"), true);
    m.yazi(QStringLiteral("Birim"), QStringLiteral("BIRIM"), true);
    m.sutun(1);
    birimII_ = salt(new QLineEdit);
    oran_ = salt(new QLineEdit);
    birimIIMiktari_ = salt(new QLineEdit);
    m.ekle(QStringLiteral("2. Birim"), birimII_);
    m.ekle(QStringLiteral("Oran"), oran_);
    m.ekle(QStringLiteral("2. Birim Miktarı"), birimIIMiktari_);
    izgara->addWidget(miktar, 1, 1);

    auto* aciklama = new QGroupBox(QStringLiteral("Açıklama"), sayfa);
    auto* ad = new QVBoxLayout(aciklama);
    auto* metin = new QPlainTextEdit;
    metin->setMaximumHeight(60);
    ad->addWidget(kart->bind(metin, QStringLiteral("ACIKLAMA")));
    izgara->addWidget(aciklama, 2, 0, 1, 2);
    izgara->setRowStretch(3, 1);
    connect(this, &QDialog::finished, depolar, &DataSet::close);
    return sayfa;
}

// Returns the page and hands the grid back through `izgara`, which is written unconditionally and
// so must not be null. The grid is made editable as a whole; callers then lock the looked-up
// columns. Callers also add button rows below the grid, which depends on the page having a box
// layout.
QWidget* TfrmUretimler::basitSekme(DataSet* ds, const QString& baslik,
                                   const QList<QPair<QString, QString>>& sutunlar, DataGrid** izgara)
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    const auto parca = gezginliIzgara(baslik, ds, sutunlar, w, 1);
    parca.izgara->setEditable(true);
    // The dataset's name makes the key differ from tab to tab, so the grids do not share one
    // layout.
    parca.izgara->setLayoutKey(QStringLiteral("Uretimler/") + ds->objectName());
    d->addWidget(parca.kutu, 1);
    *izgara = parca.izgara;
    return w;
}

QWidget* TfrmUretimler::malzemeSekmesi()
{
    QWidget* w = basitSekme(dtMalzeme, QStringLiteral("Üretimde Kullanılan Malzemeler"),
                            {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                             {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                             {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                             {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                             {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                             {QStringLiteral("STOKKALAN"), QStringLiteral("Stokta Kalan Miktarı")},
                             {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                             {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                             {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                             {QStringLiteral("BIRIMMALIYET"), QStringLiteral("Birim Maliyet")},
                             {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                             {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                             {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")}},
                            &gridMalzeme);
    gridMalzeme->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("STOKKALAN")});
    uretimStokSutunu(gridMalzeme, dtMalzeme);
    // Unlike the other pickers, lotSec writes the row itself and may add a second one. The value
    // returned is therefore read back from the dataset afterwards, and after a cancelled choice it
    // is the batch the row already had.
    ekipman::hucreSecici(gridMalzeme, QStringLiteral("LOTNO"), [this] {
        lotSec();
        return dtMalzeme->text(QStringLiteral("LOTNO"));
    });
    gridMalzeme->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position reported by a scrolling view is relative to its viewport, hence the mapping
    // through viewport(). The menu can live on the stack because exec returns only after it has
    // closed.
    connect(gridMalzeme, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Stok Kartına Git")), &QAction::triggered, this,
                &TfrmUretimler::stokKartinaGit);
        menu.exec(gridMalzeme->viewport()->mapToGlobal(p));
    });
    return w;
}

QWidget* TfrmUretimler::fireSekmesi()
{
    DataGrid* g = nullptr;
    QWidget* w = basitSekme(dtFire, QStringLiteral("Üretimde Çıkan Hurda Miktarları"),
                            {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                             {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                             {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                             {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                             {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                             {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                             {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                             {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                             {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                             {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")}},
                            &g);
    g->setReadOnlyFields({QStringLiteral("STOKCINSI")});
    uretimStokSutunu(g, dtFire);
    auto* satir = new QHBoxLayout;
    auto* aktar = uretimDugmesi(QStringLiteral("Fireler için Üretim Agacından Aktar..."), satir);
    auto* sil = uretimDugmesi(QStringLiteral("\"Miktarı 0\" olanları Sil..."), satir);
    satir->addStretch(1);
    connect(aktar, &QPushButton::clicked, this, &TfrmUretimler::fireleriAktar);
    connect(sil, &QPushButton::clicked, this, &TfrmUretimler::sifirFireleriSil);
    // Registered so that durumlar can disable them until the production is saved; both work on
    // rows stored under the header's ID.
    detayDugmeleri_ << aktar << sil;
    static_cast<QBoxLayout*>(w->layout())->addLayout(satir);
    return w;
}

QWidget* TfrmUretimler::operasyonSekmesi()
{
    QWidget* w = basitSekme(dtOperasyon, QStringLiteral("Operasyonlar"),
                            {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                             {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                             {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                             {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                             {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                             {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")},
                             {QStringLiteral("HEDEFSURE"), QStringLiteral("Hedef Süre(dak)")},
                             {QStringLiteral("GERCEKLESENSURE"), QStringLiteral("Gerçekleşen Süre(dak)")},
                             {QStringLiteral("VERIM"), QStringLiteral("Verim (%)")},
                             {QStringLiteral("BIRIMMALIYET"), QStringLiteral("Birim Maliyet")},
                             {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                             {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                            &gridOperasyon);
    gridOperasyon->setReadOnlyFields(
        {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("MAKINATANIMI"), QStringLiteral("VERIM")});
    // Replaces the drawing of the placeholder column. The column is also read-only, since a typed
    // value would have no field behind it.
    gridOperasyon->setFieldDelegate(QStringLiteral("VERIM"),
                                    new UretimVerimGosterimi(gridOperasyon, dtOperasyon));
    uretimKodSutunu<TfrmOperasyonListesi>(this, gridOperasyon, dtOperasyon, QStringLiteral("OPERASYONKODU"));
    ekipman::hucreSecici(gridOperasyon, QStringLiteral("MAKINAKODU"), [this] {
        const QString kod = ekipman::makinaSec().kod;
        return ekipman::satiraYaz(dtOperasyon, {{QStringLiteral("MAKINAKODU"), kod}}) ? kod : QString();
    });
    return w;
}

// The one list that linking, opening, saving, refreshing and closing run over. A new detail
// dataset must be added here or it is left out of all of them. The header is absent because it has
// to be handled before or after its details.
QList<DataSet*> TfrmUretimler::detaylar() const
{
    return {dtMalzeme, dtFire, dtOperasyon, dtMakina, dtKontrol, dtPersonel, dtDurus, dtHurda, dtYanUrun};
}

// Posts the details that are being edited, in the order of detaylar, and stops at the first
// failure, leaving later ones still in edit. With nothing being edited it returns true, so callers
// can use it freely as a check before moving on.
bool TfrmUretimler::detaylariKaydet()
{
    for (DataSet* ds : detaylar())
        if (ds->isEditing() && !kivra::db::postAlone(ds)) return false;
    return true;
}

// The header goes first because detail rows carry its ID. Both datasets are then reread to show
// what the database worked out while saving, such as the scrap total and the remaining stock.
bool TfrmUretimler::degisiklikleriKaydet()
{
    if (dtUretim->isEditing() && !kivra::db::postAlone(dtUretim)) return false;
    if (!detaylariKaydet()) return false;
    dtUretim->refresh();
    dtMalzeme->refresh();
    return true;
}

void TfrmUretimler::showEvent(QShowEvent* event)
{
    // The rights of the mode's code guard every dataset of the window.
    formKoduDegistir(girisKodu());
    KivraForm::showEvent(event);
}

// Prepares each opening afresh: checks that a plan was handed over, sets the read-only flags,
// reopens the data, then either finds the requested record or appends the planned one. The display
// methods run last, once the current row is settled.
void TfrmUretimler::gosterilirken()
{
    switch (GirisModu) {
    case SiparisIcin:
        setWindowTitle(QStringLiteral("Sipariş için Üretim"));
        break;
    case StokIcin:
        setWindowTitle(QStringLiteral("Stok için Üretim"));
        break;
    default:
        setWindowTitle(QStringLiteral("Sipariş Üretimi"));
    }
    // A plan mode without a plan ends before any dataset is opened. The reject is queued because
    // the window is still in the middle of being shown; it runs once control is back in the event
    // loop.
    if ((GirisModu == YariMamulPlani || GirisModu == SevkiyatPlani) && !PlanVar) {
        Dmo->Mesaj(kPlanYok);
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (auto* depolar = findChild<DataSet*>(QStringLiteral("dtUretimDepolari"))) depolar->open();
    for (DataSet* ds : detaylar())
        ds->setReadOnly(salt());
    dtUretim->setReadOnly(salt());
    kart->setReadOnly(salt());
    siparisIhtiyaci_ = -1;
    // Closing first forces a new read, so rows from an earlier opening are not shown. The header
    // is opened before the details because their queries depend on its current ID.
    dtUretim->close();
    dtUretim->open();
    for (DataSet* ds : detaylar())
        ds->open();
    // Starts on the materials, the part of a saved production that is worked on most directly
    // here. planUretimiEkle goes back to the header page, since the details of an unsaved
    // production are locked.
    sekmeler->setCurrentIndex(1);
    if (GirisModu == Goster && !dtUretim->locate(QStringLiteral("ID"), KayitID)) {
        // A production that is not found opens nothing.
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (GirisModu == YariMamulPlani || GirisModu == SevkiyatPlani) planUretimiEkle();
    hesaplananlar();
    durumlar();
}

// Appends a header and fills it from the values the opener put into the window. The order matters:
// append first applies the newRecord defaults, which the plan's values then override, and the
// product code brings the batch number and warehouse through urunDegisti.
void TfrmUretimler::planUretimiEkle()
{
    if (!dtUretim->append()) return;
    dtUretim->setValue(QStringLiteral("URUNKODU"), UrunKodu);
    dtUretim->setValue(QStringLiteral("BIRIM"), Birim);
    // An invalid date leaves the default of today in place.
    if (Tarih.isValid()) dtUretim->setValue(QStringLiteral("TARIH"), Tarih);
    dtUretim->setValue(QStringLiteral("MIKTAR"), Miktar);
    if (GirisModu == YariMamulPlani) {
        // An ID of zero or less means that there is none and is stored as NULL, so the row does
        // not refer to a record numbered 0. The order IDs below follow the same rule.
        dtUretim->setValue(QStringLiteral("YARIMAMULPLANID"),
                           YariMamulPlanID > 0 ? QVariant(YariMamulPlanID) : QVariant());
    } else {
        dtUretim->setValue(QStringLiteral("PLANID"), PlanID > 0 ? QVariant(PlanID) : QVariant());
        dtUretim->setValue(QStringLiteral("SIPARISNO"), SiparisNo);
        dtUretim->setValue(QStringLiteral("SIPARISLERID"),
                           SiparislerID > 0 ? QVariant(SiparislerID) : QVariant());
        dtUretim->setValue(QStringLiteral("SIPARISID"), SiparisID > 0 ? QVariant(SiparisID) : QVariant());
    }
    kart->setModified(true);
    sekmeler->setCurrentIndex(0);
}

// Closes the details before the header they depend on. Clearing the plan matters because a later
// opening in a plan mode would otherwise pass the PlanVar check with the previous plan's contents.
void TfrmUretimler::kapanirken()
{
    for (DataSet* ds : detaylar())
        ds->close();
    dtUretim->close();
    PlanVar = false;
    Plan = {};
}

// Narrows step by step: a read-only window refuses everything, then the form's rights decide, and
// the remaining rules concern just the insertion of detail rows. Editing or deleting a detail
// passes without a look at the header, so sifirFireleriSil tests for a current header itself.
bool TfrmUretimler::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (salt()) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtUretim || operation != DataSet::Operation::Insert) return true;
    // The check rows come from the production itself.
    if (dataSet == dtKontrol) return false;
    return ustKayitHazir(dtUretim);
}

// Sets what can be used from two facts: whether the header is a new unsaved row, and whether a
// saved one is current. In mode StokIcin a new row enables the product and semi-finished plan
// buttons; after posting, the header page is locked and the detail tabs open. In the plan modes
// none of the four selection buttons is enabled, since the plan supplies the product.
void TfrmUretimler::durumlar()
{
    const bool yeni = dtUretim->state() == DataSet::Insert && !salt();
    const bool kayitli = !salt() && dtUretim->currentRow() >= 0 && !yeni;
    baslikSayfasi->setEnabled(yeni);
    edLotNo->setEnabled(yeni);
    edMiktar->setEnabled(yeni);
    btnUrun->setEnabled(yeni && GirisModu == StokIcin);
    btnSiparis->setEnabled(yeni && GirisModu == SiparisIcin);
    btnSevkiyatPlani->setEnabled(yeni && GirisModu == SiparisIcin);
    btnYariMamulPlani->setEnabled(yeni && GirisModu == StokIcin);
    // Works for an unsaved header as well as a saved one, because kaydetVeKullan posts the header
    // itself before using materials.
    btnKaydetKullan->setEnabled(!salt() && dtUretim->currentRow() >= 0);
    for (int i = 1; i < sekmeler->count(); ++i)
        sekmeler->widget(i)->setEnabled(!yeni);
    for (QPushButton* b : std::as_const(detayDugmeleri_))
        b->setEnabled(kayitli);
}

// Refills the boxes that are not bound to a field. It has to cope with no current row or product:
// each lookup is skipped then and its box is emptied, so nothing of the previous production stays
// visible.
void TfrmUretimler::hesaplananlar()
{
    const QString urun = dtUretim->text(QStringLiteral("URUNKODU")).trimmed();
    urunCinsi_->setText(urun.isEmpty() ? QString() : ticariAramalari().StokCinsi(urun));
    const int siparis = dtUretim->value(QStringLiteral("SIPARISID")).toInt();
    const auto musteri =
        siparis > 0 ? uretimAramalari().SiparisMusterisi(siparis) : QPair<QString, QString>();
    // A production from a shipment plan may have no customer to be found through an order, so the
    // code handed over by the opener stands in. The name has no such substitute and stays empty.
    musteriKodu_->setText(musteri.first.isEmpty() && GirisModu == SevkiyatPlani ? MusteriKodu
                                                                                : musteri.first);
    musteriAdi_->setText(musteri.second);
    const BirimOraniBilgisi b = urun.isEmpty() ? BirimOraniBilgisi{} : ticariAramalari().BirimOrani(urun);
    birimII_->setText(b.BIRIMII);
    oran_->setText(b.B2 != 0 ? QLocale().toString(b.B2) : QString());
    const double miktar = dtUretim->value(QStringLiteral("MIKTAR")).toDouble();
    // B2 is the number of main units in one second unit: a quantity of 120 with B2 at 12 shows 10.
    // A ratio of 0 leaves both boxes blank and avoids the division.
    birimIIMiktari_->setText(b.B2 != 0 ? QLocale().toString(miktar / b.B2) : QString());
}

void TfrmUretimler::baslikAlanDegisti(const QString& alan)
{
    if (alan == QLatin1String("URUNKODU")) {
        urunDegisti();
    } else if (alan == QLatin1String("BASLAMA") || alan == QLatin1String("BITIS")) {
        const int dakika = uretim::dakikaFarki(dtUretim->value(QStringLiteral("BASLAMA")).toDateTime(),
                                               dtUretim->value(QStringLiteral("BITIS")).toDateTime());
        // Gross and net time are both set to the span, so a net time reduced by hand is lost when
        // the start or end is changed afterwards. Writing them does not bring the handler back
        // here, as their names match neither branch.
        dtUretim->setValue(QStringLiteral("BRUTSURE"), dakika);
        dtUretim->setValue(QStringLiteral("NETSURE"), dakika);
    }
    // Just these three fields feed the displayed values: the product gives name and ratio, the
    // quantity the second-unit amount, and the order ID the customer. This runs after urunDegisti,
    // when the row is already filled.
    if (alan == QLatin1String("URUNKODU") || alan == QLatin1String("MIKTAR") ||
        alan == QLatin1String("SIPARISID"))
        hesaplananlar();
}

// Takes the batch number series and the warehouse from the product's recipe. It does so only for a
// new production, so a saved one keeps the batch its materials and records were booked with.
void TfrmUretimler::urunDegisti()
{
    if (dtUretim->state() != DataSet::Insert) return;
    const QString urun = dtUretim->text(QStringLiteral("URUNKODU")).trimmed();
    const int seri = uretimAramalari().ReceteLotNoKodu(urun);
    // The series is kept on the row beside the number shown. With series 0 there is no automatic
    // number, and the batch field is emptied for the user to fill in.
    dtUretim->setValue(QStringLiteral("OTOLOTNO"), seri);
    // A preview: a numbered series gives the batch its number when the production is saved.
    dtUretim->setValue(QStringLiteral("LOTNO"), seri != 0 ? Dmo->OtomatikNo(seri) : QString());
    const QString depo = uretimAramalari().ReceteDepoKodu(urun);
    dtUretim->setValue(QStringLiteral("DEPOKODU"), depo.isEmpty() ? QVariant() : QVariant(depo));
}

// Checks new productions only; later edits pass. A product without a recipe is refused outright,
// as its materials could not be determined, while too large a quantity is left to the user to
// confirm.
bool TfrmUretimler::baslikUygun()
{
    if (dtUretim->state() != DataSet::Insert) return true;
    if (!uretimAramalari().UretimReceteVar(dtUretim->text(QStringLiteral("URUNKODU")).trimmed())) {
        Dmo->Mesaj(QStringLiteral("Dikkat...Üretim Reçetesinde Ürün Kodu Bulunamamıştır...."));
        return false;
    }
    // With a need of 100, a quantity of 100 passes silently and 120 asks. A need of 0 makes any
    // positive quantity ask, while the initial -1 skips the question. No is the default button, so
    // pressing Enter does not confirm by accident.
    if (GirisModu == SiparisIcin && siparisIhtiyaci_ >= 0 &&
        dtUretim->value(QStringLiteral("MIKTAR")).toDouble() > siparisIhtiyaci_)
        return Dmo->ui().question(
                   QStringLiteral("Dikkat Sipariş Miktarının İhtiyaç Olduğundan Daha Fazla Üretim "
                                  "Gerçekleştirilecektir. Eminmisiniz ? ...."),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    return true;
}

void TfrmUretimler::urunSec()
{
    if (dtUretim->state() != DataSet::Insert) return;
    auto* p = Dmo->form<TfrmUrunListesi>();
    p->StokKodu = dtUretim->text(QStringLiteral("URUNKODU"));
    p->CokluSecim = 1;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    QString kod = p->StokKodu.trimmed();
    QString birim = p->Birim.trimmed();
    // A selection of several items is marked by SonSecilen, and then the unit is looked up for the
    // item actually taken. The marker is set back to -1 so that the next use of the list does not
    // mistake this selection for a new one.
    if (p->SonSecilen >= 0) {
        // Several handed over: the first of them.
        kod = p->Secilenler[0].trimmed();
        birim = ticariAramalari().StokBirimi(kod);
        p->SonSecilen = -1;
    }
    // The code is written before the unit; its change handler fills the batch number and
    // warehouse. Both values are cut to length here, 30 and 5 characters.
    dtUretim->setValue(QStringLiteral("URUNKODU"), kod.left(30));
    dtUretim->setValue(QStringLiteral("BIRIM"), birim.left(5));
    kart->setModified(true);
}

// Copies the chosen order line into the new header. Writing the product triggers the recipe
// lookups and writing the order ID brings up the customer, so neither is handled here.
void TfrmUretimler::siparisSec()
{
    if (dtUretim->state() != DataSet::Insert || GirisModu != SiparisIcin) return;
    auto* p = Dmo->form<TfrmSiparisListesi>();
    p->GirisModu = 2;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    dtUretim->setValue(QStringLiteral("SIPARISNO"), p->SiparisNo.trimmed());
    dtUretim->setValue(QStringLiteral("URUNKODU"), p->StokKodu.trimmed());
    dtUretim->setValue(QStringLiteral("GRUPKODU"), p->GrupKodu.trimmed());
    dtUretim->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    dtUretim->setValue(QStringLiteral("SIPARISLERID"), p->SiparislerID);
    dtUretim->setValue(QStringLiteral("SIPARISID"), p->SiparisBaslikID);
    dtUretim->setValue(QStringLiteral("MIKTAR"), p->UretimdenKalan);
    // The same figure serves as the suggested quantity and as the limit in baslikUygun, so
    // accepting the suggestion asks nothing and raising it does.
    siparisIhtiyaci_ = p->UretimdenKalan;
    kart->setModified(true);
}

void TfrmUretimler::sevkiyatPlaniSec()
{
    if (dtUretim->state() != DataSet::Insert || GirisModu != SiparisIcin) return;
    // The shipment plans of the production date; the plan's order line comes back from its detail window.
    auto* p = Dmo->form<TfrmSevkiyatPlani>();
    p->GirisModu = 1;
    p->PlanUretimTarihi = dtUretim->value(QStringLiteral("TARIH")).toDate();
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    // The plan window returns just the choice of a plan; the order line is read from the detail
    // window, so this must follow the successful selection and come before that window is used for
    // anything else.
    auto* d = Dmo->form<TfrmSiparisDetayi>();
    dtUretim->setValue(QStringLiteral("SIPARISNO"), d->SiparisNo.trimmed());
    dtUretim->setValue(QStringLiteral("URUNKODU"), d->StokKodu.trimmed());
    dtUretim->setValue(QStringLiteral("GRUPKODU"), d->GrupKodu.trimmed());
    dtUretim->setValue(QStringLiteral("BIRIM"), d->Birim.trimmed());
    dtUretim->setValue(QStringLiteral("SIPARISLERID"), d->SiparislerID);
    dtUretim->setValue(QStringLiteral("SIPARISID"), d->SiparisBaslikID);
    dtUretim->setValue(QStringLiteral("MIKTAR"), d->KalanMiktar);
    // The production books the plan chosen, which it marks produced.
    dtUretim->setValue(QStringLiteral("PLANID"), p->PlanID > 0 ? QVariant(p->PlanID) : QVariant());
    siparisIhtiyaci_ = d->KalanMiktar;
    kart->setModified(true);
}

// Takes a semi-finished plan into a production for stock. No order need is set, because the
// quantity question applies only to productions for an order.
void TfrmUretimler::yariMamulPlaniSec()
{
    if (dtUretim->state() != DataSet::Insert || GirisModu != StokIcin) return;
    auto* p = Dmo->form<TfrmYariMamulPlani>();
    p->GirisModu = 1;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    dtUretim->setValue(QStringLiteral("URUNKODU"), p->StokKodu.trimmed().left(30));
    dtUretim->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    dtUretim->setValue(QStringLiteral("MIKTAR"), p->Miktar);
    dtUretim->setValue(QStringLiteral("YARIMAMULPLANID"), p->PlanID);
    kart->setModified(true);
}

// Saves the header and open detail rows and then has the materials and other details filled in, as
// one unit: a failure in the filling also undoes the header saved a moment earlier. The refreshes
// and the recipe message wait until the transaction is over.
void TfrmUretimler::kaydetVeKullan()
{
    if (salt() || dtUretim->currentRow() < 0) return;
    const QString baglanti = dtUretim->connectionName();
    uretim::UretimDolumu d;
    {
        // The inner block limits the life of the transaction. Each return inside it leaves before
        // the commit, so a refused post or detail row ends the attempt without the unit being
        // completed.
        kivra::db::TransactionScope birim(baglanti);
        if (dtUretim->isEditing() && !dtUretim->post()) return;
        if (!detaylariKaydet()) return;
        // Read after posting, because the filling rules address the stored production by its ID.
        const int id = dtUretim->value(QStringLiteral("ID")).toInt();
        // The plan modes fill from the plan handed over, with the last argument telling a
        // semi-finished plan from a shipment plan; the other modes work from the product's recipe.
        if (GirisModu == YariMamulPlani || GirisModu == SevkiyatPlani)
            d = uretim::plandanDoldur(baglanti, id, Plan, GirisModu == YariMamulPlani);
        else
            d = uretim::recetedenDoldur(baglanti, id);
        if (d.durum == uretim::UretimDolumu::Hata) {
            // Rolled back before the message appears, so the transaction is not held open while
            // the user reads it.
            birim.rollback();
            Dmo->ui().error(d.hata);
            return;
        }
        if (!birim.commit()) return;
    }
    // The filling writes to the database and not through these datasets, so the window shows the
    // new rows only after a refresh. The header goes first, as the details are read by its ID.
    dtUretim->refresh();
    for (DataSet* ds : detaylar())
        ds->refresh();
    // A missing recipe is not treated as a failure: the production is already committed at this
    // point and the user is just told that nothing was found to fill it from.
    if (d.durum == uretim::UretimDolumu::ReceteYok)
        Dmo->Mesaj(QStringLiteral("Dikkat Urun Reçetesinde Ürün Bulunamamıştır..."));
}

// The rows are inserted by the rule on the connection and not through dtFire, so the right to
// insert is asked for here. That check also covers an unsaved header, because inserts go through
// ustKayitHazir.
void TfrmUretimler::fireleriAktar()
{
    if (!islemeIzinVar(dtFire, DataSet::Operation::Insert)) return;
    // A wastage row being typed is saved first; otherwise the refresh below would meet an
    // unfinished edit.
    if (dtFire->isEditing() && !kivra::db::postAlone(dtFire)) return;
    const uretim::UretimDolumu d =
        uretim::fireleriAktar(dtFire->connectionName(), dtUretim->value(QStringLiteral("ID")).toInt());
    dtFire->refresh();
    if (d.durum == uretim::UretimDolumu::Hata)
        Dmo->ui().error(d.hata);
    else if (d.durum == uretim::UretimDolumu::ReceteYok)
        Dmo->Mesaj(QStringLiteral("Dikkat Ürün/Yarı Mamül Reçetesinde Ürün Bulunamamıştır..."));
}

void TfrmUretimler::sifirFireleriSil()
{
    // The header test is needed here because islemeIzinVar looks at the header for inserts only.
    // The delete right is checked by hand, as the rows are removed directly in the database.
    if (dtUretim->currentRow() < 0 || !islemeIzinVar(dtFire, DataSet::Operation::Delete)) return;
    if (dtFire->isEditing() && !kivra::db::postAlone(dtFire)) return;
    QString hata;
    // A negative result signals failure and fills `hata`; zero or more counts as success, even
    // when no row had a zero quantity. The grid is refreshed in both cases.
    if (uretim::sifirFireleriSil(dtFire->connectionName(), dtUretim->value(QStringLiteral("ID")).toInt(),
                                 &hata) < 0)
        Dmo->ui().error(hata);
    dtFire->refresh();
}

// Assigns a batch to the current material row and splits the row when the batch cannot cover it.
// If lotaBol divides 100 into 60 and 40, the row keeps 60 with the chosen batch and a second row
// of 40 is added without one, ready for the next choice.
void TfrmUretimler::lotSec()
{
    if (dtMalzeme->currentRow() < 0) return;
    const QString kod = dtMalzeme->text(QStringLiteral("STOKKODU")).trimmed();
    if (kod.isEmpty()) return;
    auto* p = Dmo->form<TfrmLotNo>();
    p->StokKodu = kod;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    const uretim::LotBolumu b =
        uretim::lotaBol(dtMalzeme->value(QStringLiteral("MIKTAR")).toDouble(), p->KullanilabilirMiktar);
    // Read before the unit starts, because after append the current row is the new one and the old
    // row's unit can no longer be reached this way. The item code was saved in `kod` for the same
    // reason.
    const QVariant birimKodu = dtMalzeme->value(QStringLiteral("BIRIM"));
    // The row and the remainder that waits for another batch: both or neither.
    const bool tamam = kivra::db::inUnit(dtMalzeme->connectionName(), [&] {
        if (!dtMalzeme->edit()) return false;
        dtMalzeme->setValue(QStringLiteral("LOTNO"), p->LotNo.trimmed());
        dtMalzeme->setValue(QStringLiteral("TALEPGELENID"), p->TalepGelenID);
        dtMalzeme->setValue(QStringLiteral("MIKTAR"), b.satir);
        if (!dtMalzeme->post()) return false;
        // The batch covers the whole row, so there is nothing to add.
        if (b.kalan <= 0) return true;
        // The append handlers supply the header's ID, date, document number and warehouse, and
        // writing the item brings its name and cost. The batch is left alone, which marks the
        // quantity as still to be assigned.
        if (!dtMalzeme->append()) return false;
        dtMalzeme->setValue(QStringLiteral("STOKKODU"), kod);
        dtMalzeme->setValue(QStringLiteral("BIRIM"), birimKodu);
        dtMalzeme->setValue(QStringLiteral("MIKTAR"), b.kalan);
        return dtMalzeme->post();
    });
    // If the second row could not be posted, it is still in insert and is dropped here. The
    // refresh then shows what the database holds, so a split that was undone does not remain on
    // screen.
    if (!tamam && dtMalzeme->state() == DataSet::Insert) dtMalzeme->cancel();
    dtMalzeme->refresh();
}

// Opens the stock card of the current material. A card window that is already visible is left with
// its own item, since changing its mode and code underneath would disturb what the user is doing
// there.
void TfrmUretimler::stokKartinaGit()
{
    if (dtMalzeme->currentRow() < 0) return;
    auto* k = Dmo->form<TfrmStokKart>();
    if (k->isVisible()) {
        Dmo->FormAktif();
        return;
    }
    k->GirisModu = 1;
    k->StokKodu = dtMalzeme->text(QStringLiteral("STOKKODU")).trimmed();
    yetkiyleAc(k);
}
