/*
 * Lays out the weeks of a planning year and turns the quantities entered on them into material
 * rows. ongoruHaftalariniYaz stores the weeks from yilinHaftalari under a forecast row; once
 * quantities are filled in there, ongoruIhtiyaciniHesapla reads them back, multiplies them by the
 * recipe lines through ongoruIhtiyaci and replaces the year's stored requirement. The two database
 * functions return a row count or -1, and their writes count only after the commit at their end.
 */
#include "OngoruPlani.h"
#include "ReceteKitabi.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

HaftaAnahtari haftaAnahtari(const QDate& gun)
{
    HaftaAnahtari a;
    // weekNumber also fills in the ISO year, which can differ from the calendar year: 30 December
    // 2024 gives week 1 of 2025.
    a.hafta = gun.weekNumber(&a.yil);
    return a;
}

QString haftaEtiketi(const HaftaAnahtari& a)
{
    return QStringLiteral("%1/%2").arg(a.yil).arg(a.hafta, 2, 10, QLatin1Char('0'));
}

std::vector<Hafta> yilinHaftalari(int yil)
{
    std::vector<Hafta> haftalar;
    const QDate son(yil, 12, 31);
    const QDate ilk(yil, 1, 1);
    // dayOfWeek is 1 for Monday, so this steps back to the Monday on or before 1 January. For
    // 2025, a Wednesday, that is 30 December 2024; the last Monday taken is 29 December 2025,
    // which makes 53 weeks.
    for (QDate pazartesi = ilk.addDays(1 - ilk.dayOfWeek()); pazartesi <= son;
         pazartesi = pazartesi.addDays(7))
        haftalar.push_back({pazartesi, pazartesi.addDays(6), haftaAnahtari(pazartesi)});
    return haftalar;
}

std::vector<OngoruIhtiyaci> ongoruIhtiyaci(const OngoruReceteleri& receteler,
                                           const std::vector<OngoruMiktari>& miktarlar)
{
    std::vector<OngoruIhtiyaci> sonuc;
    for (const OngoruMiktari& m : miktarlar) {
        const auto it = receteler.constFind(m.urun);
        if (it == receteler.constEnd()) continue;
        // Rows are not merged: a component used by two products in the same week gets two rows. A
        // line of 2 per unit in a week of 50 gives 100.
        for (const OngoruBileseni& b : *it)
            sonuc.push_back({b.stokKodu, b.birim, m.bas, m.bit, m.hafta, b.birimMiktar * m.miktar});
    }
    return sonuc;
}

namespace
{
// Returns the -1 of a refusal, so a caller can set the text and leave in one statement.
int ongoruHatasi(const QString& metin, QString* hata)
{
    if (hata) *hata = metin;
    return -1;
}
} // namespace

int ongoruHaftalariniYaz(const QString& baglanti, int planId, int yil, QString* hata)
{
    TransactionScope birim(baglanti);
    FbStatement plan(baglanti,
                     QStringLiteral("SELECT BIRIM, (SELECT COUNT(*) FROM ONGORUPLANDETAY D WHERE "
                                    "D.PLANID = P.ID AND D.YIL = ?) FROM ONGORUPLAN P WHERE P.ID = ?"));
    if (!plan.execute({yil, planId})) return ongoruHatasi(plan.lastUserMessage(), hata);
    // An unknown plan id also ends here with 0, before anything is written.
    if (!plan.hasRow() || plan.value(1).toInt() > 0) return 0;
    const QVariant birimi = plan.value(0);
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO ONGORUPLANDETAY (PLANID, BASTARIH, BITTARIH, HAFTA, "
                                    "BIRIM, YIL) VALUES (?, ?, ?, ?, ?, ?)"));
    const std::vector<Hafta> haftalar = yilinHaftalari(yil);
    // YIL takes the planning year, not the ISO year of the week, because the check above counts
    // rows by it. Both ends of 2025 therefore carry HAFTA 1, and only their dates tell them apart.
    for (const Hafta& h : haftalar)
        if (!ekle.execute({planId, h.bas, h.bit, h.anahtar.hafta, birimi, yil}))
            return ongoruHatasi(ekle.lastUserMessage(), hata);
    if (!birim.commit()) return ongoruHatasi(birim.lastError(), hata);
    return int(haftalar.size());
}

int ongoruIhtiyaciniHesapla(const QString& baglanti, int yil, QString* hata)
{
    OngoruReceteleri receteler;
    FbStatement recete(baglanti,
                       QStringLiteral("SELECT R.STOKKODU, R.MIKTAR, L.STOKKODU, L.BIRIM, L.MIKTAR FROM "
                                      "URETIMRECETESI R JOIN URETIMLISTESI L ON L.URETIMID = R.ID WHERE "
                                      "L.STOKKODU IS NOT NULL ORDER BY R.ID, L.ID"),
                       Access::ReadOnly);
    // Lines are gathered under the product's stock code, each scaled by the recipe's own quantity,
    // so that the week's quantity can later multiply them directly.
    if (!recete.fetchAll({}, [&](QVector<QVariant>&& r) {
            receteler[r[0].toString()].push_back(
                {r[2].toString(), r[3].toString(), birimMiktar(r[4].toDouble(), r[1].toDouble())});
        }))
        return ongoruHatasi(recete.lastUserMessage(), hata);

    TransactionScope birim(baglanti);
    std::vector<OngoruMiktari> miktarlar;
    FbStatement haftalar(
        baglanti, QStringLiteral("SELECT P.STOKKODU, D.BASTARIH, D.BITTARIH, D.HAFTA, D.MIKTAR FROM "
                                 "ONGORUPLAN P JOIN ONGORUPLANDETAY D ON D.PLANID = P.ID WHERE P.YIL = ? "
                                 "AND D.MIKTAR <> 0 ORDER BY P.ID, D.BASTARIH"));
    if (!haftalar.fetchAll({yil}, [&](QVector<QVariant>&& r) {
            miktarlar.push_back(
                {r[0].toString(), r[1].toDate(), r[2].toDate(), r[3].toInt(), r[4].toDouble()});
        }))
        return ongoruHatasi(haftalar.lastUserMessage(), hata);
    const std::vector<OngoruIhtiyaci> ihtiyac = ongoruIhtiyaci(receteler, miktarlar);

    // The old rows go even when the new requirement is empty, so a year whose forecasts were
    // cleared ends up without material rows.
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM ONGORUPLANMALZEME WHERE YIL = ?"));
    if (!sil.execute({yil})) return ongoruHatasi(sil.lastUserMessage(), hata);
    FbStatement ekle(baglanti, QStringLiteral("INSERT INTO ONGORUPLANMALZEME (STOKKODU, HAFTA, YIL, BASLAMA, "
                                              "BITIS, MIKTAR, BIRIM) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const OngoruIhtiyaci& i : ihtiyac)
        if (!ekle.execute({i.stokKodu, i.hafta, yil, i.bas, i.bit, i.miktar, i.birim}))
            return ongoruHatasi(ekle.lastUserMessage(), hata);
    if (!birim.commit()) return ongoruHatasi(birim.lastError(), hata);
    return int(ihtiyac.size());
}

} // namespace kivra::uretim
