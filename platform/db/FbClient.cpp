#include "FbClient.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace kivra::db::fb
{

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* vector = status;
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
    if (db.driverName() != QLatin1String("QIBASE") || h.metaType().sizeOf() != sizeof(isc_db_handle)) {
        *error = QStringLiteral("Firebird bağlantısı değil.");
        return false;
    }
    *handle = *static_cast<const isc_db_handle*>(h.data());
    return true;
}

namespace
{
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
    return !isc_start_transaction(status, tr, 1, db, short(readOnly ? sizeof kReadTpb : sizeof kWriteTpb),
                                  readOnly ? kReadTpb : kWriteTpb);
}

} // namespace kivra::db::fb
