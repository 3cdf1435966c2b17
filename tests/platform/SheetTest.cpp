/*
 * Covers the spreadsheet model: formulas, the binary .xls format, edits to cells and borders,
 * stored page settings and the table view. Formulas are kept as normalised text; recalculate()
 * fills in the values, and writing and reading a workbook has to give back an equal one. Rows and
 * columns count from 0, and a QRect holds columns in x and rows in y. An independent library,
 * FreeXL, reads a written file as a second opinion.
 */
#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"
#include "platform/sheet/SheetPageSetup.h"
#include "platform/sheet/SheetView.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <freexl.h>
#include <gtest/gtest.h>

using namespace kivra::sheet;

namespace
{

Cell sayi(double v)
{
    Cell c;
    c.value = v;
    return c;
}
Cell metin(const QString& t)
{
    Cell c;
    c.value = t;
    return c;
}
// Stores the text as the parser writes it back, not as typed. The cell has no value until
// recalculate() runs.
Cell formul(const QString& f)
{
    Cell c;
    c.formula = Formula::parse(f).text();
    return c;
}

// Two sheets: numbers, Turkish text, a SUM formula, bold and alignment, a merge and a hidden column.
Workbook ornekKitap()
{
    Workbook b;
    // A new workbook already has one sheet. This reference is not used after the second sheet is
    // added, as growing the list may move its elements.
    Sheet& s = b.sheets.first();
    s.name = QStringLiteral("Ölçümler");
    Cell baslik = metin(QStringLiteral("Ağırlık ölçümü: ığüşöçİĞÜŞÖÇ"));
    baslik.style.bold = true;
    baslik.style.hAlign = HAlign::Center;
    baslik.style.fontSize = 14;
    s.setCell(0, 0, baslik);
    // Column 0, row 0, three columns wide and one row high, so A1:C1.
    s.merge(QRect(0, 0, 3, 1));
    s.setCell(1, 0, metin(QStringLiteral("Şube")));
    s.setCell(1, 1, sayi(12.5));
    s.setCell(2, 1, sayi(-3));
    s.setCell(3, 1, sayi(1e6));
    // Adds 12.5, -3 and 1e6 to 1000009.5. The next formula compares that with 100 and so yields
    // "büyük!".
    Cell toplam = formul(QStringLiteral("SUM(B2:B4)"));
    toplam.style.hAlign = HAlign::Right;
    toplam.style.italic = true;
    toplam.style.bottom = Line::Double;
    toplam.style.top = Line::Thin;
    toplam.style.numberFormat = QStringLiteral("#,##0.00");
    s.setCell(4, 1, toplam);
    s.setCell(5, 1, formul(QStringLiteral("IF(B5>100,\"büyük\",\"küçük\")&\"!\"")));
    s.setCell(6, 1, formul(QStringLiteral("ROUND(AVERAGE(B2:B4)/3,2)")));
    // Names a sheet that is added only further down. That works because parsing keeps the name as
    // text and the sheet is looked up on recalculation, giving 21 * 2 = 42.
    s.setCell(7, 1, formul(QStringLiteral("'İkinci Sayfa'!A1*2")));
    s.setColumnHidden(2, true);
    s.setColumnWidth(0, 150);
    s.setRowHeight(0, 30);
    s.setRowHidden(9, true);
    Sheet& t = b.addSheet(QStringLiteral("İkinci Sayfa"));
    t.setCell(0, 0, sayi(21));
    t.setCell(0, 1, metin(QStringLiteral("Ağırlık ölçümü: ığüşöçİĞÜŞÖÇ"))); // the same text twice
    Cell dogru;
    dogru.value = true;
    t.setCell(1, 0, dogru);
    t.showGrid = false;
    // Has to come last, when both sheets and all the cells that the formulas refer to are in
    // place.
    recalculate(b);
    return b;
}

// Reads a cell of the sheet currently selected in FreeXL as text. A failed read gives "<hata>",
// which cannot be mistaken for an empty cell.
QString xlText(const void* h, int row, int col, unsigned short* type = nullptr)
{
    FreeXL_CellValue v;
    if (freexl_get_cell_value(h, row, col, &v) != FREEXL_OK) return QStringLiteral("<hata>");
    if (type) *type = v.type;
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(v.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(v.value.text_value);
    case FREEXL_CELL_NULL:
        return {};
    default:
        return QString::fromUtf8(v.value.text_value);
    }
}

} // namespace

