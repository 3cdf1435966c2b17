#pragma once
#include <QSqlError>
#include <QString>
#include <functional>

namespace kivra::db
{

// One unit of work on a connection. While a scope is alive, dataset posts and deletes, procedure calls
// and statements on its connection run in its transaction (and reads see what it wrote). commit() makes
// the work permanent; a scope left without commit rolls it back (an error, an exception, a refusal).
// A scope opened while another is active on the same connection joins it: only the outermost commits,
// and an inner one left without commit dooms the whole unit. Errors met inside the unit are reported
// after the rollback, so no message box waits while rows are held.
class TransactionScope
{
public:
    explicit TransactionScope(const QString& connectionName = QStringLiteral("pData"));
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Ends this scope's part of the unit. The outermost scope commits; false (with lastError()) when the
    // unit could not be committed or an inner scope had already given it up: then all was rolled back.
    bool commit();
    // Gives up the unit at once.
    void rollback();

    bool isActive() const { return active_; }
    QString lastError() const { return lastError_; }
    QString connectionName() const { return connectionName_; }

    // True while a unit of work is open on the connection (in this thread).
    static bool inProgress(const QString& connectionName);

private:
    void finish(bool commit);
    QString connectionName_;
    bool active_ = false;
    bool outer_ = false;
    QString lastError_;
};

// Runs `work` in a unit of work on the connection (joining the one open there) and commits it when
// `work` returns true. False when the work or the commit failed: then nothing of it was written.
// The one road for a single write that is an action of its own (a plain grid's row post or delete).
bool inUnit(const QString& connectionName, const std::function<bool()>& work);

class DataSet;
// A post or delete that is a user's action of its own (a plain grid's row, a record button): the write
// in a unit of work of its own, or in the one already open.
bool postAlone(DataSet* dataSet);
bool removeAlone(DataSet* dataSet);

// Writes outside any unit of work: with a watcher set (test builds set one), every insert, update,
// delete or writing procedure call that runs outside a unit is told to it, statement text included.
using StrayWriteWatcher = std::function<void(const QString& connectionName, const QString& sql)>;
void setStrayWriteWatcher(StrayWriteWatcher watcher);

namespace detail
{
// Tells the watcher about a write that runs outside any unit of work.
void strayWrite(const QString& connectionName, const QString& sql);
// The client transaction handle of the open unit of work on a connection, or null. A unit whose
// transaction could not be started returns a pointer to a zero handle.
unsigned int* unitTransaction(const QString& connectionName);
// Queues a failure message of work done inside a unit; it is reported when the unit ends. False when
// no unit is open (report at once).
bool deferReport(const QString& connectionName, const QString& text, const QSqlError& error);
// Marks the open unit as failed (a write in it was refused): it can no longer commit.
void doomUnit(const QString& connectionName, const QString& reason);
// Registers what puts a client-side object back as it was before a write of the unit; run, newest first,
// when the unit is rolled back, dropped when it commits. False when no unit is open.
bool onRollback(const QString& connectionName, std::function<void()> undo);
} // namespace detail

} // namespace kivra::db
