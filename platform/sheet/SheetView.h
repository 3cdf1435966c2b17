#pragma once
#include "SheetPageSetup.h"
#include "Workbook.h"

#include <QWidget>
#include <functional>

class QTableView;
class QTabBar;
class QUndoStack;
class QPrinter;
class QPainter;

namespace kivra::sheet
{

class SheetModel;

// The spreadsheet control: the cells of the active sheet in a grid with row and column headers, the
// sheets on tabs below it, in-place editing, an undo history of every change, and the view options of
// the workbook (grid lines, headers, formulas, R1C1 references, automatic calculation...). Every change
// goes through `change`, which records it for undo.
class SheetView : public QWidget
{
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);
    ~SheetView() override;

    const Workbook& workbook() const { return book_; }
    // Replaces the workbook (no undo entry; the history is cleared).
    void setWorkbook(const Workbook& book);
    // One empty sheet, nothing of the previous workbook left.
    void resetWorkbook();
    QByteArray toXls() const;
    // False (workbook unchanged) when the bytes are not a workbook.
    bool fromXls(const QByteArray& bytes, QString* error = nullptr);

    int activeSheetIndex() const { return book_.activeSheet; }
    void setActiveSheet(int index);
    const Sheet& activeSheet() const { return book_.sheets[book_.activeSheet]; }
    // The selection (columns in x, rows in y) and the active cell.
    QRect selection() const;
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int col);
    void selectRange(const QRect& range);
    // The address of the selection as the panel shows it: "B2" / "B2:C4", or R1C1 form.
    QString selectionAddress() const;

    // Records one change of the workbook for undo, under a description; the workbook is recalculated
    // when automatic calculation is on. Refused (false) while the sheet is read-only.
    bool change(const QString& description, const std::function<void(Workbook&)>& edit);
    QUndoStack* undoStack() const { return undo_; }

    // What typing into a cell does: a formula, a number, a bool or text. A formula that cannot be read
    // is refused with `error`.
    bool setCellInput(int row, int col, const QString& input, QString* error = nullptr);
    // The edit box's typing: the text as plain text, any formula dropped.
    bool setCellPlainText(int row, int col, const QString& text);

    // Changes a style field on every cell of the selection; the other fields stay.
    bool applyStyle(const QString& description, const std::function<void(CellStyle&)>& edit);
    bool mergeSelection();
    bool splitSelection();
    // 0 shift right (insert) / left (delete), 1 shift down / up, 2 entire column, 3 entire row.
    bool insertCells(int kind);
    bool deleteCells(int kind);
    bool insertRows();
    bool insertColumns();
    bool appendSheet();
    bool setRowsHidden(bool hidden);
    bool setColumnsHidden(bool hidden);
    bool summary(int function);
    bool sortSelection(bool ascending);
    bool applyBorders(int preset);
    void cut();
    void copy();
    void paste();

    bool autoCalculate() const { return autoCalc_; }
    void setAutoCalculate(bool on);
    void recalculateAll();
    bool showFormulas() const { return showFormulas_; }
    void setShowFormulas(bool on);
    bool r1c1() const { return r1c1_; }
    void setR1c1(bool on);
    bool showGrid() const;
    void setShowGrid(bool on);
    bool showHeaders() const;
    void setShowHeaders(bool on);
    bool showCaptions() const;
    void setShowCaptions(bool on);
    bool beveled() const { return beveled_; }
    void setBeveled(bool on);
    bool bufferedPaint() const { return buffered_; }
    void setBufferedPaint(bool on);

    // A read-only sheet refuses every change; a fixed cursor keeps the active cell where it is.
    void setReadOnly(bool on);
    bool isReadOnly() const { return readOnly_; }
    void setCursorFixed(bool on) { cursorFixed_ = on; }
    bool isCursorFixed() const { return cursorFixed_; }
    // The font new cells get.
    void setDefaultFont(const QString& family);
    QString defaultFont() const { return defaultFont_; }

    QTableView* table() const { return table_; }
    // Where refused input (a formula that cannot be read) is reported.
    std::function<void(const QString&)> onError;
    QTabBar* tabs() const { return tabs_; }

signals:
    void selectionChanged();
    void workbookChanged();
    // Right click (or the menu key) on the sheet, at a global position.
    void contextMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveDown();

private:
    void refresh();
    void applySpans();
    void restoreWorkbook(const Workbook& b);
    friend class SheetModel;
    friend class SheetChange;

    Workbook book_;
    SheetModel* model_;
    QTableView* table_;
    QTabBar* tabs_;
    QUndoStack* undo_;
    bool autoCalc_ = true;
    bool showFormulas_ = false;
    bool r1c1_ = false;
    bool beveled_ = false;
    bool buffered_ = true;
    bool readOnly_ = false;
    bool cursorFixed_ = false;
    bool settingTabs_ = false;
    QList<int> customRows_;
    QString defaultFont_ = QStringLiteral("Tahoma");
};

// Prints the active sheet of a workbook: the used range over as many pages as it needs, across then
// down, with the header and footer texts ("&P" page number, "&N" page count) and, where the settings
// say, grid lines and row and column headings. Returns the number of pages printed.
int printSheet(const Workbook& book, const SheetPageSetup& setup, QPrinter* printer);
// The page layout of the settings on a printer (paper, orientation, margins).
void applyPageSetup(const SheetPageSetup& setup, QPrinter* printer);

} // namespace kivra::sheet