// Each formula goes through parsing, normalised text, evaluation and the file's token form and
// back, all on one small workbook with known cells.
TEST(SheetFormula, ParsesWritesAndEvaluates)
{
    Workbook b;
    // The second sheet is added before the reference to the first is taken, since adding to the
    // list could leave that reference dangling.
    b.addSheet().setCell(0, 0, sayi(7));
    Sheet& s = b.sheets.first();
    s.setCell(0, 0, sayi(2));
    s.setCell(1, 0, sayi(3));
    s.setCell(2, 0, metin(QStringLiteral("elma")));
    s.setCell(3, 0, sayi(4.5));
    s.setCell(0, 1, sayi(10));
    // Columns are the typed formula, its normalised text and its value. A1:A4 hold 2, 3, a text
    // and 4.5, so SUM skips the text and gives 9.5, COUNT gives 3 and COUNTA 4. As in
    // spreadsheets, the minus sign binds before the power, so -2^2 is 4, and powers run from left
    // to right: 2^3^2 is 8^2 = 64.
    const struct {
        const char* girdi;
        const char* metin;
        QVariant sonuc;
    } durumlar[] = {
        {"1+2*3", "1+2*3", 7.0},
        {"(1+2)*3", "(1+2)*3", 9.0},
        {"-2^2", "-2^2", 4.0},
        {"2^3^2", "2^3^2", 64.0},
        {"50%", "50%", 0.5},
        {"sum( a1:a4 )", "SUM(A1:A4)", 9.5},
        {"SUM(A1:A4,B1,5)", "SUM(A1:A4,B1,5)", 24.5},
        {"average(A1:A4)", "AVERAGE(A1:A4)", 9.5 / 3},
        {"COUNT(A1:A5)", "COUNT(A1:A5)", 3.0},
        {"COUNTA(A1:A5)", "COUNTA(A1:A5)", 4.0},
        {"MAX(A1:B4)", "MAX(A1:B4)", 10.0},
        {"MIN(A1:B4)", "MIN(A1:B4)", 2.0},
        {"IF(A1>1,\"evet\",\"hayır\")", "IF(A1>1,\"evet\",\"hayır\")", QStringLiteral("evet")},
        {"IF(A1>5,1)", "IF(A1>5,1)", false},
        {"ROUND(2.5,0)", "ROUND(2.5,0)", 3.0},
        {"ROUND(-2.345,2)", "ROUND(-2.345,2)", -2.35},
        {"ROUND(1234,-2)", "ROUND(1234,-2)", 1200.0},
        {"$A$1+A$2+$A2", "$A$1+A$2+$A2", 8.0},
        {"Sayfa2!A1*2", "Sayfa2!A1*2", 14.0},
        {"\"a\"\"b\"&A1", "\"a\"\"b\"&A1", QStringLiteral("a\"b2")},
        {"A3+1", "A3+1", QVariant::fromValue(CellError{0x0F})},
        {"1/0", "1/0", QVariant::fromValue(CellError{0x07})},
        {"AVERAGE(A10:A12)", "AVERAGE(A10:A12)", QVariant::fromValue(CellError{0x07})},
        {"A1=2", "A1=2", true},
        {"\"B\">\"a\"", "\"B\">\"a\"", true},
        {"AND(A1>1,A2<3)", "AND(A1>1,A2<3)", false},
        {"ISERROR(1/0)", "ISERROR(1/0)", true},
        {"SUM(A1;A2)", "SUM(A1,A2)", 5.0},
    };
    for (const auto& d : durumlar) {
        const Formula f = Formula::parse(QString::fromUtf8(d.girdi));
        ASSERT_TRUE(f.isValid()) << d.girdi << " " << f.error().toStdString();
        EXPECT_EQ(f.text(), QString::fromUtf8(d.metin)) << d.girdi;
        const QVariant v = evaluate(b, 0, f.text());
        // Numbers are compared with a tolerance because of rounding; texts, truth values and error
        // codes have to match exactly.
        if (d.sonuc.typeId() == QMetaType::Double)
            EXPECT_NEAR(v.toDouble(), d.sonuc.toDouble(), 1e-9) << d.girdi;
        else
            EXPECT_EQ(v, d.sonuc) << d.girdi;
        // Every formula goes to tokens and comes back as the same text.
        const QByteArray t = f.toTokens(b, [](int s) { return s; });
        ASSERT_FALSE(t.isEmpty()) << d.girdi;
        const Formula g = Formula::fromTokens(t, [&](int i) { return b.sheets.value(i).name; });
        EXPECT_EQ(g.text(), f.text()) << d.girdi;
    }
    // Covers an operand left out, an open bracket, an unknown function, too few arguments, an open
    // string and half a range.
    for (const char* bozuk : {"1+", "SUM(A1", "FOO(1)", "ROUND(1)", "\"açık", "A1:"})
        EXPECT_FALSE(Formula::parse(QString::fromUtf8(bozuk)).isValid()) << bozuk;

    // The tokens of the published format: an area in the reference class, then SUM with one argument.
    const QByteArray sum = Formula::parse(QStringLiteral("SUM(A1:B2)")).toTokens(b, [](int s) { return s; });
    EXPECT_EQ(sum.toHex(), QByteArray("250000010000c001c042010400"));

    // Numbers shown by their cell's format: months and minutes told apart.
    const struct {
        // Whole days come before the point and the time of day after it: 0.5625 * 24 is 13.5
        // hours, shown as 13:30. In that same format the first mm is the month and the second,
        // after hh, the minutes.
        double deger;
        const char* bicim;
        const char* gorunen;
    } bicimler[] = {
        {45418, "dd.mm.yyyy", "06.05.2024"},
        {45418.5625, "dd.mm.yyyy hh:mm", "06.05.2024 13:30"},
        {1234.5, "#,##0.00", "1.234,50"},
        {0.125, "0.00%", "12,50%"},
        {3, "", "3"},
        {2.5, "0", "3"},
    };
    for (const auto& b : bicimler) {
        Cell c = sayi(b.deger);
        c.style.numberFormat = QString::fromLatin1(b.bicim);
        EXPECT_EQ(displayText(c), QString::fromUtf8(b.gorunen)) << b.bicim;
    }

    // A cell that refers to itself, directly or not, gets an error, not a hang.
    s.setCell(5, 0, formul(QStringLiteral("A7+1")));
    // Row 5 is A6 and row 6 is A7, so the two cells wait for each other.
    s.setCell(6, 0, formul(QStringLiteral("A6+1")));
    recalculate(b);
    EXPECT_EQ(s.cell(5, 0)->value, QVariant::fromValue(CellError{0x0F}));
}

