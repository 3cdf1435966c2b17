/*
 * Leads the user through a material plan in tab steps: mark open orders or lines, total the marked
 * quantities, then explode the totals. This form owns the totals dataset and durum_, the stock
 * figures read along with it. toplamlariHesapla renews both, bakiye turns a totals row into the
 * quantity to plan, and talepler passes those quantities to the plan tabs through a callback. The
 * totals have to be open before that callback can give any demands.
 */
#include "TfrmSinirliPlan.h"

#include "AcikSiparisSekmesi.h"
#include "MalzemePlaniSekmeleri.h"
#include "TfrmUretimRecetesi.h"

#include "commercial/TfrmStokKart.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
namespace uretim = kivra::uretim;

namespace
{
QPushButton* sinirliDugme(const QString& metin, QHBoxLayout* satir)
{
    auto* d = new QPushButton(metin);
    satir->addWidget(d);
    return d;
}
} // namespace

TfrmSinirliPlan::TfrmSinirliPlan(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSinirliPlan"));
    setWindowTitle(QStringLiteral("Malzeme İhtiyaç Planlaması"));
    dtToplam = new DataSet(this);
    dtToplam->setObjectName(QStringLiteral("dtToplam"));
    dtToplam->setSelectSql(
        QStringLiteral("SELECT T.SK AS STOKKODU, K.STOKCINSI, T.BR AS BIRIM, T.TOPLAMMIKTAR AS "
                       "MIKTAR FROM SP_SINIRLITOPLAMMALZEME T LEFT JOIN STOKKART K ON "
                       "K.STOKKODU = T.SK"));
    dtToplam->setReadOnly(true);

    sekmeler = new QTabWidget(this);
    // Tab 0: open approved orders and their lines, marked for the plan.
    auto* s0 = new QWidget;
    auto* d0 = new QVBoxLayout(s0);
    const AcikSiparisSekmesi acik = acikSiparisSekmesiKur(this, s0);
    dtSiparisler = acik.dtSiparisler;
    dtSatirlar = acik.dtSatirlar;
    gridSiparisler = acik.gridSiparisler;
    gridSatirlar = acik.gridSatirlar;
    d0->addWidget(acik.bolme, 1);
    auto* b0 = new QHBoxLayout;
    b0->addStretch(1);
    connect(sinirliDugme(QStringLiteral("Sonraki Adıma Geç"), b0), &QPushButton::clicked, this, [this] {
        toplamlariHesapla();
        sekmeler->setCurrentIndex(1);
    });
    d0->addLayout(b0);
    sekmeler->addTab(s0, QStringLiteral("Açık Sipariş Seçimi"));

    // Tab 1: the marked quantities per item and unit.
    auto* s1 = new QWidget;
    auto* d1 = new QVBoxLayout(s1);
    stokDahil = new QCheckBox(
        QStringLiteral("Satınalmaya EsasSipariş Miktarı için Stok Bakiye Miktarlarınıda Dahil Et"));
    // BAKIYEMIKTAR reads this check box whenever it is computed, so with open totals a repaint is
    // enough and no query runs. With closed totals there are no rows to repaint, and the toggle
    // calculates them instead.
    connect(stokDahil, &QCheckBox::toggled, this, [this] {
        if (!dtToplam->isOpen())
            toplamlariHesapla();
        else
            gridToplam->viewport()->update();
    });
    d1->addWidget(stokDahil);
    gridToplam = new DataGrid(s1);
    gridToplam->setDataSet(dtToplam);
    auto* model = gridToplam->dataModel();
    // Both calculated columns look up durum_ by item code, so they show the stock as read by the
    // last toplamlariHesapla and not a live balance.
    model->setCalculatedField(QStringLiteral("STOKBAKIYE"), [this](int row) -> QVariant {
        return durum_.stokMiktari(
            dtToplam->value(row, dtToplam->fieldIndex(QStringLiteral("STOKKODU"))).toString());
    });
    model->setCalculatedField(QStringLiteral("BAKIYEMIKTAR"),
                              [this](int row) -> QVariant { return bakiye(row); });
    gridToplam->setColumns(
        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Toplam Sipariş Miktarı")},
         {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stoktaki Bakiye Miktar")},
         {QStringLiteral("BAKIYEMIKTAR"), QStringLiteral("Satınalmaya Esas Kalan Sipariş Miktarı")}});
    d1->addWidget(gridToplam, 1);
    auto* b1 = new QHBoxLayout;
    connect(sinirliDugme(QStringLiteral("Kümülatif Açık Siparişleri Hesapla..."), b1), &QPushButton::clicked,
            this, &TfrmSinirliPlan::toplamlariHesapla);
    b1->addStretch(1);
    auto* sonraki = sinirliDugme(QStringLiteral("Sonraki Adıma Geç"), b1);
    d1->addLayout(b1);
    sekmeler->addTab(s1, QStringLiteral("Kümülatif Seçili  Siparişler"));

    // The callback runs talepler when called, so the plan works from the totals and the check box
    // as they stand then, not from a copy taken here.
    plan = new MalzemePlaniSekmeleri(this, sekmeler, [this] { return talepler(); });
    connect(sonraki, &QPushButton::clicked, this, [this] {
        sekmeler->setCurrentIndex(plan->ilkSekme);
        plan->patlat();
    });
    for (DataGrid* g : {gridSatirlar, gridToplam, plan->gridDetay, plan->gridToplam})
        baglamMenusu(g, true);
    baglamMenusu(plan->gridYm, false);
    rapor_ = raporMenusuEkle({dtToplam, plan->dtPlanDetay, plan->dtPlanToplam});
    govde()->addWidget(sekmeler, 1);
    resize(1180, 680);
}

