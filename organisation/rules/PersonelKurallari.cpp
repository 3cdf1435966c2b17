/*
 * Calculates labour efficiency and, from a training definition read by egitimBilgisi, the next
 * refresher date in gelecekEgitimTarihi.
 */
#include "PersonelKurallari.h"

#include "platform/db/StoredProc.h"

#include <cmath>

namespace personel
{

std::optional<double> verim(double miktar, double netSureDakika, double saatKapasite)
{
    const double beklenen = netSureDakika * saatKapasite;
    if (beklenen == 0 || !std::isfinite(beklenen)) return std::nullopt;
    // For 90 pieces in 120 minutes at 60 an hour, 7200 / 60 expects 120 pieces, which gives 75 per
    // cent.
    return miktar / (beklenen / 60.0) * 100.0;
}

EgitimBilgisi egitimBilgisi(const QString& egitimKodu, bool temelEgitim, const QString& baglanti)
{
    EgitimBilgisi b;
    if (egitimKodu.trimmed().isEmpty()) return b;
    kivra::db::StoredProc p(baglanti, QStringLiteral("SP_EGITIMBILGI"),
                            {QStringLiteral("EK"), QStringLiteral("TIP")}, true);
    // The code is trimmed before the cut to 15 characters, so leading spaces use up none of them.
    p.setParam(QStringLiteral("EK"), egitimKodu.trimmed().left(15));
    p.setParam(QStringLiteral("TIP"), temelEgitim ? 1 : 0);
    if (!p.exec()) return b;
    const QVariant sure = p.out(QStringLiteral("EGITIMSURESI"));
    // Found means that at least one of the two durations is not null; a missing one reads as 0
    // below.
    b.bulundu = !sure.isNull() || !p.out(QStringLiteral("TAZELEMESURESI")).isNull();
    b.egitimSuresi = sure.toInt();
    b.tazeleme = p.out(QStringLiteral("TAZELEMEEGITIMI")).toInt() == 1;
    b.tazelemeSuresi = p.out(QStringLiteral("TAZELEMESURESI")).toInt();
    return b;
}

QDate gelecekEgitimTarihi(const QDate& egitimTarihi, const EgitimBilgisi& bilgi)
{
    // The default EgitimBilgisi of a blank code or failed call has no refresher, so it ends here
    // without a date.
    if (!bilgi.tazeleme || !egitimTarihi.isValid()) return {};
    return egitimTarihi.addDays(bilgi.tazelemeSuresi);
}

} // namespace personel
