/*
 * Serves tables whose single row has ID 1. tekSatirKur gives a dataset the SQL to read and write
 * that row, and tekSatirSagla creates it when it is missing. Table and column names are placed
 * directly into the SQL, so both check them against the pattern of adKalibi.
 */
#include "TekSatir.h"

#include "platform/db/DataSet.h"
#include "platform/db/FbStatement.h"

#include <QRegularExpression>
#include <QSqlDatabase>

namespace
{
const QRegularExpression& adKalibi()
{
    // Names come from code only.
    static const QRegularExpression name(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    return name;
}
} // namespace

void tekSatirKur(kivra::db::DataSet* ds, const QString& table, const QStringList& columns)
{
    const QRegularExpression& name = adKalibi();
    Q_ASSERT(name.match(table).hasMatch());
    QStringList values, assignments;
    // A column ADI gives ":ADI" for the insert and "ADI = :ADI" for the update. ID must not be in
    // the list, since the statements name it themselves.
    for (const QString& c : columns) {
        Q_ASSERT(name.match(c).hasMatch());
        values << QLatin1Char(':') + c;
        assignments << c + QStringLiteral(" = :") + c;
    }
    const QString list = columns.join(QStringLiteral(", "));
    ds->setSelectSql(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID = 1").arg(list, table));
    // MATCHING (ID) turns the insert into an update when row 1 already exists.
    const QString write = QStringLiteral("UPDATE OR INSERT INTO %1 (ID, %2) VALUES (1, %3) MATCHING (ID)")
                              .arg(table, list, values.join(QStringLiteral(", ")));
    ds->setInsertSql(write);
    // An edit writes only the fields it changed, each only while it holds what was read.
    ds->setUpdateSql(
        QStringLiteral("UPDATE %1 SET %2 WHERE ID = 1").arg(table, assignments.join(QStringLiteral(", "))));
    ds->setRefreshSql(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID = 1").arg(list, table));
}

bool tekSatirSagla(const QSqlDatabase& db, const QString& table)
{
    if (!adKalibi().match(table).hasMatch()) return false;
    // RDB$DATABASE holds one row, so the MERGE inserts at most once, and nothing when ID 1 is
    // found.
    return kivra::db::execInUnit(db.connectionName(),
                                 QStringLiteral("MERGE INTO %1 T USING RDB$DATABASE ON T.ID = 1 "
                                                "WHEN NOT MATCHED THEN INSERT (ID) VALUES (1)")
                                     .arg(table),
                                 {});
}
