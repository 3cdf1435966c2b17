/*
 * Reads production plans and carries the plan requirement on into new plans and purchase orders.
 * Semi-finished shortages become plan rows in one INSERT, while bought-in items first go to the
 * worksheet table YMPLANSATINALMA, built by satinalmaCizelgesiKur and turned into orders by
 * satinalmaEmirleriAc. The worksheet must therefore be built before orders are opened from it.
 * Functions that write hold a TransactionScope and commit as their last database step, so an early
 * return on an error leaves before the commit.
 */
#include "PlanDeposu.h"

#include "IhtiyacPlani.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;

namespace kivra::uretim
{

bool planBilgisiOku(const QString& baglanti, bool yariMamul, int planId, PlanBilgisi& plan, QString* hata)
{
    plan = PlanBilgisi{};
    // This name is also the stem of the operations table, as in YARIPLANLAMAOPERASYON. The
    // personnel tables do not follow that pattern and are named separately.
    const QString tablo = yariMamul ? QStringLiteral("YARIPLANLAMA") : QStringLiteral("SEVKPLANLAMA");
    const QString personel =
        yariMamul ? QStringLiteral("YARIPLANPERSONEL") : QStringLiteral("SEVKPLANPERSONEL");
    const QString malzeme =
        yariMamul
            ? QStringLiteral("SELECT M.STOKKODU, M.BIRIM, M.MIKTAR, M.KARISIMKODU, K.BIRIM, M.KARISIMORANI, "
                             "M.ORANDAHIL FROM YARIPLANLAMAMALZEME M LEFT JOIN STOKKART K ON K.STOKKODU = "
                             "M.KARISIMKODU WHERE M.YARIID = ? ORDER BY M.ID")
            : QStringLiteral("SELECT STOKKODU, BIRIM, MIKTAR FROM SEVKPLANLAMAMALZEME WHERE SEVKID = ? ORDER "
                             "BY ID");
    // Runs one query with the plan id as its only parameter and hands each row to `satir`. The
    // calls below are chained with &&, so the first failure stops the rest and its message is the
    // one left in *hata; `plan` may then be partly filled.
    const auto oku = [&](const QString& sorgu, const std::function<void(QVector<QVariant> &&)>& satir) {
        FbStatement q(baglanti, sorgu, kivra::db::Access::ReadOnly);
        if (q.fetchAll({planId}, satir)) return true;
        if (hata) *hata = q.lastUserMessage();
        return false;
    };
    return oku(QStringLiteral("SELECT MIKTAR FROM %1 WHERE ID = ?")
                   .arg(yariMamul ? QStringLiteral("YARIMAMULPLANLAMA") : QStringLiteral("SEVKIYATPLANLAMA")),
               [&](QVector<QVariant>&& r) { plan.miktar = r[0].toDouble(); }) &&
           oku(malzeme,
               [&](QVector<QVariant>&& r) {
                   PlanMalzemesi m;
                   m.stokKodu = r[0].toString();
                   m.birim = r[1].toString();
                   m.miktar = r[2].toDouble();
                   // Only the semi-finished query selects the mix columns, seven in total against
                   // three for shipments. The indexes follow the SELECT lists above, so a column
                   // added there must be matched here.
                   if (r.size() > 3) {
                       m.karisimKodu = r[3].toString();
                       m.karisimBirimi = r[4].toString();
                       m.karisimOrani = r[5].toDouble();
                       m.oranDahil = r[6].toInt() == 1;
                   }
                   plan.malzemeler.push_back(std::move(m));
               }) &&
           oku(QStringLiteral("SELECT OPERASYONKODU, PARABIRIMI, MAKINAKODU, BIRIMALIYET, SAATLIKKAPASITE, "
                              "HEDEFSURE FROM %1OPERASYON WHERE YARIID = ? ORDER BY ID")
                   .arg(tablo),
               [&](QVector<QVariant>&& r) {
                   // Unit cost and hourly capacity are passed on as raw QVariants, which keeps a
                   // null apart from 0; the target time becomes a plain number.
                   plan.operasyonlar.push_back(
                       {r[0].toString(), r[1].toString(), r[2].toString(), r[3], r[4], r[5].toDouble()});
               }) &&
           oku(QStringLiteral("SELECT SICILNO FROM %1 WHERE YARIID = ? ORDER BY ID").arg(personel),
               [&](QVector<QVariant>&& r) { plan.personel << r[0].toString(); });
}

bool planTalepleri(const QString& baglanti, std::vector<Talep>& talepler, QString* hata)
{
    // Cleared first, so a reused vector does not carry over old demands; after a failed read it
    // may hold part of the rows.
    talepler.clear();
    FbStatement q(baglanti, QStringLiteral("SELECT STOKKODU, MIKTAR FROM PLANLAMALISTESI"),
                  kivra::db::Access::ReadOnly);
    const bool tamam = q.fetchAll({}, [&](QVector<QVariant>&& r) {
        talepler.push_back({r[0].toString(), r[1].toDouble()});
    });
    if (!tamam && hata) *hata = q.lastUserMessage();
    return tamam;
}

int ihtiyaclariPlanlamayaAl(const QString& baglanti, const QDate& tarih, QString* hata)
{
    kivra::db::TransactionScope birim(baglanti);
    // NET is need − stock − ordered + received − open plans: 100 − 30 − 20 + 5 − 25 makes a plan
    // of 30. Open plans then total 55, so a second run finds 0 and adds nothing. The COALESCE
    // calls matter because an item without a stock or purchase row would otherwise get a null NET
    // and fail the > 0 test. The inner join keeps only items that have a recipe, which also
    // supplies the unit.
    FbStatement ekle(
        baglanti,
        QStringLiteral(
            "INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI, STOKMIKTARI) "
            "SELECT X.STOKKODU, X.BIRIM, X.NET, ?, X.STOK FROM (SELECT T.STOKKODU, R.BIRIM, "
            "COALESCE(B.BAKIYE, 0) "
            "AS STOK, T.MIKTAR - COALESCE(B.BAKIYE, 0) - COALESCE(W.SIPMIKTAR, 0) + COALESCE(W.GELMIKTAR, 0) "
            "- "
            "COALESCE((SELECT SUM(P.MIKTAR) FROM YARIMAMULPLANLAMA P WHERE P.STOKKODU = T.STOKKODU AND "
            "COALESCE(P.URETIM, 0) = 0), 0) AS NET FROM SP_PLANIHTIYAC T JOIN URETIMRECETESI R ON R.STOKKODU "
            "= "
            "T.STOKKODU LEFT JOIN V_STOKBAKIYE B ON B.STOKKODU = T.STOKKODU LEFT JOIN V_SATINALMABEKLEYEN W "
            "ON "
            "W.STOKKODU = T.STOKKODU WHERE T.TIP = ?) X WHERE X.NET > 0"));
    // Parameters bind in the order of the question marks in the text: the plan date in the select
    // list comes before the item type in the WHERE.
    if (!ekle.execute({tarih, yariMamulTipi()})) {
        if (hata) *hata = ekle.lastUserMessage();
        return -1;
    }
    const int sayi = int(ekle.rowsAffected());
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return sayi;
}

TedarikciFiyati tedarikciFiyati(const QString& baglanti, const QString& tedarikci, const QString& stokKodu)
{
    TedarikciFiyati f;
    // Without a supplier there are no terms to look up, so the procedure is not run.
    if (tedarikci.isEmpty()) return f;
    // The price-list row of the item at this supplier.
    FbStatement q(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_TEDARIKCIBIRIMFIYAT(?, ?)"),
                  kivra::db::Access::ReadOnly);
    // A null price counts as having no row. A refused statement gives the same result, so a caller
    // sees only that `var` is false.
    if (!q.execute({stokKodu, tedarikci}) || q.value(1).isNull()) return f;
    f.var = true;
    f.paraBirimi = q.value(0).toString();
    f.fiyat = q.value(1).toDouble();
    f.vade = q.value(3).toInt();
    f.gun = q.value(4).toInt();
    return f;
}

bool satinalmaCizelgesiKur(const QString& baglanti, const QDate& tarih, QString* hata)
{
    const auto hataVer = [hata](const FbStatement& q) {
        if (hata) *hata = q.lastUserMessage();
        return false;
    };
    struct Satir {
        QString stokKodu, birim;
        double miktar;
    };
    // The requirement is read completely into memory before the old worksheet is deleted, so a
    // failed read leaves that worksheet as it was.
    std::vector<Satir> satirlar;
    FbStatement oku(
        baglanti,
        QStringLiteral("SELECT T.STOKKODU, K.BIRIM, T.MIKTAR, COALESCE(B.BAKIYE, 0), COALESCE(W.SIPMIKTAR, "
                       "0) - COALESCE(W.GELMIKTAR, 0) FROM SP_PLANSATINIHTIYAC T LEFT JOIN STOKKART K ON "
                       "K.STOKKODU = T.STOKKODU LEFT JOIN V_STOKBAKIYE B ON B.STOKKODU = T.STOKKODU LEFT "
                       "JOIN V_SATINALMABEKLEYEN W ON W.STOKKODU = T.STOKKODU"),
        kivra::db::Access::ReadOnly);
    if (!oku.fetchAll({}, [&](QVector<QVariant>&& r) {
            satirlar.push_back({r[0].toString(), r[1].toString(),
                                acilacakMiktar(r[2].toDouble(), r[3].toDouble(), r[4].toDouble())});
        }))
        return hataVer(oku);

    kivra::db::TransactionScope birim(baglanti);
    FbStatement sil(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_YMPLANSATINALMASIL"));
    if (!sil.execute({})) return hataVer(sil);
    FbStatement ilk(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_ILKTEDARIKCI(?)"),
                    kivra::db::Access::ReadOnly);
    FbStatement ekle(baglanti, QStringLiteral("INSERT INTO YMPLANSATINALMA (STOKKODU, MIKTAR, BIRIM, TARIH, "
                                              "TEDARIKCIKODU, PARABIRIMI, BIRIMFIYAT, VADE, TERMINGUN, "
                                              "TERMINTARIHI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const Satir& s : satirlar) {
        if (!ilk.execute({s.stokKodu})) return hataVer(ilk);
        // The first value must be exactly 1 for the supplier in the second to be used; with none
        // or several the row is written without one and the choice stays open.
        const QString tedarikci = ilk.value(0).toInt() == 1 ? ilk.value(1).toString() : QString();
        const TedarikciFiyati f = tedarikciFiyati(baglanti, tedarikci, s.stokKodu);
        // Turns the terms into nulls when there is no price row, so the defaults of
        // TedarikciFiyati are not stored as a real price of 0 or a term of 0 days.
        const auto bos = [&f](const QVariant& v) { return f.var ? v : QVariant(); };
        // The due date is the worksheet date plus the supplier's days: 10 March with 14 days gives
        // 24 March. Without a price row the currency still gets a value, TL.
        if (!ekle.execute({s.stokKodu, s.miktar, s.birim.isEmpty() ? QVariant() : QVariant(s.birim), tarih,
                           tedarikci.isEmpty() ? QVariant() : QVariant(tedarikci),
                           f.var ? QVariant(f.paraBirimi) : QVariant(QStringLiteral("TL")), bos(f.fiyat),
                           bos(f.vade), bos(f.gun), bos(tarih.addDays(f.gun))}))
            return hataVer(ekle);
    }
    if (birim.commit()) return true;
    if (hata) *hata = birim.lastError();
    return false;
}

satinalma::TopluTalepSonucu satinalmaEmirleriAc(const QString& baglanti, const QString& sicilNo)
{
    satinalma::TopluTalepSonucu sonuc;
    // Starts from a fresh result, because a failure after topluTalepAc must not report orders
    // whose unit of work was not committed.
    const auto hataVer = [&sonuc](const QString& metin) {
        sonuc = satinalma::TopluTalepSonucu{};
        sonuc.hata = metin;
        return sonuc;
    };
    // Opened before the read and held past the delete, so that the orders and the removal of their
    // worksheet rows are committed together.
    kivra::db::TransactionScope birim(baglanti);
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT STOKKODU, TEDARIKCIKODU, BIRIM, TARIH, MIKTAR, PARABIRIMI, "
                                   "BIRIMFIYAT, TERMINTARIHI FROM YMPLANSATINALMA WHERE MIKTAR > 0 "
                                   "ORDER BY ID"));
    std::vector<satinalma::IsTablosuSatiri> satirlar;
    if (!oku.fetchAll({}, [&](QVector<QVariant>&& r) {
            satinalma::IsTablosuSatiri s;
            s.stokKodu = r[0].toString();
            s.tedarikciKodu = r[1].toString();
            s.birim = r[2].toString();
            s.tarih = r[3].toDate();
            s.miktar = r[4].toDouble();
            s.paraBirimi = r[5].toString();
            s.birimFiyat = r[6].toDouble();
            s.terminTarihi = r[7].toDate();
            satirlar.push_back(std::move(s));
        }))
        return hataVer(oku.lastUserMessage());
    satinalma::TopluTalep talep;
    talep.sicilNo = sicilNo;
    talep.ozelKod = QStringLiteral("YM.Pl.");
    sonuc = satinalma::topluTalepAc(baglanti, satirlar, talep);
    // Any other outcome goes back to the caller as it is, with the worksheet rows still in place.
    if (sonuc.durum != satinalma::TopluTalepSonucu::Acildi) return sonuc;
    // The quantity condition repeats that of the read above, and the supplier condition spares
    // rows that could not be ordered. A code made only of spaces counts as no supplier. Rows at or
    // below 0 stay as well, so a change to either condition must keep the read and the delete in
    // step.
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM YMPLANSATINALMA WHERE MIKTAR > 0 AND "
                                             "TRIM(COALESCE(TEDARIKCIKODU, '')) <> ''"));
    if (!sil.execute({})) return hataVer(sil.lastUserMessage());
    if (!birim.commit()) return hataVer(birim.lastError());
    return sonuc;
}

} // namespace kivra::uretim
