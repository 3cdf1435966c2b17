#include "IlkNesilKayit.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;

namespace kayitlar
{

Sonuc ilkNesilSil(int dokumanId, const QString& baglanti)
{
    FbStatement oku(baglanti, QStringLiteral("SELECT FORMAT FROM DOKUMANLAR WHERE ID = ?"),
                    kivra::db::Access::ReadOnly);
    if (!oku.execute({dokumanId})) return {false, oku.lastUserMessage()};
    if (!oku.hasRow()) return {false, QStringLiteral("İlgili Dokuman Bulunamadı...")};
    const int format = oku.value(0).toInt();
    if (format == 11)
        return {false, QStringLiteral("Dikkat,Bu tip dokumanlar ancak rapor bölümünde silinebilir...\n"
                                      "Silme işlemi iptal edilmiştir...")};
    if (format == 8)
        return {false, QStringLiteral("Dikkat,Bu tip dokumanlar ancak süreç bölümünde silinebilir...\n"
                                      "Silme işlemi iptal edilmiştir...")};
    QString hata;
    if (!kivra::db::execInUnit(baglanti, QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = ?"), {dokumanId},
                               &hata))
        return {false, hata};
    return {true, {}};
}

Sonuc ilkNesilIptal(int dokumanId, const QString& baglanti)
{
    FbStatement yaz(baglanti, QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1, IPTALTARIHI = CURRENT_DATE "
                                             "WHERE ID = ? AND IPTAL = 0"));
    kivra::db::TransactionScope birim(baglanti);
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
    if (!oku.execute({tip}) || !oku.hasRow()) return s;
    s.bulundu = true;
    s.sayfa = oku.value(0).toString();
    return s;
}

} // namespace kayitlar
