/*
 * Edits production recipes: one dataset holds the recipe header and five details hold its material
 * lines, operations and three kinds of cost, linked to it by URETIMID. Codes typed or picked go
 * into a dataset field, and the fieldChanged handlers then fill in names, units and prices.
 * detaylar() is the shared list by which the details are linked, saved, opened and closed. Showing
 * the window opens the lookups first, then the recipes, then the details, and last moves to the
 * recipe asked for through GirisModu.
 */
#include "TfrmUretimRecetesi.h"
#include "TfrmOperasyonListesi.h"
#include "TfrmUretimMaliyetTanim.h"
#include "TfrmUrunListesi.h"
#include "UretimServisleri.h"
#include "UretimVerileri.h"

#include "commercial/TfrmStokKart.h"
#include "commercial/TfrmStokListesi.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "production/rules/ReceteDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "quality/KaliteServisleri.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
const QString kReceteYok = QStringLiteral("Ürün Reçetesi Bulunamamıştır...");

// A stock name for a display field of a row being edited.
void receteAdYaz(DataSet* ds, const QString& alan, const QString& kod)
{
    // A dataset without the field is skipped. An empty code writes null, so the old name does not
    // linger once the code has been cleared.
    if (ds->hasField(alan))
        ds->setValue(alan, kod.isEmpty() ? QVariant() : QVariant(ticariAramalari().StokCinsi(kod)));
}

// A maintenance button under a tab's grid.
QPushButton* receteDugmesi(const QString& metin, QHBoxLayout* satir)
{
    // The button has no parent yet; it gets one when the caller adds the row layout to the tab's
    // own layout.
    auto* b = new QPushButton(metin);
    satir->addWidget(b);
    return b;
}
} // namespace

