/*
 * Lists the ordered and shipped quantity of each item beside its stock and offers these balances
 * as the demand of a material plan. durum_ is a stock snapshot taken before the list is opened;
 * the calculated columns and talepler() both draw on it through bakiye(), so screen and demand
 * rest on the same figures. The plan tabs get talepler() as a callback and are started by the
 * button that leads to the next step. Each showing resets those tabs and reads stock and orders
 * again.
 */
#include "TfrmMalzemePlani.h"

#include "MalzemePlaniSekmeleri.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
namespace uretim = kivra::uretim;

TfrmMalzemePlani::TfrmMalzemePlani(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMalzemePlani"));
    setWindowTitle(QStringLiteral("Malzeme İhtiyaç Planlaması"));
    dtSiparisBakiye = new DataSet(this);
    dtSiparisBakiye->setObjectName(QStringLiteral("dtSiparisBakiye"));
    dtSiparisBakiye->setSelectSql(QStringLiteral(
        "SELECT O.STOKKODU, K.STOKCINSI, O.SIPARISMIKTARI, O.SEVKMIKTARI FROM SP_SIPARISMALZEME O "
        "LEFT JOIN STOKKART K ON K.STOKKODU = O.STOKKODU"));
    dtSiparisBakiye->setReadOnly(true);

    sekmeler = new QTabWidget(this);
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    gridSiparisBakiye = new DataGrid(w);
    gridSiparisBakiye->setDataSet(dtSiparisBakiye);
    auto* model = gridSiparisBakiye->dataModel();
    // STOKBAKIYE and BAKIYEMIKTAR are not in the query; they are worked out per row from durum_,
    // under the names that setColumns() uses below.
    model->setCalculatedField(QStringLiteral("STOKBAKIYE"),
                              [this](int row) -> QVariant { return bakiye(row).stok; });
    model->setCalculatedField(QStringLiteral("BAKIYEMIKTAR"), [this](int row) -> QVariant {
        return uretim::pozitifse(bakiye(row).bakiye());
    });
    gridSiparisBakiye->setColumns(
        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("SIPARISMIKTARI"), QStringLiteral("Toplam Sipariş Miktarı")},
         {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Edilen Miktar")},
         {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stoktaki Bakiye Miktar")},
         {QStringLiteral("BAKIYEMIKTAR"), QStringLiteral("Satınalmaya Esas Kalan Sipariş Miktarı")}});
    d->addWidget(gridSiparisBakiye, 1);
    auto* dugmeler = new QHBoxLayout;
    auto* hesapla = new QPushButton(QStringLiteral("Kümülatif Açık Siparişleri Hesapla..."));
    connect(hesapla, &QPushButton::clicked, this, &TfrmMalzemePlani::siparisBakiyeleriniHesapla);
    dugmeler->addWidget(hesapla);
    dugmeler->addStretch(1);
    auto* sonraki = new QPushButton(QStringLiteral("Sonraki Adıma Geç"));
    dugmeler->addWidget(sonraki);
    d->addLayout(dugmeler);
    sekmeler->addTab(w, QStringLiteral("Kümülatif Açık Siparişler"));

    // Created after the first tab is added, so its own tabs come behind it. The callback defers
    // reading the demand until it is called, when the list may have changed since construction.
    plan = new MalzemePlaniSekmeleri(this, sekmeler, [this] { return talepler(); });
    connect(sonraki, &QPushButton::clicked, this, [this] {
        sekmeler->setCurrentIndex(plan->ilkSekme);
        plan->patlat();
    });
    rapor_ = raporMenusuEkle({dtSiparisBakiye, plan->dtPlanDetay, plan->dtPlanToplam});
    govde()->addWidget(sekmeler, 1);
    resize(1180, 680);
}

// Reads the row it is given, not the current one, so painting the grid or walking the list leaves
// the selection alone. Stock comes from memory, without a query per cell.
uretim::SiparisBakiyesi TfrmMalzemePlani::bakiye(int row) const
{
    uretim::SiparisBakiyesi b;
    b.stokKodu =
        dtSiparisBakiye->value(row, dtSiparisBakiye->fieldIndex(QStringLiteral("STOKKODU"))).toString();
    b.siparis =
        dtSiparisBakiye->value(row, dtSiparisBakiye->fieldIndex(QStringLiteral("SIPARISMIKTARI"))).toDouble();
    b.sevk =
        dtSiparisBakiye->value(row, dtSiparisBakiye->fieldIndex(QStringLiteral("SEVKMIKTARI"))).toDouble();
    b.stok = durum_.stokMiktari(b.stokKodu);
    return b;
}

std::optional<std::vector<uretim::Talep>> TfrmMalzemePlani::talepler() const
{
    // No value means the list was not loaded; an open list without rows goes on as an empty vector
    // instead.
    if (!dtSiparisBakiye->isOpen()) return std::nullopt;
    std::vector<uretim::SiparisBakiyesi> satirlar;
    for (int r = 0; r < dtSiparisBakiye->rowCount(); ++r)
        satirlar.push_back(bakiye(r));
    return uretim::siparisTalepleri(satirlar);
}

void TfrmMalzemePlani::siparisBakiyeleriniHesapla()
{
    QString hata;
    // Stock is read before the list is opened because the calculated columns need it for the rows.
    // If it fails, the list stays as it was: after kapanirken() that is closed, and talepler()
    // then returns no value.
    if (!uretim::stokDurumuOku(QStringLiteral("pData"), durum_, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    dtSiparisBakiye->close();
    dtSiparisBakiye->open();
}

void TfrmMalzemePlani::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sekmeler->setCurrentIndex(0);
    plan->sifirla();
    siparisBakiyeleriniHesapla();
}

void TfrmMalzemePlani::kapanirken()
{
    plan->kapat();
    dtSiparisBakiye->close();
}
