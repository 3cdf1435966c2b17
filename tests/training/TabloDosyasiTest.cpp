/*
 * Tests the reading of table files into rows of text, for workbooks and for CSV. The workbook is
 * written with libxlsxwriter into a temporary folder and read back with readTableFile, while
 * parseCsv gets its text directly from a table of cases. Files that cannot be read must return
 * false.
 */
#include "platform/archive/TableFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

using kivra::archive::parseCsv;
using kivra::archive::readTableFile;

// A workbook's first sheet comes back as text: shared and inline strings, whole numbers without
// decimals, gaps kept as empty cells.
TEST(TabloDosyasi, ReadsTheFirstSheetOfAWorkbook)
{
    QTemporaryDir dir;
    const QString yol = dir.path() + QStringLiteral("/liste.xlsx");
    lxw_workbook* wb = workbook_new(yol.toUtf8().constData());
    lxw_worksheet* ilk = workbook_add_worksheet(wb, "Personel");
    lxw_worksheet* ikinci = workbook_add_worksheet(wb, "Diğer");
    // Column 1 is skipped here and row 2 further down, to leave a gap within a row and a wholly
    // empty row.
    worksheet_write_string(ilk, 0, 0, "Sicil No", nullptr);
    worksheet_write_string(ilk, 0, 2, "Açıklama", nullptr);
    worksheet_write_number(ilk, 1, 0, 1042, nullptr);
    worksheet_write_string(ilk, 1, 2, "Şube İzmir", nullptr);
    worksheet_write_string(ilk, 3, 0, "P7", nullptr);
    worksheet_write_number(ilk, 3, 1, 2.5, nullptr);
    worksheet_write_string(ikinci, 0, 0, "başka", nullptr);
    // Closing is what writes the file and frees the workbook, so it must come before the read and
    // wb must not be used afterwards.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    QList<QStringList> satirlar;
    QString hata;
    ASSERT_TRUE(readTableFile(yol, satirlar, &hata)) << hata.toStdString();
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_EQ(satirlar[0], (QStringList{QStringLiteral("Sicil No"), QString(), QStringLiteral("Açıklama")}));
    EXPECT_EQ(satirlar[1], (QStringList{QStringLiteral("1042"), QString(), QStringLiteral("Şube İzmir")}));
    // The skipped row keeps its place as an empty list, so row numbers still match the sheet.
    EXPECT_TRUE(satirlar[2].isEmpty());
    // Rows are not padded to a common width: this one ends at its last filled cell and has two
    // entries, not three.
    EXPECT_EQ(satirlar[3], (QStringList{QStringLiteral("P7"), QStringLiteral("2.5")}));

    // Not a workbook: refused with a reason.
    QFile bozuk(dir.path() + QStringLiteral("/bozuk.xlsx"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("not a zip");
    bozuk.close();
    EXPECT_FALSE(readTableFile(bozuk.fileName(), satirlar, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(readTableFile(dir.path() + QStringLiteral("/yok.xls"), satirlar, &hata));
}

// CSV: the separator is the one the first line uses most; quotes hold separators, doubled quotes and
// line breaks.
TEST(TabloDosyasi, CsvSeparatorsAndQuotes)
{
    // The last two cases cover a file without a final line break and empty lines at the start,
    // which yield no rows.
    const struct {
        const char* metin;
        QList<QStringList> satirlar;
    } durumlar[] = {
        {"a;b;c\n1;2;3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"a,b\r\n\"x, y\",z\r\n", {{"a", "b"}, {"x, y", "z"}}},
        {"a\tb\n1\t\"2\"\"3\"\n", {{"a", "b"}, {"1", "2\"3"}}},
        {"a;b\n\"iki\nsatır\";son", {{"a", "b"}, {"iki\nsatır", "son"}}},
        {"\n\na;b\n", {{"a", "b"}}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(parseCsv(QString::fromUtf8(d.metin)), d.satirlar) << d.metin;
    // The second argument limits the rows returned: three lines with a limit of 2 give 2.
    EXPECT_EQ(parseCsv(QStringLiteral("1\n2\n3\n"), 2).size(), 2);
}
