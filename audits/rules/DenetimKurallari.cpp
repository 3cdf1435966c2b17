/*
 * Wraps stored procedures and an insert for the audit checklists and question sets. The functions
 * that write open a TransactionScope first and succeed only if its commit does, so an early return
 * leaves the work uncommitted.
 */
#include "DenetimKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;

namespace denetim
{

bool bolumSorulariniAktar(const QString& baglanti, int planId, const QString& bolum)
{
    // Rejects a missing plan or a blank department before any transaction is opened.
    if (planId <= 0 || bolum.trimmed().isEmpty()) return false;
    kivra::db::TransactionScope birim(baglanti);
    FbStatement var(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_TETKIKBOLUMSORUVAR(?)"));
    if (!var.execute({bolum.trimmed()}) || var.value(0).toInt() == 0) return false;
    FbStatement bos(baglanti,
                    QStringLiteral("SELECT COUNT(*) FROM TETKIKBOLUMBAZINDASORULAR WHERE BOLUMIX = ?"));
    // A checklist that already has rows is left alone, so a second call does not duplicate its
    // questions.
    if (!bos.execute({planId}) || bos.value(0).toInt() != 0) return false;
    FbStatement hazirla(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_TETKIKBOLUMSORUHAZIRLA(?, ?)"));
    if (!hazirla.execute({planId, bolum.trimmed()})) return false;
    // The procedure copies nothing when another workstation filled the checklist meanwhile.
    FbStatement sayi(baglanti,
                     QStringLiteral("SELECT COUNT(*) FROM TETKIKBOLUMBAZINDASORULAR WHERE BOLUMIX = ?"));
    if (!sayi.execute({planId})) return false;
    const bool kopyalandi = sayi.value(0).toInt() > 0;
    // The commit runs first, then the count decides the result: 12 rows give true, 0 rows give
    // false.
    return birim.commit() && kopyalandi;
}

bool tumSorularDegerlendirildi(const QString& baglanti, int planId)
{
    FbStatement ok(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_TETKIKOKMU(?)"),
                   kivra::db::Access::ReadOnly);
    // A failed call also reads as not assessed. Nothing is written, hence read-only access and no
    // transaction scope.
    return ok.execute({planId}) && ok.value(0).toInt() != 0;
}

bool kapsamAktar(const QString& baglanti, const QString& kapsam, int planId)
{
    kivra::db::TransactionScope birim(baglanti);
    FbStatement aktar(baglanti, QStringLiteral("EXECUTE PROCEDURE PR_DENETIMEKAPSAMAKTAR(?, ?)"));
    if (!aktar.execute({kapsam.trimmed(), planId})) return false;
    return birim.commit();
}

bool genelBankayiAktar(const QString& baglanti, int setId, const QString& bolum)
{
    kivra::db::TransactionScope birim(baglanti);
    FbStatement aktar(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_TETKIKSORUAKTAR(?, ?)"));
    if (!aktar.execute({setId, bolum.trimmed()})) return false;
    return birim.commit();
}

int sorulariKopyala(const QString& baglanti, int setId, const QList<int>& genelSoruIdleri)
{
    kivra::db::TransactionScope birim(baglanti);
    // The first parameter is the target set, stored in SORUID; the second is the source question's
    // ID.
    FbStatement ekle(
        baglanti, QStringLiteral("INSERT INTO TETKIKSORUBANKASI (SORUID, STANDARTMADDESI, STANDARTTANIMI, "
                                 "SORUNO, SORU, SORUNOTU) SELECT ?, STANDARTMADDESI, STANDARTTANIMI, SORUNO, "
                                 "SORU, SORUNOTLARI FROM TETKIKSORULISTESI WHERE ID = ?"));
    int sayi = 0;
    for (int id : genelSoruIdleri) {
        if (!ekle.execute({setId, id})) return -1;
        // An id without a source row inserts nothing and is not counted: three ids with one
        // unknown return 2. An empty list returns 0, and a repeated id is copied again.
        if (ekle.rowsAffected() > 0) ++sayi;
    }
    return birim.commit() ? sayi : -1;
}

} // namespace denetim
