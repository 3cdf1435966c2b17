/*
 * Checks the stock for shipment lines and builds a shipment from what is left of a sales order.
 * siparistenHazirla takes the header defaults, opens a transaction, inserts the header, collects
 * the remaining quantities, then checks and inserts line by line and commits at the end. The
 * check, satirStokDenetimi, hands over to stok::yeterliDegisim, which refuses to work outside an
 * open transaction, so callers must open theirs first.
 */
#include "SevkiyatKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

namespace sevkiyat
{

stok::Yeterlilik satirStokDenetimi(const QString& baglanti, int satirId, const QString& islem,
                                   const QString& depoKodu, const QString& stokKodu, double miktar)
{
    if (islem.trimmed() != QLatin1String("C")) {
        stok::Yeterlilik r;
        r.yeterli = true;
        return r;
    }
    // An edited line counts only what it changes of its saved quantity, when that went out of the same
    // warehouse as the same item.
    double onceki = 0;
    // The saved quantity counts only if item, direction and warehouse all match. A line raised
    // from 10 to 12 passes 12 and 10 on; moved to another warehouse it passes 12 and 0, so the new
    // warehouse must cover all of it.
    if (satirId > 0) {
        kivra::db::FbStatement q(
            baglanti, QStringLiteral("SELECT STOKKODU, MIKTAR, ISLEM, DEPOKODU FROM SIPARISGIDENLER "
                                     "WHERE ID = ?"));
        if (q.execute({satirId}) && q.hasRow() && q.value(0).toString().trimmed() == stokKodu.trimmed() &&
            q.value(2).toString().trimmed() == QLatin1String("C") &&
            q.value(3).toString().trimmed() == depoKodu.trimmed())
            onceki = q.value(1).toDouble();
    }
    return stok::yeterliDegisim(baglanti, depoKodu.trimmed(), stokKodu.trimmed(), miktar, onceki);
}

BaslikVarsayilanlari baslikVarsayilanlari(const QString& baglanti)
{
    BaslikVarsayilanlari v;
    kivra::db::FbStatement q(
        baglanti, QStringLiteral("SELECT FIRST 1 SATISEVRAKCINSI, SATISDEPO FROM YAZPARAMETRE ORDER BY ID"),
        kivra::db::Access::ReadOnly);
    // If the read fails or there is no row, both fields stay empty, and siparistenHazirla then
    // stores NULL for them.
    if (q.execute({}) && q.hasRow()) {
        v.evrakCinsi = q.value(0).toString().trimmed();
        v.depoKodu = q.value(1).toString().trimmed();
    }
    return v;
}

namespace
{
// The fixed result 0 lets siparistenHazirla report a failure and leave in one statement.
int sevkiyatHatasi(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
    return 0;
}
} // namespace

int siparistenHazirla(const QString& baglanti, int siparisId, QString* hata)
{
    const BaslikVarsayilanlari v = baslikVarsayilanlari(baglanti);
    kivra::db::TransactionScope birim(baglanti);
    // Inserted first because the lines need its ID and copy its date, warehouse and customer. The
    // customer is selected from the order, so an unknown order inserts nothing and returns no row.
    kivra::db::FbStatement baslik(
        baglanti, QStringLiteral("INSERT INTO SIPARISGIDEN (MUSTERIKODU, TARIH, ISLEM, EVRAKCINSI, DEPOKODU) "
                                 "SELECT MUSTERIKODU, CURRENT_DATE, 'C', ?, ? FROM SIPARIS WHERE ID = ? "
                                 "RETURNING ID"));
    if (!baslik.execute({v.evrakCinsi.isEmpty() ? QVariant() : QVariant(v.evrakCinsi),
                         v.depoKodu.isEmpty() ? QVariant() : QVariant(v.depoKodu), siparisId}))
        return sevkiyatHatasi(hata, baslik.lastUserMessage());
    if (!baslik.hasRow()) return sevkiyatHatasi(hata, QStringLiteral("Aradığınız Sipariş Bulunamamıştır..."));
    const int id = baslik.value(0).toInt();

    // What is left of each line: ordered less what shipments took out for it.
    struct Kalan {
        int satir;
        QString stok;
        double miktar;
    };
    // All remainders are read before the first insert, since the inserted lines lead to new
    // STOKHAREKET rows and would change the sums. Ordered 10 with 4 shipped leaves 6; a line
    // without movements keeps its full quantity through COALESCE.
    QList<Kalan> kalanlar;
    kivra::db::FbStatement satirlar(
        baglanti,
        QStringLiteral("SELECT L.ID, L.STOKKODU, L.MIKTAR - COALESCE((SELECT SUM(H.CIKANMIKTAR) FROM "
                       "STOKHAREKET H WHERE H.SIPARISGIDENLERID = L.ID), 0) FROM SIPARISLER L "
                       "WHERE L.SIPARISID = ? ORDER BY L.ID"));
    if (!satirlar.fetchAll({siparisId}, [&](QVector<QVariant>&& r) {
            kalanlar.append({r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toDouble()});
        }))
        return sevkiyatHatasi(hata, satirlar.lastUserMessage());

    // Joins one header with one order line by their IDs: price, currency and unit come from the
    // order line, the rest of the document data from the header.
    kivra::db::FbStatement ekle(
        baglanti,
        QStringLiteral(
            "INSERT INTO SIPARISGIDENLER (SIPARISGIDENID, TARIH, ISLEM, EVRAKNO, DEPOKODU, CARIKOD, "
            "STOKKODU, MIKTAR, BIRIMFIYAT, PARABIRIMI, BIRIM, SIPARISLERID, SONUC, KONTROLTARIHI, "
            "KAPATILDI) SELECT G.ID, G.TARIH, G.ISLEM, G.EVRAKNO, G.DEPOKODU, G.MUSTERIKODU, L.STOKKODU, "
            "?, L.BIRIMFIYAT, L.PARABIRIMI, L.BIRIM, L.ID, 'KABUL', CURRENT_DATE, 0 FROM SIPARISGIDEN "
            "G, SIPARISLER L WHERE G.ID = ? AND L.ID = ?"));
    for (const Kalan& k : kalanlar) {
        if (k.miktar <= 0) continue; // nothing left, or more shipped than ordered
        // Check and insert alternate, so a second order line of the same item is checked after the
        // first has been written. The 0 marks a new line, whose whole quantity counts.
        const stok::Yeterlilik y =
            satirStokDenetimi(baglanti, 0, QStringLiteral("C"), v.depoKodu, k.stok, k.miktar);
        // An empty y.hata means a plain shortage, so the message names the item; otherwise the
        // check itself could not run and its own error is passed on.
        if (!y.yeterli)
            return sevkiyatHatasi(hata,
                                  y.hata.isEmpty() ? stok::kEksiBakiye + QLatin1Char(' ') + k.stok : y.hata);
        if (!ekle.execute({k.miktar, id, k.satir})) return sevkiyatHatasi(hata, ekle.lastUserMessage());
    }
    // Reached also when no line had anything left, in which case the header is stored without
    // lines.
    if (!birim.commit()) return sevkiyatHatasi(hata, birim.lastError());
    return id;
}

} // namespace sevkiyat
