#include "TekSatir.h"

#include "platform/db/DataSet.h"

#include <QRegularExpression>

void tekSatirKur(kivra::db::DataSet* ds, const QString& table, const QStringList& columns)
{
    // Names come from code only.
    static const QRegularExpression name(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    Q_ASSERT(name.match(table).hasMatch());
    QStringList values;
    for (const QString& c : columns) {
        Q_ASSERT(name.match(c).hasMatch());
        values << QLatin1Char(':') + c;
    }
    const QString list = columns.join(QStringLiteral(", "));
    ds->setSelectSql(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID = 1").arg(list, table));
    const QString write = QStringLiteral("UPDATE OR INSERT INTO %1 (ID, %2) VALUES (1, %3) MATCHING (ID)")
                              .arg(table, list, values.join(QStringLiteral(", ")));
    ds->setInsertSql(write);
    ds->setUpdateSql(write);
    ds->setRefreshSql(QStringLiteral("SELECT ID, %1 FROM %2 WHERE ID = 1").arg(list, table));
}
