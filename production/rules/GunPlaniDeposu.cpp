/*
 * Connects the day scheduling with the database. The calendar and the item's operations are read
 * first and the schedule is computed from them in memory; yariMamulPlaniniZamanla() then writes
 * the operations, the last operation's resources, the day rows and the plan's end in one unit of
 * work. Errors travel as a false return with the message in hata, and a step that fails returns
 * before the commit.
 */
#include "GunPlaniDeposu.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::Access;
using kivra::db::FbStatement;

namespace kivra::uretim
{

namespace
{

// Returns false so that a caller can put it after || behind the step that may fail; hata may be
// null.
bool gunPlaniDepoHatasi(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
    return false;
}

bool gunPlaniYaz(FbStatement& q, const QVector<QVariant>& girdiler, QString* hata)
{
    return q.execute(girdiler) || gunPlaniDepoHatasi(hata, q.lastUserMessage());
}

} // namespace

bool calismaTakvimiOku(const QString& baglanti, CalismaTakvimi& takvim, QString* hata)
{
    takvim = CalismaTakvimi{};
    FbStatement saat(baglanti, QStringLiteral("EXECUTE PROCEDURE PR_CALISMASAAT(?)"), Access::ReadOnly);
    // ISO weekday numbers index gunler directly, so slot 0 stays empty. A weekday without a row or
    // with a NULL hour gets no hours and counts as a holiday.
    for (int g = 1; g <= 7; ++g) {
        if (!saat.execute({g})) return gunPlaniDepoHatasi(hata, saat.lastUserMessage());
        const QVariant bas = saat.value(0), bit = saat.value(1);
        if (saat.hasRow() && !bas.isNull() && !bit.isNull())
            takvim.gunler[g] = CalismaAraligi{bas.toTime(), bit.toTime()};
    }
    FbStatement mola(baglanti, QStringLiteral("SELECT BASLAMA, BITIS FROM CALISMASAAT ORDER BY BASLAMA"),
                     Access::ReadOnly);
    return mola.fetchAll({}, [&](QVector<QVariant>&& r) {
        takvim.molalar << CalismaAraligi{r[0].toTime(), r[1].toTime()};
    }) || gunPlaniDepoHatasi(hata, mola.lastUserMessage());
}

bool yariMamulPlaniHazirla(const QString& baglanti, const QString& stokKodu, double miktar,
                           const QDateTime& baslama, GunPlaniHazirligi& hazirlik, QString* hata)
{
    hazirlik = GunPlaniHazirligi{};
    auto& operasyonlar = hazirlik.operasyonlar;
    // The capacity comes first in the result, hence r[0] for the last field. The order of the rows
    // matters, because the last operation sets the pace of the whole plan.
    FbStatement opBul(baglanti, QStringLiteral("SELECT MIK, ID, OPKODU FROM PR_OPBUL(?)"));
    if (!opBul.fetchAll({stokKodu}, [&](QVector<QVariant>&& r) {
            operasyonlar << GunPlaniOperasyonu{r[1].toInt(), r[2].toString(), r[0].toDouble()};
        }))
        return gunPlaniDepoHatasi(hata, opBul.lastUserMessage());
    if (operasyonlar.isEmpty())
        return gunPlaniDepoHatasi(
            hata, QStringLiteral("Ürünün Ağaç Reçetesinde Operasyon Tanımlı Değil. Planlama Yapılamadı..."));
    CalismaTakvimi takvim;
    if (!calismaTakvimiOku(baglanti, takvim, hata)) return false;
    hazirlik.gunler = gunPlaniHesapla(takvim, operasyonlar.constLast().kapasite, miktar, baslama);
    return hazirlik.gunler.tamam() || gunPlaniDepoHatasi(hata, hazirlik.gunler.hata);
}

bool yariMamulPlaniniZamanla(const QString& baglanti, int planId, QString* hata)
{
    kivra::db::TransactionScope birim(baglanti);

    FbStatement plan(baglanti,
                     QStringLiteral("SELECT STOKKODU, MIKTAR, BASLAMA, (SELECT COUNT(*) FROM "
                                    "YARPLANGUN G WHERE G.YMID = P.ID) FROM YARIMAMULPLANLAMATARVO P "
                                    "WHERE P.ID = ?"));
    if (!plan.execute({planId})) return gunPlaniDepoHatasi(hata, plan.lastUserMessage());
    if (!plan.hasRow()) return gunPlaniDepoHatasi(hata, QStringLiteral("Plan Bulunamadı..."));
    // Existing day rows mark a plan as scheduled; without this stop a second run would add its
    // operations and days again.
    if (plan.value(3).toInt() > 0)
        return gunPlaniDepoHatasi(hata, QStringLiteral("Bu Plan Daha Önce Planlanmıştır..."));
    const QString stokKodu = plan.value(0).toString();
    const double miktar = plan.value(1).toDouble();
    const QDateTime baslama = plan.value(2).toDateTime();

    GunPlaniHazirligi hazirlik;
    // The schedule is settled before the first insert, and success guarantees at least one
    // operation, which constLast() below needs.
    if (!yariMamulPlaniHazirla(baglanti, stokKodu, miktar, baslama, hazirlik, hata)) return false;
    const auto& operasyonlar = hazirlik.operasyonlar;
    const GunPlani& gunler = hazirlik.gunler;

    // The machines and labour of the last operation are kept against its plan row.
    FbStatement opEkle(baglanti, QStringLiteral("INSERT INTO OPERLISTEPLAN (YMID, OPERASYONKODU, MIKTAR, "
                                                "OPERASYONSURESI) VALUES (?, ?, ?, ?) RETURNING ID"));
    // Overwritten with the ID returned by each insert, so it ends as the plan row of the last
    // operation.
    QVariant sonPlanOp;
    for (const GunPlaniOperasyonu& op : operasyonlar) {
        // An earlier operation with capacity 0 does not stop the plan; its duration is stored as
        // NULL. At 40 an hour, 100 pieces give 150 minutes.
        const auto sure = operasyonSuresi(op.kapasite, miktar);
        if (!gunPlaniYaz(opEkle, {planId, op.kod, op.kapasite, sure ? QVariant(*sure) : QVariant()}, hata))
            return false;
        sonPlanOp = opEkle.value(0);
    }
    FbStatement makEkle(baglanti,
                        QStringLiteral("INSERT INTO OPERMAKPLAN (YMID, OPERID, MAKINAKODU) SELECT ?, "
                                       "?, MAKKOD FROM SP_OPMAKBUL(?)"));
    FbStatement ikaEkle(baglanti,
                        QStringLiteral("INSERT INTO OPERIKAPLAN (YMID, OPERID, KAYNAKKODU) SELECT ?, "
                                       "?, KK FROM SP_OPIKABUL(?)"));
    // Two keys are in play: the procedures look up sonOp, the recipe's operation, while sonPlanOp
    // is what gets stored as OPERID.
    const int sonOp = operasyonlar.constLast().id;
    if (!gunPlaniYaz(makEkle, {planId, sonPlanOp, sonOp}, hata) ||
        !gunPlaniYaz(ikaEkle, {planId, sonPlanOp, sonOp}, hata))
        return false;

    FbStatement gunEkle(baglanti, QStringLiteral("INSERT INTO YARPLANGUN (YMID, BASLAMA, BITIS, MIKTAR, "
                                                 "NETSURE, MOLA) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const GunPlaniSatiri& g : gunler.gunler)
        if (!gunPlaniYaz(gunEkle, {planId, g.baslama, g.bitis, g.miktar, g.netSure, g.mola}, hata))
            return false;
    // The end is that of the last day row, which is the cut day because the schedule stops there.
    FbStatement bitis(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_PLANBITITARIHI(?, ?)"));
    if (!gunPlaniYaz(bitis, {planId, gunler.bitis()}, hata)) return false;
    return birim.commit() || gunPlaniDepoHatasi(hata, birim.lastError());
}

} // namespace kivra::uretim
