/*
 * Takes a material plan to purchase orders by way of its rows in PLANAGORESATINALMA.
 * calismaSayfasiKur creates the rows, fiyatlariAktar fills in the suppliers' terms, and
 * planSiparisleriniAc groups them and hands them to topluTalepAc. The order counts: prices need
 * existing rows with a supplier, and the order lines carry the price and deadline stored at that
 * moment.
 */
#include "PlanSatinalma.h"
#include "TopluSatinalma.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QHash>
#include <QVariantMap>

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace satinalma
{

// Rows not marked to buy are passed over but still counted, so the result is the position in the
// full list. If row 0 is not to be bought, row 1 is complete and row 2 has price 0, the result is
// 2.
int eksikSatir(const std::vector<CalismaSatiri>& satirlar)
{
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const CalismaSatiri& s = satirlar[i];
        if (s.sat && (s.tedarikci.trimmed().isEmpty() || s.miktar == 0 || s.birimFiyat == 0)) return int(i);
    }
    return -1;
}

QString planSiparisSatirlariSorgusu()
{
    // Rows that agree in every grouped column become one line: quantities 5 and 3 give 8, while a
    // different deadline keeps them apart. planSiparisleriniAc reads these columns by position, so
    // a change in their order must be made there too.
    return QStringLiteral(
        "SELECT P.TEDARIKCIKODU, C.UNVANI, P.STOKKODU, S.STOKCINSI, P.BIRIM, P.PARABIRIMI, P.BIRIMFIYAT, "
        "P.TARIH, "
        "P.TERMINTARIHI, SUM(P.MIKTAR) AS MIKTAR FROM PLANAGORESATINALMA P LEFT JOIN CARIKART C ON "
        "C.HESAPKODU = "
        "P.TEDARIKCIKODU LEFT JOIN STOKKART S ON S.STOKKODU = P.STOKKODU WHERE P.PLANID = :PLANID AND "
        "P.MIKTAR > 0 "
        "AND P.SAT = 1 GROUP BY P.TEDARIKCIKODU, C.UNVANI, P.STOKKODU, S.STOKCINSI, P.BIRIM, P.PARABIRIMI, "
        "P.BIRIMFIYAT, P.TARIH, P.TERMINTARIHI ORDER BY P.TEDARIKCIKODU, P.STOKKODU, P.TARIH");
}

namespace
{
// Returns -1 so that a caller can set the message and leave in one statement.
int planSatinalmaHatasi(const QString& metin, QString* hata)
{
    if (hata) *hata = metin;
    return -1;
}
} // namespace

int calismaSayfasiKur(const QString& baglanti, int planId, const QVariantList& kalemler, QString* hata)
{
    TransactionScope birim(baglanti);
    FbStatement var(baglanti, QStringLiteral("SELECT COUNT(*) FROM PLANAGORESATINALMA WHERE PLANID = ?"));
    if (!var.execute({planId})) return planSatinalmaHatasi(var.lastUserMessage(), hata);
    // One existing row is enough to leave the worksheet as it is, so a repeated call does not
    // overwrite or double its rows.
    if (var.value(0).toInt() > 0) return 0;
    // The only supplier and the stock unit of every item, read once.
    QHash<QString, QString> tekTedarikci, birimler;
    // An item with exactly one price list row gets that row's supplier. MAX does not choose
    // between suppliers here; it only makes the column legal beside GROUP BY.
    FbStatement tedarikciler(
        baglanti,
        QStringLiteral("SELECT STOKKODU, MAX(TEDARIKCIKODU) FROM TEDARIKCIFIYATLISTESI GROUP BY "
                       "STOKKODU HAVING COUNT(*) = 1"),
        Access::ReadOnly);
    if (!tedarikciler.fetchAll(
            {}, [&](QVector<QVariant>&& r) { tekTedarikci.insert(r[0].toString(), r[1].toString()); }))
        return planSatinalmaHatasi(tedarikciler.lastUserMessage(), hata);
    FbStatement birimOku(baglanti, QStringLiteral("SELECT BIRIM FROM STOKKART WHERE STOKKODU = ?"),
                         Access::ReadOnly);
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO PLANAGORESATINALMA (PLANID, STOKKODU, MIKTAR, BIRIM, "
                                    "TEDARIKCIKODU, TARIH, SAT) VALUES (?, ?, ?, ?, ?, CURRENT_DATE, 1)"));
    int yazilan = 0;
    for (const QVariant& k : kalemler) {
        const QVariantMap m = k.toMap();
        const QString kod = m.value(QStringLiteral("STOKKODU")).toString();
        const double miktar = m.value(QStringLiteral("ACILACAKMIKTAR")).toDouble();
        // An item with no code, or with a quantity of zero or less, gets no row and is not
        // counted.
        if (kod.isEmpty() || miktar <= 0) continue;
        if (!birimOku.execute({kod})) return planSatinalmaHatasi(birimOku.lastUserMessage(), hata);
        const QString tedarikci = tekTedarikci.value(kod);
        // A missing supplier is stored as null, not as empty text, because fiyatlariAktar selects
        // its rows by IS NOT NULL. An item without a stock card gets a null unit.
        if (!ekle.execute({planId, kod, miktar, birimOku.hasRow() ? birimOku.value(0) : QVariant(),
                           tedarikci.isEmpty() ? QVariant() : QVariant(tedarikci)}))
            return planSatinalmaHatasi(ekle.lastUserMessage(), hata);
        ++yazilan;
    }
    // Every return before this point leaves the unit uncommitted, so the count is reported only
    // once the rows are kept.
    if (!birim.commit()) return planSatinalmaHatasi(birim.lastError(), hata);
    return yazilan;
}

