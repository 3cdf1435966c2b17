/*
 * Keeps one Firebird transaction per connection and thread, shared by nested scopes through a
 * depth count. The outermost scope starts and ends it; inner scopes only raise and lower the count
 * or mark the unit as doomed. While it is open, the functions in detail hand out its handle and
 * collect failure messages and undo steps on the unit. The closing scope commits or rolls back,
 * removes the unit, then runs the undo steps if it was doomed and reports the messages last.
 */
#include "TransactionScope.h"
#include "DbErrors.h"
#include "FbClient.h"

#include <QHash>
#include <QSqlDatabase>
#include <QVector>

namespace kivra::db
{

// unitTransaction() hands out the handle's address as unsigned int*, so the sizes must agree.
static_assert(sizeof(isc_tr_handle) == sizeof(unsigned int));

namespace
{

struct Unit {
    isc_tr_handle handle = 0;
    int depth = 0;
    bool doomed = false;
    QString error; // why the unit cannot commit
    struct Report {
        QString text;
        QSqlError error;
    };
    QVector<Report> reports;
    QVector<std::function<void()>> undo;
};

// Units are per thread: connections are too.
QHash<QString, Unit>& units()
{
    thread_local QHash<QString, Unit> u;
    return u;
}

} // namespace

TransactionScope::TransactionScope(const QString& connectionName) : connectionName_(connectionName)
{
    Unit& unit = units()[connectionName_];
    active_ = true;
    outer_ = unit.depth == 0;
    ++unit.depth;
    if (!outer_) return;
    isc_db_handle db = 0;
    if (!fb::attachment(connectionName_, &db, &unit.error)) {
        // The unit stays registered though it has no transaction, so inner scopes still join it
        // and a commit() on it fails with this error.
        unit.doomed = true;
        return;
    }
    ISC_STATUS_ARRAY status{};
    if (!fb::startTransaction(&db, &unit.handle, false, status)) {
        unit.handle = 0;
        unit.doomed = true;
        unit.error = fb::statusText(status);
    }
}

TransactionScope::~TransactionScope()
{
    if (active_) finish(false);
}

bool TransactionScope::commit()
{
    if (!active_) return false;
    finish(true);
    return lastError_.isEmpty();
}

void TransactionScope::rollback()
{
    if (active_) finish(false);
}

void TransactionScope::finish(bool commit)
{
    active_ = false;
    auto& all = units();
    Unit& unit = all[connectionName_];
    if (!commit) unit.doomed = true;
    --unit.depth;
    if (!outer_) {
        // An inner commit() makes nothing permanent yet; it only tells whether the unit is already
        // lost.
        if (commit && unit.doomed)
            lastError_ = unit.error.isEmpty() ? QStringLiteral("İşlem geri alındı.") : unit.error;
        return;
    }
    ISC_STATUS_ARRAY status{};
    if (unit.handle) {
        if (!unit.doomed) {
            if (isc_commit_transaction(status, &unit.handle)) {
                unit.error =
                    userMessage(QSqlError(QString(), fb::statusText(status), QSqlError::TransactionError),
                                QSqlDatabase::database(connectionName_, false));
                unit.reports.append(
                    {unit.error, QSqlError(QString(), fb::statusText(status), QSqlError::TransactionError)});
                unit.doomed = true;
            }
        }
        // A successful commit sets the handle to zero, so a handle is left here only for a doomed
        // unit or a failed commit.
        if (unit.handle) {
            ISC_STATUS_ARRAY s{};
            isc_rollback_transaction(s, &unit.handle);
        }
    }
    if (commit && unit.doomed)
        lastError_ = unit.error.isEmpty() ? QStringLiteral("İşlem geri alındı.") : unit.error;
    // Copies are needed because remove() destroys the unit. Removing it first also means that an
    // undo step or message that opens a scope starts a new unit instead of joining the ended one.
    const auto reports = unit.reports;
    const auto undo = unit.doomed ? unit.undo : QVector<std::function<void()>>{};
    all.remove(connectionName_);
    // Windows show again what was not written.
    for (auto it = undo.crbegin(); it != undo.crend(); ++it)
        (*it)();
    // Messages come after the unit has ended.
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    for (const auto& r : reports)
        reportError(r.text, r.error, db);
}

bool TransactionScope::inProgress(const QString& connectionName)
{
    const auto& all = units();
    const auto it = all.constFind(connectionName);
    return it != all.constEnd() && it->depth > 0;
}

bool inUnit(const QString& connectionName, const std::function<bool()>& work)
{
    TransactionScope unit(connectionName);
    // On false or an exception the scope's destructor rolls back.
    if (!work()) return false;
    return unit.commit();
}

namespace
{
StrayWriteWatcher& strayWatcher()
{
    static StrayWriteWatcher w;
    return w;
}
} // namespace

void setStrayWriteWatcher(StrayWriteWatcher watcher)
{
    strayWatcher() = std::move(watcher);
}

namespace detail
{

void strayWrite(const QString& connectionName, const QString& sql)
{
    if (strayWatcher()) strayWatcher()(connectionName, sql);
}

unsigned int* unitTransaction(const QString& connectionName)
{
    auto& all = units();
    const auto it = all.find(connectionName);
    if (it == all.end() || it->depth == 0) return nullptr;
    // The pointer leads into the hash entry, so it must not be kept past a change to units(), such
    // as another connection's unit opening or this one ending.
    return &it->handle;
}

bool deferReport(const QString& connectionName, const QString& text, const QSqlError& error)
{
    auto& all = units();
    const auto it = all.find(connectionName);
    if (it == all.end() || it->depth == 0) return false;
    it->reports.append({text, error});
    return true;
}

void doomUnit(const QString& connectionName, const QString& reason)
{
    auto& all = units();
    const auto it = all.find(connectionName);
    if (it == all.end() || it->depth == 0) return;
    // The first reason stays: a refusal after the unit is doomed does not replace it.
    if (!it->doomed && it->error.isEmpty()) it->error = reason;
    it->doomed = true;
}

bool onRollback(const QString& connectionName, std::function<void()> undo)
{
    auto& all = units();
    const auto it = all.find(connectionName);
    if (it == all.end() || it->depth == 0) return false;
    it->undo.append(std::move(undo));
    return true;
}

} // namespace detail

} // namespace kivra::db
