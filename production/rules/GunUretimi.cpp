/*
 * Links planned days with production records and fills such a record with its details.
 * gunUretimi() finds the production of a day and gunUretimBasligi() collects header values from
 * the day's plan; both just read. The two fills share gunUretimDolumu(), which reads the
 * production, runs the given writer and commits, in one transaction. Their inserts copy rows
 * straight from stored procedures, and row counts read with the production decide whether a fill
 * still has work to do.
 */
#include "GunUretimi.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <functional>

using kivra::db::Access;
using kivra::db::FbStatement;

namespace kivra::uretim
{

namespace
{

bool gunUretimHatasi(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
    return false;
}

// Runs the INSERT ... SELECT statements of one fill on production `id`; `sayac` gets the rows of each.
bool gunUretimYaz(const QString& baglanti, const QString& sql, const QVector<QVariant>& girdiler, int& sayac,
                  QString& hata)
{
    FbStatement q(baglanti, sql);
    if (!q.execute(girdiler)) {
        hata = q.lastUserMessage();
        return false;
    }
    sayac += int(qMax(0LL, q.rowsAffected()));
    return true;
}

// malzeme and fire are the numbers of detail rows that exist already; the fills use them as their
// done marks. Times and plan stay QVariant, so a NULL in the record can reach the inserts as NULL.
struct GunUretimKaydi {
    bool var = false;
    QString urunKodu, depoKodu, lotNo;
    QVariant tarih, baslama, bitis, netSure, planId;
    double miktar = 0;
    int malzeme = 0, fire = 0;
};

bool gunUretimKaydiOku(const QString& baglanti, int id, GunUretimKaydi& k, QString& hata)
{
    FbStatement q(baglanti,
                  QStringLiteral(
                      "SELECT URUNKODU, DEPOKODU, LOTNO, TARIH, BASLAMA, BITIS, NETSURE, YMTARVOID, "
                      "MIKTAR, (SELECT COUNT(*) FROM URETIMMALZEMELERI WHERE URETIMID = U.ID), (SELECT "
                      "COUNT(*) FROM URETIMFIREHURDALARI WHERE URETIMID = U.ID) FROM URETIM U WHERE ID = ?"));
    if (!q.execute({id})) {
        hata = q.lastUserMessage();
        return false;
    }
    k.var = q.hasRow();
    if (!k.var) {
        hata = QStringLiteral("Kayıt Bulunamadı...");
        return false;
    }
    k.urunKodu = q.value(0).toString();
    k.depoKodu = q.value(1).toString();
    k.lotNo = q.value(2).toString();
    k.tarih = q.value(3);
    k.baslama = q.value(4);
    k.bitis = q.value(5);
    k.netSure = q.value(6);
    k.planId = q.value(7);
    k.miktar = q.value(8).toDouble();
    k.malzeme = q.value(9).toInt();
    k.fire = q.value(10).toInt();
    return true;
}

// Break minutes of the working calendar between two moments.
bool gunMolaDakikasi(const QString& baglanti, const QVariant& bas, const QVariant& bit, int& mola,
                     QString* hata)
{
    FbStatement q(baglanti, QStringLiteral("EXECUTE PROCEDURE PR_DINLENCE(?, ?)"), Access::ReadOnly);
    if (!q.execute({bas, bit})) return gunUretimHatasi(hata, q.lastUserMessage());
    mola = q.value(0).toInt();
    return true;
}

} // namespace

// The net is not held at 0: 540 gross minutes less 60 of breaks and 30 of stops leave 450, but
// deductions longer than the gross time give a negative net.
GunUretimSuresi gunUretimSuresi(const QDateTime& baslama, const QDateTime& bitis, int mola, int durus)
{
    GunUretimSuresi s;
    s.brut = dakikaFarki(baslama, bitis);
    s.mola = mola;
    s.durus = durus;
    s.net = s.brut - mola - durus;
    return s;
}

std::optional<double> gunUretimVerimi(double miktar, double netSure, double saatKapasite)
{
    const auto hedef = hedefSure(miktar, saatKapasite);
    // The product is 0 when either the net time or the capacity is; verim() is then not reached
    // and there is no value.
    if (!hedef || netSure * saatKapasite == 0) return std::nullopt;
    return verim(*hedef, netSure);
}

// 0 means that the day has no production and -1 that the query failed, so a caller must tell them
// apart before using the result as an ID.
int gunUretimi(const QString& baglanti, int gunId, QString* hata)
{
    FbStatement q(baglanti, QStringLiteral("SELECT ID FROM URETIM WHERE YMGUNID = ?"), Access::ReadOnly);
    if (!q.execute({gunId})) {
        gunUretimHatasi(hata, q.lastUserMessage());
        return -1;
    }
    return q.hasRow() ? q.value(0).toInt() : 0;
}

bool gunUretimBasligi(const QString& baglanti, int gunId, GunUretimBasligi& b, QString* hata)
{
    b = GunUretimBasligi{};
    FbStatement q(baglanti,
                  QStringLiteral("SELECT P.ID, P.STOKKODU, P.BIRIM, G.BASLAMA, G.BITIS, G.MIKTAR FROM "
                                 "YARPLANGUN G JOIN YARIMAMULPLANLAMATARVO P ON P.ID = G.YMID WHERE "
                                 "G.ID = ?"));
    if (!q.execute({gunId})) return gunUretimHatasi(hata, q.lastUserMessage());
    if (!q.hasRow()) return gunUretimHatasi(hata, QStringLiteral("Gün Planı Bulunamadı..."));
    b.gunId = gunId;
    b.planId = q.value(0).toInt();
    b.urunKodu = q.value(1).toString();
    b.birim = q.value(2).toString();
    b.baslama = q.value(3).toDateTime();
    b.bitis = q.value(4).toDateTime();
    // The date follows the start, so a day row that runs past midnight belongs to the day it
    // began.
    b.tarih = b.baslama.date();
    b.miktar = q.value(5).toDouble();
    FbStatement depo(baglanti, QStringLiteral("EXECUTE PROCEDURE PR_RECETEDEPOBUL(?)"), Access::ReadOnly);
    if (!depo.execute({b.urunKodu})) return gunUretimHatasi(hata, depo.lastUserMessage());
    b.depoKodu = depo.value(0).toString();
    b.otoLotNo = depo.value(1);
    int mola = 0;
    if (!gunMolaDakikasi(baglanti, b.baslama, b.bitis, mola, hata)) return false;
    b.sure = gunUretimSuresi(b.baslama, b.bitis, mola);
    return true;
}

namespace
{
// One fill action in a unit of work: `yaz` writes into the production read as `k` (nothing when it
// returns without writing); the unit commits when it succeeds.
UretimDolumu gunUretimDolumu(const QString& baglanti, int uretimId,
                             const std::function<bool(const GunUretimKaydi&, UretimDolumu&)>& yaz)
{
    UretimDolumu sonuc;
    kivra::db::TransactionScope birim(baglanti);
    GunUretimKaydi k;
    // Read after the unit of work is open, so the row counts and the inserts they govern belong to
    // the same transaction.
    if (!gunUretimKaydiOku(baglanti, uretimId, k, sonuc.hata)) return sonuc;
    // Set before the writer runs: one that finds nothing to do returns true, and the result is a
    // success without new rows.
    sonuc.durum = UretimDolumu::Tamam;
    // The result is built anew with counts of 0, because inserts that succeeded before the failing
    // one are not kept; just the message is carried over.
    if (!yaz(k, sonuc)) return UretimDolumu{UretimDolumu::Hata, 0, 0, 0, 0, 0, sonuc.hata};
    if (!birim.commit()) return UretimDolumu{UretimDolumu::Hata, 0, 0, 0, 0, 0, birim.lastError()};
    return sonuc;
}
} // namespace

UretimDolumu gunUretiminiDoldur(const QString& baglanti, int uretimId)
{
    return gunUretimDolumu(baglanti, uretimId, [&](const GunUretimKaydi& k, UretimDolumu& sonuc) {
        // The material rows stand for the whole fill: if there are some, the operations, machines,
        // personnel and by-products are not written either.
        if (k.malzeme > 0) return true; // filled once
        const QVariant id = uretimId, q = k.miktar;
        // gunUretimYaz() needs a counter for the machine rows, but the result does not report
        // them.
        int makina = 0, mola = 0;
        if (!gunMolaDakikasi(baglanti, k.baslama, k.bitis, mola, &sonuc.hata)) return false;
        // Every operation starts with the production's times, its breaks as the operation's stop minutes.
        const GunUretimSuresi sure = gunUretimSuresi(k.baslama.toDateTime(), k.bitis.toDateTime(), mola);
        // The && chain stops at the first failed insert. Materials and by-products are looked up
        // by product code, the other three by plan. Recipe amounts are multiplied by the quantity,
        // so 0.5 per piece and 200 pieces give 100. Operations get the net time worked out above,
        // personnel the NETSURE stored in the production. An empty lot or depot goes into the
        // by-products as NULL. The input lists must follow the order of the question marks, with
        // the procedure's own input last.
        const bool tamam =
            gunUretimYaz(
                baglanti,
                QStringLiteral("INSERT INTO URETIMMALZEMELERI (URETIMID, DEPOKODU, STOKKODU, BIRIM, MIKTAR, "
                               "TARIH) SELECT ?, M.DDEPO, M.SKOD, S.BIRIM, M.MMIKTAR * ?, ? FROM "
                               "SP_MALZEMEBUL(?) M LEFT JOIN STOKKART S ON S.STOKKODU = M.SKOD"),
                {id, q, k.tarih, k.urunKodu}, sonuc.malzeme, sonuc.hata) &&
            gunUretimYaz(
                baglanti,
                QStringLiteral(
                    "INSERT INTO OPERLISTEURETIM (URETIMID, OPERASYONKODU, SAATKAPASITE, MIKTAR, "
                    "BASLAMA, BITIS, BRUTSURE, DURUSSURE, NETSURE) SELECT ?, OPKODU, OPMIKTAR, ?, ?, "
                    "?, ?, ?, ? FROM SP_OPERBUL(?)"),
                {id, q, k.baslama, k.bitis, sure.brut, sure.mola, sure.net, k.planId}, sonuc.operasyon,
                sonuc.hata) &&
            gunUretimYaz(baglanti,
                         QStringLiteral("INSERT INTO URETIMMAKINA (URETIMID, MAKINAKODU) SELECT ?, MAK FROM "
                                        "SP_OPERMAKBUL(?)"),
                         {id, k.planId}, makina, sonuc.hata) &&
            gunUretimYaz(
                baglanti,
                QStringLiteral("INSERT INTO URETIMPERSONEL (URETIMID, SICILNO, IKAKODU, SAATKAPASITE, "
                               "BASLAMA, BITIS, MIKTAR, NETSURE) SELECT ?, SICNO, KKOD, KAPASITE, ?, ?, ?, ? "
                               "FROM SP_OPERIKABUL(?)"),
                {id, k.baslama, k.bitis, q, k.netSure, k.planId}, sonuc.personel, sonuc.hata) &&
            gunUretimYaz(
                baglanti,
                QStringLiteral("INSERT INTO URETIMYANURUN (URETIMID, STOKKODU, BIRIM, MIKTAR, LOTNO, "
                               "DEPOKODU, TARIH) SELECT ?, YKS, BR, ? * MM, ?, ?, ? FROM SP_YANURUNBUL(?)"),
                {id, q, k.lotNo.isEmpty() ? QVariant() : QVariant(k.lotNo),
                 k.depoKodu.isEmpty() ? QVariant() : QVariant(k.depoKodu), k.tarih, k.urunKodu},
                sonuc.yanUrun, sonuc.hata);
        return tamam;
    });
}

UretimDolumu gunFireleriniAktar(const QString& baglanti, int uretimId)
{
    return gunUretimDolumu(baglanti, uretimId, [&](const GunUretimKaydi& k, UretimDolumu& sonuc) {
        // Scrap has its own mark, separate from the materials: existing scrap rows make this a
        // success without writing. Otherwise the product's material list is copied with quantity
        // 0.
        return k.fire > 0 ||
               gunUretimYaz(
                   baglanti,
                   QStringLiteral("INSERT INTO URETIMFIREHURDALARI (URETIMID, DEPOKODU, STOKKODU, BIRIM, "
                                  "MIKTAR, TARIH) SELECT ?, M.DDEPO, M.SKOD, S.BIRIM, 0, ? FROM "
                                  "SP_MALZEMEBUL(?) M LEFT JOIN STOKKART S ON S.STOKKODU = M.SKOD"),
                   {uretimId, k.tarih, k.urunKodu}, sonuc.fire, sonuc.hata);
    });
}

} // namespace kivra::uretim
