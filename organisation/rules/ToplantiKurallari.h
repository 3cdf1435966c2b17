#pragma once
#include <QSqlDatabase>
#include <QString>

// Meeting rights: a person sees a meeting's card, agenda and attendees, and may change or delete
// them, only when authorised for the meeting's group.
namespace toplanti
{
// PR_TOPYETKI for the group and person: true when the person is among the group's authorised persons.
bool HasMeetingRight(const QSqlDatabase& db, const QString& grup, const QString& sicilNo);

// The same condition as a piece of SQL over a meeting alias, with the person as parameter :SNO,
// for the queries that read only what the user may see.
QString yetkiKosulu(const QString& toplantiTakmaAdi);
} // namespace toplanti
