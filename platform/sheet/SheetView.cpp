/*
 * Shows one sheet of a workbook in a table view with a tab per sheet, edits it with undo, and
 * prints it. The model holds no data: it reads the view's book on each request, so replacing the
 * book only needs a refresh and a change signal. Commands that edit cells, rows or columns, or add
 * a sheet, run through change(), which snapshots the book, applies the edit, recalculates if asked
 * to and records the pair for undo. Undo and redo put a snapshot back through restoreWorkbook().
 * The printing functions at the end need no view, only a workbook and page settings.
 */
#include "SheetView.h"
#include "Biff8.h"
#include "Formula.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace kivra::sheet
{

namespace
{
// The row and column limits of an .xls sheet; the grid has this size whatever the sheet contains.
constexpr int kRows = 65536;
constexpr int kColumns = 256;

QFont fontOf(const CellStyle& s)
{
    QFont f(s.fontName);
    // setPointSizeF needs a positive size, so a style without one is drawn at 10 points.
    f.setPointSizeF(s.fontSize > 0 ? s.fontSize : 10);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    f.setStrikeOut(s.strikeOut);
    return f;
}

// Combines the style's two alignments into Qt flags, for the screen and the printer alike.
Qt::Alignment alignmentOf(const Cell& c)
{
    Qt::Alignment h;
    switch (c.style.hAlign) {
    case HAlign::Left:
    case HAlign::Fill:
        h = Qt::AlignLeft;
        break;
    case HAlign::Center:
        h = Qt::AlignHCenter;
        break;
    case HAlign::Right:
        h = Qt::AlignRight;
        break;
    case HAlign::Justify:
        h = Qt::AlignJustify;
        break;
    case HAlign::General:
        // Without an explicit alignment the value decides: numbers go right, bools to the centre,
        // everything else left. A formula cell follows its result, because it is `value` that is
        // looked at.
        h = c.value.typeId() == QMetaType::Double ? Qt::AlignRight
            : c.value.typeId() == QMetaType::Bool ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
        break;
    }
    const Qt::Alignment v = c.style.vAlign == VAlign::Top      ? Qt::AlignTop
                            : c.style.vAlign == VAlign::Center ? Qt::AlignVCenter
                                                               : Qt::AlignBottom;
    return h | v;
}

// Draws the edges of a cell's style inside its rectangle.
void paintBorders(QPainter* p, const QRectF& r, const CellStyle& s, double unit)
{
    // `inward` is a unit vector pointing into the cell, and `unit` is the size of one screen pixel
    // on the device: 1 in the table, a scaled size in print.
    auto edge = [&](Line l, QPointF a, QPointF b, QPointF inward) {
        if (l == Line::None || l == Line::Keep) return;
        QPen pen(Qt::black, (l == Line::Thick ? 2 : 1) * unit);
        pen.setCapStyle(Qt::FlatCap);
        p->setPen(pen);
        // Shifts the line by half its pen width, so the whole stroke lies inside the cell and the
        // neighbour does not paint over it: 1 unit for the 2-unit thick pen, 0.5 for the thin one.
        const QPointF in = inward * (l == Line::Thick ? unit : unit * 0.5);
        p->drawLine(a + in, b + in);
        if (l == Line::Double) {
            // The first line covers 0 to 1 unit from the edge and this one 2 to 3, leaving a gap
            // of one unit between them.
            const QPointF in2 = inward * (unit * 2.5);
            p->drawLine(a + in2, b + in2);
        }
    };
    edge(s.left, r.topLeft(), r.bottomLeft(), {1, 0});
    edge(s.top, r.topLeft(), r.topRight(), {0, 1});
    edge(s.right, r.topRight(), r.bottomRight(), {-1, 0});
    edge(s.bottom, r.bottomLeft(), r.bottomRight(), {0, -1});
}

class BorderDelegate : public QStyledItemDelegate
{
public:
    BorderDelegate(SheetView* v) : QStyledItemDelegate(v), view(v) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The standard painting comes first, since its background would cover borders drawn before
        // it.
        QStyledItemDelegate::paint(p, option, index);
        if (const Cell* c = view->activeSheet().cell(index.row(), index.column())) {
            // The painter is shared with the items drawn next, so the pen set for the borders must
            // not leak out.
            p->save();
            paintBorders(p, QRectF(option.rect), c->style, 1);
            p->restore();
        }
    }
    SheetView* view;
};

} // namespace

