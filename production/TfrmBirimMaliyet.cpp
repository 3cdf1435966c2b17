/*
 * Shows saved cost runs, the product rows of the selected run and the detail lines of the selected
 * product, as three datasets chained master to detail. The constructor builds the chain and one
 * grid for each dataset; the datasets are opened from the top of the chain down when the window is
 * shown and closed from the bottom up. A new run is made in a separate calculation window, after
 * which this one reloads and moves to it. The product grid's menu leads to the product's recipe.
 */
#include "TfrmBirimMaliyet.h"
#include "MaliyetParcalari.h"
#include "TfrmUretimRecetesi.h"
#include "TfrmYeniMaliyetHesapla.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Gives the three grids the same setup: dataset, columns and whole-row selection. The parent owns
// the grid, so callers keep only a plain pointer.
DataGrid* birimMaliyetIzgarasi(QWidget* parent, DataSet* ds, const QList<QPair<QString, QString>>& sutunlar)
{
    auto* g = new DataGrid(parent);
    g->setDataSet(ds);
    g->setColumns(sutunlar);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}
} // namespace

TfrmBirimMaliyet::TfrmBirimMaliyet(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmBirimMaliyet"));
    setWindowTitle(QStringLiteral("Birim Maliyetler"));
    dtCalismalar = new DataSet(this);
    // STOKCINSI comes from the stock card through a left join, so a run whose URUNKODU has no card
    // is still listed, with an empty description.
    dtCalismalar->setSelectSql(QStringLiteral(
        "SELECT M.ID, M.ZAMAN, M.DONEMBASI, M.DONEMSONU, M.URUNKODU, S.STOKCINSI, M.PARABIRIMI, M.BIRIM, "
        "M.MIKTAR, M.HESAPTURU, M.KURTARIHI, M.KURDEGERI FROM MALZEMEMALIYET M LEFT JOIN STOKKART S ON "
        "S.STOKKODU = M.URUNKODU ORDER BY M.ID"));
    dtCalismalar->setUpdateTable(QStringLiteral("MALZEMEMALIYET"), {QStringLiteral("ID")});
    // The select reads two tables, but a delete must remove just the run's own row, found by the
    // key value it was loaded with.
    dtCalismalar->setDeleteSql(QStringLiteral("DELETE FROM MALZEMEMALIYET WHERE ID = :OLD_ID"));
    dtUrunler = new DataSet(this);
    // The procedure is joined on 1 = 1 because its link to the product is the U.ID argument. As a
    // left join it keeps the product row even when the procedure returns nothing, and FIYATSIZ is
    // then null; if it returned several rows, the product would be repeated.
    dtUrunler->setSelectSql(QStringLiteral(
        "SELECT U.ID, U.STOKKODU, S.STOKCINSI, U.BIRIM, U.MIKTAR, U.HESAPTURU, U.PARABIRIMI, "
        "U.MALZEMEMALIYETI, "
        "U.TLMALZEMEMALIYETI, T.FIYATSIZ FROM MALZEMEMALIYETLERI U LEFT JOIN STOKKART S ON S.STOKKODU = "
        "U.STOKKODU LEFT JOIN SP_BIRIMTOPLAMMALIYET(U.ID) T ON 1 = 1 WHERE U.MALIYETID = :CALISMA ORDER BY "
        "U.ID"));
    dtUrunler->setReadOnly(true);
    // The current run's ID fills :CALISMA, so this dataset holds the rows of one run.
    dtUrunler->setMaster(dtCalismalar, {{QStringLiteral("CALISMA"), QStringLiteral("ID")}});
    dtSatirlar = new DataSet(this);
    // MALIYETID means something else here than in the query above: there it holds the run's ID,
    // here the product row's. With run 7 current and its product row 12 selected, :CALISMA is 7
    // and :URUN is 12, and the lines are those with MALIYETID 12.
    dtSatirlar->setSelectSql(QStringLiteral(
        "SELECT D.ID, D.STOKKODU, S.STOKCINSI, D.BIRIM, D.MIKTAR, D.SEVIYENO, D.TLMALIYET, D.PARABIRIMI, "
        "D.MALIYET, D.PATLATILDI FROM MALIYETDETAY D LEFT JOIN STOKKART S ON S.STOKKODU = D.STOKKODU WHERE "
        "D.MALIYETID = :URUN ORDER BY D.ID"));
    dtSatirlar->setReadOnly(true);
    dtSatirlar->setMaster(dtUrunler, {{QStringLiteral("URUN"), QStringLiteral("ID")}});
    // The report menu takes the datasets themselves, so they have to be created before it.
    rapor_ = raporMenusuEkle({dtCalismalar, dtUrunler, dtSatirlar});

    auto* bolme = new QSplitter(Qt::Vertical, this);
    auto* ust = new QGroupBox(QStringLiteral("Birim Fiyat Hesaplama Zaman Çizelgesi"), bolme);
    auto* ul = new QVBoxLayout(ust);
    auto* ustSatir = new QHBoxLayout;
    auto* gezgin = kayitGezgini(ust, dtCalismalar);
    auto* hesapla = new QPushButton(QStringLiteral("Maliyet Hesapla"), ust);
    connect(hesapla, &QPushButton::clicked, this, &TfrmBirimMaliyet::maliyetHesapla);
    ustSatir->addWidget(gezgin);
    ustSatir->addStretch(1);
    ustSatir->addWidget(hesapla);
    ul->addLayout(ustSatir);
    gridCalismalar = birimMaliyetIzgarasi(ust, dtCalismalar,
                                          {{QStringLiteral("ZAMAN"), QStringLiteral("Zaman")},
                                           {QStringLiteral("DONEMBASI"), QStringLiteral("Dönem Başı")},
                                           {QStringLiteral("DONEMSONU"), QStringLiteral("Dönem Sonu")},
                                           {QStringLiteral("URUNKODU"), QStringLiteral("Ürün Kodu")},
                                           {QStringLiteral("STOKCINSI"), QStringLiteral("Ürün Tanımı")},
                                           {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                           {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                           {QStringLiteral("HESAPTURU"), QStringLiteral("Hesap Türü")},
                                           {QStringLiteral("KURTARIHI"), QStringLiteral("Kur Tarihi")},
                                           {QStringLiteral("KURDEGERI"), QStringLiteral("Kur Değeri")}});
    ul->addWidget(gridCalismalar, 1);

    auto* alt = new QGroupBox(QStringLiteral("Ürün Birim Maliyetleri"), bolme);
    auto* al = new QVBoxLayout(alt);
    gridUrunler =
        birimMaliyetIzgarasi(alt, dtUrunler,
                             {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("HESAPTURU"), QStringLiteral("Hesap Türü")},
                              {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                              {QStringLiteral("MALZEMEMALIYETI"), QStringLiteral("Malzeme Maliyeti")},
                              {QStringLiteral("TLMALZEMEMALIYETI"), QStringLiteral("Malzeme Maliyeti (TL)")},
                              {QStringLiteral("FIYATSIZ"), QStringLiteral("Fiyatı Bulunamayan Kalem")}});
    maliyetSutunlari(gridUrunler, {QStringLiteral("MALZEMEMALIYETI"), QStringLiteral("TLMALZEMEMALIYETI")});
    // The cap keeps the product grid to a few rows; the line grid below has the stretch and takes
    // the rest of the group's height.
    gridUrunler->setMaximumHeight(110);
    gridUrunler->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gridUrunler, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m;
        m.addAction(QStringLiteral("Üretim Reçetesine Git"), this, &TfrmBirimMaliyet::receteyeGit);
        // The requested point is relative to the viewport, not the grid's frame, so it is mapped
        // from there. exec() blocks until the menu closes, which lets the menu live on the stack.
        m.exec(gridUrunler->viewport()->mapToGlobal(p));
    });
    al->addWidget(gridUrunler);
    gridSatirlar = birimMaliyetIzgarasi(alt, dtSatirlar,
                                        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                         {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                         {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                         {QStringLiteral("SEVIYENO"), QStringLiteral("Seviye No")},
                                         {QStringLiteral("TLMALIYET"), QStringLiteral("Maliyet (TL)")},
                                         {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                         {QStringLiteral("MALIYET"), QStringLiteral("Maliyet")}});
    maliyetSutunlari(gridSatirlar, {QStringLiteral("TLMALIYET"), QStringLiteral("MALIYET")});
    al->addWidget(gridSatirlar, 1);
    // Spare height is shared 2 to 3: of 100 extra pixels the runs get 40 and the product group 60.
    bolme->setStretchFactor(0, 2);
    bolme->setStretchFactor(1, 3);
    govde()->addWidget(bolme, 1);
    resize(1180, 700);
}

// Masters open before their details, since each detail takes its parameter from the current row of
// the dataset above it.
void TfrmBirimMaliyet::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    dtCalismalar->open();
    dtUrunler->open();
    dtSatirlar->open();
}

// Details close first, so that none is left open under a master that has already closed.
void TfrmBirimMaliyet::kapanirken()
{
    dtSatirlar->close();
    dtUrunler->close();
    dtCalismalar->close();
}

// Starts a run in the calculation window and selects the result here. The insert right is checked
// first, because a finished calculation adds a run to this list.
void TfrmBirimMaliyet::maliyetHesapla()
{
    if (!islemeIzinVar(dtCalismalar, DataSet::Operation::Insert)) return;
    auto* d = Dmo->form<TfrmYeniMaliyetHesapla>();
    yetkiyleAc(d, FormKodu);
    // SecimOK other than 1 means no run was completed, so the list and its current row stay as
    // they are.
    if (d->SecimOK != 1) return;
    // The run was written outside this dataset, so it must be reloaded before locate() can find
    // the new ID. Moving to that row also brings its product and lines into the lower grids.
    dtCalismalar->refresh();
    dtCalismalar->locate(QStringLiteral("ID"), d->CalismaID);
}

// Opens the recipe of the selected product row; without a current row there is no stock code to
// pass, and nothing happens.
void TfrmBirimMaliyet::receteyeGit()
{
    if (dtUrunler->currentRow() < 0) return;
    auto* r = Dmo->form<TfrmUretimRecetesi>();
    // The mode and the stock code are set before the window opens, so that they are in place when
    // it is shown.
    r->GirisModu = 3;
    r->StokKodu = dtUrunler->text(QStringLiteral("STOKKODU"));
    yetkiyleAc(r);
}
