/*
 * Approves and closes purchase orders, copies a leader's price list to its group and scores
 * supplier deliveries. Writes go through birimde, which opens a transaction, runs an optional
 * check, then the statements in order, and commits last. Single values are read by tekDeger, whose
 * invalid result becomes 0 in toInt when a query fails or finds no row. The scoring functions
 * don't touch the database: performansAyarlari loads their weights and limits, gecikenGun yields
 * the days that gecikmePerformansi scores, and ortalamaPerformans combines the partial scores.
 */
#include "SatinalmaKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QSettings>
#include <cmath>

namespace satinalma
{
namespace
{
void yaz(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
}

// Runs the statements in one unit: all or nothing.
bool birimde(const QString& baglanti, const QList<QPair<QString, QVector<QVariant>>>& komutlar, QString* hata,
             const std::function<bool()>& once = {})
{
    // Opened before the check, so that what `once` reads and what the statements write belong to
    // the same transaction. An early return leaves without a commit.
    kivra::db::TransactionScope birim(baglanti);
    if (once && !once()) return false;
    for (const auto& [sql, degerler] : komutlar) {
        kivra::db::FbStatement q(baglanti, sql);
        if (!q.execute(degerler)) {
            yaz(hata, q.lastUserMessage());
            return false;
        }
    }
    if (!birim.commit()) {
        yaz(hata, birim.lastError());
        return false;
    }
    return true;
}

// A read (in the open unit when there is one).
QVariant tekDeger(const QString& baglanti, const QString& sql, const QVector<QVariant>& degerler)
{
    kivra::db::FbStatement q(baglanti, sql, kivra::db::Access::ReadOnly);
    if (!q.execute(degerler) || !q.hasRow()) return {};
    return q.value(0);
}
} // namespace

bool onayYetkisi(const QString& baglanti, const QString& sicilNo)
{
    // A blank person number is refused without asking the database.
    if (sicilNo.trimmed().isEmpty()) return false;
    return tekDeger(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_SATINALMAONAYYETKI(?)"),
                    {sicilNo.trimmed()})
               .toInt() > 0;
}

bool onayYaz(const QString& baglanti, int talepId, bool onay, const QString& sicilNo, QString* hata)
{
    // Bound as the new TALEPOK and again as the condition of both IIFs: 1 stores the approver and
    // the time, 0 sets both to NULL.
    const int v = onay ? 1 : 0;
    return birimde(
        baglanti,
        {{QStringLiteral("UPDATE TALEP SET TALEPOK = ?, ONAYSICILNO = IIF(? = 1, ?, NULL), ONAYZAMANI = "
                         "IIF(? = 1, CURRENT_TIMESTAMP, NULL) WHERE ID = ?"),
          {v, v, sicilNo.trimmed(), v, talepId}},
         {QStringLiteral("UPDATE TALEPLER SET TALEPOK = ? WHERE TALEPID = ?"), {v, talepId}}},
        hata, [&] {
            // The right is read in the writing unit, so a subscription withdrawn meanwhile counts.
            if (onayYetkisi(baglanti, sicilNo)) return true;
            yaz(hata, kOnayYetkisiYok);
            return false;
        });
}

bool kapatYaz(const QString& baglanti, int talepId, bool kapat, QString* hata)
{
    const int v = kapat ? 1 : 0;
    // Header and lines carry the flag in differently named columns, KAPAT and KAPATILDI; one unit
    // keeps them equal.
    return birimde(baglanti,
                   {{QStringLiteral("UPDATE TALEP SET KAPAT = ? WHERE ID = ?"), {v, talepId}},
                    {QStringLiteral("UPDATE TALEPLER SET KAPATILDI = ? WHERE TALEPID = ?"), {v, talepId}}},
                   hata);
}

bool degistirebilir(const QString& baglanti, int talepId, const QString& sicilNo)
{
    const QVariant s4 = tekDeger(baglanti, QStringLiteral("SELECT S4 FROM YAZPARAMETRE WHERE ID = 1"), {});
    // Only S4 = 1 switches the restriction on; a NULL S4 reads as 0 and leaves approved orders
    // open to change.
    if (s4.toInt() != 1) return true;
    const QVariant ok =
        tekDeger(baglanti, QStringLiteral("SELECT TALEPOK FROM TALEP WHERE ID = ?"), {talepId});
    if (ok.toInt() != 1) return true;
    return onayYetkisi(baglanti, sicilNo);
}

int grupFiyatSenkronize(const QString& baglanti, const QString& lider, QString* hata)
{
    // The account codes are collected in full before the first writing unit opens.
    QStringList hesaplar;
    kivra::db::FbStatement q(baglanti,
                             QStringLiteral("SELECT HESAPKODU FROM CARIKART WHERE FIYATGRUBU = ? AND "
                                            "HESAPKODU <> ? ORDER BY HESAPKODU"),
                             kivra::db::Access::ReadOnly);
    if (!q.fetchAll({lider, lider}, [&](QVector<QVariant>&& v) { hesaplar << v.value(0).toString(); })) {
        yaz(hata, q.lastUserMessage());
        return 0;
    }
    int n = 0;
    for (const QString& a : hesaplar) {
        // Deletion and copy share a unit, so an account can't lose its old list without getting
        // the new one. Accounts committed before a failure stay rebuilt: if the third of five
        // fails, the result is 2.
        if (!birimde(baglanti,
                     {{QStringLiteral("EXECUTE PROCEDURE PR_CARIFIYATSIL(?)"), {a}},
                      {QStringLiteral("EXECUTE PROCEDURE PR_CARIFIYATAKTAR(?, ?)"), {lider, a}}},
                     hata))
            break;
        ++n;
    }
    return n;
}

PerformansAyarlari performansAyarlari(const QString& baglanti, const QString& iniYolu)
{
    PerformansAyarlari a;
    QSettings ini(iniYolu, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("TedarikPerformans"));
    // The field's present value serves as the default, so a missing key keeps the struct's figure.
    auto oku = [&](const char* ad, int& alan) { alan = ini.value(QLatin1String(ad), alan).toInt(); };
    oku("Miktar", a.miktar);
    oku("Kalite", a.kalite);
    oku("Teslimat", a.teslimat);
    oku("GecikmeGun", a.gecikme);
    oku("MinGun", a.minGun);
    oku("MaxGun", a.maxGun);
    oku("MiktarSapma", a.miktarSapma);
    oku("Denetleme", a.denetleme);
    oku("Genel", a.genel);
    kivra::db::FbStatement q(baglanti,
                             QStringLiteral("SELECT MIKTARPERFORMANS, KALITEPERFORMANS, TESLIMATPERFORMANS, "
                                            "GECIKMEPERFORMANS, TESLIMATGECIKMESIFIR, MIKTARSAPMAYUZDE FROM "
                                            "TEDARIKCIPERFORMAN WHERE ID = 1"),
                             kivra::db::Access::ReadOnly);
    if (q.execute({}) && q.hasRow()) {
        // These four replace the ini figures even when NULL, which becomes 0; the two below keep
        // the ini figure when NULL. minGun, denetleme and genel are not read from the row at all.
        a.miktar = q.value(0).toInt();
        a.kalite = q.value(1).toInt();
        a.teslimat = q.value(2).toInt();
        a.gecikme = q.value(3).toInt();
        if (!q.value(4).isNull()) a.maxGun = q.value(4).toInt();
        if (!q.value(5).isNull()) a.miktarSapma = q.value(5).toInt();
    }
    return a;
}

int gecikenGun(const QDate& termin, const QDate& sonGelis)
{
    if (!sonGelis.isValid()) return -1;
    // An arrival without a deadline counts as in time. A deadline on the 10th and a last arrival
    // on the 13th give 3.
    if (!termin.isValid() || termin > sonGelis) return 0;
    return int(termin.daysTo(sonGelis));
}

double miktarPerformansi(double m, double g, double sapma)
{
    if (m <= 0) return 0;
    // The tolerance band lies around the received g, open below and closed above. With g = 100 and
    // sapma = 5, an order of 105 scores 100, while 95 falls outside and scores 100 - 5 / 95 * 100,
    // about 94.7.
    const double alt = g - g * sapma / 100;
    const double ust = g + g * sapma / 100;
    if (alt < m && m <= ust) return 100;
    return std::max(0.0, 100 - std::abs(g - m) / m * 100);
}

double gecikmePerformansi(int gecikenGun, int minGun, int maxGun)
{
    if (gecikenGun < 0) return 0;
    if (maxGun <= minGun) return gecikenGun == 0 ? 100 : 0;
    // With minGun 1 and maxGun 5 a step is 25: two days late score 50, four or more score 0.
    const double adim = 100.0 / (maxGun - minGun);
    return std::max(0.0, 100 - gecikenGun * adim);
}

double terminPerformansi(double m, double g)
{
    // Not capped at 100: 12 received for 10 ordered gives 120.
    return m == 0 ? 0 : g / m * 100;
}

double ortalamaPerformans(const PerformansAyarlari& a, double termin, double miktar, double gecikme,
                          std::optional<double> kalite)
{
    // The divisor is fixed, so the result is a true average only when these four weights total
    // 100. The struct's defaults total 75, so four scores of 100 give 75 with them.
    return (termin * a.teslimat + miktar * a.miktar + gecikme * a.gecikme + kalite.value_or(0) * a.kalite) /
           100;
}

} // namespace satinalma
