#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVariant>

// The cell model of the spreadsheet engine: a workbook of sheets, each a sparse map of cells with their
// value or formula and their style, plus column widths, row heights, hidden rows and columns and merged
// ranges. Rows and columns count from 0; a QRect range holds columns in x and rows in y.
namespace kivra::sheet
{

enum class HAlign { General, Left, Center, Right, Fill, Justify };
enum class VAlign { Top, Center, Bottom };
// Line styles of a cell edge; Keep is used only by the border presets ("leave that edge alone").
enum class Line { None, Thin, Thick, Double, Keep };

struct CellStyle {
    QString fontName = QStringLiteral("Tahoma");
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    Line left = Line::None, top = Line::None, right = Line::None, bottom = Line::None;
    QString numberFormat; // empty: General
    bool locked = true;

    bool operator==(const CellStyle& o) const = default;
};

// A cell error value (#DIV/0! and its kin), kept apart from text.
struct CellError {
    int code = 0x07; // the workbook format's code: 0x00 #NULL!, 0x07 #DIV/0!, 0x0F #VALUE!, 0x17 #REF!,
                     // 0x1D #NAME?, 0x24 #NUM!, 0x2A #N/A
    bool operator==(const CellError& o) const = default;
};
QString errorText(int code);

struct Cell {
    // Number (double), text (QString), bool, CellError, or invalid when empty.
    QVariant value;
    // The formula without its leading "=", canonical (upper-case names, no blanks); empty for a constant.
    QString formula;
    CellStyle style;

    bool isEmpty() const { return !value.isValid() && formula.isEmpty(); }
    bool operator==(const Cell& o) const
    {
        return value == o.value && formula == o.formula && style == o.style;
    }
};

class Sheet
{
public:
    QString name;
    // Default width of a column in pixels and height of a row in pixels.
    static constexpr int DefaultColumnWidth = 64;
    static constexpr int DefaultRowHeight = 17;
    bool showGrid = true;

    const Cell* cell(int row, int col) const;
    Cell cellOrDefault(int row, int col) const;
    Cell& cellRef(int row, int col);
    void setCell(int row, int col, const Cell& cell);
    void clearCell(int row, int col);
    // Every filled or styled cell, by (row, col).
    const QMap<QPair<int, int>, Cell>& cells() const { return cells_; }
    // Last used row and column + 1 (0 for an empty sheet).
    int rowCount() const;
    int columnCount() const;

    int columnWidth(int col) const { return colWidths_.value(col, DefaultColumnWidth); }
    void setColumnWidth(int col, int w);
    int rowHeight(int row) const { return rowHeights_.value(row, DefaultRowHeight); }
    void setRowHeight(int row, int h);
    const QMap<int, int>& columnWidths() const { return colWidths_; }
    const QMap<int, int>& rowHeights() const { return rowHeights_; }
    bool isColumnHidden(int col) const { return hiddenCols_.contains(col); }
    bool isRowHidden(int row) const { return hiddenRows_.contains(row); }
    void setColumnHidden(int col, bool hidden);
    void setRowHidden(int row, bool hidden);
    const QList<int> hiddenColumns() const { return hiddenCols_.keys(); }
    const QList<int> hiddenRows() const { return hiddenRows_.keys(); }

    const QList<QRect>& merges() const { return merges_; }
    // Merges the range; overlapping merges are dropped first. A single cell merges nothing.
    void merge(const QRect& range);
    // Splits every merge that meets the range.
    void split(const QRect& range);
    // The merge that holds the cell, or a null rect.
    QRect mergeAt(int row, int col) const;

    // Shifts cells, sizes, hidden marks and merges to make room, or to close a gap.
    void insertRows(int row, int count);
    void removeRows(int row, int count);
    void insertColumns(int col, int count);
    void removeColumns(int col, int count);
    // Inserts blank cells at the range, moving the cells right of it (or below it) on.
    void insertCellsShiftRight(const QRect& range);
    void insertCellsShiftDown(const QRect& range);
    void removeCellsShiftLeft(const QRect& range);
    void removeCellsShiftUp(const QRect& range);

    bool operator==(const Sheet& o) const;

private:
    QMap<QPair<int, int>, Cell> cells_;
    QMap<int, int> colWidths_;
    QMap<int, int> rowHeights_;
    QMap<int, bool> hiddenCols_;
    QMap<int, bool> hiddenRows_;
    QList<QRect> merges_;
};

class Workbook
{
public:
    Workbook();
    QList<Sheet> sheets;
    int activeSheet = 0;

    // One empty sheet named "Sayfa1", nothing else.
    void reset();
    Sheet& addSheet(const QString& name = QString());
    QString freeSheetName() const;
    int sheetIndex(const QString& name) const;

    bool operator==(const Workbook& o) const { return sheets == o.sheets; }
};

// A1 and R1C1 addresses.
QString columnName(int col);
// "A1" for (0, 0); with dollars where absolute.
QString cellName(int row, int col, bool absRow = false, bool absCol = false);
QString rangeName(const QRect& range);
// "R1C1" / "R1C1:R3C2" (absolute).
QString cellNameR1C1(int row, int col);
QString rangeNameR1C1(const QRect& range);
// Parses "A1", "$B$2"; false when the text is no cell address.
bool parseCell(const QString& text, int* row, int* col, bool* absRow = nullptr, bool* absCol = nullptr);
bool parseRange(const QString& text, QRect* range);

} // namespace kivra::sheet

Q_DECLARE_METATYPE(kivra::sheet::CellError)

namespace kivra::sheet
{

// The summary functions of the totals button, by index: 0 SUM, 1 AVERAGE, 2 COUNT, 3 MAX, 4 MIN.
QString summaryFunction(int index);
// The formula (with its "=") a summary writes for the selection, and the cell it goes to: the last
// column of the selection, one row below its last row.
QString summaryFormula(int index, const QRect& selection, int* row, int* col);

// The twelve border presets: the line of the selection's left edge, top edge, the edge right of its last
// column and the edge below its last row. Preset 0 removes every border of the selection, the inner ones
// too; preset 5 also draws every inner edge thin; the others leave the inner edges alone.
struct BorderPreset {
    Line left, top, right, bottom;
};
BorderPreset borderPreset(int index);
void applyBorderPreset(Sheet& sheet, const QRect& selection, int index);

// Sorts the rows of the selection by its first column (numbers before texts, empty cells last).
void sortRange(Sheet& sheet, const QRect& selection, bool ascending);

} // namespace kivra::sheet
