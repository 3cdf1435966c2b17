#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace kivra::db
{

// A statement prepared once on a connection's attachment and executed as often as needed. Inside a unit of
// work (TransactionScope) it runs in the unit's transaction; otherwise each execution runs in a short
// read-committed transaction of its own that is committed at once (a write waits a few seconds for a row
// another user holds, and runs again when that user changed the row meanwhile).
// Serves procedure calls and other hot single-row statements; parameters are positional ("?").
// Statements that only read share the connection's standing read-only transaction.
enum class Access { ReadWrite, ReadOnly };

class FbStatement
{
public:
    FbStatement(const QString& connectionName, const QString& sql, Access access = Access::ReadWrite);
    ~FbStatement();
    FbStatement(const FbStatement&) = delete;
    FbStatement& operator=(const FbStatement&) = delete;

    // Runs the statement; the first row it returns (outputs of a procedure, or a singleton select) is
    // available through value() afterwards.
    bool execute(const QVector<QVariant>& params);
    // Runs a select and hands every row to `row`, in column order (text blobs as QString, others as
    // QByteArray). When `keepGoing` is given it is asked after each row; false ends the fetch there,
    // keeping what was handed over (a success).
    bool fetchAll(const QVector<QVariant>& params, const std::function<void(QVector<QVariant>&&)>& row,
                  const std::function<bool()>& keepGoing = {});
    int columnCount() const;
    QMetaType columnType(int i) const;
    // Characters a text column holds; 0 for other types.
    int columnLength(int i) const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    QVariant value(const QString& name) const;
    bool hasRow() const { return hasRow_; }
    // Rows the last insert, update or delete wrote; -1 when unknown.
    long long rowsAffected() const { return rowsAffected_; }

    // The server's text of the last failure; empty after success.
    QString lastError() const { return lastError_; }
    // The constraint message or server text, as the user should see it.
    QString lastUserMessage() const;
    QSqlDatabase database() const;

private:
    struct Impl;
    bool prepare();
    // Prepares when needed and checks the parameter count; clears the last row and error.
    bool begin(const QVector<QVariant>& params);
    bool bindAll(const QVector<QVariant>& params, unsigned int* transaction);
    QString connectionName_;
    QString sql_;
    Access access_;
    std::unique_ptr<Impl> d_;
    int epoch_ = -1;
    bool hasRow_ = false;
    long long rowsAffected_ = -1;
    QString lastError_;
};

// Runs one write statement ("?" parameters) in the unit of work open on the connection, or in a unit of
// its own. False when it was refused, with the text for the user in *error.
bool execInUnit(const QString& connectionName, const QString& sql, const QVector<QVariant>& params,
                QString* error = nullptr);

// Rewrites :NAME parameters as positional "?" marks; `order` receives the names, upper case, one per mark.
QString positionalSql(const QString& sql, QStringList* order);

} // namespace kivra::db