// Writes the sample workbook, reads it back with the program's own reader and then with FreeXL, so
// a mistake shared by writer and reader does not pass unnoticed.
TEST(SheetBiff8, RoundTripKeepsTheModelAndOtherReadersSeeTheValues)
{
    const Workbook b = ornekKitap();
    EXPECT_DOUBLE_EQ(b.sheets[0].cell(4, 1)->value.toDouble(), 1000009.5);
    EXPECT_EQ(b.sheets[0].cell(5, 1)->value.toString(), QStringLiteral("büyük!"));
    EXPECT_DOUBLE_EQ(b.sheets[0].cell(7, 1)->value.toDouble(), 42);
    QString hata;
    const QByteArray xls = writeXls(b, &hata);
    ASSERT_FALSE(xls.isEmpty()) << hata.toStdString();
    EXPECT_EQ(xls.left(8).toHex(), QByteArray("d0cf11e0a1b11ae1")); // a compound file

    Workbook geri;
    ASSERT_TRUE(readXls(xls, &geri, &hata)) << hata.toStdString();
    ASSERT_EQ(geri.sheets.size(), 2);
    // Goes cell by cell first, so a failure names the position and both contents; the comparison
    // of whole sheets would only say that they differ.
    for (int i = 0; i < 2; ++i) {
        const auto& a = b.sheets[i].cells();
        const auto& c = geri.sheets[i].cells();
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            EXPECT_EQ(c.value(it.key()), it.value())
                << i << ":" << it.key().first << "," << it.key().second << " "
                << inputText(c.value(it.key())).toStdString() << " / " << inputText(it.value()).toStdString();
        EXPECT_TRUE(geri.sheets[i] == b.sheets[i]) << i;
    }
    EXPECT_TRUE(geri == b);
    EXPECT_EQ(geri.sheets[0].merges(), QList<QRect>{QRect(0, 0, 3, 1)});
    EXPECT_TRUE(geri.sheets[0].isColumnHidden(2));
    EXPECT_FALSE(geri.sheets[0].isColumnHidden(1));
    // Written again, the same bytes: nothing drifts.
    EXPECT_EQ(writeXls(geri), xls);

    // An independent reader of the format sees the sheets, the numbers and the texts.
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("kitap.xls"));
    ASSERT_TRUE(saveXlsFile(b, yol));
    const void* h = nullptr;
    ASSERT_EQ(freexl_open(QFile::encodeName(yol).constData(), &h), FREEXL_OK);
    unsigned int sayfalar = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sayfalar);
    EXPECT_EQ(sayfalar, 2u);
    const char* ad = nullptr;
    freexl_get_worksheet_name(h, 1, &ad);
    EXPECT_EQ(QString::fromUtf8(ad), QStringLiteral("İkinci Sayfa"));
    // FreeXL reads cells and dimensions from the selected sheet, so one has to be selected before
    // each group of reads.
    ASSERT_EQ(freexl_select_active_worksheet(h, 0), FREEXL_OK);
    unsigned int satir = 0;
    unsigned short sutun = 0;
    freexl_worksheet_dimensions(h, &satir, &sutun);
    // Cells reach down to row index 7, which makes at least eight rows.
    EXPECT_GE(satir, 8u);
    EXPECT_EQ(xlText(h, 0, 0), QStringLiteral("Ağırlık ölçümü: ığüşöçİĞÜŞÖÇ"));
    EXPECT_EQ(xlText(h, 1, 0), QStringLiteral("Şube"));
    EXPECT_EQ(xlText(h, 1, 1).toDouble(), 12.5);
    EXPECT_EQ(xlText(h, 2, 1).toDouble(), -3);
    EXPECT_EQ(xlText(h, 3, 1).toDouble(), 1e6);
    // (This reader leaves formula cells out; the office suite's reading of the formulas is tested with the
    // Office documents.)
    ASSERT_EQ(freexl_select_active_worksheet(h, 1), FREEXL_OK);
    EXPECT_EQ(xlText(h, 0, 0).toDouble(), 21);
    EXPECT_EQ(xlText(h, 0, 1), QStringLiteral("Ağırlık ölçümü: ığüşöçİĞÜŞÖÇ"));
    freexl_close(h);
}

