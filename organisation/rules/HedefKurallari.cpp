/*
 * Works out a yearly goal's result over a range of months, with the kind from takipTuru choosing
 * between sum and average.
 */
#include "HedefKurallari.h"

namespace hedef
{
int takipTuru(const QString& aylikTakip)
{
    const QString t = aylikTakip.trimmed();
    if (t == QLatin1String("Toplama")) return 1;
    if (t == QLatin1String("Ortalama")) return 2;
    return 0;
}

std::optional<double> GoalMonthRangeValue(const Aylar& aylar, int ilk, int son, int tur)
{
    if (ilk < 1 || son > 12 || ilk > son || (tur != 1 && tur != 2)) return std::nullopt;
    double toplam = 0;
    for (int ay = ilk; ay <= son; ++ay) {
        const QVariant& v = aylar[size_t(ay - 1)];
        if (!v.isNull()) toplam += v.toDouble();
    }
    // Null months still count in the divisor: 10, null and 20 over months 1 to 3 give 30 as a sum
    // and 10 as an average.
    return tur == 1 ? toplam : toplam / double(son - ilk + 1);
}

AyAraligi varsayilanAralik(const QDate& bugun)
{
    // March gives 1 to 2; January would give 0, so max() holds the end at 1.
    return {1, std::max(1, bugun.month() - 1)};
}
} // namespace hedef
