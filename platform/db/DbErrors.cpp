#include "DbErrors.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kivra::db
{

QString violatedConstraint(const QString& serverText)
{
    static const QRegularExpression quotedName(QStringLiteral(R"re((?:KEY|CHECK) constraint "([^"]+)")re"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bareName(QStringLiteral(R"re(CHECK constraint ([^\s"]+))re"),
                                             QRegularExpression::CaseInsensitiveOption);
    auto m = quotedName.match(serverText);
    if (m.hasMatch()) return m.captured(1);
    m = bareName.match(serverText);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString userMessage(const QSqlError& error, const QSqlDatabase& db)
{
    const QString serverText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString constraint = violatedConstraint(serverText);
    if (!constraint.isEmpty() && db.isOpen()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT MESSAGE_STRING FROM FIB$ERROR_MESSAGES WHERE CONSTRAINT_NAME = ?"));
        q.addBindValue(constraint.toUpper());
        if (q.exec() && q.next() && !q.value(0).toString().trimmed().isEmpty())
            return q.value(0).toString().trimmed();
    }
    return serverText;
}

bool isConnectionLost(const QSqlError& error)
{
    static const QRegularExpression lost(
        QStringLiteral("connection (lost|shutdown|rejected)|(reading|writing) data (from|to) the connection|"
                       "network error|database .* shutdown"),
        QRegularExpression::CaseInsensitiveOption);
    return lost.match(error.databaseText() + QLatin1Char(' ') + error.driverText()).hasMatch();
}

namespace
{
void logError(const QString& text, const QSqlError&, const QSqlDatabase&)
{
    qWarning("%s", qPrintable(text));
}

ErrorReporter& reporter()
{
    static ErrorReporter r = logError;
    return r;
}
} // namespace

void setErrorReporter(ErrorReporter r)
{
    reporter() = r ? std::move(r) : ErrorReporter(logError);
}

void reportError(const QString& text, const QSqlError& error, const QSqlDatabase& db)
{
    reporter()(text, error, db);
}

} // namespace kivra::db
