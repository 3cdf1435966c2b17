#pragma once
#include "shell/Dmo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

// The generated recipe book of the production benchmarks: `alinanlar` bought-in items B00000.. and
// `receteler` items with a recipe R0000.., in tiers of `katman` (the first tier finished products, the
// others semi-finished items), ten lines a recipe, every third line a semi-finished item of the next tier
// and the rest bought-in items. False (and why, on stderr) when it could not be made.
inline bool receteVerisiUret(TDmo& dmo, int receteler, int katman, int alinanlar)
{
    QSqlQuery q(dmo.pData());
    q.exec(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')"));
    dmo.pData().transaction();
    const bool dolu =
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                   "WHILE (I < %1) DO BEGIN INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES "
                   "('B' || LPAD(:I, 5, '0'), 'Alınan ' || :I, 'AD'); I = I + 1; END I = 0; "
                   "WHILE (I < %2) DO BEGIN INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES "
                   "('R' || LPAD(:I, 4, '0'), 'Reçeteli ' || :I, 'AD'); "
                   "INSERT INTO URETIMRECETESI (ID, STOKKODU, MIKTAR, BIRIM, URUNTIPI) VALUES (:I + 1, "
                   "'R' || LPAD(:I, 4, '0'), 1 + MOD(:I, 3), 'AD', IIF(:I < %3, 0, 1)); I = I + 1; END END")
                   .arg(alinanlar)
                   .arg(receteler)
                   .arg(katman)) &&
        // Lines from the lowest tier up, so that each cycle check walks a finished subtree.
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER; DECLARE J INTEGER; DECLARE K INTEGER; BEGIN "
                   "I = %1 - 1; WHILE (I >= 0) DO BEGIN J = 0; WHILE (J < 10) DO BEGIN "
                   "IF (I < %1 - %2 AND MOD(J, 3) = 0) THEN "
                   "  K = %2 * (I / %2 + 1) + MOD(I * 7 + J * 13, %2); ELSE K = -1; "
                   "INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (:I + 1, "
                   "IIF(:K >= 0, 'R' || LPAD(:K, 4, '0'), 'B' || LPAD(MOD(:I * 31 + :J * 17, %3), 5, '0')), "
                   "'AD', 1 + MOD(:I + :J, 5)); J = J + 1; END I = I - 1; END END")
                   .arg(receteler)
                   .arg(katman)
                   .arg(alinanlar));
    if (!dolu) {
        std::fprintf(stderr, "recipes could not be made: %s\n", qPrintable(q.lastError().text()));
        dmo.pData().rollback();
        return false;
    }
    dmo.pData().commit();
    return true;
}
