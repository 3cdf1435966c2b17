/*
 * Stores spreadsheet cells sparsely and does the structural work on them: shifting, merging,
 * comparing, addressing, bordering and sorting. Default widths, heights and blank cells passed to
 * the setters are left out of the maps, and lookups fall back to the default. Inserting or
 * removing whole rows or columns runs the matching cell shift over a very wide range, then
 * renumbers sizes and hidden marks by the same offset. Border presets and sorting read copies
 * through cellOrDefault and write them back through setCell.
 */
#include "Workbook.h"

#include <QRegularExpression>

namespace kivra::sheet
{

QString errorText(int code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    // 0x2A lands here together with every code not listed above, so an unknown code also reads as
    // #N/A.
    default:
        return QStringLiteral("#N/A");
    }
}

const Cell* Sheet::cell(int row, int col) const
{
    // constFind adds no entry, unlike operator[]. The returned pointer leads into cells_, so don't
    // keep it across a change to the sheet's cells.
    const auto it = cells_.constFind({row, col});
    return it == cells_.cend() ? nullptr : &it.value();
}

Cell Sheet::cellOrDefault(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c ? *c : Cell{};
}

Cell& Sheet::cellRef(int row, int col)
{
    // operator[] inserts a default cell when none is stored. Unlike setCell, nothing here takes a
    // blank one out again, so even an untouched reference counts in rowCount, columnCount and
    // operator==.
    return cells_[{row, col}];
}

void Sheet::setCell(int row, int col, const Cell& c)
{
    // A cell with no value, no formula and the default style is removed instead of stored, so
    // blanks don't stretch rowCount and columnCount. An empty cell that has, say, bold set is
    // kept.
    if (c.isEmpty() && c.style == CellStyle{})
        cells_.remove({row, col});
    else
        cells_[{row, col}] = c;
}

void Sheet::clearCell(int row, int col)
{
    cells_.remove({row, col});
}

int Sheet::rowCount() const
{
    int n = 0;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
        n = qMax(n, it.key().first + 1);
    // A merge can reach past the last stored cell: with only A1 filled but A1:C3 merged, the
    // result is 3, not 1. bottom() is the last row inside the range, hence the + 1.
    for (const QRect& m : merges_)
        n = qMax(n, m.bottom() + 1);
    return n;
}

int Sheet::columnCount() const
{
    int n = 0;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
        n = qMax(n, it.key().second + 1);
    for (const QRect& m : merges_)
        n = qMax(n, m.right() + 1);
    return n;
}

void Sheet::setColumnWidth(int col, int w)
{
    // Storing only widths that differ from the default keeps the map small and makes a column
    // reset to 64 equal to one never resized when sheets are compared.
    if (w == DefaultColumnWidth)
        colWidths_.remove(col);
    else
        colWidths_[col] = w;
}

void Sheet::setRowHeight(int row, int h)
{
    if (h == DefaultRowHeight)
        rowHeights_.remove(row);
    else
        rowHeights_[row] = h;
}

void Sheet::setColumnHidden(int col, bool hidden)
{
    // isColumnHidden only asks whether the key exists, so showing a column must remove the entry;
    // a stored false would still count as hidden.
    if (hidden)
        hiddenCols_[col] = true;
    else
        hiddenCols_.remove(col);
}

void Sheet::setRowHidden(int row, bool hidden)
{
    if (hidden)
        hiddenRows_[row] = true;
    else
        hiddenRows_.remove(row);
}

void Sheet::merge(const QRect& range)
{
    // The split comes before the size test, so merging the single cell B2 inside a merged A1:C3
    // drops that merge and adds none.
    split(range);
    if (range.width() > 1 || range.height() > 1) merges_ << range.normalized();
}

void Sheet::split(const QRect& range)
{
    merges_.removeIf([&](const QRect& m) { return m.intersects(range); });
}

QRect Sheet::mergeAt(int row, int col) const
{
    for (const QRect& m : merges_)
        if (m.contains(col, row)) return m;
    return {};
}

namespace
{
// Moves every key k >= from of a sorted index map by delta; keys that fall in [from, from - delta) when
// removing are dropped.
template <typename T> QMap<int, T> shifted(const QMap<int, T>& m, int from, int delta)
{
    // Filling a new map keeps a moved key from overwriting one not yet read. With from 2 and delta
    // -3, from - delta is 5: keys 2 to 4 are dropped and 5 becomes 2. With delta 3, key 2 becomes
    // 5.
    QMap<int, T> out;
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        int k = it.key();
        if (k >= from) {
            if (delta < 0 && k < from - delta) continue;
            k += delta;
        }
        out.insert(k, it.value());
    }
    return out;
}
} // namespace

