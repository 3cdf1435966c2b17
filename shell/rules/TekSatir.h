#pragma once
#include <QString>
#include <QStringList>

namespace kivra::db
{
class DataSet;
}
class QSqlDatabase;

// Sets a dataset up over a table that holds exactly one row for the whole company (ID 1, created
// with the database): it reads that row and writes its changed fields back; a missing row is put back
// with UPDATE OR INSERT instead of a second one being added.
void tekSatirKur(kivra::db::DataSet* dataSet, const QString& table, const QStringList& columns);

// Puts a missing row of such a table back with the columns' defaults (a new row must not send NULL into
// columns that refuse it); a row that is there is left alone. Returns false when the statement failed.
bool tekSatirSagla(const QSqlDatabase& db, const QString& table);