bool fiyatlariAktar(const QString& baglanti, int planId, QString* hata)
{
    // A pattern for one column of the price list, filled in four times below. It needs at most one
    // price row per supplier and item, since a subselect used as a value fails on several. Without
    // a price row it yields null, which replaces the earlier terms and also makes the deadline
    // null.
    const QString f = QStringLiteral("(SELECT F.%1 FROM TEDARIKCIFIYATLISTESI F WHERE F.TEDARIKCIKODU = "
                                     "P.TEDARIKCIKODU AND F.STOKKODU = P.STOKKODU)");
    return kivra::db::execInUnit(
        baglanti,
        QStringLiteral(
            "UPDATE PLANAGORESATINALMA P SET PARABIRIMI = %1, BIRIMFIYAT = %2, VADE = %3, TERMINGUN = %4, "
            "TERMINTARIHI = DATEADD(%4 DAY TO P.TARIH) WHERE P.PLANID = ? AND P.TEDARIKCIKODU IS NOT NULL")
            .arg(f.arg(QStringLiteral("PARABIRIMI")), f.arg(QStringLiteral("FIYAT")),
                 f.arg(QStringLiteral("VADEGUN")), f.arg(QStringLiteral("TESLIMATGUN"))),
        {planId}, hata);
}

int planSiparisleriniAc(const QString& baglanti, int planId, const QString& sicilNo, QString* hata)
{
    QStringList sira;
    std::vector<IsTablosuSatiri> satirlar;
    FbStatement oku(baglanti, kivra::db::positionalSql(planSiparisSatirlariSorgusu(), &sira),
                    Access::ReadOnly);
    if (!oku.fetchAll({planId}, [&](QVector<QVariant>&& r) {
            // Picks the query's columns by position: item 2, supplier 0, unit 4, date 7, quantity
            // 9, currency 5, price 6, deadline 8. Columns 1 and 3, the supplier's title and the
            // item's name, are not needed for the order.
            satirlar.push_back({r[2].toString(),
                                r[0].toString(),
                                r[4].toString(),
                                r[7].toDate(),
                                r[9].toDouble(),
                                r[5].toString(),
                                r[6].toDouble(),
                                r[8].toDate(),
                                {}});
        }))
        return planSatinalmaHatasi(oku.lastUserMessage(), hata);
    TopluTalep talep;
    talep.sicilNo = sicilNo;
    talep.ozelKod = QStringLiteral("Planlama");
    // Ties the request to the plan, so that a plan already purchased comes back as PlanAlinmis.
    talep.planId = planId;
    const TopluTalepSonucu sonuc = topluTalepAc(baglanti, satirlar, talep);
    switch (sonuc.durum) {
    case TopluTalepSonucu::Acildi:
        return int(sonuc.emirNolari.size());
    case TopluTalepSonucu::AcilacakYok:
        // Nothing to order is not a refusal: the result is 0, yet *hata is set, so a caller should
        // go by the number and not by the message alone.
        if (hata) *hata = kAcilacakTalepYok;
        return 0;
    case TopluTalepSonucu::PlanAlinmis:
        return planSatinalmaHatasi(kPlanSatinAlinmis, hata);
    // Leaves the switch for the shared return below, which passes on the message of topluTalepAc.
    case TopluTalepSonucu::Hata:
        break;
    }
    return planSatinalmaHatasi(sonuc.hata, hata);
}

} // namespace satinalma
