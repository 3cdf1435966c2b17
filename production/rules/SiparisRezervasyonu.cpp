/*
 * An order line's evaluation is one row of STOKREZERKONTOL with a tree of rows in
 * URETIMTARVOKONTROL. Evaluating finds that row, or inserts it and walks its tree to work out the
 * needs. The kontrolId it returns is what the other two actions take: reserving copies the
 * positive tree quantities into STOKREZERVASYON and sets REZERVE to 1, while dropping deletes a
 * row whose REZERVE is still 0. That flag is the state they share, and the WHERE clauses test it
 * again at the moment of writing. Evaluating and reserving return early on a failure, before
 * commit() is reached.
 */
#include "SiparisRezervasyonu.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QVector>

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

namespace
{
// The evaluation walk: in stored order (parents before their sub-rows), each row with sub-rows spreads its
// need onto them.
bool rezervasyonYuru(const QString& baglanti, int kontrolId, QString* hata)
{
    // The ids are collected first, so no procedure below runs while this SELECT is still being
    // fetched.
    QVector<int> dugumler;
    // EXISTS keeps the rows that some other row names as PARENTID; leaves have nothing to spread.
    // With A above B above C, the list is A, B. The IDX order matters: A must hand its need to B
    // before B's own need is calculated and handed to C.
    FbStatement oku(
        baglanti, QStringLiteral("SELECT K.ID FROM URETIMTARVOKONTROL K WHERE K.STOKREZERKONTROL_ID = ? "
                                 "AND K.ID IS NOT NULL AND EXISTS (SELECT 1 FROM URETIMTARVOKONTROL A "
                                 "WHERE A.STOKREZERKONTROL_ID = K.STOKREZERKONTROL_ID AND A.PARENTID = K.ID) "
                                 "ORDER BY K.IDX"));
    if (!oku.fetchAll({kontrolId}, [&](QVector<QVariant>&& r) { dugumler.append(r[0].toInt()); })) {
        *hata = oku.lastUserMessage();
        return false;
    }
    // Both statements are built once and executed again for each node.
    FbStatement ihtiyac(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_HESAPLAMAMIKTARI(?, ?)"));
    FbStatement dagit(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_IHTIYACHESAPLA(?, ?, ?)"));
    for (int dugum : dugumler) {
        if (!ihtiyac.execute({dugum, kontrolId})) {
            *hata = ihtiyac.lastUserMessage();
            return false;
        }
        // The first output of SP_HESAPLAMAMIKTARI for this node is the amount passed on to its
        // sub-rows, so the two calls have to stay in this order within one turn of the loop.
        if (!dagit.execute({dugum, ihtiyac.value(0).toDouble(), kontrolId})) {
            *hata = dagit.lastUserMessage();
            return false;
        }
    }
    return true;
}
} // namespace

SiparisDegerlendirmesi siparisSatiriniDegerlendir(const QString& baglanti, int siparislerId)
{
    SiparisDegerlendirmesi s;
    FbStatement var(baglanti,
                    QStringLiteral("SELECT ID, REZERVE FROM STOKREZERKONTOL WHERE SIPARISLERID = ?"));
    if (!var.execute({siparislerId})) {
        s.hata = var.lastUserMessage();
        return s;
    }
    // An existing evaluation is returned as it stands, without another walk, so calling twice for
    // the same order line does not recalculate anything. Its REZERVE flag tells the caller whether
    // it can still be reserved or dropped.
    if (var.hasRow()) {
        s.kontrolId = var.value(0).toInt();
        s.rezerve = var.value(1).toInt() == 1;
        return s;
    }
    // The insert and the walk share one unit, so a walk that stops halfway does not leave an
    // evaluation that the SELECT above would later return as complete.
    TransactionScope birim(baglanti);
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO STOKREZERKONTOL (SIPARISLERID) VALUES (?) RETURNING ID"));
    if (!ekle.execute({siparislerId}) || !ekle.hasRow()) {
        s.hata = ekle.lastUserMessage();
        return s;
    }
    const int id = ekle.value(0).toInt();
    // No tree rows are inserted here; the walk works on those that exist for the new id once the
    // INSERT has returned.
    if (!rezervasyonYuru(baglanti, id, &s.hata)) return s;
    if (!birim.commit()) {
        s.hata = birim.lastError();
        return s;
    }
    // The id is handed out after the commit, so a result with a nonzero kontrolId refers to a
    // stored evaluation.
    s.kontrolId = id;
    s.yeni = true;
    return s;
}

RezervasyonSonucu rezerveEt(const QString& baglanti, int kontrolId)
{
    RezervasyonSonucu r;
    TransactionScope birim(baglanti);
    FbStatement kontrol(baglanti,
                        QStringLiteral("SELECT REZERVE, SIPARISID, SIPARISLERID, TARIH FROM STOKREZERKONTOL "
                                       "WHERE ID = ?"));
    if (!kontrol.execute({kontrolId})) {
        r.hata = kontrol.lastUserMessage();
        return r;
    }
    if (!kontrol.hasRow()) {
        r.hata = QStringLiteral("Stok Değerlendirmesi Bulunamadı...");
        return r;
    }
    // This early test spares the work below in the plain case. It does not decide the matter,
    // because another workstation can reserve between this read and the UPDATE at the end.
    if (kontrol.value(0).toInt() == 1) {
        r.durum = RezervasyonSonucu::ZatenRezerve;
        return r;
    }
    // Order, order line and date come from the evaluation row and are repeated in every
    // reservation written for it.
    const QVariant siparis = kontrol.value(1), satir = kontrol.value(2), tarih = kontrol.value(3);

    struct Rezerve {
        QString stok;
        double miktar;
    };
    QVector<Rezerve> yazilacak;
    FbStatement agac(baglanti,
                     QStringLiteral("SELECT STOKKODU, REZERVEMIKTARI FROM "
                                    "URETIMTARVOKONTROL WHERE STOKREZERKONTROL_ID = ? ORDER BY IDX"));
    if (!agac.fetchAll({kontrolId}, [&](QVector<QVariant>&& s) {
            // A NULL quantity converts to 0 and is left out like a zero. Tree quantities 5, 0,
            // NULL and 2.5 give two reservations, 5 and 2.5.
            const double m = s[1].toDouble();
            if (m > 0) yazilacak.append({s[0].toString(), m});
        })) {
        r.hata = agac.lastUserMessage();
        return r;
    }
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO STOKREZERVASYON (STOKKODU, MIKTAR, SIPARISID, "
                                    "SIPARISLERID, STOKREZERKONTROLID, TARIH) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const Rezerve& y : yazilacak)
        if (!ekle.execute({y.stok, y.miktar, siparis, satir, kontrolId, tarih})) {
            r.hata = ekle.lastUserMessage();
            return r;
        }
    // Marked last, in the same unit: a second reservation (here or at another workstation, before or after
    // this one commits) is refused by the database or finds no evaluation left to mark.
    FbStatement isaretle(
        baglanti, QStringLiteral("UPDATE STOKREZERKONTOL SET REZERVE = 1 WHERE ID = ? AND REZERVE = 0"));
    if (!isaretle.execute({kontrolId})) {
        r.hata = isaretle.lastUserMessage();
        return r;
    }
    // No row matched, so the evaluation was reserved or dropped after it was read above. Returning
    // here skips the commit, and the reservations inserted by this call do not stay.
    if (isaretle.rowsAffected() != 1) {
        r.durum = RezervasyonSonucu::ZatenRezerve;
        return r;
    }
    if (!birim.commit()) {
        r.hata = birim.lastError();
        return r;
    }
    r.durum = RezervasyonSonucu::Tamam;
    // This can be 0 together with Tamam: an evaluation without any positive quantity is still
    // marked reserved.
    r.satirSayisi = yazilacak.size();
    return r;
}

bool degerlendirmeyiBirak(const QString& baglanti, int kontrolId, QString* hata)
{
    // The REZERVE = 0 condition protects a reserved evaluation: the statement then matches no row
    // and still succeeds. A true result therefore does not prove that something was deleted.
    return kivra::db::execInUnit(baglanti,
                                 QStringLiteral("DELETE FROM STOKREZERKONTOL WHERE ID = ? AND REZERVE = 0"),
                                 {kontrolId}, hata);
}

} // namespace kivra::uretim
