/*
 * Asks PR_TOPYETKI whether a person may see a meeting group, as a direct check or as a condition
 * inside a larger query.
 */
#include "ToplantiKurallari.h"

#include <QSqlQuery>
#include <QVariant>

namespace toplanti
{
bool HasMeetingRight(const QSqlDatabase& db, const QString& grup, const QString& sicilNo)
{
    if (grup.trimmed().isEmpty() || sicilNo.trimmed().isEmpty()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT VAR FROM PR_TOPYETKI(?, ?)"));
    q.addBindValue(grup.trimmed());
    q.addBindValue(sicilNo.trimmed());
    // A failed query, a missing row and VAR 0 or null all mean no right.
    return q.exec() && q.next() && q.value(0).toInt() != 0;
}

QString yetkiKosulu(const QString& toplantiTakmaAdi)
{
    // Alias "Y" tests Y.TOPLANTIGRUP; the caller must bind :SNO.
    return QStringLiteral("(SELECT VAR FROM PR_TOPYETKI(%1.TOPLANTIGRUP, :SNO)) <> 0").arg(toplantiTakmaAdi);
}
} // namespace toplanti