// A window onto the view's active sheet. Because the sheet is looked up on each call, switching
// sheets or restoring a snapshot needs no work here beyond changed().
class SheetModel : public QAbstractTableModel
{
public:
    SheetModel(SheetView* v) : QAbstractTableModel(v), view(v) {}
    // A table has no children, so a valid parent gets 0 rows; columnCount() follows the same rule.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Cell* c = view->activeSheet().cell(index.row(), index.column());
        if (!c) {
            // An empty cell still reports the default font, the one setCellInput() gives it once
            // something is typed.
            if (role == Qt::FontRole) return fontOf(CellStyle{view->defaultFont_});
            return {};
        }
        switch (role) {
        case Qt::DisplayRole:
            if (view->showFormulas_ && !c->formula.isEmpty()) return u'=' + c->formula;
            return displayText(*c);
        // The editor starts from the typed form, the formula with its "=", and not from the
        // formatted result shown in the grid.
        case Qt::EditRole:
            return inputText(*c);
        case Qt::FontRole:
            return fontOf(c->style);
        case Qt::TextAlignmentRole:
            return int(alignmentOf(*c));
        default:
            return {};
        }
    }
    // Typing in the table takes the same route as a call to setCellInput(), so it is checked and
    // recorded for undo. When that refuses with an error text, the text goes to onError if a
    // handler is set; a read-only view refuses without one.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole) return false;
        QString error;
        if (view->setCellInput(index.row(), index.column(), value.toString(), &error)) return true;
        if (!error.isEmpty() && view->onError) view->onError(error);
        return false;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
        // In R1C1 style columns are numbered like rows, from 1: section 2 is headed 3.
        if (o == Qt::Vertical || view->r1c1_) return section + 1;
        return columnName(section);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (!view->readOnly_) f |= Qt::ItemIsEditable;
        return f;
    }
    // Announces the whole grid as changed instead of resetting the model; a reset would drop the
    // selection and the current cell.
    void changed()
    {
        emit dataChanged(index(0, 0), index(kRows - 1, kColumns - 1));
        emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    }
    SheetView* view;
};

// One recorded change: the workbook before and after it.
class SheetChange : public QUndoCommand
{
public:
    // Holds complete copies of the workbook, so undo does not need to know what kind of edit was
    // made.
    SheetChange(SheetView* v, const QString& text, Workbook before, Workbook after)
        : QUndoCommand(text), view(v), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { view->restoreWorkbook(before_); }
    // Typing into the same cell, key after key, is one entry.
    int id() const override { return text().startsWith(QLatin1String("Typing in ")) ? 1 : -1; }
    // Called by the stack when a new command has the same id. The text names the cell, so typing
    // in A1 and then in B2 stays two entries. On a merge this entry keeps its own `before_` and
    // takes the newer `after_`: after "a", "ab", "abc" one undo goes back to the state before "a".
    bool mergeWith(const QUndoCommand* other) override
    {
        if (other->id() != id() || other->text() != text()) return false;
        after_ = static_cast<const SheetChange*>(other)->after_;
        return true;
    }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once, but change() has already edited the book by
        // then. Skipping the first call avoids a needless restore; later calls are real redos.
        if (first_) {
            first_ = false;
            return;
        }
        view->restoreWorkbook(after_);
    }

private:
    SheetView* view;
    Workbook before_, after_;
    bool first_ = true;
};

// Sets up the table over the model and connects the signals that flow back into the book. The
// closing refresh() and current cell give a usable state before a workbook is set.
SheetView::SheetView(QWidget* parent)
    : QWidget(parent), model_(new SheetModel(this)), table_(new QTableView(this)), tabs_(new QTabBar(this)),
      undo_(new QUndoStack(this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(table_, 1);
    l->addWidget(tabs_);
    table_->setModel(model_);
    table_->setItemDelegate(new BorderDelegate(this));
    table_->horizontalHeader()->setDefaultSectionSize(Sheet::DefaultColumnWidth);
    table_->verticalHeader()->setDefaultSectionSize(Sheet::DefaultRowHeight);
    table_->verticalHeader()->setMinimumSectionSize(4);
    table_->horizontalHeader()->setMinimumSectionSize(4);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->setWordWrap(false);
    table_->setContextMenuPolicy(Qt::NoContextMenu);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Key presses arrive at the table and mouse events at its viewport, so eventFilter() has to be
    // installed on both.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    // Enter takes what was typed and moves down a row, as in any spreadsheet.
    connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // This hint is the one the delegate gives for Enter; Tab gives another and does
                // not move down. The zero timer delays the move until the editor has finished
                // closing.
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] { moveDown(); });
            });
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        // refresh() changes tabs too, and the flag keeps those changes from being taken for a
        // user's click.
        if (!settingTabs_ && i >= 0) setActiveSheet(i);
    });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SheetView::selectionChanged);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SheetView::selectionChanged);
    // Column widths and row heights dragged by the user belong to the sheet.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        // Hiding a column reports a width of 0, which must not replace its real width. The width
        // goes straight into the sheet, without an undo entry.
        if (!settingTabs_ && w > 0) book_.sheets[book_.activeSheet].setColumnWidth(c, w);
    });
    connect(table_->verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int h) {
        if (!settingTabs_ && h > 0) book_.sheets[book_.activeSheet].setRowHeight(r, h);
    });
    refresh();
    table_->setCurrentIndex(model_->index(0, 0));
}

SheetView::~SheetView() = default;

// Replaces the whole document, as opposed to restoreWorkbook(), which stays within the same
// document's history.
void SheetView::setWorkbook(const Workbook& book)
{
    book_ = book;
    if (book_.sheets.isEmpty()) book_.reset();
    // `activeSheet` is used as an index without further checks in many places, so it is brought
    // into range here.
    book_.activeSheet = qBound(0, book_.activeSheet, int(book_.sheets.size()) - 1);
    // The recorded snapshots belong to the previous workbook; undoing one would bring that
    // workbook back.
    undo_->clear();
    refresh();
    table_->setCurrentIndex(model_->index(0, 0));
    emit workbookChanged();
    emit selectionChanged();
}

