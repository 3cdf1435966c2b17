#pragma once
#include <QString>
#include <QStringList>

namespace kivra::db
{

// Splits a Firebird creation script into single statements. Honours SET TERM, string literals,
// quoted names and both comment styles; drops SET TERM, SET SQL DIALECT and SET NAMES themselves.
// A COMMIT or COMMIT WORK statement is kept as "COMMIT" so the runner can act on it.
QStringList splitSqlScript(const QString& script);

} // namespace kivra::db