TEST(SheetBiff8, LongStringTablesEmptyWorkbooksAndBadFiles)
{
    // Enough strings to fill several records, one of them longer than a record on its own.
    Workbook b;
    Sheet& s = b.sheets.first();
    for (int r = 0; r < 3000; ++r)
        s.setCell(r, 0, metin(QStringLiteral("satır %1 ğş").arg(r)));
    // BIFF8 allows 8224 bytes of data in a record. At 9000 characters these strings exceed that
    // even with one byte each, so they have to be split over continuation records and joined again
    // without loss.
    s.setCell(0, 1, metin(QString(9000, QChar(u'ç'))));
    s.setCell(1, 1, metin(QString(9000, QChar(u'a'))));
    Workbook geri;
    ASSERT_TRUE(readXls(writeXls(b), &geri));
    EXPECT_TRUE(geri == b);

    // A workbook without sheets comes back with one empty sheet.
    Workbook bos;
    bos.sheets.clear();
    Workbook okunan;
    // Now has two sheets, so finding one after the read shows that reading replaces the old
    // content and does not add to it.
    okunan.addSheet();
    ASSERT_TRUE(readXls(writeXls(bos), &okunan));
    ASSERT_EQ(okunan.sheets.size(), 1);
    EXPECT_TRUE(okunan.sheets[0].cells().isEmpty());
    // A fresh workbook is one empty sheet too.
    Workbook yeni;
    ASSERT_TRUE(readXls(writeXls(Workbook{}), &okunan));
    EXPECT_TRUE(okunan == yeni);

    // Bytes that are not a workbook are refused and leave the workbook as it was.
    Workbook kalan = ornekKitap();
    const Workbook once = kalan;
    QString hata;
    EXPECT_FALSE(readXls(QByteArrayLiteral("bu bir tablo değil"), &kalan, &hata));
    EXPECT_FALSE(readXls({}, &kalan));
    EXPECT_TRUE(kalan == once);
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("bozuk.xls"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first 1500 bytes keep the file's signature but cut off its content, so the failure comes
    // from deeper in the reader than with the plain text above.
    f.write(writeXls(once).left(1500));
    // Closing flushes the bytes to disk before the loader opens the same path.
    f.close();
    EXPECT_FALSE(loadXlsFile(yol, &kalan, &hata));
    EXPECT_EQ(hata, QStringLiteral("Invalid data in file ") + yol);
    EXPECT_TRUE(kalan == once);
}

TEST(SheetOperations, SummaryPlacementAndBorderPresets)
{
    // The corner form of QRect includes both points, so (1, 1) to (2, 3) is B2:C4. The result
    // belongs in the row just below the selection, under its last column: row 4, column 2.
    const struct {
        int islev;
        QRect secim;
        const char* formul;
        int satir, sutun;
    } ozetler[] = {
        {0, QRect(QPoint(1, 1), QPoint(2, 3)), "=SUM(B2:C4)", 4, 2},
        {1, QRect(0, 0, 1, 1), "=AVERAGE(A1)", 1, 0},
        {2, QRect(QPoint(3, 0), QPoint(3, 9)), "=COUNT(D1:D10)", 10, 3},
        {3, QRect(QPoint(0, 4), QPoint(5, 4)), "=MAX(A5:F5)", 5, 5},
        {4, QRect(QPoint(1, 1), QPoint(1, 2)), "=MIN(B2:B3)", 3, 1},
    };
    for (const auto& o : ozetler) {
        // Starting at -1 exposes an output that is never set, since no expected row or column is
        // negative.
        int r = -1, c = -1;
        EXPECT_EQ(summaryFormula(o.islev, o.secim, &r, &c), QString::fromUtf8(o.formul));
        EXPECT_EQ(r, o.satir);
        EXPECT_EQ(c, o.sutun);
    }

    // Each preset on B2:C3 of a sheet whose every cell carries thick inner and outer edges.
    using L = Line;
    const QRect secim(QPoint(1, 1), QPoint(2, 2));
    // Expected edges: left and top as seen on B2, right and bottom on C3. Double is also what each
    // cell starts with, so an expected Double cannot tell a redrawn edge from an untouched one.
    const struct {
        int preset;
        L sol, ust, sag, alt;
        bool icTinceMi; // inner edges drawn thin (preset 5), removed (0), or left as they were
    } durumlar[] = {
        {0, L::None, L::None, L::None, L::None, false},
        {1, L::Double, L::Double, L::Double, L::Double, false},
        {2, L::Double, L::Thin, L::Double, L::Thick, false},
        {3, L::Double, L::Double, L::Double, L::Thin, false},
        {4, L::Double, L::Double, L::Double, L::Thick, false},
        {5, L::Thin, L::Thin, L::Thin, L::Thin, true},
        {6, L::Thin, L::Double, L::Double, L::Double, false},
        {7, L::Double, L::Thin, L::Double, L::Thin, false},
        {8, L::Thin, L::Thin, L::Thin, L::Thin, false},
        {9, L::Double, L::Double, L::Thin, L::Double, false},
        {10, L::Double, L::Thin, L::Double, L::Double, false},
        {11, L::Thick, L::Thick, L::Thick, L::Thick, false},
    };
    for (const auto& d : durumlar) {
        // A fresh sheet for each preset, so that no edge left by the previous one can satisfy a
        // check.
        Sheet s;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                Cell cell = sayi(r * 4 + c);
                cell.style.left = cell.style.top = cell.style.right = cell.style.bottom = L::Double;
                s.setCell(r, c, cell);
            }
        applyBorderPreset(s, secim, d.preset);
        const CellStyle solUst = s.cell(1, 1)->style, sagAlt = s.cell(2, 2)->style;
        EXPECT_EQ(solUst.left, d.sol) << d.preset;
        EXPECT_EQ(solUst.top, d.ust) << d.preset;
        EXPECT_EQ(sagAlt.right, d.sag) << d.preset;
        EXPECT_EQ(sagAlt.bottom, d.alt) << d.preset;
        // The inner edges: the right of B2 and the bottom of B2.
        const L ic = d.preset == 0 ? L::None : d.icTinceMi ? L::Thin : L::Double;
        EXPECT_EQ(solUst.right, ic) << d.preset;
        EXPECT_EQ(solUst.bottom, ic) << d.preset;
        // Cells outside the selection are untouched; the values stay.
        EXPECT_EQ(s.cell(0, 0)->style.right, L::Double) << d.preset;
        EXPECT_EQ(s.cell(3, 3)->style.left, L::Double) << d.preset;
        // The cells were filled with r * 4 + c, so C3 holds 2 * 4 + 2 = 10.
        EXPECT_EQ(s.cell(2, 2)->value.toDouble(), 10) << d.preset;
    }
    // Preset 0 on cells that have no borders leaves them as they were.
    Sheet s;
    s.setCell(0, 0, sayi(1));
    applyBorderPreset(s, QRect(0, 0, 2, 2), 0);
    EXPECT_EQ(s.cell(0, 0)->style, CellStyle{});
}