void SheetView::resetWorkbook()
{
    setWorkbook(Workbook{});
}

QByteArray SheetView::toXls() const
{
    return writeXls(book_);
}

// Reads into a local workbook, so a file that cannot be read leaves the shown one and its history
// as they were. Recalculation comes before setWorkbook() and so leaves no undo entry.
bool SheetView::fromXls(const QByteArray& bytes, QString* error)
{
    Workbook b;
    if (!readXls(bytes, &b, error)) return false;
    if (autoCalc_) recalculate(b);
    setWorkbook(b);
    return true;
}

// Used by undo and redo. The user stays on the present tab rather than jumping to the one in the
// snapshot, unless it no longer exists: with the third sheet active, going back to a book of two
// sheets activates the second.
void SheetView::restoreWorkbook(const Workbook& b)
{
    const int active = book_.activeSheet;
    book_ = b;
    book_.activeSheet = qBound(0, active, int(book_.sheets.size()) - 1);
    refresh();
    emit workbookChanged();
    emit selectionChanged();
}

// Switching sheets is not an edit and is not recorded. An index out of range or already active is
// ignored, which also avoids a needless refresh.
void SheetView::setActiveSheet(int index)
{
    if (index < 0 || index >= book_.sheets.size() || index == book_.activeSheet) return;
    book_.activeSheet = index;
    refresh();
    emit selectionChanged();
}

// Brings tabs, section sizes, hidden marks, grid and spans in line with the active sheet. It must
// run after each change of the book's structure or of the active sheet.
void SheetView::refresh()
{
    // While set, the tab and resize handlers ignore what happens below. Otherwise a row enlarged
    // here for its font would be written into the sheet as a height of its own and would no longer
    // adapt.
    settingTabs_ = true;
    // Tabs are reused and renamed; only the surplus is removed and the shortfall added.
    while (tabs_->count() > book_.sheets.size())
        tabs_->removeTab(tabs_->count() - 1);
    for (int i = 0; i < book_.sheets.size(); ++i) {
        if (i < tabs_->count())
            tabs_->setTabText(i, book_.sheets[i].name);
        else
            tabs_->addTab(book_.sheets[i].name);
    }
    tabs_->setCurrentIndex(book_.activeSheet);
    const Sheet& s = activeSheet();
    QHeaderView* h = table_->horizontalHeader();
    QHeaderView* v = table_->verticalHeader();
    // Sizes and hidden marks: back to the defaults, then the sheet's own.
    for (int c = 0; c < kColumns; ++c) {
        const bool hidden = s.isColumnHidden(c);
        // Compared first, because changing a section makes the header lay itself out again, and
        // this loop visits 256 columns.
        if (h->isSectionHidden(c) != hidden) h->setSectionHidden(c, hidden);
        if (h->sectionSize(c) != s.columnWidth(c) && !hidden) h->resizeSection(c, s.columnWidth(c));
    }
    // The rows the previous refresh hid or resized. Resetting just these avoids a walk over 65536
    // rows each time.
    QList<int>& custom = customRows_;
    for (int r : std::as_const(custom)) {
        v->setSectionHidden(r, false);
        v->resizeSection(r, Sheet::DefaultRowHeight);
    }
    custom.clear();
    for (auto it = s.rowHeights().cbegin(); it != s.rowHeights().cend(); ++it) {
        v->resizeSection(it.key(), it.value());
        custom << it.key();
    }
    // Rows of the default height grow with the largest font in them, as they would on paper.
    for (auto it = s.cells().cbegin(); it != s.cells().cend(); ++it) {
        const int r = it.key().first;
        const double size = it.value().style.fontSize;
        // Skips fonts up to 11 points, rows with a height of their own, which wins over the font,
        // and cells below the grid.
        if (size <= 11 || s.rowHeights().contains(r) || r >= kRows) continue;
        // The font's line height plus 15 percent and 2 pixels: a height of 30 gives 34 + 2 = 36.
        // As a row is only ever made taller here, its largest font decides.
        const int need = int(QFontMetrics(fontOf(it.value().style)).height() * 1.15) + 2;
        if (v->sectionSize(r) < need) {
            v->resizeSection(r, need);
            custom << r;
        }
    }
    // Rows are hidden after the height pass, since a hidden section reports size 0 and would spoil
    // the comparison there.
    for (int r : s.hiddenRows()) {
        v->setSectionHidden(r, true);
        custom << r;
    }
    table_->setShowGrid(s.showGrid);
    applySpans();
    settingTabs_ = false;
    model_->changed();
}

void SheetView::applySpans()
{
    // Spans of the previous sheet or of split cells would otherwise remain.
    table_->clearSpans();
    for (const QRect& m : activeSheet().merges())
        table_->setSpan(m.top(), m.left(), m.height(), m.width());
}

