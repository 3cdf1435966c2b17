// The shared grid's export to the older workbook format: what the grid shows, in its own types.
#include "tests/support/TestDb.h"

#include "platform/db/DataSet.h"
#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataGridXls.h"

#include <QDate>

class IzgaraXlsTest : public DbTest
{
};

TEST_F(IzgaraXlsTest, ExportsTheVisibleColumnsAndFilteredRowsAsAWorkbook)
{
    kivra::db::DataSet ds;
    ds.setSelectSql(QStringLiteral(
        "SELECT CAST(1 AS INTEGER) AS SIRA, CAST('Ağrı Dağı' AS VARCHAR(20)) AS ADI, "
        "CAST('2024-05-06' AS DATE) AS TARIH, CAST(2.5 AS DOUBLE PRECISION) AS TUTAR, "
        "CAST('gizli' AS VARCHAR(10)) AS GIZLI FROM RDB$DATABASE UNION ALL "
        "SELECT 2, CAST('Iğdır' AS VARCHAR(20)), CAST(NULL AS DATE), CAST(-1 AS DOUBLE PRECISION), "
        "CAST('gizli' AS VARCHAR(10)) FROM RDB$DATABASE UNION ALL "
        "SELECT 3, CAST('Şırnak' AS VARCHAR(20)), CAST('2023-01-31' AS DATE), CAST(1000 AS DOUBLE "
        "PRECISION), "
        "CAST('gizli' AS VARCHAR(10)) FROM RDB$DATABASE"));
    ASSERT_TRUE(ds.open());
    kivra::widgets::DataGrid grid;
    grid.setDataSet(&ds);
    grid.setColumnHidden(4, true);
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("liste.xls"));
    ASSERT_TRUE(kivra::widgets::exportGridXls(grid, yol));
    kivra::sheet::Workbook kitap;
    QString hata;
    ASSERT_TRUE(kivra::sheet::loadXlsFile(yol, &kitap, &hata)) << hata.toStdString();
    const kivra::sheet::Sheet& s = kitap.sheets.first();
    EXPECT_EQ(s.columnCount(), 4); // the hidden column stays out
    EXPECT_EQ(s.rowCount(), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(s.cell(0, c)->style.bold) << c;
    EXPECT_EQ(s.cell(0, 1)->value.toString(), grid.model()->headerData(1, Qt::Horizontal).toString());
    EXPECT_EQ(s.cell(1, 0)->value, QVariant(1.0));
    EXPECT_EQ(s.cell(2, 1)->value, QVariant(QStringLiteral("Iğdır")));
    EXPECT_EQ(s.cell(3, 3)->value, QVariant(1000.0));
    EXPECT_EQ(s.cell(2, 3)->value, QVariant(-1.0));
    // A date is a date serial shown as a date; an empty date is an empty cell.
    EXPECT_EQ(s.cell(1, 2)->value, QVariant(double(QDate(1899, 12, 30).daysTo(QDate(2024, 5, 6)))));
    EXPECT_EQ(kivra::sheet::displayText(*s.cell(1, 2)), QStringLiteral("06.05.2024"));
    EXPECT_EQ(s.cell(2, 2), nullptr);

    // Only the rows the filter lets through.
    auto* filtre = qobject_cast<kivra::widgets::DataGridFilter*>(grid.model());
    ASSERT_NE(filtre, nullptr);
    filtre->setColumnFilter(1, QStringLiteral("ş"));
    ASSERT_TRUE(kivra::widgets::exportGridXls(grid, yol));
    ASSERT_TRUE(kivra::sheet::loadXlsFile(yol, &kitap));
    EXPECT_EQ(kitap.sheets.first().rowCount(), 2);
    EXPECT_EQ(kitap.sheets.first().cell(1, 1)->value, QVariant(QStringLiteral("Şırnak")));

    // A file that cannot be written is reported.
    EXPECT_FALSE(kivra::widgets::exportGridXls(grid, dir.filePath(QStringLiteral("yok/klasor/liste.xls"))));
}
