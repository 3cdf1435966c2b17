#pragma once
#include <QSqlDatabase>
#include <QString>

namespace kivra::db
{

// Where and as whom a Firebird database is opened. A path without a server part
// ("/home/u/x.fdb") opens the file with the embedded engine; "host:/path" or
// "host/port:/path" goes to a Firebird server.
struct ConnectionSettings {
    QString path;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
};

bool isServerPath(const QString& path);

// Gives the embedded engine of this process a configuration of Kivra's own (in `folder`, next to the
// engine's installed files) that runs it in Classic mode, so several Kivra processes on one machine can
// share one database file. Call before the first connection; does nothing when FIREBIRD is already set or
// the engine's files are not found. Returns true when the configuration is in use.
bool useSharedEmbeddedEngine(const QString& folder);

// Opens (or re-opens) the named Qt connection; the returned handle is valid even when opening failed,
// its lastError() then holds the client's text. The connection speaks UTF8 to the database.
QSqlDatabase openConnection(const QString& connectionName, const ConnectionSettings& settings);

// Closes the named connection, and with `remove` also forgets it. Every close goes through here: the
// connection's standing read transaction is ended first, as an attachment with an open transaction cannot
// be detached.
void closeConnection(const QString& connectionName, bool remove = false);

// Counts the (re)openings of a connection, so that prepared statements know when to prepare again.
int connectionEpoch(const QString& connectionName);

// Creates an empty dialect 3 database with the given default character set. Returns the client's
// error text, or an empty string on success.
QString createDatabase(const ConnectionSettings& settings,
                       const QString& charset = QStringLiteral("WIN1254"));

// Switches synchronous writes of a database file on or off (off while a new database is being built).
QString setForcedWrites(const ConnectionSettings& settings, bool on);
// Whether synchronous writes are on: 1 on, 0 off, -1 when the database cannot be opened to ask.
int forcedWrites(const ConnectionSettings& settings);

// Runs the statements of a creation script one by one, each committed on its own.
// Returns the first error as "statement: error", or an empty string.
QString runScript(QSqlDatabase& db, const QString& script);

} // namespace kivra::db