// The result is in cell units, with columns as x and rows as y, and is one bounding rectangle:
// with A1 and C3 picked separately it covers A1:C3. Without a selection it is the current cell,
// and without that the first cell, so callers get at least one cell.
QRect SheetView::selection() const
{
    QRect r;
    for (const QItemSelectionRange& s : table_->selectionModel()->selection())
        r |= QRect(QPoint(s.left(), s.top()), QPoint(s.right(), s.bottom()));
    if (r.isNull()) {
        const QModelIndex c = table_->currentIndex();
        return QRect(qMax(0, c.column()), qMax(0, c.row()), 1, 1);
    }
    return r;
}

int SheetView::currentRow() const
{
    // An invalid index has row -1, which is turned into the first row.
    return qMax(0, table_->currentIndex().row());
}

int SheetView::currentColumn() const
{
    return qMax(0, table_->currentIndex().column());
}

void SheetView::setCurrentCell(int row, int col)
{
    table_->setCurrentIndex(model_->index(row, col));
}

void SheetView::selectRange(const QRect& r)
{
    // Setting the current cell also selects just that cell, so it has to come before the range is
    // selected. The top left cell ends up as the current one.
    table_->setCurrentIndex(model_->index(r.top(), r.left()));
    table_->selectionModel()->select(
        QItemSelection(model_->index(r.top(), r.left()), model_->index(r.bottom(), r.right())),
        QItemSelectionModel::ClearAndSelect);
}

QString SheetView::selectionAddress() const
{
    const QRect r = selection();
    return r1c1_ ? rangeNameR1C1(r) : rangeName(r);
}

// The common path of recorded edits. `edit` gets the live book and may change it freely. False
// means the view is read-only; true means the edit was allowed, even if it made no difference.
// Callers work out the selection beforehand and pass it in, because it belongs to the view and not
// to the book.
bool SheetView::change(const QString& description, const std::function<void(Workbook&)>& edit)
{
    if (readOnly_) return false;
    Workbook before = book_;
    edit(book_);
    // Done before the comparison and the snapshot, so that undo and redo restore computed results
    // along with the input.
    if (autoCalc_) recalculate(book_);
    // An edit without effect, such as confirming a cell unchanged, leaves no entry in the undo
    // list.
    if (book_ == before && book_.sheets.size() == before.sheets.size()) {
        refresh();
        return true;
    }
    // The book already has its new state here; the command's first redo() is skipped for that
    // reason.
    undo_->push(new SheetChange(this, description, std::move(before), book_));
    refresh();
    emit workbookChanged();
    emit selectionChanged();
    return true;
}

// Interprets the input as typed by a user: a formula, a number, a bool or text. The cell keeps its
// style, and a cell not yet in the sheet gets the default font.
bool SheetView::setCellInput(int row, int col, const QString& input, QString* error)
{
    if (readOnly_) return false;
    const Cell old = activeSheet().cellOrDefault(row, col);
    Cell c = cellFromInput(input, old.style);
    if (!activeSheet().cell(row, col)) c.style.fontName = defaultFont_;
    // Parsed before change() is called, so a formula with a syntax error does not reach the book
    // and leaves no undo entry.
    if (!c.formula.isEmpty() && !Formula::parse(c.formula).isValid()) {
        if (error) *error = Formula::parse(c.formula).error();
        return false;
    }
    return change(QStringLiteral("Typing \"%1\" in %2").arg(input.left(20), cellName(row, col)),
                  [&](Workbook& b) { b.sheets[b.activeSheet].setCell(row, col, c); });
}

// Stores the text as it is: "=1+2" and "12" both stay text, and an empty string clears the value
// but keeps the style. The description leaves out the text so that successive calls for one cell
// carry the same one and merge in the undo list.
bool SheetView::setCellPlainText(int row, int col, const QString& text)
{
    if (readOnly_) return false;
    Cell c = activeSheet().cellOrDefault(row, col);
    if (!activeSheet().cell(row, col)) c.style.fontName = defaultFont_;
    c.formula.clear();
    c.value = text.isEmpty() ? QVariant() : QVariant(text);
    return change(QStringLiteral("Typing in %1").arg(cellName(row, col)),
                  [&](Workbook& b) { b.sheets[b.activeSheet].setCell(row, col, c); });
}

// Runs `edit` on the style of each cell in the area as one undo entry. Cells not yet in the sheet
// are created with the default font.
bool SheetView::applyStyle(const QString& description, const std::function<void(CellStyle&)>& edit)
{
    const QRect sel = selection().intersected(QRect(0, 0, kColumns, kRows));
    // A whole row or column selected touches only the used cells, not 65536 of them.
    const Sheet& s = activeSheet();
    // Starts at the first cell and is at least 1 × 1, so an empty sheet still gives a valid
    // rectangle.
    const QRect used(0, 0, qMax(1, s.columnCount()), qMax(1, s.rowCount()));
    // With 12 rows and 5 columns in use, selecting all of column B styles B1:B12. A selection of
    // 500 rows is below the limit and is styled in full, empty cells included. If a large
    // selection lies outside the used area, the intersection is empty and the loops do not run.
    const QRect area = sel.height() > 1000 || sel.width() > 200 ? sel.intersected(used) : sel;
    return change(description, [&](Workbook& b) {
        Sheet& sh = b.sheets[b.activeSheet];
        for (int r = area.top(); r <= area.bottom(); ++r)
            for (int c = area.left(); c <= area.right(); ++c) {
                Cell cell = sh.cellOrDefault(r, c);
                if (!sh.cell(r, c)) cell.style.fontName = defaultFont_;
                edit(cell.style);
                sh.setCell(r, c, cell);
            }
    });
}