TEST(SheetOperations, RowsColumnsAndCellShifts)
{
    // Values are row * 10 + column, so a number tells where its cell began: 22 comes from row 2,
    // column 2. The insertions are undone by matching removals, which lets later steps count on
    // the original grid.
    Sheet s;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.setCell(r, c, sayi(r * 10 + c));
    s.merge(QRect(1, 2, 2, 1)); // B3:C3
    s.setColumnHidden(2, true);
    // Whatever lies at or after column 1 moves by one: the value 1 goes to column 2, the hidden
    // column from 2 to 3, and the merge from column 1 to 2.
    s.insertColumns(1, 1);
    EXPECT_EQ(s.cell(0, 2)->value.toDouble(), 1);
    EXPECT_EQ(s.cell(0, 1), nullptr);
    EXPECT_TRUE(s.isColumnHidden(3));
    EXPECT_EQ(s.merges(), QList<QRect>{QRect(2, 2, 2, 1)});
    s.removeColumns(1, 1);
    s.insertRows(0, 2);
    EXPECT_EQ(s.cell(2, 0)->value.toDouble(), 0);
    s.removeRows(0, 2);
    // Shifts only the cells of row 0; the 10 in the row below has to stay where it is.
    s.insertCellsShiftRight(QRect(0, 0, 1, 1));
    EXPECT_EQ(s.cell(0, 1)->value.toDouble(), 0);
    EXPECT_EQ(s.cell(1, 0)->value.toDouble(), 10);
    s.removeCellsShiftLeft(QRect(0, 0, 1, 1));
    // The rectangle is column 1, row 0. Its value 1 moves down one row and leaves an empty place,
    // for which cell() returns a null pointer.
    s.insertCellsShiftDown(QRect(1, 0, 1, 1));
    EXPECT_EQ(s.cell(1, 1)->value.toDouble(), 1);
    EXPECT_EQ(s.cell(0, 1), nullptr);
    s.removeCellsShiftUp(QRect(1, 0, 1, 1));
    EXPECT_EQ(s.cell(0, 1)->value.toDouble(), 1);
    EXPECT_EQ(s.cell(2, 2)->value.toDouble(), 22);

    // Passing false sorts from high to low. Rows move as a whole, so 20 and 22 are still side by
    // side in the new first row.
    sortRange(s, QRect(QPoint(0, 0), QPoint(2, 2)), false);
    EXPECT_EQ(s.cell(0, 0)->value.toDouble(), 20);
    EXPECT_EQ(s.cell(0, 2)->value.toDouble(), 22);
    EXPECT_EQ(s.cell(2, 0)->value.toDouble(), 0);
}

