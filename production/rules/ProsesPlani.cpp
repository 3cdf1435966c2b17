/*
 * Fills and clears the PLANLAMA rows of one order line, each call inside its own transaction
 * scope. Filling refuses to add to existing rows, so a plan has to be deleted before its template
 * can be copied again.
 */
#include "ProsesPlani.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

ProsesAktarimi prosesListesindenAl(const QString& baglanti, int siparislerId)
{
    // durum starts as Hata, so the failing returns below only have to supply the text.
    ProsesAktarimi sonuc;
    TransactionScope birim(baglanti);
    FbStatement var(baglanti, QStringLiteral("SELECT COUNT(*) FROM PLANLAMA WHERE SIPARISID = ?"));
    if (!var.execute({siparislerId})) {
        sonuc.hata = var.lastUserMessage();
        return sonuc;
    }
    if (var.value(0).toInt() > 0) {
        sonuc.durum = ProsesAktarimi::KayitVar;
        return sonuc;
    }
    // The joins run from the order line through its product type to the template steps. A type
    // without steps inserts nothing, which still ends as Tamam with yazilan 0.
    FbStatement ekle(
        baglanti,
        QStringLiteral("INSERT INTO PLANLAMA (SIPARISID, SIRANO, PROSES) SELECT L.ID, P.SIRANO, P.PROSES "
                       "FROM SIPARISLER L JOIN URUNTIPLERI T ON T.URUNTIPI = L.URUNTIPI JOIN "
                       "URUNTIPPROSESLERI P ON P.URUNTIPID = T.ID WHERE L.ID = ? ORDER BY P.ID"));
    if (!ekle.execute({siparislerId})) {
        sonuc.hata = ekle.lastUserMessage();
        return sonuc;
    }
    sonuc.yazilan = int(ekle.rowsAffected());
    if (!birim.commit()) {
        sonuc.hata = birim.lastError();
        // The count was taken before the commit, so it is reset when nothing was kept.
        sonuc.yazilan = 0;
        return sonuc;
    }
    sonuc.durum = ProsesAktarimi::Tamam;
    return sonuc;
}

int prosesListesiniSil(const QString& baglanti, int siparislerId, QString* hata)
{
    TransactionScope birim(baglanti);
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM PLANLAMA WHERE SIPARISID = ?"));
    if (!sil.execute({siparislerId})) {
        if (hata) *hata = sil.lastUserMessage();
        return -1;
    }
    const int n = int(sil.rowsAffected());
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return n;
}

} // namespace kivra::uretim