bool SheetView::mergeSelection()
{
    // Taken before the edit, as the refresh that follows rebuilds the spans the selection is shown
    // with.
    const QRect sel = selection();
    return change(QStringLiteral("Merge Cells"), [&](Workbook& b) { b.sheets[b.activeSheet].merge(sel); });
}

bool SheetView::splitSelection()
{
    const QRect sel = selection();
    return change(QStringLiteral("Split Cells"), [&](Workbook& b) { b.sheets[b.activeSheet].split(sel); });
}

// `kind` is 0 to shift cells right, 1 to shift them down, 2 for whole columns; another value
// inserts whole rows. The number of columns or rows is the selection's width or height.
bool SheetView::insertCells(int kind)
{
    const QRect sel = selection();
    return change(QStringLiteral("Insert Cells"), [&](Workbook& b) {
        Sheet& s = b.sheets[b.activeSheet];
        switch (kind) {
        case 0:
            s.insertCellsShiftRight(sel);
            break;
        case 1:
            s.insertCellsShiftDown(sel);
            break;
        case 2:
            s.insertColumns(sel.left(), sel.width());
            break;
        default:
            s.insertRows(sel.top(), sel.height());
        }
    });
}

// Uses the same numbering as insertCells(), with 0 closing the gap from the right and 1 from
// below.
bool SheetView::deleteCells(int kind)
{
    const QRect sel = selection();
    return change(QStringLiteral("Delete Cells"), [&](Workbook& b) {
        Sheet& s = b.sheets[b.activeSheet];
        switch (kind) {
        case 0:
            s.removeCellsShiftLeft(sel);
            break;
        case 1:
            s.removeCellsShiftUp(sel);
            break;
        case 2:
            s.removeColumns(sel.left(), sel.width());
            break;
        default:
            s.removeRows(sel.top(), sel.height());
        }
    });
}

bool SheetView::insertRows()
{
    const QRect sel = selection();
    return change(QStringLiteral("Insert Rows"), [&](Workbook& b) {
        // With a whole column selected the height is 65536; the limit keeps that from pushing the
        // entire content off the sheet.
        b.sheets[b.activeSheet].insertRows(sel.top(), qMin(sel.height(), 1000));
    });
}

bool SheetView::insertColumns()
{
    const QRect sel = selection();
    return change(QStringLiteral("Insert Columns"),
                  [&](Workbook& b) { b.sheets[b.activeSheet].insertColumns(sel.left(), sel.width()); });
}

bool SheetView::appendSheet()
{
    const bool ok = change(QStringLiteral("Add Sheet"), [&](Workbook& b) { b.addSheet(); });
    // The new sheet can be activated only after the edit, when its index exists in the book. Undo
    // then falls back to the last remaining tab through restoreWorkbook().
    if (ok) setActiveSheet(int(book_.sheets.size()) - 1);
    return ok;
}

bool SheetView::setRowsHidden(bool hidden)
{
    const QRect sel = selection();
    return change(hidden ? QStringLiteral("Hide Rows") : QStringLiteral("Show Rows"), [&](Workbook& b) {
        // The range includes rows between the first and last selected one. Selecting rows 2 and 5
        // therefore also reaches hidden rows 3 and 4, which is how they can be shown again.
        for (int r = sel.top(); r <= sel.bottom(); ++r)
            b.sheets[b.activeSheet].setRowHidden(r, hidden);
    });
}

bool SheetView::setColumnsHidden(bool hidden)
{
    const QRect sel = selection();
    return change(hidden ? QStringLiteral("Hide Columns") : QStringLiteral("Show Columns"), [&](Workbook& b) {
        for (int c = sel.left(); c <= sel.right(); ++c)
            b.sheets[b.activeSheet].setColumnHidden(c, hidden);
    });
}

// summaryFormula() supplies both the formula and the cell it goes into. If that cell would lie
// below the last row, as it can with a selection reaching the bottom, nothing is written.
bool SheetView::summary(int function)
{
    int row = 0, col = 0;
    const QString f = summaryFormula(function, selection(), &row, &col);
    if (row >= kRows) return false;
    return setCellInput(row, col, f);
}

bool SheetView::sortSelection(bool ascending)
{
    const QRect sel = selection();
    const Sheet& s = activeSheet();
    // Cut to the used area, so sorting a fully selected column does not handle 65536 rows.
    const QRect area = sel.intersected(QRect(0, 0, qMax(1, s.columnCount()), qMax(1, s.rowCount())));
    return change(ascending ? QStringLiteral("Sort Ascending") : QStringLiteral("Sort Descending"),
                  [&](Workbook& b) { sortRange(b.sheets[b.activeSheet], area, ascending); });
}

bool SheetView::applyBorders(int preset)
{
    const QRect sel = selection();
    return change(QStringLiteral("Borders"),
                  [&](Workbook& b) { applyBorderPreset(b.sheets[b.activeSheet], sel, preset); });
}