// The order of the steps matters: the five details must exist before the loop over detaylar()
// links them, and the lookup datasets before the combo boxes bind to them. No dataset is opened
// here; that is left to gosterilirken.
TfrmUretimRecetesi::TfrmUretimRecetesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmUretimRecetesi"));
    setWindowTitle(QStringLiteral("Üretim Reçetesi"));
    degisiklikSorusu(QStringLiteral("Kayıtlarda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));
    yalnizCikistaSor();

    // The same text serves the whole list and, with WHERE R.ID, a single row, so both return the
    // same columns. STOKKART is joined twice, S for the product and H for the item in
    // HURDADONUSUMKODU; the LEFT JOINs keep recipes where either has no stock card.
    const QString basSql = QStringLiteral(
        "SELECT R.ID, R.STOKKODU, R.GRUPKODU, R.TIP, R.MIKTAR, R.BIRIM, R.ACIKLAMA, R.URUNTIPI, R.LOTNOKODU, "
        "R.OZELKOD, R.HURDADONUSUMKODU, R.DONUSUMMIKTARI, R.DONUSUMBIRIM, R.DEPOKODU, S.STOKCINSI, "
        "H.STOKCINSI "
        "AS HURDATANIMI FROM URETIMRECETESI R LEFT JOIN STOKKART S ON S.STOKKODU = R.STOKKODU LEFT JOIN "
        "STOKKART "
        "H ON H.STOKKODU = R.HURDADONUSUMKODU");
    dtRecete =
        ekipman::tabloVerisi(this, basSql + QStringLiteral(" ORDER BY R.ID"),
                             QStringLiteral("URETIMRECETESI"), basSql + QStringLiteral(" WHERE R.ID = :ID"));
    // Lines being typed are saved before the recipe moves.
    dtRecete->setBeforeMove([this] { return detaylariKaydet(); });
    // 0 is the id of the "Ürün" radio button further down, so a new recipe starts as a product and
    // not as a semi-finished item.
    connect(dtRecete, &DataSet::newRecord, this,
            [this] { dtRecete->setValue(QStringLiteral("URUNTIPI"), 0); });
    // The fields written here match neither branch, so a change signal raised by these writes ends
    // at once instead of looping. Clearing HURDADONUSUMKODU sets its unit and its name to null as
    // well.
    connect(dtRecete, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("HURDADONUSUMKODU")) {
            const QString kod = dtRecete->text(alan).trimmed();
            dtRecete->setValue(QStringLiteral("DONUSUMBIRIM"),
                               kod.isEmpty() ? QVariant() : QVariant(ticariAramalari().StokBirimi(kod)));
            receteAdYaz(dtRecete, QStringLiteral("HURDATANIMI"), kod);
        } else if (alan == QLatin1String("STOKKODU")) {
            receteAdYaz(dtRecete, QStringLiteral("STOKCINSI"), dtRecete->text(alan).trimmed());
        }
    });

    dtSatirlar = receteSatirlariVerisi(this);
    // This slot is connected before the newRecord handler of the loop below, and Qt calls slots in
    // the order of connection. The two write different fields, so neither overwrites the other.
    connect(dtSatirlar, &DataSet::newRecord, this, &TfrmUretimRecetesi::yeniSatir);
    connect(dtSatirlar, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("STOKKODU"))
            satirStokDegisti();
        else if (alan == QLatin1String("KARISIMKODU"))
            receteAdYaz(dtSatirlar, QStringLiteral("KARISIMTANIMI"), dtSatirlar->text(alan).trimmed());
        else if (alan == QLatin1String("YANURUNSTOKKODU")) {
            // The by-product's unit is a read-only column in the grid, so this is where it gets
            // its value; an empty code clears it together with the name.
            const QString kod = dtSatirlar->text(alan).trimmed();
            receteAdYaz(dtSatirlar, QStringLiteral("YANURUNTANIMI"), kod);
            dtSatirlar->setValue(QStringLiteral("YANURUNBIRIMI"),
                                 kod.isEmpty() ? QVariant() : QVariant(ticariAramalari().StokBirimi(kod)));
        }
    });

    // The machine name comes from a subquery with FIRST 1, not from a join: if a machine code
    // occurs twice in BAKIMMAKINALARI, the operation still appears as one row.
    const QString opSql = QStringLiteral("SELECT O.ID, O.URETIMID, O.OPERASYONKODU, O.GRUPKODU, O.ACIKLAMA, "
                                         "O.MIKTAR, O.BIRIMMALIYET, O.PARABIRIMI, "
                                         "O.MAKINAKODU, T.OPERASYONTANIMI, (SELECT FIRST 1 M.MAKINATANIMI "
                                         "FROM BAKIMMAKINALARI M WHERE M.MAKINAKODU "
                                         "= O.MAKINAKODU) AS MAKINATANIMI FROM OPERASYONLISTESI O LEFT JOIN "
                                         "OPERASYONTANIM T ON T.OPERASYONKODU = "
                                         "O.OPERASYONKODU");
    dtOperasyonlar =
        ekipman::tabloVerisi(this, opSql + QStringLiteral(" WHERE O.URETIMID = :URETIMID ORDER BY O.ID"),
                             QStringLiteral("OPERASYONLISTESI"), opSql + QStringLiteral(" WHERE O.ID = :ID"));
    // kod is the text of whichever field changed, and only the two code fields use it. An empty
    // code also goes to the lookup here, unlike in receteAdYaz, which writes null without asking.
    connect(dtOperasyonlar, &DataSet::fieldChanged, this, [this](const QString& alan) {
        const QString kod = dtOperasyonlar->text(alan).trimmed();
        if (alan == QLatin1String("OPERASYONKODU"))
            dtOperasyonlar->setValue(QStringLiteral("OPERASYONTANIMI"), uretimAramalari().OpAdi(kod));
        else if (alan == QLatin1String("MAKINAKODU"))
            dtOperasyonlar->setValue(QStringLiteral("MAKINATANIMI"), kaliteAramalari().MakinaAdi(kod));
    });
    // The three cost tables share their columns, so one builder serves them all: %1 is the table
    // that is edited and %2 the definitions that supply MALIYETTANIMI. The arguments are literals
    // from this constructor, never user input.
    const auto maliyetVerisi = [this](const char* tablo, const char* tanimTablosu) {
        const QString sql = QStringLiteral("SELECT C.ID, C.URETIMID, C.MALIYETKODU, C.ACIKLAMA, C.MIKTAR, "
                                           "T.MALIYETTANIMI FROM %1 C LEFT JOIN %2 T ON T.MALIYETKODU = "
                                           "C.MALIYETKODU")
                                .arg(QLatin1String(tablo), QLatin1String(tanimTablosu));
        return ekipman::tabloVerisi(this, sql + QStringLiteral(" WHERE C.URETIMID = :URETIMID ORDER BY C.ID"),
                                    QLatin1String(tablo), sql + QStringLiteral(" WHERE C.ID = :ID"));
    };
    dtPerMaliyet = maliyetVerisi("URETIMPERMALIYET", "URETIMPERMALIYETTANIM");
    dtMakMaliyet = maliyetVerisi("URETIMMAKMALIYET", "URETIMMAKMALIYETTANIM");
    dtGenMaliyet = maliyetVerisi("URETIMGENMALIYET", "URETIMGENMALIYETTANIM");
    // The pair ties the parameter URETIMID to the recipe's ID, so the details follow the current
    // recipe. The same ID has to be written into a new row, otherwise the row would not belong to
    // the recipe it was added under.
    for (DataSet* ds : detaylar()) {
        ds->setMaster(dtRecete, {{QStringLiteral("URETIMID"), QStringLiteral("ID")}});
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("URETIMID"), dtRecete->value(QStringLiteral("ID")));
        });
    }
    dtLotSerileri = new DataSet(this);
    // COALESCE is needed because joining text with null gives null in SQL: series 7 without a
    // description shows as "7 - " instead of an empty entry.
    dtLotSerileri->setSelectSql(
        QStringLiteral("SELECT FILEID, CAST(FILEID AS VARCHAR(11)) || ' - ' || "
                       "COALESCE(ACIKLAMA, '') AS TANIM FROM OTOMATIKSAYILANDIRMA WHERE "
                       "BOLUM = 'UR' ORDER BY FILEID"));
    dtLotSerileri->setReadOnly(true);
    auto* depolar = new DataSet(this);
    // No member holds this dataset, so gosterilirken finds it by this object name. Renaming it in
    // one place only would leave the depot list unopened.
    depolar->setObjectName(QStringLiteral("dtDepolar"));
    depolar->setSelectSql(
        QStringLiteral("SELECT DEPOKODU, DEPOKODU || ' - ' || COALESCE(DEPOTANIMI, '') AS TANIM "
                       "FROM DEPOTANIMLARI ORDER BY DEPOKODU"));
    depolar->setReadOnly(true);

    // Toolbar: search, the recipe picker, reports.
    aramaIzgarasi_ = new DataGrid(this);
    // This grid is never shown to the user; it exists for its filter dialog and for the filtered
    // order of rows that the dialog leaves in its model.
    aramaIzgarasi_->setDataSet(dtRecete);
    aramaIzgarasi_->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                {QStringLiteral("ID"), QStringLiteral("ID")},
                                {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                {QStringLiteral("TIP"), QStringLiteral("Tip")}});
    aramaIzgarasi_->hide();
    connect(dugmeEkle(QStringLiteral("Ara ve Bul")), &QAction::triggered, this, [this] {
        aramaIzgarasi_->showFilterDialog();
        // The window moves to the first recipe the filter finds.
        if (aramaIzgarasi_->model()->rowCount() > 0) dtRecete->setCurrentRow(aramaIzgarasi_->dataSetRow(0));
    });
    connect(dugmeEkle(QStringLiteral("Ürün Listesi")), &QAction::triggered, this,
            &TfrmUretimRecetesi::urunListesi);
    rapor_ = raporMenusuEkle({dtRecete, dtSatirlar});

    // Header panel "Ürün".
    gezgin_ = kayitGezgini(this, dtRecete);
    govde()->addWidget(gezgin_);
    auto* urun = new QGroupBox(QStringLiteral("Ürün"), this);
    kart = new kivra::widgets::CardBinding(dtRecete, this);
    ekipman::Alanlar a(urun, kart);
    a.sutun(0);
    auto* urunKodu = a.secici(QStringLiteral("Ürün Kodu"), QStringLiteral("STOKKODU"), this, [this] {
        // The item of a saved recipe is fixed, so the picker does nothing outside Insert, in line
        // with the field being read-only then.
        if (dtRecete->state() != DataSet::Insert) return;
        auto* w = Dmo->form<TfrmStokListesi>();
        w->StokKodu = dtRecete->text(QStringLiteral("STOKKODU"));
        w->CokluSecim = 0;
        yetkiyleAc(w);
        if (w->SecimOK != 1) return;
        dtRecete->setValue(QStringLiteral("STOKKODU"), w->StokKodu.left(30));
        dtRecete->setValue(QStringLiteral("BIRIM"), w->Birim.left(5));
        // Setting the field from code does not raise editingFinished, so the check for an existing
        // recipe is called by hand for a picked item.
        urunKoduCikis();
    });
    urunKodu_ = urunKodu;
    connect(urunKodu, &QLineEdit::editingFinished, this, &TfrmUretimRecetesi::urunKoduCikis);
    a.yazi(QStringLiteral("Ürün Tanımı"), QStringLiteral("STOKCINSI"), true);
    a.yazi(QStringLiteral("Grup Kodu"), QStringLiteral("GRUPKODU"));
    auto* aciklama = new QPlainTextEdit;
    aciklama->setMaximumHeight(56);
    a.ekle(QStringLiteral("Açıklama"), aciklama, QStringLiteral("ACIKLAMA"));
    a.sutun(1);
    miktar_ = a.yazi(QStringLiteral("Miktar"), QStringLiteral("MIKTAR"));
    a.yazi(QStringLiteral("Birim"), QStringLiteral("BIRIM"), true);
    a.ekle(QStringLiteral("Oto Lot No Kodu"),
           kart->bindLookup(new QComboBox, QStringLiteral("LOTNOKODU"), dtLotSerileri,
                            QStringLiteral("FILEID"), QStringLiteral("TANIM")));
    a.yazi(QStringLiteral("Tip"), QStringLiteral("TIP"));
    a.yazi(QStringLiteral("Özel Kod"), QStringLiteral("OZELKOD"));
    a.sutun(2);
    auto* tipKutusu = new QGroupBox(QStringLiteral("Ürün Tipi"));
    auto* tipDuzen = new QHBoxLayout(tipKutusu);
    auto* tipler = new QButtonGroup(this);
    // The first number becomes the button's id in the group that is bound to URUNTIPI: 0 for a
    // product, 1 for a semi-finished item.
    for (const auto& [id, metin] : {std::pair{0, "Ürün"}, std::pair{1, "Yarı Mamul"}}) {
        auto* rb = new QRadioButton(QString::fromUtf8(metin), tipKutusu);
        tipler->addButton(rb, id);
        tipDuzen->addWidget(rb);
    }
    kart->bindRadio(tipler, QStringLiteral("URUNTIPI"));
    a.ekle({}, tipKutusu);
    a.secici(QStringLiteral("Hurda Dön.Kodu"), QStringLiteral("HURDADONUSUMKODU"), this, [this] {
        // Only the code is written here; its name and unit follow from the fieldChanged handler of
        // dtRecete.
        ekipman::satiraYaz(dtRecete,
                           {{QStringLiteral("HURDADONUSUMKODU"),
                             ekipman::stokSec(dtRecete->text(QStringLiteral("HURDADONUSUMKODU")))}});
    });
    a.yazi(QStringLiteral("Hurda Dön.Tanımı"), QStringLiteral("HURDATANIMI"), true);
    a.yazi(QStringLiteral("Dönüşüm Miktarı"), QStringLiteral("DONUSUMMIKTARI"));
    a.ekle(QStringLiteral("İşlem Deposu"),
           kart->bindLookup(new QComboBox, QStringLiteral("DEPOKODU"), depolar, QStringLiteral("DEPOKODU"),
                            QStringLiteral("TANIM")));
    govde()->addWidget(urun);
    // The item and the quantity of a recipe are typed only while it is new.
    connect(dtRecete, &DataSet::stateChanged, this, [this](DataSet::State s) {
        // static_cast makes no check at run time, so both members must go on pointing to line
        // edits.
        static_cast<QLineEdit*>(urunKodu_)->setReadOnly(s != DataSet::Insert);
        static_cast<QLineEdit*>(miktar_)->setReadOnly(s != DataSet::Insert);
    });

    sekmeler = new QTabWidget(this);
    sekmeler->addTab(malzemeSekmesi(), QStringLiteral("Malzeme"));
    sekmeler->addTab(operasyonSekmesi(), QStringLiteral("Operasyon Ağacı"));
    // The number tells the tab which kind of cost it handles; maliyetSekmesi derives both modes of
    // the definition window from it.
    sekmeler->addTab(maliyetSekmesi(dtPerMaliyet, 1), QStringLiteral("Personel Maliyeti"));
    sekmeler->addTab(maliyetSekmesi(dtMakMaliyet, 2), QStringLiteral("Makina Maliyeti"));
    sekmeler->addTab(maliyetSekmesi(dtGenMaliyet, 3), QStringLiteral("Genel Giderler"));
    govde()->addWidget(sekmeler, 1);
    // These two lookups are not in detaylar(), and kapanirken does not touch them, so they are
    // closed when the dialog finishes.
    connect(this, &QDialog::finished, depolar, &DataSet::close);
    connect(this, &QDialog::finished, dtLotSerileri, &DataSet::close);
    resize(1280, 720);
}

