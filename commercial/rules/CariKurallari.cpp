/*
 * Decides the ledger side of a movement and reads account and item data through stored procedures.
 * Each lookup gets its procedure by name from b_, sets the key and reads the outputs only after a
 * successful run; otherwise it returns its empty value.
 */
#include "CariKurallari.h"

#include "platform/db/StoredProc.h"
#include "shell/rules/AramaMakrolari.h"

namespace cari
{

Taraf taraf(const QVariant& islem)
{
    // Comparing as trimmed text lets a numeric 0 and the string "0 " give the same side. A null
    // becomes an empty string and ends at Yok, as does a lower-case "g".
    const QString s = islem.toString().trimmed();
    if (s == QLatin1String("G") || s == QLatin1String("0")) return Taraf::Alacak;
    if (s == QLatin1String("C") || s == QLatin1String("1")) return Taraf::Borc;
    return Taraf::Yok;
}

} // namespace cari

using kivra::arama::kesirli;
using kivra::arama::tamsayi;

CariAramalari::MusteriBilgisi CariAramalari::musteriBilgi(const QString& hesapKodu)
{
    auto& p = b_.arama("SP_MUSTERIBILGI", {"MK"});
    p.setParam(QStringLiteral("MK"), hesapKodu);
    if (!p.exec()) return {};
    return {p.outText(QStringLiteral("UNVANI")), p.outText(QStringLiteral("YETILISI")),
            p.outText(QStringLiteral("TELNO1")), p.outText(QStringLiteral("FAX")),
            p.outText(QStringLiteral("EMAIL")),  p.out(QStringLiteral("ADRES")).toString()};
}

CariAramalari::YurtDisi CariAramalari::cariYurtDisi(const QString& hesapKodu)
{
    auto& p = b_.arama("SP_CARIYURTDISI", {"MK"});
    p.setParam(QStringLiteral("MK"), hesapKodu);
    if (!p.exec()) return {};
    // Only a YD of exactly 1 means abroad.
    return {tamsayi(p.out(QStringLiteral("YD"))) == 1, p.outText(QStringLiteral("KARGO"))};
}

double CariAramalari::stokSatisKdv(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKSATISKDV", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    return p.exec() ? kesirli(p.out(QStringLiteral("KDVORANI"))) : 0.0;
}
