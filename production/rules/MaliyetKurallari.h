#pragma once
#include "ReceteKitabi.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// Costing over the recipe book: the lines of a product (its explosion), their prices from the supplier
// price lists, the totals and the figures derived from them. Plain functions; the database side is in
// MaliyetDeposu.
namespace kivra::uretim
{

inline const QString kMinFiyatlar = QStringLiteral("Fiyat Listesi Min. Fiyatlar");
inline const QString kMaxFiyatlar = QStringLiteral("Fiyat Listesi Max. Fiyatlar");

// Which price of the supplier price lists a costing takes.
enum class HesapTuru { MinFiyat, MaxFiyat };
HesapTuru hesapTuru(const QString& metin);

// The lowest and the highest local price of an item among its supplier price-list rows (empty when the
// item has none that can be priced on the rate date).
struct FiyatAraligi {
    std::optional<double> min, max;
};
using FiyatTablosu = QHash<QString, FiyatAraligi>;
std::optional<double> secilenFiyat(const FiyatAraligi& aralik, HesapTuru tur);
std::optional<double> birimFiyat(const FiyatTablosu& fiyatlar, const QString& stokKodu, HesapTuru tur);

// A quotient, empty when the divisor is 0 (a missing rate or forecast shows empty, never infinity).
std::optional<double> bolum(std::optional<double> pay, double payda);

// Cost of a line: quantity × local price, and that in the costing's currency at `kur`.
struct SatirMaliyeti {
    std::optional<double> tl, doviz;
};
SatirMaliyeti satirMaliyeti(double miktar, std::optional<double> fiyat, double kur);
// A cost raised or lowered by a difference percent.
std::optional<double> farkliMaliyet(std::optional<double> maliyet, double farkYuzde);
// "Fark %" of a product: (forecast − calculated) / forecast × 100; empty when the forecast is 0.
std::optional<double> farkYuzdesi(std::optional<double> ongoruTl, std::optional<double> hesapTl);

// A line of a costing: a component of the product's explosion at its level, with its quantity, whether
// its own components follow it as lines (then it is shown but left out of the totals) and its cost.
struct MaliyetSatiri {
    QString stokKodu;
    short seviye = 0;
    double miktar = 0;
    bool patlatildi = false;
    SatirMaliyeti maliyet;
};
// The lines of `miktar` of a product: every component of every level up to `seviyeSiniri`, depth first
// in recipe order (a semi-finished component followed at once by its own lines), each priced.
std::vector<MaliyetSatiri> maliyetSatirlari(const ReceteKitabi& kitap, const QString& urun, double miktar,
                                            int seviyeSiniri, const FiyatTablosu& fiyatlar, HesapTuru tur,
                                            double kur);

// The totals over the lines not exploded further; lines without a price add nothing and are counted.
struct MaliyetToplami {
    double tl = 0, doviz = 0;
    int fiyatsiz = 0;
};
MaliyetToplami maliyetToplami(const std::vector<MaliyetSatiri>& satirlar);

// Cost per kilo of a line: its cost / its quantity, for lines not counted in pieces ("ADET").
std::optional<double> kiloMaliyeti(std::optional<double> maliyet, double miktar, const QString& birim);

} // namespace kivra::uretim