namespace
{
// Shared by the views of the process, so cells keep their formulas and styles when copied from one
// view to another. The system clipboard receives just the text; the copy of that text kept here
// tells paste() whether these cells are still current.
QList<QList<Cell>> clipboardCells;
QString clipboardText;
} // namespace

void SheetView::copy()
{
    const QRect sel = selection();
    const Sheet& s = activeSheet();
    // A whole column selected copies just its used part.
    const QRect area = sel.intersected(QRect(0, 0, qMax(1, s.columnCount()), qMax(1, s.rowCount())));
    clipboardCells.clear();
    QStringList lines;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        QList<Cell> row;
        QStringList texts;
        for (int c = area.left(); c <= area.right(); ++c) {
            row << s.cellOrDefault(r, c);
            // The text is what the grid shows, with number formats applied, as other programs
            // expect it: tabs between cells, line breaks between rows.
            texts << displayText(row.last());
        }
        clipboardCells << row;
        lines << texts.join(u'\t');
    }
    clipboardText = lines.join(u'\n');
    QApplication::clipboard()->setText(clipboardText);
}

// Copies first, then clears the same area. Only the clearing is an undo entry; undoing it leaves
// the clipboard as it is.
void SheetView::cut()
{
    if (readOnly_) return;
    copy();
    const QRect sel = selection();
    change(QStringLiteral("Cut"), [&](Workbook& b) {
        Sheet& s = b.sheets[b.activeSheet];
        const QRect area = sel.intersected(QRect(0, 0, qMax(1, s.columnCount()), qMax(1, s.rowCount())));
        for (int r = area.top(); r <= area.bottom(); ++r)
            for (int c = area.left(); c <= area.right(); ++c)
                s.clearCell(r, c);
    });
}

// Pastes with the current cell as the top left corner, whatever the size of the selection.
void SheetView::paste()
{
    if (readOnly_) return;
    const QString text = QApplication::clipboard()->text();
    const int top = currentRow(), left = currentColumn();
    QList<QList<Cell>> cells;
    // Equal text means that nothing else was copied since, so the full cells are used. Otherwise
    // the text is split on tabs and line breaks, and each piece is read as if typed.
    if (!clipboardCells.isEmpty() && text == clipboardText) {
        cells = clipboardCells;
    } else {
        QStringList lines = text.split(u'\n');
        // Text that ends in a line break would otherwise add a row with one empty cell and
        // overwrite what is below: "a\tb\n" is one row of two cells.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        for (const QString& line : std::as_const(lines)) {
            QList<Cell> row;
            for (const QString& t : line.split(u'\t'))
                row << cellFromInput(t, CellStyle{defaultFont_});
            cells << row;
        }
    }
    change(QStringLiteral("Paste"), [&](Workbook& b) {
        Sheet& s = b.sheets[b.activeSheet];
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                if (top + r < kRows && left + c < kColumns) s.setCell(top + r, left + c, cells[r][c]);
    });
}

void SheetView::setAutoCalculate(bool on)
{
    autoCalc_ = on;
    // Edits made while calculation was off left old results behind, so turning it on catches up at
    // once.
    if (on) recalculateAll();
}

void SheetView::recalculateAll()
{
    // Results are written straight into the book and not recorded; the next recorded edit includes
    // them in its snapshot.
    recalculate(book_);
    model_->changed();
    emit selectionChanged();
}

void SheetView::setShowFormulas(bool on)
{
    showFormulas_ = on;
    model_->changed();
}

void SheetView::setR1c1(bool on)
{
    r1c1_ = on;
    model_->changed();
    // The selection is the same but its address now reads differently, so listeners have to fetch
    // it again.
    emit selectionChanged();
}

bool SheetView::showGrid() const
{
    return activeSheet().showGrid;
}

void SheetView::setShowGrid(bool on)
{
    // The setting belongs to the active sheet; refresh() applies it again when that sheet is
    // shown.
    book_.sheets[book_.activeSheet].showGrid = on;
    table_->setShowGrid(on);
}

bool SheetView::showHeaders() const
{
    return table_->horizontalHeader()->isVisible();
}

void SheetView::setShowHeaders(bool on)
{
    table_->horizontalHeader()->setVisible(on);
    table_->verticalHeader()->setVisible(on);
}

bool SheetView::showCaptions() const
{
    // isHidden() reports the setting itself. isVisible() would also be false as long as the window
    // has not been shown.
    return !tabs_->isHidden();
}

void SheetView::setShowCaptions(bool on)
{
    tabs_->setVisible(on);
}

void SheetView::setBeveled(bool on)
{
    beveled_ = on;
    table_->setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::StyledPanel);
    table_->setLineWidth(on ? 2 : 1);
}

void SheetView::setBufferedPaint(bool on)
{
    buffered_ = on; // the widgets are painted through a back buffer either way
    table_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, on);
}

void SheetView::setReadOnly(bool on)
{
    readOnly_ = on;
    // Stops editors from opening. The model's flags and change() test `readOnly_` as well, so
    // edits by command are refused too.
    table_->setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
}

void SheetView::setDefaultFont(const QString& family)
{
    defaultFont_ = family;
    model_->changed();
}

