/*
 * Opens and closes named Qt connections to Firebird, sets up a private configuration folder for
 * the embedded engine, and creates, drops or reconfigures databases through the client API.
 * Long-lived work goes through the QIBASE driver in openConnection() and closeConnection(), while
 * the isc_ functions attach, do one thing and detach within a single call.
 * useSharedEmbeddedEngine() has to run before the first connection, because it sets the
 * environment variable from which the engine finds its configuration. The functions that return a
 * QString give an empty one for success and the error text otherwise.
 */
#include "Connection.h"
#include "Engine.h"
#include "EngineFiles.h"
#include "SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "FbClient.h"

namespace kivra::db
{

using fb::statusText;

// At least two characters that are neither colon nor slash must come first: "db1:/data/x.fdb" and
// "db1/3050:/data/x.fdb" match, while "/home/u/x.fdb" already fails at its first character.
bool isServerPath(const QString& path)
{
    // "host:..." or "host/port:..."; a lone drive letter ("C:") is a local path.
    static const QRegularExpression server(QStringLiteral(R"(^[^:/\\]{2,}(/\d+)?:)"));
    return server.match(path).hasMatch();
}

bool copyEngineIntl(const QString& root, const QString& folder)
{
    const QString intl = folder + QStringLiteral("/intl");
    // With a linked folder the copies would land in the link's target, so the link goes first and
    // mkpath() makes a real directory.
    if (QFileInfo(intl).isSymLink()) QFile::remove(intl);
    if (!QDir().mkpath(intl)) return false;
    for (const char* name : {"fbintl.conf", "libfbintl.so"}) {
        const QFileInfo from(root + QStringLiteral("/intl/") + QLatin1String(name));
        const QString to = intl + QLatin1Char('/') + QLatin1String(name);
        const QFileInfo have(to);
        // A copy is kept when it is a real file of the same size and no older than the installed
        // one; otherwise, as after an engine update, it is made again.
        if (have.exists() && !have.isSymLink() && have.size() == from.size() &&
            have.lastModified() >= from.lastModified())
            continue;
        // QFile::copy() refuses to overwrite, so an outdated copy or a link must be gone first.
        QFile::remove(to);
        if (!QFile::copy(from.absoluteFilePath(), to)) return false;
    }
    return true;
}

bool useSharedEmbeddedEngine(const QString& folder)
{
    // A second call in the same process ends here, since the first one set the variable: the same
    // folder gives true, any other value means that a different configuration is in force.
    if (qEnvironmentVariableIsSet("FIREBIRD")) return qgetenv("FIREBIRD") == QFile::encodeName(folder);
    static const char* const roots[] = {"/usr/lib/x86_64-linux-gnu/firebird/3.0",
                                        "/usr/lib/aarch64-linux-gnu/firebird/3.0", "/usr/lib/firebird/3.0",
                                        "/opt/firebird"};
    QString root;
    // The first root that holds the engine plugin wins, so the order of the list is the order of
    // preference.
    for (const char* r : roots)
        if (QFileInfo::exists(QString::fromLatin1(r) + QStringLiteral("/plugins/libEngine12.so"))) {
            root = QString::fromLatin1(r);
            break;
        }
    if (root.isEmpty() || !QDir().mkpath(folder)) return false;
    // The engine's own files are linked; only the configuration is ours. The character-set module is
    // copied: the engine loads it only from below its own root.
    if (!copyEngineIntl(root, folder)) return false;
    for (const char* name : {"plugins", "UDF", "firebird.msg", "plugins.conf", "fbtrace.conf"}) {
        const QString target = root + QLatin1Char('/') + QLatin1String(name);
        const QString link = folder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(target)) continue;
        // symLinkTarget() is empty for anything that is not a link, so a plain file or a link to
        // another root is replaced as well. QFile::link() does not overwrite, hence the removal.
        if (QFileInfo(link).symLinkTarget() != target) {
            QFile::remove(link);
            if (!QFile::link(target, link)) return false;
        }
    }
    QFile conf(folder + QStringLiteral("/firebird.conf"));
    const QByteArray text =
        "# Written by Kivra: the embedded engine shares database files between processes.\n"
        "ServerMode = Classic\n"
        "DefaultDbCachePages = 2048\n";
    // The file is written only when its content differs, so a process that starts later leaves a
    // matching file untouched while others use it.
    if (!conf.open(QIODevice::ReadOnly) || conf.readAll() != text) {
        conf.close();
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write(text) != text.size())
            return false;
    }
    conf.close();
    QFile databases(folder + QStringLiteral("/databases.conf"));
    // Opening for writing would empty an existing file, so this is done only to create a missing
    // one.
    if (!databases.exists() && databases.open(QIODevice::WriteOnly)) databases.close();
    // Set last, when the files are in place: an earlier return of false leaves the environment as
    // it was.
    qputenv("FIREBIRD", QFile::encodeName(folder));
    return true;
}