// Builds the material tab: the line grid with its cell pickers, a popup leading to the component's
// recipe or stock card, and the button that copies lines from another recipe.
QWidget* TfrmUretimRecetesi::malzemeSekmesi()
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    const auto parca =
        gezginliIzgara(QStringLiteral("Üründe Kullanılan Parça ve Malzeme Listesi"), dtSatirlar,
                       {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                        {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                        {QStringLiteral("MARKA"), QStringLiteral("Marka")},
                        {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                        {QStringLiteral("KARISIMKODU"), QStringLiteral("Karışım Kodu")},
                        {QStringLiteral("KARISIMTANIMI"), QStringLiteral("Karışım Tanımı")},
                        {QStringLiteral("KARISIMORANI"), QStringLiteral("Karışım Oranı")},
                        {QStringLiteral("ORANDAHIL"), QStringLiteral("Oran Dahil")},
                        {QStringLiteral("KARSIMDEPOKODU"), QStringLiteral("Depo Kodu")},
                        {QStringLiteral("YANURUNSTOKKODU"), QStringLiteral("Yan Urun Stok Kodu")},
                        {QStringLiteral("YANURUNTANIMI"), QStringLiteral("Yan Urun Stok Tanımı")},
                        {QStringLiteral("YANURUNBIRIMI"), QStringLiteral("Yan Urun Birimi")},
                        {QStringLiteral("YANURUNMIKTARI"), QStringLiteral("Yan Urun Miktarı")},
                        {QStringLiteral("YANURUNDEPOKODU"), QStringLiteral("Depo Kodu")},
                        {QStringLiteral("BIRIMMALIYET"), QStringLiteral("Birim Maliyet")},
                        {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")}},
                       w, 1);
    gridSatirlar = parca.izgara;
    // The bands cover the columns from left to right, so their sizes must add up to the column
    // list: 8 + 5 + 5 + 2 = 20. A column added above needs its band enlarged, or the later
    // headings shift.
    gridSatirlar->setBands({{QStringLiteral("Kullanılacak Malzemeler"), 8},
                            {QStringLiteral("Karışım"), 5},
                            {QStringLiteral("Ek Yan Urun"), 5},
                            {QStringLiteral("Maliyet"), 2}});
    gridSatirlar->setEditable(true);
    gridSatirlar->setCheckFields({QStringLiteral("ORANDAHIL")});
    // These columns are filled by the fieldChanged handler from the codes beside them, so typing
    // in them is blocked.
    gridSatirlar->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("KARISIMTANIMI"),
                                     QStringLiteral("YANURUNTANIMI"), QStringLiteral("YANURUNBIRIMI")});
    // stokKoduSec writes the row or adds lines itself, so an empty string is handed back here,
    // where the other pickers hand back the chosen code.
    ekipman::hucreSecici(gridSatirlar, QStringLiteral("STOKKODU"), [this] {
        stokKoduSec();
        return QString();
    });
    for (const char* alan : {"YANURUNSTOKKODU", "KARISIMKODU"})
        ekipman::hucreSecici(gridSatirlar, QLatin1String(alan), [this, alan] {
            // alan is a captured pointer to a string literal, which lives as long as the program,
            // so it is still valid when the picker runs long after the loop. The code is returned
            // only if the row accepted it.
            const QString kod = ekipman::stokSec(dtSatirlar->text(QLatin1String(alan)));
            return ekipman::satiraYaz(dtSatirlar, {{QLatin1String(alan), kod}}) ? kod : QString();
        });
    // Line popup.
    gridSatirlar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gridSatirlar, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        connect(m.addAction(QStringLiteral("Üretim Reçetesine Git...")), &QAction::triggered, this,
                &TfrmUretimRecetesi::bilesenReceteyeGit);
        connect(m.addAction(QStringLiteral("Stok Kartına Git...")), &QAction::triggered, this,
                &TfrmUretimRecetesi::stokKartinaGit);
        // Scroll areas report the popup position in viewport coordinates, hence the mapping
        // through viewport(). exec waits for the choice, so the menu can live on the stack.
        m.exec(gridSatirlar->viewport()->mapToGlobal(p));
    });
    d->addWidget(parca.kutu, 1);
    auto* dugmeler = new QHBoxLayout;
    connect(receteDugmesi(QStringLiteral("Ürün Listesindeki Listeden Al..."), dugmeler),
            &QPushButton::clicked, this, &TfrmUretimRecetesi::listedenMalzemeAl);
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);
    return w;
}