void Sheet::insertRows(int row, int count)
{
    // The range spans columns 0 to 16383, so the cell shift acts on whole rows. Heights and hidden
    // marks live in their own maps and need the same shift, or they would stay at the old row
    // numbers.
    insertCellsShiftDown(QRect(0, row, 1 << 14, count));
    rowHeights_ = shifted(rowHeights_, row, count);
    hiddenRows_ = shifted(hiddenRows_, row, count);
}

void Sheet::removeRows(int row, int count)
{
    removeCellsShiftUp(QRect(0, row, 1 << 14, count));
    rowHeights_ = shifted(rowHeights_, row, -count);
    hiddenRows_ = shifted(hiddenRows_, row, -count);
}

void Sheet::insertColumns(int col, int count)
{
    // 65536 rows is also the highest row number parseCell accepts.
    insertCellsShiftRight(QRect(col, 0, count, 1 << 16));
    colWidths_ = shifted(colWidths_, col, count);
    hiddenCols_ = shifted(hiddenCols_, col, count);
}

void Sheet::removeColumns(int col, int count)
{
    removeCellsShiftLeft(QRect(col, 0, count, 1 << 16));
    colWidths_ = shifted(colWidths_, col, -count);
    hiddenCols_ = shifted(hiddenCols_, col, -count);
}

void Sheet::insertCellsShiftRight(const QRect& r)
{
    QMap<QPair<int, int>, Cell> out;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        // The key is unpacked into copies, so changing col leaves the old map intact while the new
        // one is filled.
        auto [row, col] = it.key();
        if (row >= r.top() && row <= r.bottom() && col >= r.left()) col += r.width();
        out.insert({row, col}, it.value());
    }
    cells_ = out;
    // A merge moves only if its rows lie wholly inside the range and it starts at or right of the
    // range's left edge; others stay where they are.
    for (QRect& m : merges_)
        if (m.top() >= r.top() && m.bottom() <= r.bottom() && m.left() >= r.left()) m.translate(r.width(), 0);
}

void Sheet::insertCellsShiftDown(const QRect& r)
{
    QMap<QPair<int, int>, Cell> out;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        auto [row, col] = it.key();
        if (col >= r.left() && col <= r.right() && row >= r.top()) row += r.height();
        out.insert({row, col}, it.value());
    }
    cells_ = out;
    for (QRect& m : merges_)
        if (m.left() >= r.left() && m.right() <= r.right() && m.top() >= r.top()) m.translate(0, r.height());
}

void Sheet::removeCellsShiftLeft(const QRect& r)
{
    QMap<QPair<int, int>, Cell> out;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        auto [row, col] = it.key();
        if (row >= r.top() && row <= r.bottom() && col >= r.left()) {
            if (col <= r.right()) continue;
            col -= r.width();
        }
        out.insert({row, col}, it.value());
    }
    cells_ = out;
    merges_.removeIf([&](const QRect& m) { return m.intersects(r); });
    for (QRect& m : merges_)
        if (m.top() >= r.top() && m.bottom() <= r.bottom() && m.left() > r.right())
            m.translate(-r.width(), 0);
}

void Sheet::removeCellsShiftUp(const QRect& r)
{
    QMap<QPair<int, int>, Cell> out;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        auto [row, col] = it.key();
        if (col >= r.left() && col <= r.right() && row >= r.top()) {
            if (row <= r.bottom()) continue;
            row -= r.height();
        }
        out.insert({row, col}, it.value());
    }
    cells_ = out;
    // Merges that meet the removed range must go before the rest move. With rows 2 to 4 removed, a
    // merge on rows 5 to 6 lands on 2 to 3 and would be dropped too if this ran afterwards.
    merges_.removeIf([&](const QRect& m) { return m.intersects(r); });
    for (QRect& m : merges_)
        if (m.left() >= r.left() && m.right() <= r.right() && m.top() > r.bottom())
            m.translate(0, -r.height());
}