// The item code is read when the menu opens, from the current row of the grid's dataset; without a
// row or with a blank code both entries are disabled. Dismissing the menu makes exec return null,
// which matches neither action.
void TfrmSinirliPlan::baglamMenusu(DataGrid* izgara, bool eylemli)
{
    izgara->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(izgara, &QWidget::customContextMenuRequested, this, [this, izgara, eylemli](const QPoint& p) {
        DataSet* ds = izgara->dataSet();
        const QString kod = ds->currentRow() < 0 ? QString() : ds->text(QStringLiteral("STOKKODU")).trimmed();
        QMenu m(this);
        QAction* recete = m.addAction(QStringLiteral("Üretim Reçetesine Git.."));
        QAction* kart = m.addAction(QStringLiteral("Stok Kartına Git..."));
        recete->setEnabled(eylemli && !kod.isEmpty());
        kart->setEnabled(eylemli && !kod.isEmpty());
        QAction* secilen = m.exec(izgara->viewport()->mapToGlobal(p));
        if (secilen == recete) {
            auto* w = Dmo->form<TfrmUretimRecetesi>();
            w->GirisModu = 3;
            w->StokKodu = kod;
            yetkiyleAc(w);
        } else if (secilen == kart) {
            auto* w = Dmo->form<TfrmStokKart>();
            w->GirisModu = 1;
            w->StokKodu = kod;
            yetkiyleAc(w);
        }
    });
}

// Shared by the grid column and talepler, so the quantity on screen and the one planned follow the
// same rule and the same check box.
double TfrmSinirliPlan::bakiye(int row) const
{
    const QString kod = dtToplam->value(row, dtToplam->fieldIndex(QStringLiteral("STOKKODU"))).toString();
    return uretim::sinirliPlanBakiyesi(
        dtToplam->value(row, dtToplam->fieldIndex(QStringLiteral("MIKTAR"))).toDouble(),
        durum_.stokMiktari(kod), stokDahil->isChecked());
}

// Closed totals give nullopt, while open totals without rows give an empty list, so the receiver
// can tell "not calculated" from "nothing marked". Rows are passed on unfiltered, whatever their
// balance.
std::optional<std::vector<uretim::Talep>> TfrmSinirliPlan::talepler() const
{
    if (!dtToplam->isOpen()) return std::nullopt;
    std::vector<uretim::Talep> t;
    for (int r = 0; r < dtToplam->rowCount(); ++r)
        t.push_back(
            {dtToplam->value(r, dtToplam->fieldIndex(QStringLiteral("STOKKODU"))).toString(), bakiye(r)});
    return t;
}

// Returns false with nothing written when there is no current row or edit() refuses; otherwise the
// result is that of the post. Posting at once lets the stored procedure behind the totals see the
// mark.
bool TfrmSinirliPlan::isaretle(DataSet* ds, bool isaretli)
{
    if (ds->currentRow() < 0 || !ds->edit()) return false;
    ds->setValue(QStringLiteral("MALZEMEPLANI"), isaretli ? 1 : 0);
    return kivra::db::postAlone(ds);
}

// Pending marks are posted first, since the totals procedure works on stored data and would miss
// them. Stock is read before the totals reopen, because the calculated columns need durum_ as soon
// as rows appear. If the stock read fails, the error is shown and the totals stay as they were.
void TfrmSinirliPlan::toplamlariHesapla()
{
    for (DataSet* ds : {dtSiparisler, dtSatirlar})
        if (ds->isEditing()) kivra::db::postAlone(ds);
    dtSiparisler->refresh();
    dtSatirlar->refresh();
    QString hata;
    if (!uretim::stokDurumuOku(QStringLiteral("pData"), durum_, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    dtToplam->close();
    dtToplam->open();
}

bool TfrmSinirliPlan::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Orders and lines are only marked here, never added or deleted.
    if ((dataSet == dtSiparisler || dataSet == dtSatirlar) && operation != DataSet::Operation::Edit)
        return false;
    return KivraForm::islemeIzinVar(dataSet, operation);
}

// Each showing starts over on the first tab. With dtToplam closed, talepler yields nullopt until
// the totals are calculated anew, so figures from an earlier showing cannot be planned.
void TfrmSinirliPlan::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sekmeler->setCurrentIndex(0);
    plan->sifirla();
    dtToplam->close();
    dtSiparisler->close();
    dtSiparisler->open();
    dtSatirlar->open();
}

void TfrmSinirliPlan::kapanirken()
{
    plan->kapat();
    for (DataSet* ds : {dtToplam, dtSatirlar, dtSiparisler})
        ds->close();
}