TEST(SheetPageSetup, StoredLayoutOtherVersionsAndBadStreams)
{
    SheetPageSetup p;
    // The defaults are US Letter in millimetres, 8.5 by 11 inches, with a half-inch margin and a
    // quarter inch for the header.
    EXPECT_DOUBLE_EQ(p.paperWidthMm, 215.9);
    EXPECT_DOUBLE_EQ(p.paperHeightMm, 279.4);
    EXPECT_DOUBLE_EQ(p.marginLeftMm, 12.7);
    EXPECT_DOUBLE_EQ(p.headerMm, 6.35);
    p.landscape = true;
    p.marginTopMm = 20;
    p.footerText = QStringLiteral("Sayfa &P / Şirket");
    p.printGridLines = true;
    const QByteArray akis = p.toStream();
    // Version 0, one link, then the link's component stream.
    EXPECT_EQ(akis.left(8).toHex(), QByteArray("0000000001000000"));
    EXPECT_EQ(akis.mid(8, 4), QByteArray("TPF0"));
    EXPECT_EQ(akis.count("TPF0"), 2); // the link and the printer

    SheetPageSetup q;
    EXPECT_EQ(q.fromStream(akis), SheetPageSetup::Load::Loaded);
    EXPECT_TRUE(q == p);

    // Another version is ignored; a damaged stream leaves the settings as they were.
    QByteArray baska = akis;
    // The stream begins with its version number, so changing the first byte alone is enough to
    // make it another version.
    baska[0] = 3;
    SheetPageSetup r;
    EXPECT_EQ(r.fromStream(baska), SheetPageSetup::Load::OtherVersion);
    EXPECT_TRUE(r == SheetPageSetup{});
    // Cut inside the component data, cut inside the version number, and with its signatures
    // overwritten. The last case works on a copy because replace() changes the array in place.
    for (const QByteArray& bozuk : {akis.left(40), akis.left(3), QByteArray(akis).replace("TPF0", "XXXX")}) {
        SheetPageSetup t = p;
        // Makes these settings differ from those in the stream, so a load that fails only after
        // taking over some values would show.
        t.marginLeftMm = 33;
        const SheetPageSetup once = t;
        QString hata;
        EXPECT_EQ(t.fromStream(bozuk, &hata), SheetPageSetup::Load::Failed);
        EXPECT_FALSE(hata.isEmpty());
        EXPECT_TRUE(t == once);
    }
}

