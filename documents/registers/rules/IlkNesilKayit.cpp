/*
 * Deletes or cancels a document row and reads the template page of a document type. Both changes
 * run inside a TransactionScope and return early with a message when a step fails, so commit is
 * reached only after every check and statement has succeeded.
 */
#include "IlkNesilKayit.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;

namespace kayitlar
{

Sonuc ilkNesilSil(int dokumanId, const QString& baglanti)
{
    kivra::db::TransactionScope birim(baglanti);
    const dokuman::IslemSonucu izin = dokuman::dogrudanDegisiklikIzni(dokumanId, baglanti);
    if (!izin.tamam) return {false, izin.mesaj};
    // On success the permission check carries the document's format in its id field, not a
    // document id.
    const int format = izin.id;
    if (format == 11)
        return {false, QStringLiteral("Dikkat,Bu tip dokumanlar ancak rapor bölümünde silinebilir...\n"
                                      "Silme işlemi iptal edilmiştir...")};
    if (format == 8)
        return {false, QStringLiteral("Dikkat,Bu tip dokumanlar ancak süreç bölümünde silinebilir...\n"
                                      "Silme işlemi iptal edilmiştir...")};
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = ?"));
    if (!sil.execute({dokumanId})) return {false, sil.lastUserMessage()};
    if (!birim.commit()) return {false, birim.lastError()};
    return {true, {}};
}

Sonuc ilkNesilIptal(int dokumanId, const QString& baglanti)
{
    kivra::db::TransactionScope birim(baglanti);
    // Only a row not yet cancelled matches. A second cancel therefore changes no row, gets the
    // not-found message below and leaves the first cancellation date standing.
    FbStatement yaz(baglanti, QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1, IPTALTARIHI = CURRENT_DATE "
                                             "WHERE ID = ? AND IPTAL = 0"));
    if (!yaz.execute({dokumanId})) return {false, yaz.lastUserMessage()};
    if (yaz.rowsAffected() == 0) return {false, QStringLiteral("İlgili Dokuman Bulunamadı...")};
    if (!birim.commit()) return {false, birim.lastError()};
    return {true, {}};
}

TipSablonu tipSablonuOku(const QString& tip, const QString& baglanti)
{
    FbStatement oku(baglanti, QStringLiteral("SELECT SAYFA FROM DOKUMANTIPI WHERE DOKUMANTIPI = ?"),
                    kivra::db::Access::ReadOnly);
    TipSablonu s;
    // A failed read and an unknown type both return bulundu false. A known type whose page is NULL
    // returns bulundu true with an empty sayfa.
    if (!oku.execute({tip}) || !oku.hasRow()) return s;
    s.bulundu = true;
    s.sayfa = oku.value(0).toString();
    return s;
}

} // namespace kayitlar
