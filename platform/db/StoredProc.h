#pragma once
#include <QStringList>
#include <QVariant>
#include <memory>

namespace kivra::db
{

class FbStatement;
enum class Access;

// An executable stored procedure, prepared once and run as often as needed with new inputs.
// Outputs are read by name after exec(). Each call runs and commits in a short transaction of its own (a
// read-only one shares the connection's standing read transaction), or joins the unit of work open on its
// connection (TransactionScope).
class StoredProc
{
public:
    // A procedure that only reads (a lookup) should say so: its calls then cost far less.
    StoredProc(const QString& connectionName, const QString& procedure, const QStringList& inputs,
               bool readOnly = false);
    ~StoredProc();

    void setParam(const QString& input, const QVariant& value);
    bool exec();
    QVariant out(const QString& output) const;
    QString outText(const QString& output) const { return out(output).toString().trimmed(); }
    QString lastError() const { return lastError_; }

private:
    QStringList inputs_;
    QVector<QVariant> values_;
    std::unique_ptr<FbStatement> statement_;
    QString lastError_;
    QString invalid_;
};

} // namespace kivra::db