// Enter takes what was typed and moves down a row; Enter on a cell not being edited moves down too.
TEST(SheetView, EnterMovesDown)
{
    SheetView view;
    view.resize(600, 400);
    view.show();
    QApplication::setActiveWindow(&view);
    // Keyboard focus needs an active window; without one the keys below would not reach the cell
    // editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTableView* t = view.table();
    // Records the row of each change of the current cell, so a failure message can show the path
    // taken.
    QList<int> rows;
    QObject::connect(t->selectionModel(), &QItemSelectionModel::currentChanged,
                     [&](const QModelIndex& i) { rows << i.row(); });
    t->setFocus();
    t->setCurrentIndex(t->model()->index(0, 0));
    QTest::keyClick(t, Qt::Key_4); // starts editing the cell
    QWidget* editor = QApplication::focusWidget();
    // The first key has to open an editor that takes the focus. Otherwise the next key would go to
    // the table and not complete "42".
    ASSERT_NE(editor, t);
    QTest::keyClicks(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Gives the view time to handle events that the key press left in the queue before the result
    // is read.
    QTest::qWait(20);
    EXPECT_EQ(t->model()->index(0, 0).data().toString(), QStringLiteral("42"));
    EXPECT_EQ(t->currentIndex(), t->model()->index(1, 0));
    // This is the keypad's Enter, while the editor above was closed with the main Return key; both
    // have to move down.
    QTest::keyClick(t, Qt::Key_Enter);
    EXPECT_EQ(t->currentIndex(), t->model()->index(2, 0)) << QDebug::toString(rows).toStdString();
}
