#pragma once
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace kivra::db {

// An executable stored procedure, run as often as needed with new inputs.
// Outputs are read by name after exec().
class StoredProc {
public:
    StoredProc(const QString& connectionName, const QString& procedure, const QStringList& inputs);

    void setParam(const QString& input, const QVariant& value);
    bool exec();
    QVariant out(const QString& output) const;
    QString outText(const QString& output) const { return out(output).toString().trimmed(); }
    QString lastError() const { return lastError_; }

private:
    QString connectionName_;
    QString sql_;
    QStringList inputs_;
    QVector<QVariant> values_;
    std::unique_ptr<QSqlQuery> query_;
    int epoch_ = -1; // opening of the connection the statement was prepared on
    QHash<QString, QVariant> outputs_;
    QString lastError_;
};

} // namespace kivra::db