// Stays put in the last row, without a current cell, or while the cursor is fixed.
void SheetView::moveDown()
{
    const QModelIndex at = table_->currentIndex();
    if (cursorFixed_ || !at.isValid() || at.row() + 1 >= model_->rowCount()) return;
    table_->setCurrentIndex(model_->index(at.row() + 1, at.column()));
}

bool SheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        // A menu opened from the keyboard has no mouse position to go by, so it is placed at the
        // window's top left corner.
        emit contextMenuRequested(e->reason() == QContextMenuEvent::Keyboard
                                      ? window()->mapToGlobal(QPoint(0, 0))
                                      : e->globalPos());
        return true;
    }
    // Enter on the sheet itself; Enter in a cell's editor is the delegate's (see closeEditor above).
    if (!cursorFixed_ && watched == table_ && event->type() == QEvent::KeyPress &&
        QApplication::focusWidget() == table_) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main Enter key and Key_Enter the one on the number pad.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            moveDown();
            return true;
        }
    }
    if (cursorFixed_) {
        if (watched == table_->viewport() &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
             event->type() == QEvent::MouseMove)) {
            return true; // the active cell stays where it is
        }
        if (watched == table_ && event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            // With a fixed cursor only Escape, the menu key and F7 to F10 get through. Other keys
            // are swallowed, as they could move the current cell or open an editor.
            if (k != Qt::Key_Escape && k != Qt::Key_Menu && k != Qt::Key_F10 && k != Qt::Key_F9 &&
                k != Qt::Key_F8 && k != Qt::Key_F7)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- printing --------------------------------------------------------------------------------------------

void applyPageSetup(const SheetPageSetup& s, QPrinter* printer)
{
    // The size is given upright and the layout turns it. Fuzzy matching lets a size close to a
    // standard one be recognised as such, for example 209.9 × 297 as A4.
    const QPageSize size(QSizeF(s.paperWidthMm, s.paperHeightMm), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyOrientationMatch);
    printer->setPageLayout(
        QPageLayout(size, s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(s.marginLeftMm, s.marginTopMm, s.marginRightMm, s.marginBottomMm),
                    QPageLayout::Millimeter));
}

// Prints the active sheet and returns the number of pages, or 0 if painting cannot start on the
// printer. Rows and columns are first divided into pages, then each page is drawn in layers:
// headings, grid lines, cells with their borders, and last the header and footer.
int printSheet(const Workbook& book, const SheetPageSetup& setup, QPrinter* printer)
{
    applyPageSetup(setup, printer);
    // Puts the origin at the paper's corner instead of the margin's. The margins are subtracted by
    // hand below, and the header and footer can be placed inside them.
    printer->setFullPage(true);
    const Sheet& s = book.sheets.value(qBound(0, book.activeSheet, int(book.sheets.size()) - 1));
    // At 600 dots per inch this is about 23.6 dots per millimetre, and the screen pixel below is
    // 6.25 dots.
    const double dpmm = printer->resolution() / 25.4;
    const double px = printer->resolution() / 96.0; // one screen pixel on paper
    const QRectF paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const QMarginsF m(setup.marginLeftMm * dpmm, setup.marginTopMm * dpmm, setup.marginRightMm * dpmm,
                      setup.marginBottomMm * dpmm);
    const QRectF area = paper.marginsRemoved(m);
    const double headW = setup.printHeadings ? 40 * px : 0,
                 headH = setup.printHeadings ? Sheet::DefaultRowHeight * px : 0;
    QList<int> cols, rows;
    // An empty sheet counts as one column and one row, so it still yields a page. Hidden columns
    // are left out here and take no space.
    for (int c = 0; c < qMax(1, s.columnCount()); ++c)
        if (!s.isColumnHidden(c)) cols << c;
    for (int r = 0; r < qMax(1, s.rowCount()); ++r)
        if (!s.isRowHidden(r)) rows << r;
    // Fills pages in order and starts a new one when the next item does not fit. Widths of 40, 40
    // and 40 in a room of 100 give the pages {0, 1} and {2}.
    auto pagesOf = [](const QList<int>& items, const std::function<double(int)>& size, double room) {
        // Begins with one empty page, so the result holds a page even without items and `total` is
        // at least 1.
        QList<QList<int>> pages{{}};
        double used = 0;
        for (int i : items) {
            const double w = size(i);
            // An item larger than the room goes on a page of its own; without the isEmpty() test,
            // empty pages would be inserted before it.
            if (!pages.last().isEmpty() && used + w > room) {
                pages << QList<int>();
                used = 0;
            }
            pages.last() << i;
            used += w;
        }
        return pages;
    };
    const auto colPages = pagesOf(
        cols, [&](int c) { return s.columnWidth(c) * px; }, area.width() - headW);
    const auto rowPages = pagesOf(
        rows, [&](int r) { return s.rowHeight(r) * px; }, area.height() - headH);
    // Has to be known before the first page is drawn, since "&N" can appear on it.
    const int total = int(colPages.size() * rowPages.size());
    QPainter p(printer);
    if (!p.isActive()) return 0;
    int page = 0;
    // Captures `page` by reference, so the text follows the page being drawn: "&P / &N" gives "2 /
    // 6" on the second of six pages.
    auto headerText = [&](QString t) {
        return t.replace(QStringLiteral("&P"), QString::number(page))
            .replace(QStringLiteral("&N"), QString::number(total));
    };
    // All row pages of the first group of columns come before the next group. With 2 column pages
    // and 3 row pages, page 4 returns to the top rows with the second group.
    for (const auto& cp : colPages)
        for (const auto& rp : rowPages) {
            // The painter already starts on a first page, so newPage() is called from the second
            // on. Counting here makes page numbers start at 1.
            if (page++ > 0) printer->newPage();
            // Position of each column and row on this page only; they are measured from the margin
            // again on each page.
            QHash<int, double> x, y;
            double at = area.left() + headW;
            for (int c : cp) {
                x[c] = at;
                at += s.columnWidth(c) * px;
            }
            // The right end of the last column, not of the printable area; the grid lines stop
            // there and at `bottom`.
            const double right = at;
            at = area.top() + headH;
            for (int r : rp) {
                y[r] = at;
                at += s.rowHeight(r) * px;
            }
            const double bottom = at;
            p.setPen(QPen(Qt::black, px));
            QFont small(QStringLiteral("Tahoma"));
            small.setPointSizeF(8);
            if (setup.printHeadings) {
                p.setFont(small);
                for (int c : cp) {
                    const QRectF r(x[c], area.top(), s.columnWidth(c) * px, headH);
                    p.drawRect(r);
                    p.drawText(r, Qt::AlignCenter, columnName(c));
                }
                for (int rr : rp) {
                    const QRectF r(area.left(), y[rr], headW, s.rowHeight(rr) * px);
                    p.drawRect(r);
                    p.drawText(r, Qt::AlignCenter, QString::number(rr + 1));
                }
            }
            // One line at the start of each column and row plus a closing one at the end. They are
            // drawn before the cells so that borders come out on top.
            if (setup.printGridLines) {
                p.setPen(QPen(Qt::lightGray, px * 0.5));
                for (int c : cp)
                    p.drawLine(QPointF(x[c], area.top() + headH), QPointF(x[c], bottom));
                p.drawLine(QPointF(right, area.top() + headH), QPointF(right, bottom));
                for (int r : rp)
                    p.drawLine(QPointF(area.left() + headW, y[r]), QPointF(right, y[r]));
                p.drawLine(QPointF(area.left() + headW, bottom), QPointF(right, bottom));
            }
            for (int r : rp)
                for (int c : cp) {
                    const QRect merge = s.mergeAt(r, c);
                    // A merged range is drawn once, from its top left cell, and its other cells
                    // are skipped.
                    if (!merge.isNull() && (merge.top() != r || merge.left() != c)) continue;
                    const Cell* cell = s.cell(r, c);
                    if (!cell) continue;
                    QRectF rect(x[c], y[r], s.columnWidth(c) * px, s.rowHeight(r) * px);
                    if (!merge.isNull()) {
                        double w = 0, h = 0;
                        // The range's size is the sum of its visible columns and rows. With widths
                        // of 50, 80 and 50 and the middle one hidden, it is 100 screen pixels
                        // wide.
                        for (int k = merge.left(); k <= merge.right(); ++k)
                            if (!s.isColumnHidden(k)) w += s.columnWidth(k) * px;
                        for (int k = merge.top(); k <= merge.bottom(); ++k)
                            if (!s.isRowHidden(k)) h += s.rowHeight(k) * px;
                        rect.setSize({w, h});
                    }
                    QFont f = fontOf(cell->style);
                    p.setFont(f);
                    p.setPen(Qt::black);
                    const QString t = displayText(*cell);
                    // Leaves two screen pixels free on the left and right so that text does not
                    // touch a border.
                    const QRectF inner = rect.adjusted(2 * px, 0, -2 * px, 0);
                    // Limits the clip set below to this cell's text; left in place, it would cut
                    // off what is drawn after it.
                    p.save();
                    if (merge.isNull() && cell->value.typeId() != QMetaType::QString) p.setClipRect(rect);
                    p.drawText(inner, int(alignmentOf(*cell)) | (cell->style.wrap ? Qt::TextWordWrap : 0), t);
                    p.restore();
                    // Drawn after the text with the printer's pixel size, so lines keep the same
                    // proportions as on screen.
                    paintBorders(&p, rect, cell->style, px);
                }
            // The cells have changed the painter's font and pen, so both are set again.
            p.setFont(small);
            p.setPen(Qt::black);
            // A strip 6 mm high that starts `headerMm` below the paper's edge and spans the width
            // between the margins.
            if (!setup.headerText.isEmpty())
                p.drawText(QRectF(area.left(), setup.headerMm * dpmm, area.width(), 6 * dpmm),
                           Qt::AlignHCenter | Qt::AlignTop, headerText(setup.headerText));
            // The strip ends `footerMm` above the lower edge: on 297 mm paper with 6.35 mm it runs
            // from 284.65 to 290.65 mm.
            if (!setup.footerText.isEmpty())
                p.drawText(QRectF(area.left(), paper.height() - setup.footerMm * dpmm - 6 * dpmm,
                                  area.width(), 6 * dpmm),
                           Qt::AlignHCenter | Qt::AlignBottom, headerText(setup.footerText));
        }
    p.end();
    return page;
}

} // namespace kivra::sheet