namespace
{
QHash<QString, int>& epochs()
{
    static QHash<QString, int> e;
    return e;
}
} // namespace

int connectionEpoch(const QString& connectionName)
{
    // A name that was never opened reads as 0 and is not added to the table.
    return epochs().value(connectionName);
}

QSqlDatabase openConnection(const QString& connectionName, const ConnectionSettings& settings)
{
    // The false keeps Qt from opening the connection by itself with the settings it still holds.
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    // New settings take effect at the next open(), so a connection that is still open is closed
    // first.
    if (db.isOpen()) {
        fb::endReadTransaction(connectionName);
        db.close();
    }
    db.setDatabaseName(settings.path);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    QString options = QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
    if (!settings.role.isEmpty()) options += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + settings.role;
    db.setConnectOptions(options);
    // Counted before open() and whatever its result, because statements prepared on the previous
    // attachment are outdated either way.
    ++epochs()[connectionName];
    db.open();
    return db;
}

void closeConnection(const QString& connectionName, bool remove)
{
    if (!QSqlDatabase::contains(connectionName)) return;
    fb::endReadTransaction(connectionName);
    QSqlDatabase::database(connectionName, false).close();
    // Qt wants no handle in use when a name is removed; the temporary one of the line above is
    // already gone here.
    if (remove) QSqlDatabase::removeDatabase(connectionName);
}

namespace
{

// Makes an SQL text literal by doubling the quotes inside: O'Neil becomes 'O''Neil'.
QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString createDatabase(const ConnectionSettings& settings, const QString& charset)
{
    // The character set, like the role below, goes into the statement without quotes, so its
    // characters are restricted; path, user and password go through quoted().
    static const QRegularExpression charsetName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!charsetName.match(charset).hasMatch()) return QStringLiteral("Geçersiz karakter seti: ") + charset;
    QString sql = QStringLiteral("CREATE DATABASE ") + quoted(settings.path) + QStringLiteral(" USER ") +
                  quoted(settings.user);
    if (!settings.password.isEmpty()) sql += QStringLiteral(" PASSWORD ") + quoted(settings.password);
    // A server lets a user create databases through its administrator role.
    if (!settings.role.isEmpty()) {
        static const QRegularExpression roleName(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9_$]*$)"));
        if (!roleName.match(settings.role).hasMatch())
            return QStringLiteral("Geçersiz rol adı: ") + settings.role;
        sql += QStringLiteral(" ROLE ") + settings.role;
    }
    sql += QStringLiteral(" PAGE_SIZE 16384 DEFAULT CHARACTER SET ") + charset;

    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    const QByteArray utf8 = sql.toUtf8();
    // There is no attachment yet, so both handles start as zero. CREATE DATABASE leaves the handle
    // attached to the new database, which is why it is detached afterwards.
    if (isc_dsql_execute_immediate(status, &handle, &transaction, 0, utf8.constData(), SQL_DIALECT_V6,
                                   nullptr))
        return statusText(status);
    isc_detach_database(status, &handle);
    return {};
}

