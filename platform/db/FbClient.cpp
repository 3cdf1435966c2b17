/*
 * Wraps the Firebird client calls that the statement code builds on: error texts, the attachment
 * under a Qt connection, and transactions. Each connection name has at most one standing read
 * transaction, kept in a map under a mutex. It is started on the first read, reused while the
 * connection's epoch and handle stay the same, and ended by endReadTransaction().
 */
#include "FbClient.h"

#include "Connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <map>
#include <mutex>

namespace kivra::db::fb
{

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* vector = status;
    // fb_interpret() moves the pointer on by one message per call and returns 0 at the end, so it
    // works on a copy of the caller's pointer.
    while (fb_interpret(buffer, sizeof buffer, &vector)) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += QString::fromUtf8(buffer);
    }
    return text;
}

ISC_STATUS errorCode(const ISC_STATUS* status)
{
    return status[0] == isc_arg_gds ? status[1] : 0;
}

bool attachment(const QString& connectionName, isc_db_handle* handle, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isOpen()) {
        *error = QStringLiteral("Veritabanı bağlantısı açık değil.");
        return false;
    }
    const QVariant h = db.driver()->handle();
    // The size is compared before the cast below, which reads exactly one isc_db_handle out of the
    // variant.
    if (db.driverName() != QLatin1String("QIBASE") || h.metaType().sizeOf() != sizeof(isc_db_handle)) {
        *error = QStringLiteral("Firebird bağlantısı değil.");
        return false;
    }
    *handle = *static_cast<const isc_db_handle*>(h.data());
    return true;
}

namespace
{
// The lock timeout is followed by its length, 4, and the value with its lowest byte first: 5
// seconds are 5, 0, 0, 0. Only that lowest byte is filled, so kLockWaitSeconds has to fit in it.
const char kWriteTpb[] = {isc_tpb_version3,
                          isc_tpb_write,
                          isc_tpb_read_committed,
                          isc_tpb_rec_version,
                          isc_tpb_wait,
                          isc_tpb_lock_timeout,
                          4,
                          char(kLockWaitSeconds),
                          0,
                          0,
                          0};
const char kReadTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_nowait};
} // namespace

bool startTransaction(isc_db_handle* db, isc_tr_handle* tr, bool readOnly, ISC_STATUS* status)
{
    // The length comes from sizeof because the write block contains zero bytes.
    return !isc_start_transaction(status, tr, 1, db, short(readOnly ? sizeof kReadTpb : sizeof kWriteTpb),
                                  readOnly ? kReadTpb : kWriteTpb);
}

namespace
{
struct ReadTransaction {
    int epoch = 0;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
};
std::mutex readMutex;
// A node-based map: the handle a caller holds stays where it is while other connections come and go.
std::map<QString, ReadTransaction>& readTransactions()
{
    static std::map<QString, ReadTransaction> m;
    return m;
}
} // namespace

isc_tr_handle* readTransaction(const QString& connectionName, isc_db_handle* db, QString* error)
{
    // The lock covers the map, not the reads that follow; the returned pointer is good until
    // endReadTransaction() erases the entry.
    const std::lock_guard lock(readMutex);
    ReadTransaction& r = readTransactions()[connectionName];
    const int epoch = connectionEpoch(connectionName);
    ISC_STATUS_ARRAY status{};
    if (r.tr && (r.epoch != epoch || r.db != *db)) {
        // The connection was closed around its transaction (the detach was refused): end both now.
        isc_rollback_transaction(status, &r.tr);
        r.tr = 0;
        isc_detach_database(status, &r.db);
    }
    if (!r.tr) {
        if (!startTransaction(db, &r.tr, true, status)) {
            r.tr = 0;
            *error = statusText(status);
            return nullptr;
        }
        r.epoch = epoch;
        r.db = *db;
    }
    return &r.tr;
}

void endReadTransaction(const QString& connectionName)
{
    const std::lock_guard lock(readMutex);
    auto it = readTransactions().find(connectionName);
    if (it == readTransactions().end()) return;
    if (it->second.tr) {
        ISC_STATUS_ARRAY status{};
        // A commit that fails leaves the transaction open, so it is rolled back before its handle
        // is forgotten.
        if (isc_commit_transaction(status, &it->second.tr)) isc_rollback_transaction(status, &it->second.tr);
    }
    readTransactions().erase(it);
}

} // namespace kivra::db::fb
