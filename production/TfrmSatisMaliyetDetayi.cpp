/*
 * Shows the products, cost lines and totals of one sales-costing period without letting the user
 * change them. The constructor builds the four datasets, two grids and a totals label, but loads
 * nothing. DonemID and UrunID must be set before the window is shown, because gosterilirken reads
 * them to choose the period and the product to start on. From then on, moving to another product
 * or further cost item recomputes the label through toplamlariGoster, until kapanirken closes the
 * datasets.
 */
#include "TfrmSatisMaliyetDetayi.h"
#include "MaliyetParcalari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmSatisMaliyetDetayi::TfrmSatisMaliyetDetayi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSatisMaliyetDetayi"));
    setWindowTitle(QStringLiteral("Satış Maliyet Detayı"));
    yetkiDenetimiYok();
    girisSerbest(this);
    veri = satisMaliyetVerileri(this);
    // Narrows the period dataset to one row. DONEMID has no value until gosterilirken sets it, so
    // the dataset must not be opened before that. PARABIRIMI has to stay in the list because
    // toplamlariGoster reads it.
    veri.donemler->setSelectSql(QStringLiteral("SELECT ID, PARABIRIMI, KURTARIHI, KURDEGERI FROM "
                                               "SATMALIYETZAMANLARI WHERE ID = :DONEMID"));
    for (DataSet* ds : {veri.donemler, veri.urunler, veri.satirlar, veri.kalemler})
        ds->setReadOnly(true);
    rapor_ = raporMenusuEkle({veri.donemler, veri.urunler, veri.satirlar, veri.kalemler});

    auto* bolme = new QSplitter(Qt::Vertical, this);
    // Builds a titled box with a grid bound to the dataset. Each pair in sutunlar is a field name
    // and its heading. The box is a child of the splitter, so the order of the calls is the order
    // of the panes from top to bottom.
    const auto izgara = [](const QString& baslik, DataSet* ds, const QList<QPair<QString, QString>>& sutunlar,
                           QWidget* ust) {
        auto* kutu = new QGroupBox(baslik, ust);
        auto* l = new QVBoxLayout(kutu);
        auto* g = new DataGrid(kutu);
        g->setDataSet(ds);
        g->setColumns(sutunlar);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->addWidget(g);
        return g;
    };
    gridUrunler = izgara(QStringLiteral("Ürünler"), veri.urunler,
                         {{QStringLiteral("URUNKODU"), QStringLiteral("Ürün Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Ürün Tanımı")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                          {QStringLiteral("TLML"), QStringLiteral("Öngörü Maliyet (TL)")},
                          {QStringLiteral("ML"), QStringLiteral("Öngörü Maliyet")},
                          {QStringLiteral("FARK"), QStringLiteral("Fark %")}},
                         bolme);
    satisUrunHesaplari(gridUrunler, veri.urunler);
    // These are field names from the column list above, so renaming a column there means renaming
    // it here too.
    maliyetSutunlari(gridUrunler, {QStringLiteral("TLML"), QStringLiteral("ML")});
    gridSatirlar = izgara(QStringLiteral("Ürün Oluşturan Kalemler"), veri.satirlar,
                          {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                           {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Tanımı")},
                           {QStringLiteral("SEVIYENO"), QStringLiteral("Sev. No")},
                           {QStringLiteral("KILOMALIYET"), QStringLiteral("Kilo Maliyet (Para Birimi)")},
                           {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                           {QStringLiteral("TLMALIYET"), QStringLiteral("TL Maliyet")},
                           {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                           {QStringLiteral("KURDEGERI"), QStringLiteral("Kur Degeri")},
                           {QStringLiteral("MALIYET"), QStringLiteral("Maliyet")},
                           {QStringLiteral("FARKYUZDE"), QStringLiteral("Yüzde Fark")}},
                          bolme);
    satisSatirHesaplari(gridSatirlar, veri.satirlar);
    maliyetSutunlari(gridSatirlar, {QStringLiteral("TLMALIYET"), QStringLiteral("MALIYET")});
    auto* toplam = new QGroupBox(QStringLiteral("Toplam Maliyetler..."), bolme);
    auto* tl = new QVBoxLayout(toplam);
    lbToplamlar = new QLabel(toplam);
    tl->addWidget(lbToplamlar);
    // The totals depend on both the current product and its further cost items, so a row change in
    // either dataset refreshes them.
    connect(veri.urunler, &DataSet::currentRowChanged, this, &TfrmSatisMaliyetDetayi::toplamlariGoster);
    connect(veri.kalemler, &DataSet::currentRowChanged, this, &TfrmSatisMaliyetDetayi::toplamlariGoster);
    govde()->addWidget(bolme, 1);
    resize(1100, 680);
}

void TfrmSatisMaliyetDetayi::gosterilirken()
{
    // Passes 1990, the form code of TfrmSatisMaliyet, and not this form's own FormKodu.
    Dmo->YetkiMenu(rapor_, 1990);
    veri.donemler->setParam(QStringLiteral("DONEMID"), DonemID);
    for (DataSet* ds : {veri.donemler, veri.urunler, veri.satirlar, veri.kalemler})
        ds->open();
    // Needs urunler open, as it searches for the row by its ID.
    veri.urunler->locate(QStringLiteral("ID"), UrunID);
    // Called directly so that the label is filled even when locate causes no row change and no
    // signal arrives.
    toplamlariGoster();
}

void TfrmSatisMaliyetDetayi::kapanirken()
{
    // Closes in the reverse of the opening order, the period last.
    for (DataSet* ds : {veri.kalemler, veri.satirlar, veri.urunler, veri.donemler})
        ds->close();
}

void TfrmSatisMaliyetDetayi::toplamlariGoster()
{
    const SatisMaliyetToplami t = satisMaliyetToplami(veri);
    // The four-argument arg() fills all places in one pass, so a percent sign inside a value
    // cannot be taken for a place mark. The currency is trimmed to keep blanks out of the
    // brackets: "EUR " is shown as "(EUR)".
    lbToplamlar->setText(
        QStringLiteral("Malzeme Maliyet Toplamı: %1    Toplam Maliyet (TL): %2    Toplam Maliyet "
                       "(%3): %4")
            .arg(maliyetMetni(t.malzeme), maliyetMetni(t.toplamTl),
                 veri.donemler->text(QStringLiteral("PARABIRIMI")).trimmed(), maliyetMetni(t.toplam)));
}
