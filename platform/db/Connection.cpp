#include "Connection.h"
#include "SqlScript.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

namespace kivra::db
{

bool isServerPath(const QString& path)
{
    // "host:..." or "host/port:..."; a lone drive letter ("C:") is a local path.
    static const QRegularExpression server(QStringLiteral(R"(^[^:/\\]{2,}(/\d+)?:)"));
    return server.match(path).hasMatch();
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
    return epochs().value(connectionName);
}

QSqlDatabase openConnection(const QString& connectionName, const ConnectionSettings& settings)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    if (db.isOpen()) db.close();
    db.setDatabaseName(settings.path);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    QString options = QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
    if (!settings.role.isEmpty()) options += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + settings.role;
    db.setConnectOptions(options);
    ++epochs()[connectionName];
    db.open();
    return db;
}

namespace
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

QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString createDatabase(const ConnectionSettings& settings, const QString& charset)
{
    static const QRegularExpression charsetName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!charsetName.match(charset).hasMatch()) return QStringLiteral("Geçersiz karakter seti: ") + charset;
    QString sql = QStringLiteral("CREATE DATABASE ") + quoted(settings.path) + QStringLiteral(" USER ") +
                  quoted(settings.user);
    if (!settings.password.isEmpty()) sql += QStringLiteral(" PASSWORD ") + quoted(settings.password);
    sql += QStringLiteral(" PAGE_SIZE 16384 DEFAULT CHARACTER SET ") + charset;

    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    const QByteArray utf8 = sql.toUtf8();
    if (isc_dsql_execute_immediate(status, &handle, &transaction, 0, utf8.constData(), SQL_DIALECT_V6,
                                   nullptr))
        return statusText(status);
    isc_detach_database(status, &handle);
    return {};
}

QString setForcedWrites(const ConnectionSettings& settings, bool on)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), settings.user.toUtf8());
    if (!settings.password.isEmpty()) add(char(isc_dpb_password), settings.password.toUtf8());
    add(char(isc_dpb_force_write), QByteArray(1, on ? 1 : 0));
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    const QByteArray path = settings.path.toUtf8();
    if (isc_attach_database(status, 0, path.constData(), &handle, short(dpb.size()), dpb.constData()))
        return statusText(status);
    isc_detach_database(status, &handle);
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
        if (statement == QLatin1String("COMMIT")) continue;
        const bool rows = dml.match(statement).hasMatch();
        if (rows && !inTransaction) inTransaction = db.transaction();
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
    if (inTransaction) {
        query.finish();
        db.commit();
    }
    return {};
}

} // namespace kivra::db
