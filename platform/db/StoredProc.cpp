#include "StoredProc.h"
#include "Connection.h"
#include "DbErrors.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace kivra::db {

StoredProc::StoredProc(const QString& connectionName, const QString& procedure, const QStringList& inputs)
    : connectionName_(connectionName), values_(inputs.size())
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    Q_ASSERT(identifier.match(procedure).hasMatch());
    for (const QString& i : inputs)
        inputs_ << i.toUpper();
    QStringList marks;
    for (qsizetype i = 0; i < inputs.size(); ++i)
        marks << QStringLiteral("?");
    sql_ = QStringLiteral("EXECUTE PROCEDURE ") + procedure.toUpper();
    if (!marks.isEmpty())
        sql_ += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

void StoredProc::setParam(const QString& input, const QVariant& value)
{
    const qsizetype i = inputs_.indexOf(input.toUpper());
    Q_ASSERT(i >= 0);
    if (i >= 0)
        values_[i] = value;
}

bool StoredProc::exec()
{
    outputs_.clear();
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!query_ || epoch_ != connectionEpoch(connectionName_)) {
        query_ = std::make_unique<QSqlQuery>(db);
        epoch_ = connectionEpoch(connectionName_);
        if (!query_->prepare(sql_)) {
            lastError_ = query_->lastError().text();
            reportError(lastError_, query_->lastError(), db);
            query_.reset();
            return false;
        }
    }
    for (int i = 0; i < values_.size(); ++i)
        query_->bindValue(i, values_[i]);
    if (!query_->exec()) {
        const QSqlError error = query_->lastError();
        query_.reset();
        lastError_ = userMessage(error, db);
        reportError(lastError_, error, db);
        return false;
    }
    if (query_->next()) {
        const QSqlRecord record = query_->record();
        for (int i = 0; i < record.count(); ++i)
            outputs_.insert(record.fieldName(i).toUpper(), query_->value(i));
    }
    // Qt's Firebird driver ends the statement's own transaction only when the statement goes; a kept
    // statement would go on reading the snapshot of its first run.
    query_.reset();
    return true;
}

QVariant StoredProc::out(const QString& output) const
{
    return outputs_.value(output.toUpper());
}

} // namespace kivra::db
