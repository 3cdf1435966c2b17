/*
 * Fills and clears the yearly service plan of machines in SERVISPLANI. uret() adds the missing
 * months and acikSatirlariSil() removes the rows still open, each inside one transaction that
 * takes effect only at its commit(). Months are stored by name, so the texts of aylar() are also
 * the values by which existing rows are recognised.
 */
#include "ServisPlani.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QSet>

namespace servisPlani
{

// A changed spelling would no longer match the stored AY values, and uret() would plan those
// months a second time.
const QStringList& aylar()
{
    static const QStringList a = {
        QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
        QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
        QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return a;
}

// Day 31 in February 2023 gives the 28th. The month must be valid, as the upper bound comes from
// its length; uret() checks that before calling.
QDate planTarihi(int ay, int yil, int gun)
{
    const QDate ilk(yil, ay, 1);
    return QDate(yil, ay, qBound(1, gun, ilk.daysInMonth()));
}

int uret(const QString& baglanti, const QList<Makina>& makinalar, int ay0, int yil, int gun, QString* hata)
{
    if (ay0 < 1 || ay0 > 12 || gun < 1 || gun > 31 || yil < 1) {
        if (hata) *hata = QStringLiteral("Geçersiz plan ayı, yılı ya da günü.");
        return -1;
    }
    int eklenen = 0;
    kivra::db::TransactionScope birim(baglanti);
    kivra::db::FbStatement var(baglanti,
                               QStringLiteral("SELECT AY FROM SERVISPLANI WHERE SERVISID = ? AND YIL = ?"));
    kivra::db::FbStatement ekle(
        baglanti,
        QStringLiteral("INSERT INTO SERVISPLANI (SERVISID, YIL, AY, PLANTARIHI, MUSTERIKODU, SERINO) "
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    for (const Makina& m : makinalar) {
        QSet<QString> olan;
        if (!var.fetchAll({m.id, yil},
                          [&](QVector<QVariant>&& r) { olan.insert(r.value(0).toString().trimmed()); })) {
            if (hata) *hata = var.lastUserMessage();
            return -1;
        }
        // With ay0 at 10 and a row already there for "Kasım", only "Ekim" and "Aralık" are added,
        // and the machine counts 2.
        for (int ay = ay0; ay <= 12; ++ay) {
            const QString ad = aylar().at(ay - 1);
            if (olan.contains(ad)) continue;
            // An empty customer code or serial number is stored as NULL, not as an empty text.
            if (!ekle.execute({m.id, yil, ad, planTarihi(ay, yil, gun),
                               m.musteriKodu.isEmpty() ? QVariant() : QVariant(m.musteriKodu),
                               m.seriNo.isEmpty() ? QVariant() : QVariant(m.seriNo)})) {
                if (hata) *hata = ekle.lastUserMessage();
                return -1;
            }
            ++eklenen;
        }
    }
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return eklenen;
}

Silme acikSatirlariSil(const QString& baglanti, int makinaId)
{
    Silme s;
    kivra::db::TransactionScope birim(baglanti);
    // R.SERVISID holds the id of a plan row, whereas P.SERVISID holds the machine's. A row goes
    // only if no result points to it and OK is 0 or NULL; the year plays no part.
    kivra::db::FbStatement sil(baglanti,
                               QStringLiteral("DELETE FROM SERVISPLANI P WHERE P.SERVISID = ? AND NOT "
                                              "EXISTS (SELECT 1 FROM SERVISSONUCLARI R WHERE "
                                              "R.SERVISID = P.ID) AND COALESCE(P.OK, 0) = 0"));
    kivra::db::FbStatement kalan(baglanti,
                                 QStringLiteral("SELECT COUNT(*) FROM SERVISPLANI WHERE SERVISID = ?"));
    // The count runs after the delete in the same transaction, so it sees only what is left. If
    // the delete fails, the count is not run.
    if (!sil.execute({makinaId}) || !kalan.execute({makinaId})) {
        s.hata = sil.lastError().isEmpty() ? kalan.lastUserMessage() : sil.lastUserMessage();
        return s;
    }
    const int silinen = int(sil.rowsAffected());
    const int k = kalan.value(0).toInt();
    if (!birim.commit()) {
        s.hata = birim.lastError();
        return s;
    }
    // Filled in only after the commit, so a failed one still reports silinen as -1.
    s.silinen = silinen;
    s.kalan = k;
    return s;
}
} // namespace servisPlani
