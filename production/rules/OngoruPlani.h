#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

// The weekly forecast: ISO 8601 weeks of a planning year, and the weekly material requirement that the
// forecast quantities make through one level of the products' recipes.
namespace kivra::uretim
{

// A week is known by its ISO year and number: week 1 of one year and week 1 of the next are different
// weeks, and the first days of January may belong to the previous year's last week.
struct HaftaAnahtari {
    int yil = 0;
    int hafta = 0;
    friend bool operator==(const HaftaAnahtari&, const HaftaAnahtari&) = default;
    friend auto operator<=>(const HaftaAnahtari&, const HaftaAnahtari&) = default;
};
HaftaAnahtari haftaAnahtari(const QDate& gun);
// "2025/01": sorts as the weeks do.
QString haftaEtiketi(const HaftaAnahtari& a);

struct Hafta {
    QDate bas, bit; // Monday and Sunday
    HaftaAnahtari anahtar;
};
// The weeks of a planning year: from the week holding 1 January, Monday by Monday while the Monday is not
// after 31 December. The first and the last may reach into the neighbouring years.
std::vector<Hafta> yilinHaftalari(int yil);

// A line of a product's recipe for the forecast: the component, its unit and its quantity for one unit of
// the product.
struct OngoruBileseni {
    QString stokKodu, birim;
    double birimMiktar = 0;
};
using OngoruReceteleri = QHash<QString, std::vector<OngoruBileseni>>;

// A week's forecast quantity of a product.
struct OngoruMiktari {
    QString urun;
    QDate bas, bit;
    int hafta = 0;
    double miktar = 0;
};
// A row of the weekly material requirement.
struct OngoruIhtiyaci {
    QString stokKodu, birim;
    QDate bas, bit;
    int hafta = 0;
    double miktar = 0;
};
// For every forecast week, in order, one row per line of its product's recipe (one level; products
// without a recipe give none): the line's per-unit quantity × the week's quantity.
std::vector<OngoruIhtiyaci> ongoruIhtiyaci(const OngoruReceteleri& receteler,
                                           const std::vector<OngoruMiktari>& miktarlar);

// Writes the weeks of forecast row `planId` for year `yil` unless it has week rows already; the number of
// weeks written (0 when there were some), -1 on a refusal (*hata says why). One unit of work.
int ongoruHaftalariniYaz(const QString& baglanti, int planId, int yil, QString* hata = nullptr);
// Replaces the weekly material requirement of year `yil` with the one of the year's forecasts, in one
// unit of work: the number of rows written, -1 on a refusal.
int ongoruIhtiyaciniHesapla(const QString& baglanti, int yil, QString* hata = nullptr);

} // namespace kivra::uretim
