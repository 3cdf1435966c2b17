#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

namespace kivra::db
{

// Name of the violated constraint in a Firebird error text, or empty. Unique and foreign keys are
// quoted by the server; check constraints are not (both forms are recognised).
QString violatedConstraint(const QString& serverText);

// The Turkish text for a fault the server describes in English (an update conflict, a full disk, a
// read-only file, characters the database cannot hold, over-long text...), or empty.
QString knownServerText(const QString& serverText);

// The text a user sees for a refused write: the stored message of the violated constraint
// (FIB$ERROR_MESSAGES), else a text by the violation's kind, else the server's own text.
QString userMessage(const QSqlError& error, const QSqlDatabase& db);

// A Turkish text by the kind of a violation without a message row of its own (the record exists
// already, the referenced record does not exist, the record is still used elsewhere...); empty when the
// server's text is of no known kind.
QString messageByKind(const QString& serverText);

// True when the error says that the connection to the database was lost.
bool isConnectionLost(const QSqlError& error);

// Where database errors go. The shell installs its error box; the default writes to the log.
using ErrorReporter =
    std::function<void(const QString& text, const QSqlError& error, const QSqlDatabase& db)>;
void setErrorReporter(ErrorReporter reporter);
void reportError(const QString& text, const QSqlError& error, const QSqlDatabase& db);

} // namespace kivra::db
