/*
 * Turns a procedure name and its input names into one EXECUTE PROCEDURE statement with positional
 * marks and runs it through FbStatement. Values set by name land in the slot of the same position,
 * and exec() sends them all. A name that fails the check leaves no statement, so exec() then
 * reports the refusal without running anything.
 */
#include "StoredProc.h"
#include "DbErrors.h"
#include "FbStatement.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace kivra::db
{

StoredProc::StoredProc(const QString& connectionName, const QString& procedure, const QStringList& inputs,
                       bool readOnly)
    : values_(inputs.size())
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    // The name goes into the statement text: anything but a plain identifier is refused at every call.
    if (!identifier.match(procedure).hasMatch()) {
        invalid_ = QStringLiteral("Geçersiz prosedür adı: ") + procedure;
        return;
    }
    for (const QString& i : inputs)
        inputs_ << i.toUpper();
    QStringList marks;
    for (qsizetype i = 0; i < inputs.size(); ++i)
        marks << QStringLiteral("?");
    // Two inputs on a procedure abc give EXECUTE PROCEDURE ABC(?,?); without inputs the
    // parentheses are left out.
    QString sql = QStringLiteral("EXECUTE PROCEDURE ") + procedure.toUpper();
    if (!marks.isEmpty()) sql += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    statement_ =
        std::make_unique<FbStatement>(connectionName, sql, readOnly ? Access::ReadOnly : Access::ReadWrite);
}

// Defined here because the header only declares FbStatement, and unique_ptr needs the full type to
// delete it.
StoredProc::~StoredProc() = default;

void StoredProc::setParam(const QString& input, const QVariant& value)
{
    const qsizetype i = inputs_.indexOf(input.toUpper());
    Q_ASSERT(i >= 0);
    // The value stays for later calls until it is set again.
    if (i >= 0) values_[i] = value;
}

bool StoredProc::exec()
{
    if (!statement_) {
        lastError_ = invalid_;
        reportError(lastError_, QSqlError(QString(), invalid_, QSqlError::StatementError), QSqlDatabase());
        return false;
    }
    if (statement_->execute(values_)) {
        lastError_.clear();
        return true;
    }
    lastError_ = statement_->lastUserMessage();
    const QSqlError error(QString(), statement_->lastError(), QSqlError::StatementError);
    reportError(lastError_, error, statement_->database());
    return false;
}

QVariant StoredProc::out(const QString& output) const
{
    return statement_ ? statement_->value(output) : QVariant();
}

} // namespace kivra::db