QWidget* TfrmUretimRecetesi::operasyonSekmesi()
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    const auto op = gezginliIzgara(QStringLiteral("Operasyon Ağacı"), dtOperasyonlar,
                                   {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                                    {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                                    {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                    {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                                    {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar (Saat)")},
                                    {QStringLiteral("BIRIMMALIYET"), QStringLiteral("Birim Maliyet")},
                                    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")}},
                                   w, 1);
    gridOperasyonlar = op.izgara;
    gridOperasyonlar->setEditable(true);
    gridOperasyonlar->setReadOnlyFields({QStringLiteral("OPERASYONTANIMI"), QStringLiteral("MAKINATANIMI")});
    // The picker opens the operation window in mode 2 and takes a code only if SecimOK is 1; the
    // definitions button below opens the same window in mode 1 and takes nothing back.
    ekipman::hucreSecici(gridOperasyonlar, QStringLiteral("OPERASYONKODU"), [this] {
        auto* o = Dmo->form<TfrmOperasyonListesi>();
        o->GirisModu = 2;
        o->cagiranFormKodu(FormKodu);
        yetkiyleAc(o);
        const QString kod = o->SecimOK == 1 ? o->OperasyonKodu() : QString();
        return ekipman::satiraYaz(dtOperasyonlar, {{QStringLiteral("OPERASYONKODU"), kod}}) ? kod : QString();
    });
    ekipman::hucreSecici(gridOperasyonlar, QStringLiteral("MAKINAKODU"), [this] {
        const QString kod = ekipman::makinaSec().kod;
        return ekipman::satiraYaz(dtOperasyonlar, {{QStringLiteral("MAKINAKODU"), kod}}) ? kod : QString();
    });
    d->addWidget(op.kutu, 1);
    auto* dugmeler = new QHBoxLayout;
    connect(receteDugmesi(QStringLiteral("Operasyon Listesindeki Listeden Al..."), dugmeler),
            &QPushButton::clicked, this, &TfrmUretimRecetesi::listedenOperasyonAl);
    connect(receteDugmesi(QStringLiteral("Operayon Tanımları"), dugmeler), &QPushButton::clicked, this,
            [this] {
                auto* o = Dmo->form<TfrmOperasyonListesi>();
                o->GirisModu = 1;
                o->cagiranFormKodu(FormKodu);
                yetkiyleAc(o);
                // Operation names are joined in from OPERASYONTANIM, so the rows are read again to
                // show names changed in that window.
                dtOperasyonlar->refresh();
            });
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);
    return w;
}

// Builds one cost tab for the dataset given. The same code serves personnel, machine and general
// costs, which differ only in ds and secimModu.
QWidget* TfrmUretimRecetesi::maliyetSekmesi(DataSet* ds, int secimModu)
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    const auto m = gezginliIzgara(QString(), ds,
                                  {{QStringLiteral("MALIYETKODU"), QStringLiteral("Maliyet Kodu")},
                                   {QStringLiteral("MALIYETTANIMI"), QStringLiteral("Maliyet Tanımı")},
                                   {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                   {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                  w, 1);
    m.izgara->setEditable(true);
    m.izgara->setReadOnlyFields({QStringLiteral("MALIYETTANIMI")});
    // The helper is local, so the callbacks below keep a copy of it; a reference would dangle once
    // this method has returned.
    const auto maliyetPenceresi = [this](int mod) {
        auto* t = Dmo->form<TfrmUretimMaliyetTanim>();
        t->GirisModu = mod;
        t->cagiranFormKodu(FormKodu);
        yetkiyleAc(t);
        return t;
    };
    ekipman::hucreSecici(m.izgara, QStringLiteral("MALIYETKODU"), [ds, secimModu, maliyetPenceresi] {
        // Picking uses the doubled digit as mode: secimModu 2 gives 22, while the definitions
        // button passes plain 2.
        auto* t = maliyetPenceresi(secimModu * 11);
        const QString kod = t->SecimOK == 1 ? t->MaliyetKodu() : QString();
        return ekipman::satiraYaz(ds, {{QStringLiteral("MALIYETKODU"), kod}}) ? kod : QString();
    });
    d->addWidget(m.kutu, 1);
    auto* dugmeler = new QHBoxLayout;
    connect(receteDugmesi(QStringLiteral("Maliyet Tanımları"), dugmeler), &QPushButton::clicked, this,
            [ds, secimModu, maliyetPenceresi] {
                maliyetPenceresi(secimModu);
                // MALIYETTANIMI comes from the definitions table through the join, so the rows are
                // reread after that window was open.
                ds->refresh();
            });
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);
    return w;
}

// A detail added to this list is at once linked to the recipe, saved before a move, and opened and
// closed with the window. The list is built from the members at each call, so the constructor may
// use it only after all five are assigned.
QList<DataSet*> TfrmUretimRecetesi::detaylar() const
{
    return {dtSatirlar, dtOperasyonlar, dtPerMaliyet, dtMakMaliyet, dtGenMaliyet};
}

bool TfrmUretimRecetesi::detaylariKaydet()
{
    // Details that are not being edited are passed over. The first post that fails ends the loop
    // with false, which keeps the caller from moving on; details earlier in the list have been
    // posted by then.
    for (DataSet* ds : detaylar())
        if (ds->isEditing() && !kivra::db::postAlone(ds)) return false;
    return true;
}

// Gives a new line the recipe's depot for the material, the mixture and the by-product. The value
// is copied as it stands, so a recipe without a depot leaves all three null; each can be changed
// on the line afterwards.
void TfrmUretimRecetesi::yeniSatir()
{
    const QVariant depo = dtRecete->value(QStringLiteral("DEPOKODU"));
    for (const char* alan : {"DEPOKODU", "KARSIMDEPOKODU", "YANURUNDEPOKODU"})
        dtSatirlar->setValue(QLatin1String(alan), depo);
}

void TfrmUretimRecetesi::satirStokDegisti()
{
    // The name is written before the test for an empty code, so clearing the code clears the name,
    // while price, currency and unit stay as they were.
    const QString kod = dtSatirlar->text(QStringLiteral("STOKKODU")).trimmed();
    receteAdYaz(dtSatirlar, QStringLiteral("STOKCINSI"), kod);
    if (kod.isEmpty()) return;
    // Price and currency come from one lookup and belong together. A missing currency is stored as
    // null, not as empty text.
    const FiyatBilgisi f = uretimAramalari().UretimFiyati(kod);
    dtSatirlar->setValue(QStringLiteral("BIRIMMALIYET"), f.Fiyat);
    dtSatirlar->setValue(QStringLiteral("PARABIRIMI"),
                         f.ParaBirimi.isEmpty() ? QVariant() : QVariant(f.ParaBirimi));
    dtSatirlar->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod));
}

// Warns when the item typed or picked already has a recipe, and puts the cursor back on the code,
// which stays in the field. The check is limited to Insert because a saved recipe would find
// itself.
void TfrmUretimRecetesi::urunKoduCikis()
{
    if (dtRecete->state() != DataSet::Insert) return;
    const QString kod = dtRecete->text(QStringLiteral("STOKKODU")).trimmed();
    if (kod.isEmpty() || !uretimAramalari().UretimReceteVar(kod)) return;
    Dmo->Mesaj(QStringLiteral("Üretim Reçetesi Daha Evvelden Tanımlanmıştır.."));
    urunKodu_->setFocus();
}

// Opens the stock list with multiple selection allowed and handles two outcomes: several items
// become new lines written straight to the database, a single item fills the line being edited.
void TfrmUretimRecetesi::stokKoduSec()
{
    auto* w = Dmo->form<TfrmStokListesi>();
    w->StokKodu = dtSatirlar->text(QStringLiteral("STOKKODU"));
    w->CokluSecim = 1;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return;
    if (w->SonSecilen >= 0) {
        // Several items: one new line each, in one unit of work.
        if (!islemeIzinVar(dtSatirlar, DataSet::Operation::Insert)) return;
        // The new lines are inserted outside this dataset and appear through the refresh below, so
        // the row under edit is given up first, along with what was typed in it.
        if (dtSatirlar->isEditing()) dtSatirlar->cancel();
        QStringList kodlar;
        // SonSecilen is the index of the last item, not a count, hence <=: a value of 2 collects
        // Secilenler 0, 1 and 2. It is set back to -1 afterwards, which stands for no multiple
        // selection.
        for (int i = 0; i <= w->SonSecilen; ++i)
            kodlar << w->Secilenler[size_t(i)];
        w->SonSecilen = -1;
        QString hata;
        // A negative result means failure, with the text in hata. The lines are reread either way,
        // so the grid shows what the table really holds.
        if (kivra::uretim::stokSatirlariEkle(QStringLiteral("pData"),
                                             dtRecete->value(QStringLiteral("ID")).toInt(), kodlar,
                                             dtRecete->value(QStringLiteral("DEPOKODU")), &hata) < 0)
            Dmo->ui().error(hata);
        dtSatirlar->refresh();
        return;
    }
    // Code and unit are cut to 30 and 5 characters, as for the recipe's own item in the
    // constructor.
    ekipman::satiraYaz(dtSatirlar, {{QStringLiteral("STOKKODU"), w->StokKodu.left(30)},
                                    {QStringLiteral("BIRIM"), w->Birim.left(5)},
                                    {QStringLiteral("MARKA"), w->Marka},
                                    {QStringLiteral("PARABIRIMI"), w->UretimParaBirimi.trimmed()},
                                    {QStringLiteral("BIRIMMALIYET"), w->UretimFiyati}});
}

// Lets the user choose a recipe and returns its ReceteID, 0 if nothing was chosen, or -1 if
// several were handed over and only a code is available. stokKodu may be null; it is filled for
// the last two kinds of answer only if something was chosen.
int TfrmUretimRecetesi::secilenRecete(int cokluSecim, QString* stokKodu)
{
    auto* u = Dmo->form<TfrmUrunListesi>();
    u->StokKodu = dtRecete->text(QStringLiteral("STOKKODU"));
    u->CokluSecim = cokluSecim;
    yetkiyleAc(u);
    if (u->SecimOK != 1) return 0;
    if (u->SonSecilen >= 0) {
        // Several recipes handed over: the first of them.
        if (stokKodu) *stokKodu = u->Secilenler[0];
        u->SonSecilen = -1;
        return -1;
    }
    if (stokKodu) *stokKodu = u->StokKodu;
    return u->ReceteID;
}

// Copies the material lines of another recipe into the current one, with the current recipe's
// depot passed along. The permission is asked first, so nobody has to pick a recipe for a copy
// that is then refused.
void TfrmUretimRecetesi::listedenMalzemeAl()
{
    if (!islemeIzinVar(dtSatirlar, DataSet::Operation::Insert)) return;
    const int kaynak = secilenRecete();
    // Both 0 and -1 stop here, since the copy needs the ID of one recipe.
    if (kaynak <= 0) return;
    QString hata;
    if (kivra::uretim::receteSatirlariniKopyala(QStringLiteral("pData"), kaynak,
                                                dtRecete->value(QStringLiteral("ID")).toInt(),
                                                dtRecete->value(QStringLiteral("DEPOKODU")), &hata) < 0)
        Dmo->ui().error(hata);
    dtSatirlar->refresh();
}

// Works like listedenMalzemeAl but for operations, and passes no depot.
void TfrmUretimRecetesi::listedenOperasyonAl()
{
    if (!islemeIzinVar(dtOperasyonlar, DataSet::Operation::Insert)) return;
    const int kaynak = secilenRecete();
    if (kaynak <= 0) return;
    QString hata;
    if (kivra::uretim::operasyonlariKopyala(QStringLiteral("pData"), kaynak,
                                            dtRecete->value(QStringLiteral("ID")).toInt(), &hata) < 0)
        Dmo->ui().error(hata);
    dtOperasyonlar->refresh();
}

void TfrmUretimRecetesi::urunListesi()
{
    QString kod;
    // The test is != 0 rather than > 0: with -1 there is no ID, yet kod holds the first code
    // chosen, and the code is all receteyeGit needs.
    if (secilenRecete(1, &kod) != 0) receteyeGit(kod);
}

// Searches the recipes already loaded, by the trimmed item code. If there is none, the user is
// told and the window stays on the recipe it was showing.
bool TfrmUretimRecetesi::receteyeGit(const QString& stokKodu)
{
    if (dtRecete->locate(QStringLiteral("STOKKODU"), stokKodu.trimmed())) return true;
    Dmo->Mesaj(kReceteYok);
    return false;
}

void TfrmUretimRecetesi::bilesenReceteyeGit()
{
    if (dtSatirlar->currentRow() < 0) return;
    // The code is copied before the move because dtSatirlar follows dtRecete and will hold the
    // other recipe's lines afterwards. A line that cannot be saved stops the jump, so the typing
    // is not lost.
    const QString kod = dtSatirlar->text(QStringLiteral("STOKKODU"));
    if (!detaylariKaydet()) return;
    receteyeGit(kod);
}

void TfrmUretimRecetesi::stokKartinaGit()
{
    // Without a current line there is no item code to hand to the stock card.
    if (dtSatirlar->currentRow() < 0) return;
    auto* k = Dmo->form<TfrmStokKart>();
    k->GirisModu = 1;
    k->StokKodu = dtSatirlar->text(QStringLiteral("STOKKODU")).trimmed();
    yetkiyleAc(k);
}

void TfrmUretimRecetesi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sekmeler->setCurrentIndex(0);
    // The lookups are opened before the recipes, so the combo boxes have their entries when the
    // first recipe is displayed.
    dtLotSerileri->open();
    if (auto* depolar = findChild<DataSet*>(QStringLiteral("dtDepolar"))) depolar->open();
    receteAc();
}

// Rereads everything and then goes to the recipe asked for: by KayitID in mode 1, by StokKodu in
// mode 3. In other modes no particular recipe is looked up. The details are closed before the
// recipes and opened after them, since their queries take the recipe's ID.
void TfrmUretimRecetesi::receteAc()
{
    for (DataSet* ds : detaylar())
        ds->close();
    dtRecete->close();
    dtRecete->open();
    for (DataSet* ds : detaylar())
        ds->open();
    if (GirisModu == 1 && !dtRecete->locate(QStringLiteral("ID"), KayitID)) {
        // A recipe that is not found opens nothing.
        Dmo->Mesaj(kReceteYok);
        // The window is still being shown at this point, so the rejection is queued and runs once
        // control is back in the event loop.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    } else if (GirisModu == 3) {
        // Unlike in mode 1, an unknown item only brings the message, and the window stays open.
        receteyeGit(StokKodu);
    }
}

// The details go first, so none is left open on a recipe list that is already closed.
void TfrmUretimRecetesi::kapanirken()
{
    for (DataSet* ds : detaylar())
        ds->close();
    dtRecete->close();
}

// The general permission is checked first, then the rule for details. The copy buttons and the
// multiple selection call this themselves, because their rows are inserted by service functions
// and not through the datasets.
bool TfrmUretimRecetesi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // The recipe itself and changes to existing rows need no further test; only a new detail row
    // depends on the recipe's ID for its URETIMID.
    if (dataSet == dtRecete || operation != DataSet::Operation::Insert) return true;
    // A detail row needs a saved recipe above it.
    return ustKayitHazir(dtRecete);
}
