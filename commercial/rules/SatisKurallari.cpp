/*
 * Derives the quantities and amounts of a sales order line, checks container limits, and approves,
 * closes or prepares orders in the database. The calculations work only on their arguments; turet
 * passes each driver through the unit-II quantity and uses tamSayiyaYuvarla for whole quantities.
 * Permission questions run from degistirebilir through onayVerebilir to yazilimParametresi.
 * Approval and closing each open a transaction, execute, and commit last, with statement failures
 * put into words by satisMesaji.
 */
#include "SatisKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <cmath>

namespace satis
{
namespace
{
void satisHata(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
}

QVariant satisDeger(const QString& baglanti, const QString& sql, const QVector<QVariant>& degerler)
{
    kivra::db::FbStatement q(baglanti, sql, kivra::db::Access::ReadOnly);
    if (!q.execute(degerler) || !q.hasRow()) return {};
    return q.value(0);
}

// The database's own refusals of an order, as the user reads them.
QString satisMesaji(const kivra::db::FbStatement& q)
{
    // The exception names are searched for in the raw error text; an error with none of them falls
    // back to the general user message.
    const QString e = q.lastError();
    if (e.contains(QLatin1String("E_SIPARISONAYYETKI"))) return kOnayYetkisiYok;
    if (e.contains(QLatin1String("E_SIPARISONAYLI"))) return kOnayliDegismez;
    if (e.contains(QLatin1String("E_SIPARISSTOKKODU"))) return kOnayliStokDegismez;
    if (e.contains(QLatin1String("E_SIPARISYOK"))) return kSiparisBulunamadi;
    return q.lastUserMessage();
}
} // namespace

double tamSayiyaYuvarla(double deger)
{
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(std::round(deger * 1e6) / 1e6);
}

bool turet(Miktarlar& m, Surucu surucu, const Fizik& f, bool tamMiktar)
{
    // Written as a negated comparison so that a NaN ratio is refused as well.
    if (!(f.oran > 0)) return false;
    double birimII = 0;
    switch (surucu) {
    case Surucu::Miktar:
        if (m.miktar == 0) return false;
        birimII = m.miktar / f.oran;
        break;
    case Surucu::BirimIIMiktari:
        if (m.birimIIMiktari == 0) return false;
        birimII = m.birimIIMiktari;
        break;
    case Surucu::Net:
        if (m.net == 0 || f.net == 0) return false;
        birimII = m.net / f.net;
        break;
    case Surucu::Brut:
        if (m.brut == 0 || f.brut == 0) return false;
        birimII = m.brut / f.brut;
        break;
    case Surucu::Hacim:
        if (m.hacim == 0 || f.hacim == 0) return false;
        birimII = m.hacim / f.hacim;
        break;
    }
    // Nothing in `m` is written before this point, which is why each refusal above leaves it
    // unchanged. Example: net 7.5 with 3 per unit II gives 2.5 here, and a ratio of 12 then gives
    // a quantity of 30.
    m.birimIIMiktari = birimII;
    if (surucu != Surucu::Miktar) {
        const double miktar = birimII * f.oran;
        // Only the quantity is rounded: 2.5 unit II at a ratio of 5 is 12.5 and becomes 12, while
        // unit II stays 2.5 and weights and volume follow it. When Miktar is the driver, the typed
        // value stays as it is, even if fractional.
        m.miktar = tamMiktar ? tamSayiyaYuvarla(miktar) : miktar;
    }
    if (surucu != Surucu::Net) m.net = birimII * f.net;
    if (surucu != Surucu::Brut) m.brut = birimII * f.brut;
    if (surucu != Surucu::Hacim) m.hacim = birimII * f.hacim;
    return true;
}

Tutarlar tutarlar(double miktar, double birimFiyat, double kdvOrani, bool yurtDisi)
{
    Tutarlar t;
    t.tutar = miktar * birimFiyat;
    // The rate is a fraction, not a percentage: 10 x 5 at 0.2 gives 50, VAT 10 and total 60.
    // Nothing is rounded here.
    t.kdv = yurtDisi ? 0 : t.tutar * kdvOrani;
    t.kdvli = t.tutar + t.kdv;
    return t;
}

QStringList konteynerUyarilari(double toplamHacim, double toplamBrut, double maxHacim, double maxAgirlik)
{
    QStringList u;
    // A load exactly at the limit gives no warning. Both limits are tested, so both warnings can
    // appear together.
    if (toplamHacim > maxHacim) u << kHacimYetmez;
    if (toplamBrut > maxAgirlik) u << kYukYetmez;
    return u;
}

int yazilimParametresi(const QString& baglanti, const char* alan)
{
    // A column name can't be a bound parameter, so `alan` becomes part of the SQL text and must be
    // a constant from the code. The row with the lowest ID is the one read.
    return satisDeger(
               baglanti,
               QStringLiteral("SELECT FIRST 1 %1 FROM YAZPARAMETRE ORDER BY ID").arg(QLatin1String(alan)), {})
        .toInt();
}

bool onayVerebilir(const QString& baglanti, const QString& sicilNo)
{
    // This test comes first, so with S2 off even a blank person number is accepted.
    if (yazilimParametresi(baglanti, "S2") != 1) return true;
    if (sicilNo.trimmed().isEmpty()) return false;
    return satisDeger(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_SIPARISONAYYETKI(?)"),
                      {sicilNo.trimmed()})
               .toInt() > 0;
}

bool degistirebilir(const QString& baglanti, int siparisId, const QString& sicilNo)
{
    const QVariant ok =
        satisDeger(baglanti, QStringLiteral("SELECT KABULEDILDI FROM SIPARIS WHERE ID = ?"), {siparisId});
    // An order not marked approved is open to everyone, without a look at the right.
    if (ok.toInt() != 1) return true;
    return onayVerebilir(baglanti, sicilNo);
}

bool onayYaz(const QString& baglanti, int siparisId, bool onay, const QString& sicilNo, QString* hata)
{
    kivra::db::TransactionScope birim(baglanti);
    // No right is tested on this side; a refusal arrives as a failed execute, which satisMesaji
    // translates.
    kivra::db::FbStatement q(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_SIPARISONAYLA(?, ?, ?)"));
    if (!q.execute({siparisId, onay ? 1 : 0, sicilNo.trimmed()})) {
        satisHata(hata, satisMesaji(q));
        return false;
    }
    if (!birim.commit()) {
        satisHata(hata, birim.lastError());
        return false;
    }
    return true;
}

bool kapatYaz(const QString& baglanti, int siparisId, bool kapat, QString* hata)
{
    const int v = kapat ? 1 : 0;
    kivra::db::TransactionScope birim(baglanti);
    kivra::db::FbStatement baslik(baglanti, QStringLiteral("UPDATE SIPARIS SET OK = ? WHERE ID = ?"));
    // Lines already in the wanted state are not updated. IS DISTINCT FROM also matches a NULL
    // KAPAT, which a plain <> would pass over.
    kivra::db::FbStatement satirlar(
        baglanti,
        QStringLiteral("UPDATE SIPARISLER SET KAPAT = ? WHERE SIPARISID = ? AND KAPAT IS DISTINCT FROM ?"));
    if (!baslik.execute({v, siparisId})) {
        satisHata(hata, satisMesaji(baslik));
        return false;
    }
    if (!satirlar.execute({v, siparisId, v})) {
        satisHata(hata, satisMesaji(satirlar));
        return false;
    }
    if (!birim.commit()) {
        satisHata(hata, birim.lastError());
        return false;
    }
    return true;
}

bool yuklemeSatiriHazirla(const QString& baglanti, int siparisId, QString* hata)
{
    // Selecting from SIPARIS means an unknown order inserts nothing, and NOT EXISTS makes a
    // repeated call add no second row.
    return kivra::db::execInUnit(
        baglanti,
        QStringLiteral(
            "INSERT INTO SIPARISYUKLEME (SIPARISID) SELECT ID FROM SIPARIS S WHERE S.ID = ? AND NOT "
            "EXISTS (SELECT 1 FROM SIPARISYUKLEME Y WHERE Y.SIPARISID = S.ID)"),
        {siparisId}, hata);
}

} // namespace satis
