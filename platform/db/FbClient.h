#pragma once
// Shared pieces of the Firebird client API used by the statement classes, the unit of work and the
// database creation code. Internal to platform/db.
#include <QString>

#include <ibase.h>

namespace kivra::db::fb
{

// The text of a client status vector, all its lines joined.
QString statusText(const ISC_STATUS* status);

// The user's text for a fault met while only reading: without saying that nothing was saved.
QString readingMessage(const QString& text);

// The first error code of a status vector (isc_update_conflict, isc_lock_conflict...).
ISC_STATUS errorCode(const ISC_STATUS* status);

// The client attachment under an open Qt connection, or false with the reason in `error`.
bool attachment(const QString& connectionName, isc_db_handle* handle, QString* error);

// Starts a read-committed transaction: writing ones wait a short while for a row another user holds,
// read-only ones never wait (they read the last committed version).
bool startTransaction(isc_db_handle* db, isc_tr_handle* tr, bool readOnly, ISC_STATUS* status);

// The connection's standing read-only transaction. Reads outside a unit of work share it instead of each
// starting and committing one of their own (in Classic mode that costs many times the read itself). It is
// read committed, so every read sees what others committed, and read-only, so it holds back no garbage
// collection. Null, with the reason in `error`, when none could be started.
isc_tr_handle* readTransaction(const QString& connectionName, isc_db_handle* db, QString* error);
// Ends the connection's standing read transaction, if any: before the connection closes (an attachment
// with an open transaction cannot be detached), and after a read on it failed.
void endReadTransaction(const QString& connectionName);

// Seconds a write waits for a row locked by another user before giving up.
constexpr int kLockWaitSeconds = 5;

// A short transaction on an attachment, rolled back unless it was committed.
struct Transaction {
    isc_tr_handle handle = 0;
    ISC_STATUS_ARRAY status{};

    bool start(isc_db_handle* db, bool readOnly) { return startTransaction(db, &handle, readOnly, status); }
    bool commit() { return !isc_commit_transaction(status, &handle); }
    QString error() const { return statusText(status); }
    ~Transaction()
    {
        if (handle) {
            ISC_STATUS_ARRAY s;
            isc_rollback_transaction(s, &handle);
        }
    }
};

} // namespace kivra::db::fb