namespace
{
// Attaches to the database for a short look or a switch set in the parameter block.
bool attachWith(const ConnectionSettings& settings, const QByteArray& extra, isc_db_handle* handle,
                QString* error)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    // An entry of the parameter block is a tag, one length byte and the value: user "SYSDBA"
    // becomes the tag, 6 and the six letters.
    auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), settings.user.toUtf8());
    if (!settings.password.isEmpty()) add(char(isc_dpb_password), settings.password.toUtf8());
    // Appended as it is, so the caller must pass complete entries with tag and length.
    dpb.append(extra);
    ISC_STATUS_ARRAY status{};
    const QByteArray path = settings.path.toUtf8();
    // A path length of 0 tells the client that the path ends at its null character.
    if (isc_attach_database(status, 0, path.constData(), handle, short(dpb.size()), dpb.constData())) {
        *error = statusText(status);
        return false;
    }
    return true;
}
} // namespace

QString setForcedWrites(const ConnectionSettings& settings, bool on)
{
    QByteArray extra;
    // Attaching with this entry is what changes the setting, so nothing needs to run between
    // attach and detach.
    extra.append(char(isc_dpb_force_write)).append(char(1)).append(char(on ? 1 : 0));
    isc_db_handle handle = 0;
    QString error;
    if (!attachWith(settings, extra, &handle, &error)) return error;
    ISC_STATUS_ARRAY status{};
    isc_detach_database(status, &handle);
    return {};
}

int forcedWrites(const ConnectionSettings& settings)
{
    isc_db_handle handle = 0;
    QString error;
    if (!attachWith(settings, {}, &handle, &error)) return -1;
    ISC_STATUS_ARRAY status{};
    const char items[] = {isc_info_forced_writes, isc_info_end};
    char buffer[32] = {};
    int result = -1;
    // The answer holds the item code, a two-byte length with the low byte first, then the value.
    // Another first byte means that the item was not answered, and the result stays -1.
    if (!isc_database_info(status, &handle, sizeof items, items, sizeof buffer, buffer) &&
        buffer[0] == isc_info_forced_writes) {
        const short length = short(isc_vax_integer(buffer + 1, 2));
        result = isc_vax_integer(buffer + 3, length) ? 1 : 0;
    }
    isc_detach_database(status, &handle);
    return result;
}

QString dropDatabase(const ConnectionSettings& settings)
{
    isc_db_handle handle = 0;
    QString error;
    if (!attachWith(settings, {}, &handle, &error)) return error;
    ISC_STATUS_ARRAY status{};
    // A successful drop ends the attachment too, so only the failure path detaches, after the text
    // has been taken from the status that the detach overwrites.
    if (isc_drop_database(status, &handle)) {
        error = statusText(status);
        isc_detach_database(status, &handle);
        return error;
    }
    return {};
}

QString runScript(QSqlDatabase& db, const QString& script)
{
    // Definitions are committed one by one (later statements use them); runs of rows go in one transaction.
    static const QRegularExpression dml(QStringLiteral(R"(^(INSERT|UPDATE|DELETE|MERGE|UPDATE OR INSERT)\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    bool inTransaction = false;
    QSqlQuery query(db);
    for (const QString& statement : splitSqlScript(script)) {
        // Where commits fall is decided below, so those in the script are skipped.
        if (statement == QLatin1String("COMMIT")) continue;
        // Stopping between statements undoes just the open run of rows; definitions already
        // committed stay.
        if (stopRequested()) {
            if (inTransaction) db.rollback();
            return QStringLiteral("Program kapanırken durduruldu.");
        }
        const bool rows = dml.match(statement).hasMatch();
        if (rows && !inTransaction) inTransaction = db.transaction();
        // For INSERT, INSERT, CREATE INDEX the two inserts are committed together before the index
        // is made. finish() releases the query's statement ahead of the commit.
        if (!rows && inTransaction) {
            query.finish();
            db.commit();
            inTransaction = false;
        }
        if (!query.exec(statement)) {
            const QString error = statement.left(200) + QStringLiteral(": ") + query.lastError().text();
            if (inTransaction) db.rollback();
            return error;
        }
    }
    // A script that ends with rows still has its last run open here.
    if (inTransaction) {
        query.finish();
        db.commit();
    }
    return {};
}

} // namespace kivra::db
