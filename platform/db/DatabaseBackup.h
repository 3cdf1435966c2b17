#pragma once
#include "Connection.h"

#include <QString>
#include <functional>

class QIODevice;

namespace kivra::db
{

// True when the file begins with the header page of a Firebird database.
bool isDatabaseFile(const QString& path);

struct BackupResult {
    bool ok = false;
    bool cancelled = false;
    QString error;
};

// Writes a consistent backup of a live database into `out`, through the services of the database engine
// (the embedded engine for a local path, the server for "host:path"). The user and password travel in
// the service request, never on a command line. `keepGoing` is asked between blocks of the backup stream;
// false stops it (cancelled).
BackupResult backupDatabase(const ConnectionSettings& settings, QIODevice& out,
                            const std::function<bool()>& keepGoing = {});

} // namespace kivra::db