bool Sheet::operator==(const Sheet& o) const
{
    // merges_ keeps the order in which ranges were merged. Sorting copies makes two sheets with
    // the same merges equal whatever that order was.
    auto sortedMerges = [](QList<QRect> l) {
        std::sort(l.begin(), l.end(), [](const QRect& a, const QRect& b) {
            return std::tuple(a.top(), a.left(), a.bottom(), a.right()) <
                   std::tuple(b.top(), b.left(), b.bottom(), b.right());
        });
        return l;
    };
    return name == o.name && cells_ == o.cells_ && colWidths_ == o.colWidths_ &&
           rowHeights_ == o.rowHeights_ && hiddenCols_ == o.hiddenCols_ && hiddenRows_ == o.hiddenRows_ &&
           showGrid == o.showGrid && sortedMerges(merges_) == sortedMerges(o.merges_);
}

Workbook::Workbook()
{
    reset();
}

void Workbook::reset()
{
    // Clearing comes first because freeSheetName starts from the sheet count; only an empty list
    // gives "Sayfa1".
    sheets.clear();
    addSheet();
    activeSheet = 0;
}

QString Workbook::freeSheetName() const
{
    // Counting starts one past the number of sheets, so gaps aren't filled: with "Sayfa1" and
    // "Sayfa3", 3 is tried and taken, and the result is "Sayfa4". The check ignores case through
    // sheetIndex.
    for (int i = sheets.size() + 1;; ++i) {
        const QString n = QStringLiteral("Sayfa%1").arg(i);
        if (sheetIndex(n) < 0) return n;
    }
}

Sheet& Workbook::addSheet(const QString& name)
{
    Sheet s;
    s.name = name.isEmpty() ? freeSheetName() : name;
    sheets << s;
    // The reference points into the list, so adding or removing sheets can invalidate it.
    return sheets.last();
}

