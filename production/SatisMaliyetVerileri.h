#pragma once
#include "platform/db/DataSet.h"

// The datasets the sales-costing windows share: the periods, the products of the selected period with
// their figures, the lines of the selected product and its cost items.
struct SatisMaliyetVerileri {
    kivra::db::DataSet* donemler;
    kivra::db::DataSet* urunler;
    kivra::db::DataSet* satirlar;
    kivra::db::DataSet* kalemler;
};
SatisMaliyetVerileri satisMaliyetVerileri(QObject* parent);

// Calculated columns of the product and line grids: "Fark %" of a product and the cost per kilo of a line.
namespace kivra::widgets
{
class DataGrid;
}
void satisUrunHesaplari(kivra::widgets::DataGrid* g, kivra::db::DataSet* urunler);
void satisSatirHesaplari(kivra::widgets::DataGrid* g, kivra::db::DataSet* satirlar);

// The material total and the grand totals of a product's cost items: in lira, and in the period's
// currency (empty without a rate).
struct SatisMaliyetToplami {
    double malzeme = 0, toplamTl = 0;
    std::optional<double> toplam;
};
SatisMaliyetToplami satisMaliyetToplami(const SatisMaliyetVerileri& v);
inline const QStringList kSatisMaliyetKalemleri{
    QStringLiteral("FIREMALIYETI"),     QStringLiteral("ISCILIKMALIYETI"),
    QStringLiteral("FINANSMALIYETI"),   QStringLiteral("AMORTISMANMALIYETI"),
    QStringLiteral("DIGERMALIYET_I"),   QStringLiteral("DIGERMALIYET_II"),
    QStringLiteral("DIGERMALIYET_III"), QStringLiteral("DIGERMALIYET_IV")};