int Workbook::sheetIndex(const QString& name) const
{
    for (int i = 0; i < sheets.size(); ++i)
        if (sheets[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString columnName(int col)
{
    QString s;
    // Letters act as digits 1 to 26 with no zero, hence the - 1 before each division. Column 25
    // gives "Z"; column 27 starts at c = 28, yields B, then c = 1 yields A: "AB".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

QString cellName(int row, int col, bool absRow, bool absCol)
{
    return (absCol ? QStringLiteral("$") : QString()) + columnName(col) +
           (absRow ? QStringLiteral("$") : QString()) + QString::number(row + 1);
}

QString rangeName(const QRect& r)
{
    if (r.width() == 1 && r.height() == 1) return cellName(r.top(), r.left());
    return cellName(r.top(), r.left()) + u':' + cellName(r.bottom(), r.right());
}

QString cellNameR1C1(int row, int col)
{
    return QStringLiteral("R%1C%2").arg(row + 1).arg(col + 1);
}

QString rangeNameR1C1(const QRect& r)
{
    if (r.width() == 1 && r.height() == 1) return cellNameR1C1(r.top(), r.left());
    return cellNameR1C1(r.top(), r.left()) + u':' + cellNameR1C1(r.bottom(), r.right());
}

bool parseCell(const QString& text, int* row, int* col, bool* absRow, bool* absCol)
{
    static const QRegularExpression re(QStringLiteral("^(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]{1,7})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return false;
    int c = 0;
    // Reverses columnName: "AB" gives 1, then 1 * 26 + 2 = 28, stored as column 27.
    for (const QChar ch : m.captured(2).toUpper())
        c = c * 26 + (ch.unicode() - u'A' + 1);
    const int r = m.captured(4).toInt();
    // "IV" makes 256 and is the last column accepted. The outputs are written only after this
    // check, so a failed parse leaves them untouched.
    if (r < 1 || r > 65536 || c > 256) return false;
    *row = r - 1;
    *col = c - 1;
    if (absCol) *absCol = !m.captured(1).isEmpty();
    if (absRow) *absRow = !m.captured(3).isEmpty();
    return true;
}

bool parseRange(const QString& text, QRect* range)
{
    const QStringList parts = text.split(u':');
    int r1, c1, r2, c2;
    if (parts.size() == 1 && parseCell(parts[0], &r1, &c1)) {
        *range = QRect(c1, r1, 1, 1);
        return true;
    }
    // Corners may come in any order: "C5:A2" becomes columns 0 to 2 and rows 1 to 4.
    if (parts.size() == 2 && parseCell(parts[0], &r1, &c1) && parseCell(parts[1], &r2, &c2)) {
        *range = QRect(QPoint(qMin(c1, c2), qMin(r1, r2)), QPoint(qMax(c1, c2), qMax(r1, r2)));
        return true;
    }
    return false;
}

} // namespace kivra::sheet

namespace kivra::sheet
{

QString summaryFunction(int index)
{
    static const char* const names[] = {"SUM", "AVERAGE", "COUNT", "MAX", "MIN"};
    return index >= 0 && index < 5 ? QLatin1String(names[index]) : QString();
}

QString summaryFormula(int index, const QRect& selection, int* row, int* col)
{
    *row = selection.bottom() + 1;
    *col = selection.right();
    // For A1:A3 and index 0 this gives "=SUM(A1:A3)", to be placed in row 3, column 0, which is
    // A4.
    return u'=' + summaryFunction(index) + u'(' + rangeName(selection) + u')';
}

BorderPreset borderPreset(int index)
{
    using L = Line;
    // Each entry lists left, top, right, bottom. Entries 5 and 8 hold the same lines; they differ
    // only in how applyBorderPreset handles the index.
    static const BorderPreset presets[] = {
        {L::None, L::None, L::None, L::None},   {L::Keep, L::Keep, L::Keep, L::Double},
        {L::Keep, L::Thin, L::Keep, L::Thick},  {L::Keep, L::Keep, L::Keep, L::Thin},
        {L::Keep, L::Keep, L::Keep, L::Thick},  {L::Thin, L::Thin, L::Thin, L::Thin},
        {L::Thin, L::Keep, L::Keep, L::Keep},   {L::Keep, L::Thin, L::Keep, L::Thin},
        {L::Thin, L::Thin, L::Thin, L::Thin},   {L::Keep, L::Keep, L::Thin, L::Keep},
        {L::Keep, L::Thin, L::Keep, L::Double}, {L::Thick, L::Thick, L::Thick, L::Thick},
    };
    return index >= 0 && index < 12 ? presets[index] : BorderPreset{L::Keep, L::Keep, L::Keep, L::Keep};
}

void applyBorderPreset(Sheet& sheet, const QRect& sel, int index)
{
    if (index < 0 || index > 11) return;
    const BorderPreset p = borderPreset(index);
    auto set = [](Line& edge, Line l) {
        if (l != Line::Keep) edge = l;
    };
    for (int r = sel.top(); r <= sel.bottom(); ++r)
        for (int c = sel.left(); c <= sel.right(); ++c) {
            Cell cell = sheet.cellOrDefault(r, c);
            CellStyle& s = cell.style;
            // These two set all four edges of each cell, inner ones included. The other presets
            // touch only cells on the selection's rim, and Keep leaves an edge as it was.
            if (index == 0 || index == 5) {
                const Line l = index == 0 ? Line::None : Line::Thin;
                s.left = s.top = s.right = s.bottom = l;
            } else {
                if (c == sel.left()) set(s.left, p.left);
                if (r == sel.top()) set(s.top, p.top);
                if (c == sel.right()) set(s.right, p.right);
                if (r == sel.bottom()) set(s.bottom, p.bottom);
            }
            // Through setCell, an empty cell whose only styling was its borders disappears from
            // the map under preset 0.
            sheet.setCell(r, c, cell);
        }
}

void sortRange(Sheet& sheet, const QRect& sel, bool ascending)
{
    // All rows are copied out before any is written back, since writing in place would overwrite
    // rows still to be read. Whole cells move, with formula and style.
    QList<QList<Cell>> rows;
    for (int r = sel.top(); r <= sel.bottom(); ++r) {
        QList<Cell> row;
        for (int c = sel.left(); c <= sel.right(); ++c)
            row << sheet.cellOrDefault(r, c);
        rows << row;
    }
    // Numbers rank 0, texts 1, other values such as bool or CellError 2, empty 3. A descending
    // sort reverses the first three ranks.
    auto rank = [](const QVariant& v) {
        return v.typeId() == QMetaType::Double    ? 0
               : v.typeId() == QMetaType::QString ? 1
               : v.isValid()                      ? 2
                                                  : 3;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const QList<Cell>& a, const QList<Cell>& b) {
        const QVariant& x = a.first().value;
        const QVariant& y = b.first().value;
        const int rx = rank(x), ry = rank(y);
        if (rx == 3 || ry == 3) return rx < ry; // empty cells stay last either way
        if (rx != ry) return ascending ? rx < ry : rx > ry;
        const int c = rx == 0 ? (x.toDouble() < y.toDouble()   ? -1
                                 : x.toDouble() > y.toDouble() ? 1
                                                               : 0)
                              : QString::localeAwareCompare(x.toString(), y.toString());
        // Using c > 0 rather than negating c < 0 makes equal keys compare false both ways, so the
        // stable sort keeps their order.
        return ascending ? c < 0 : c > 0;
    });
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.setCell(sel.top() + r, sel.left() + c, rows[r][c]);
}

} // namespace kivra::sheet
