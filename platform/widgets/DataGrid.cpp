/*
 * Shows a dataset as a table that can be filtered, sorted, edited and exported. Data runs from the
 * dataset through DataSetModel and the DataGridFilter proxy to the view, so row numbers of the
 * view and of the dataset differ and are translated by dataSetRow() and followDataSet(). The
 * current row is kept in step both ways, with syncing_ breaking the loop. fitColumns() computes
 * the widths and records them in fittedWidths_; comparing against that record tells whether a
 * refit is allowed and whether a layout is worth saving. setDataSet() has to come before the calls
 * that configure columns or editing.
 */
#include "DataGrid.h"
#include "BandedHeader.h"
#include "DataGridXls.h"
#include "DateBox.h"
#include "DialogFolder.h"
#include "platform/sheet/Biff8.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

#include <xlsxwriter.h>

namespace kivra::widgets
{

namespace
{

// Upper case by Turkish rules (i -> İ, ı -> I), without a locale lookup per value.
QString folded(const QString& text)
{
    QString t = text.trimmed();
    for (QChar& c : t) {
        if (c == QLatin1Char('i'))
            c = QChar(0x0130);
        else if (c == QChar(0x0131))
            c = QLatin1Char('I');
    }
    return t.toUpper();
}

} // namespace

// Compiles a filter into alternatives, each a list of terms that must all hold, so "and" binds
// tighter than "or": "a or b and c" becomes [a] and [b, c]. Both words need white space on each
// side, so "Doruk" is not split.
FilterPattern::FilterPattern(const QString& filter)
{
    static const QRegularExpression orSplit(QStringLiteral(R"(\s+or\s+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression andSplit(QStringLiteral(R"(\s+and\s+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // A blank filter leaves no alternatives, which matches() takes as accepting everything.
    if (filter.trimmed().isEmpty()) return;
    for (const QString& alternative : filter.trimmed().split(orSplit)) {
        QList<Term> terms;
        for (const QString& term : alternative.split(andSplit)) {
            Term t;
            t.null = term.trimmed().compare(QLatin1String("null"), Qt::CaseInsensitive) == 0;
            // "ali%oğlu" gives the parts ALİ and OĞLU. A leading % gives an empty first part,
            // which starts any value, so "%x" finds x anywhere.
            if (!t.null) t.parts = folded(term).split(QLatin1Char('%'));
            terms << t;
        }
        alternatives_ << terms;
    }
}

bool FilterPattern::matches(const QString& value) const
{
    if (alternatives_.isEmpty()) return true;
    // The value is folded at most once, and only when a term other than "null" is reached; this
    // runs for many cells on each filtering.
    QString upper;
    bool upperDone = false;
    const auto termMatches = [&](const Term& t) {
        if (t.null) return value.trimmed().isEmpty();
        if (!upperDone) {
            upper = folded(value);
            upperDone = true;
        }
        // The first part starts the value; each further part follows somewhere after the one before.
        if (!upper.startsWith(t.parts.front())) return false;
        // Each search starts behind the previous hit, so parts cannot overlap. "A%C" on ABCD: A
        // fits at 0, from is 1, C is found at 2. What follows the last part is ignored, so a term
        // without % is a prefix search. Taking the earliest hit is enough because the end is open.
        qsizetype from = t.parts.front().size();
        for (qsizetype i = 1; i < t.parts.size(); ++i) {
            const qsizetype at = upper.indexOf(t.parts[i], from);
            if (at < 0) return false;
            from = at + t.parts[i].size();
        }
        return true;
    };
    for (const auto& terms : alternatives_) {
        bool all = true;
        // The assignment in the condition is intended: the first failing term ends this
        // alternative and leaves all false.
        for (const Term& t : terms)
            if (!(all = termMatches(t))) break;
        if (all) return true;
    }
    return false;
}

void limitEditorLength(QWidget* editor, const QModelIndex& index)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // A length of 0, also what a cell without this role gives, leaves the editor's own limit in
    // place, as does an editor that is not a line edit.
    const int length = index.data(db::DataSetModel::MaxLengthRole).toInt();
    if (line && length > 0) line->setMaxLength(length);
}

namespace
{

// Cells of date fields are edited in the shared date box.
// Type of the field under a grid cell; none for calculated cells.
int fieldType(const QModelIndex& index)
{
    // The cell may belong to the filter proxy, so it is mapped to the dataset's model first. The
    // type comes from the field, not from the value, so an empty date cell still gets the date
    // box.
    QModelIndex source = index;
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model()))
        source = proxy->mapToSource(index);
    auto* model = qobject_cast<const db::DataSetModel*>(source.model());
    if (!model || !model->dataSet()) return QMetaType::UnknownType;
    const int field = model->dataSet()->fieldIndex(model->fieldAt(source.column()));
    return field < 0 ? QMetaType::UnknownType : model->dataSet()->fieldType(field).id();
}

QWidget* createDateEditor(QWidget* parent, const QModelIndex& index)
{
    const int type = fieldType(index);
    // A null result tells the delegate to fall back to Qt's editor.
    if (type != QMetaType::QDate && type != QMetaType::QDateTime) return nullptr;
    auto* box = new DateBox(parent);
    box->setFrame(false);
    return box;
}

bool setDateEditorData(QWidget* editor, const QModelIndex& index)
{
    auto* box = qobject_cast<DateBox*>(editor);
    if (!box) return false;
    box->setDateTime(index.data(Qt::EditRole).toDateTime());
    return true;
}

bool setDateModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index)
{
    auto* box = qobject_cast<DateBox*>(editor);
    if (!box) return false;
    // The box commits its input before its value is read below.
    box->commit();
    const int type = fieldType(index);
    // An emptied box stores a null of the field's own type, and only date-time fields receive the
    // time.
    const QVariant value = box->isEmpty()                 ? QVariant(QMetaType(type))
                           : type == QMetaType::QDateTime ? QVariant(box->dateTime())
                                                          : QVariant(box->date());
    model->setData(index, value, Qt::EditRole);
    return true;
}

// The grid's own cell editor: as Qt's, but no longer than the column, and the shared date box for
// dates.
class LengthDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Dates are recognised here by field type; the two methods below go by the class of the editor
    // made here. Each date helper reports whether it dealt with the cell, and Qt's handling runs
    // only if not.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (QWidget* date = createDateEditor(parent, index)) return date;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        limitEditorLength(editor, index);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (!setDateEditorData(editor, index)) QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (!setDateModelData(editor, model, index)) QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

// Compiles the pattern on each call. For many values against one filter, keep a FilterPattern and
// call matches().
bool filterMatches(const QString& filter, const QString& value)
{
    return FilterPattern(filter).matches(value);
}

void DataGridFilter::setColumnFilter(int column, const QString& filter)
{
    // One reset instead of a removal per gap between the rows that stay: a view over tens of
    // thousands of rows handles a reset at once and thousands of removals slowly.
    beginResetModel();
    if (filter.trimmed().isEmpty()) {
        filters_.remove(column);
        patterns_.remove(column);
    } else {
        // The text is kept for showing in the filter dialog, the compiled pattern for testing
        // rows. Both maps must change together, or the dialog would show a filter other than the
        // one in force.
        filters_.insert(column, filter.trimmed());
        patterns_.insert(column, FilterPattern(filter));
    }
    endResetModel();
}

void DataGridFilter::clearFilters()
{
    beginResetModel();
    filters_.clear();
    patterns_.clear();
    endResetModel();
}

bool DataGridFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Each pattern is compiled once, when the filter is set.
    for (auto it = patterns_.cbegin(); it != patterns_.cend(); ++it) {
        // The displayed text is tested, not the raw value, so the user filters by what the cell
        // shows. Filters of several columns must all match.
        const QString text = sourceModel()->index(sourceRow, it.key(), sourceParent).data().toString();
        if (!it.value().matches(text)) return false;
    }
    return true;
}

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), filter_(new DataGridFilter(this))
{
    // Sorting goes by the value behind the cell, so 9 comes before 10 and dates follow the
    // calendar, not their printed form.
    filter_->setSortRole(Qt::EditRole);
    filter_->setSortLocaleAware(true);
    filter_->setSortCaseSensitivity(Qt::CaseInsensitive);
    // The proxy stays the view's model for good; setDataSet() changes only the proxy's source, so
    // the view's selection model survives.
    setModel(filter_);
    setItemDelegate(new LengthDelegate(this));
    emptyText_ = QStringLiteral("<Listelenecek Bilgi Bulunamamıştır.>");
    // A new filter keeps the cursor on the dataset's record when it is still shown.
    connect(filter_, &QAbstractItemModel::modelReset, this, [this] {
        if (dataSet()) followDataSet(dataSet()->currentRow());
    });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setupHeader();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setVisible(false);
    // Turning sorting on sorts by the header's current section at once. Column -1 undoes this and
    // shows the dataset's own order until a caption is clicked.
    sortByColumn(-1, Qt::AscendingOrder);

    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // On an editable cell a double click opens the editor, so activation is reported for other
        // cells only.
        if (!(model()->flags(index) & Qt::ItemIsEditable)) emit rowActivated(dataSetRow(index.row()));
    });
}

// Kept apart from the constructor because setBands() puts in a new header, which needs the same
// settings.
void DataGrid::setupHeader()
{
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(48);
}

void DataGrid::setBands(const QList<QPair<QString, int>>& captionsAndSpans)
{
    auto* header = qobject_cast<BandedHeader*>(horizontalHeader());
    if (!header) {
        // The new header starts with default widths and order, so the old header's state is
        // carried over.
        const QByteArray widths = horizontalHeader()->saveState();
        header = new BandedHeader(this);
        setHorizontalHeader(header);
        setupHeader();
        header->restoreState(widths);
        // Sorting by a click on a caption is wired to the header the view had.
        const bool sorting = isSortingEnabled();
        setSortingEnabled(false);
        setSortingEnabled(sorting);
    }
    QList<BandedHeader::Band> bands;
    // Spans are laid end to end over the logical columns: spans 1 and 3 give the bands 0..0 and
    // 1..3. Hidden columns count too, so the spans must include them.
    int first = 0;
    for (const auto& [caption, span] : captionsAndSpans) {
        bands.append({caption, first, first + span - 1});
        first += span;
    }
    header->setBands(bands);
}

void DataGrid::setDataSet(db::DataSet* dataSet)
{
    delete model_;
    model_ = new db::DataSetModel(dataSet, this);
    // The proxy connects to the model here, before the grid does below. On a reload the proxy and
    // the view have therefore taken over the new columns by the time the grid fits them.
    filter_->setSourceModel(model_);
    connect(dataSet, &db::DataSet::currentRowChanged, this, &DataGrid::followDataSet);
    // A reload resets the columns: what the user changed is kept first and comes back after it.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &DataGrid::saveLayout);
    // The order matters: fitting after restoreLayout() would overwrite the user's widths, and the
    // cursor can be placed only once the rows are back.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        placeDelegates();
        fitColumns();
        restoreLayout();
        followDataSet(this->dataSet()->currentRow());
    });
    // The first row of an empty grid (a new record, once its values are set) gives the columns their widths
    // as a reload does.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // As many rows in all as were just inserted means the grid was empty before: the first row
        // gives 1 == 1, a second 2 against 1. The fit waits for the event loop, so the record's
        // values can be set first.
        if (model_->rowCount() == last - first + 1) QTimer::singleShot(0, this, &DataGrid::refitIfUntouched);
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // syncing_ is set while followDataSet() moves the cursor; passing that move on
                // would set the dataset's row a second time.
                if (syncing_ || !current.isValid()) return;
                const int row = dataSetRow(current.row());
                if (row >= 0 && !this->dataSet()->setCurrentRow(row))
                    followDataSet(
                        this->dataSet()->currentRow()); // the edited row could not be posted: stay on it
            });
}

void DataGrid::setColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions)
{
    model_->setColumns(fieldsAndCaptions);
    placeDelegates();
    fitColumns();
}

void DataGrid::setFieldDelegate(const QString& field, QAbstractItemDelegate* delegate)
{
    // Delegates are remembered by field name, as columns can change, and may be registered before
    // there is a model. For a field registered twice the later delegate wins, since
    // placeDelegates() sets them in order.
    fieldDelegates_ << qMakePair(field.toUpper(), delegate);
    placeDelegates();
}

void DataGrid::placeDelegates()
{
    if (fieldDelegates_.isEmpty() || !model_) return;
    // Columns are cleared first because a field may have moved since the last placing. Once a
    // field delegate is registered, this also removes delegates set directly on a column.
    for (int c = 0; c < model_->columnCount(); ++c)
        setItemDelegateForColumn(c, nullptr);
    for (const auto& [field, delegate] : std::as_const(fieldDelegates_))
        if (const int c = model_->columnOf(field); c >= 0) setItemDelegateForColumn(c, delegate);
}

void DataGrid::setEditable(bool editable)
{
    model_->setEditable(editable);
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

// Works in stages: measure the contents, add padding, give the padding up if that avoids
// scrolling, then shrink long texts towards a least width, and last widen bands that are too
// narrow for their captions. The stages that depend on the room run only while the grid is
// visible, as the viewport has no final width before.
void DataGrid::fitColumns()
{
    // Wide enough for the caption and the first rows, never wider than a third of the screen.
    resizeColumnsToContents();
    const int widest = qMax(200, screen() ? screen()->availableGeometry().width() / 3 : 400);
    const int n = horizontalHeader()->count();
    QList<int> natural, padded;
    int naturalSum = 0, paddedSum = 0;
    for (int c = 0; c < n; ++c) {
        // A column measured at 100 has 100 as natural and 112 as padded width; one measured at 50
        // is padded to 72. Both stop at the widest width allowed.
        natural << qMin(columnWidth(c), widest);
        padded << qBound(72, columnWidth(c) + 12, widest);
        if (!isColumnHidden(c)) {
            naturalSum += natural.last();
            paddedSum += padded.last();
        }
    }
    // The room the columns have once the rows ask for a vertical scroll bar.
    int room = viewport()->width();
    // On the first fit the scroll bar may not be shown yet although the rows will need it. Its
    // width is taken off now, or the last column would end up behind it.
    const int rowsHeight = verticalHeader()->length();
    if (isVisible() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        !verticalScrollBar()->isVisible() && rowsHeight > viewport()->height())
        room -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QList<int> widths = padded;
    // Padding is given up before a horizontal scroll bar is shown for columns that fit.
    if (isVisible() && paddedSum > room && naturalSum <= room) {
        widths = natural;
        int visible = 0;
        for (int c = 0; c < n; ++c)
            visible += isColumnHidden(c) ? 0 : 1;
        // What is left beyond the natural widths is shared evenly. Four columns of 145 need 580,
        // or 628 padded; with room for 600 each gets 5 more.
        const int extra = visible ? (room - naturalSum) / visible : 0;
        for (int c = 0; c < n; ++c)
            widths[c] += extra;
    }
    // Still too wide: long texts give up width, down to their caption's, so that every caption is read
    // without scrolling where the captions alone fit. Short values (dates, numbers, codes) are never cut.
    // Numbers, dates and times lose their meaning when cut: they keep up to a date and time's width.
    constexpr int shortValue = 110, wholeValue = 180;
    QList<int> content(n, 0); // the widest value shown, up to the width it keeps, without the caption
    for (int c = 0; c < n; ++c) {
        if (isColumnHidden(c)) continue;
        int keeps = shortValue;
        if (model()->rowCount() > 0) {
            // The type is sampled from the first row only; a column whose first value is of
            // another type keeps at most 110.
            switch (model()->data(model()->index(0, c), Qt::EditRole).metaType().id()) {
            case QMetaType::QDate:
            case QMetaType::QTime:
            case QMetaType::QDateTime:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                keeps = wholeValue;
                break;
            default:
                break;
            }
        }
        content[c] = qMin(sizeHintForColumn(c), keeps);
    }
    int sum = 0, spare = 0;
    QList<int> least(n, 0);
    for (int c = 0; c < n; ++c) {
        if (isColumnHidden(c)) continue;
        // The least width covers the caption and the kept content but does not exceed the present
        // width, so spare cannot be negative. A text column 400 wide, with a caption of 90 and
        // content cut to 110, has a least width of 110 and 290 to spare.
        least[c] = qMin(widths[c], std::max({horizontalHeader()->sectionSizeHint(c), 48, content[c]}));
        sum += widths[c];
        spare += widths[c] - least[c];
    }
    // Captions that do not fit side by side wrap onto two lines: each keeps the width its best break into
    // two lines needs.
    int leastSum = 0;
    for (int c = 0; c < n; ++c)
        leastSum += least[c];
    QHeaderView* header = horizontalHeader();
    // Even the captions do not fit on one line, so the least widths are worked out anew. A banded
    // header keeps single-line captions.
    if (isVisible() && leastSum > room && !qobject_cast<BandedHeader*>(header)) {
        const QFontMetrics fm(header->font());
        spare = 0;
        for (int c = 0; c < n; ++c) {
            if (isColumnHidden(c)) continue;
            const QString caption = model()->headerData(c, Qt::Horizontal).toString();
            const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            int word = fm.horizontalAdvance(caption);
            // Tries each break between words and takes the one whose wider line is narrowest.
            // Words of 40, 30 and 50 with spaces of 4 give 84 when broken after the first and 74
            // after the second, so 74 is kept. A single word keeps its full width.
            for (int k = 1; k < words.size(); ++k)
                word = qMin(word, qMax(fm.horizontalAdvance(words.mid(0, k).join(QLatin1Char(' '))),
                                       fm.horizontalAdvance(words.mid(k).join(QLatin1Char(' ')))));
            // What the header adds around the caption text, such as margins, is needed for the
            // wrapped caption too.
            const int padding = header->sectionSizeHint(c) - fm.horizontalAdvance(caption);
            least[c] = qMin(widths[c], std::max({word + padding, 48, content[c]}));
            spare += widths[c] - least[c];
        }
        header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        header->setMinimumHeight(2 * fm.lineSpacing() + 8);
    }
    if (isVisible() && sum > room && spare > 0) {
        // Each column keeps the same share of its spare width. With sum 1000, room 800 and spare
        // 400 the share is 0.5, and a column of 400 with a least width of 110 becomes 255. If the
        // excess is more than the spare, the share is 0 and the view scrolls.
        const double keep = qMax(0.0, 1.0 - double(sum - room) / spare);
        for (int c = 0; c < n; ++c)
            if (!isColumnHidden(c)) widths[c] = least[c] + int((widths[c] - least[c]) * keep);
    }
    // A band is at least as wide as its caption: its last column takes what is missing.
    if (auto* banded = qobject_cast<BandedHeader*>(horizontalHeader())) {
        const QFontMetrics fm(banded->font());
        for (const auto& band : banded->bands()) {
            int width = 0, last = -1;
            // Hidden columns add nothing, and last ends on the band's last visible column. A band
            // with no visible column stays at -1 and is skipped.
            for (int c = band.first; c <= band.last && c < n; ++c)
                if (!isColumnHidden(c)) width += widths[c], last = c;
            const int need = fm.horizontalAdvance(band.caption) + 16;
            // A caption 120 wide needs 136; over columns of 50 and 60 the second grows by 26 to
            // 86.
            if (last >= 0 && width < need) widths[last] += need - width;
        }
    }
    for (int c = 0; c < n; ++c)
        setColumnWidth(c, widths[c]);
    // Widths are read back after all are set, since the header may apply its minimum and stretches
    // the last section. Recording the requested widths would later look like a change by the user.
    fittedWidths_.clear();
    for (int c = 0; c < n; ++c)
        fittedWidths_ << columnWidth(c);
}

void DataGrid::refitIfUntouched()
{
    // After restoreLayout() the record is empty, so its size differs from the column count and a
    // restored layout is not refitted.
    if (!model_ || fittedWidths_.size() != horizontalHeader()->count()) return;
    // The last column stretches with the grid; the others tell whether someone chose widths.
    for (int c = 0; c + 1 < fittedWidths_.size(); ++c)
        if (columnWidth(c) != fittedWidths_[c]) return; // widths chosen by the window or the user stay
    fitColumns();
}

void DataGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // The first fit usually ran before the grid was visible, without the stages that need the
    // room; it is repeated now unless widths were changed in between.
    refitIfUntouched();
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (isVisible()) refitIfUntouched();
}

namespace
{
QString layoutSetting(const QString& key)
{
    return QStringLiteral("GridLayouts/") + key;
}
} // namespace

void DataGrid::setLayoutKey(const QString& key)
{
    if (key == layoutKey_) return;
    // A hidden grid has already saved its layout in hideEvent().
    if (isVisible()) saveLayout(); // what the previous key's user left
    layoutKey_ = key;
    if (!restoreLayout() && model_) fitColumns(); // nothing kept for this key: the grid's own widths
}

bool DataGrid::restoreLayout()
{
    if (layoutKey_.isEmpty()) return false;
    const QByteArray state = QSettings().value(layoutSetting(layoutKey_)).toByteArray();
    // False covers no key, nothing kept and a state the header rejects; setLayoutKey() then fits
    // the columns itself.
    if (state.isEmpty() || !horizontalHeader()->restoreState(state)) return false;
    // The empty record also makes saveLayout() treat the layout as the user's, so it is kept
    // again.
    fittedWidths_.clear(); // widths the user chose are not fitted again
    return true;
}

void DataGrid::saveLayout() const
{
    if (layoutKey_.isEmpty() || !model_ || horizontalHeader()->count() == 0) return;
    // A layout the grid fitted itself and nobody changed is not kept: it is fitted again next time.
    bool untouched = fittedWidths_.size() == horizontalHeader()->count();
    // Untouched means each column stands in its original place with its fitted width. The last
    // column's width is left out because it stretches with the grid. A changed sort order alone
    // does not count as a change.
    for (int c = 0; untouched && c < fittedWidths_.size(); ++c)
        untouched = horizontalHeader()->visualIndex(c) == c &&
                    (c + 1 == fittedWidths_.size() || columnWidth(c) == fittedWidths_[c]);
    if (untouched) return;
    QSettings().setValue(layoutSetting(layoutKey_), horizontalHeader()->saveState());
}

void DataGrid::hideEvent(QHideEvent* event)
{
    // Saved on hiding, so the layout is kept without the window having to ask for it.
    saveLayout();
    QTableView::hideEvent(event);
}

void DataGrid::setCheckFields(const QStringList& fields)
{
    model_->setCheckFields(fields);
}

void DataGrid::setReadOnlyFields(const QStringList& fields)
{
    model_->setReadOnlyFields(fields);
}

QList<int> DataGrid::selectedDataSetRows() const
{
    QList<int> viewRows;
    // The selection model gives the rows in no set order, so they are sorted by view row. The
    // result follows the order on screen: if dataset rows 7 and 2 are shown in that order, it is
    // 7, 2.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        viewRows << index.row();
    std::sort(viewRows.begin(), viewRows.end());
    QList<int> rows;
    for (int r : viewRows)
        rows << dataSetRow(r);
    return rows;
}

int DataGrid::dataSetRow(int viewRow) const
{
    // Undoes sorting and filtering for one row; a view row out of range gives -1.
    const QModelIndex source = filter_->mapToSource(filter_->index(viewRow, 0));
    return source.isValid() ? source.row() : -1;
}

void DataGrid::followDataSet(int row)
{
    if (!model_ || row < 0) return;
    // The cursor keeps its column. A record hidden by the filter has no view index, and the view's
    // cursor then stays where it is.
    const QModelIndex index = filter_->mapFromSource(model_->index(row, qMax(0, currentIndex().column())));
    if (!index.isValid() || index.row() == currentIndex().row()) return;
    // Setting the index raises currentRowChanged at once, and the handler in setDataSet() must
    // ignore it.
    syncing_ = true;
    setCurrentIndex(index);
    syncing_ = false;
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter acts like a double click on a cell that cannot be edited; while an editor is open, and
    // on editable cells, the key goes to the view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState &&
        currentIndex().isValid() && !(model()->flags(currentIndex()) & Qt::ItemIsEditable)) {
        emit rowActivated(dataSetRow(currentIndex().row()));
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The count is the proxy's, so the text also appears when a filter leaves no rows.
    if (emptyText_.isEmpty() || model()->rowCount() > 0) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop, emptyText_);
}

void DataGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Ara ve Bul..."), this, &DataGrid::showFilterDialog);
    menu.addAction(QStringLiteral("Filtreyi Kaldır"), this, &DataGrid::clearFilter)
        ->setEnabled(filter_->hasFilters());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Dışa Aktar..."), this, &DataGrid::exportWithDialog);
    menu.addAction(QStringLiteral("Excel'e Aktar..."), this, &DataGrid::exportExcelWithDialog);
    menu.exec(event->globalPos());
}

void DataGrid::showFilterDialog()
{
    if (!model_) return;
    QDialog dialog(this);
    dialog.setWindowTitle(filterTitle_);
    auto* layout = new QVBoxLayout(&dialog);
    auto* hint =
        new QLabel(QStringLiteral("Değerin başından aranır. \"%\" her şeyle eşleşir; \"or\", \"and\" ve "
                                  "\"null\" kullanılabilir."),
                   &dialog);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* area = new QScrollArea(&dialog);
    auto* fields = new QWidget(area);
    auto* form = new QFormLayout(fields);
    QList<QLineEdit*> edits;
    // Hidden columns are offered too, so a filter on one of them can be seen and removed here.
    for (int c = 0; c < model_->columnCount(); ++c) {
        auto* edit = new QLineEdit(filter_->columnFilter(c), fields);
        form->addRow(model_->headerData(c, Qt::Horizontal).toString(), edit);
        edits << edit;
    }
    area->setWidget(fields);
    area->setWidgetResizable(true);
    layout->addWidget(area);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    auto* clear = buttons->addButton(QStringLiteral("Temizle"), QDialogButtonBox::ResetRole);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Clearing only empties the edits; the filters stay in force until the dialog is accepted.
    // Capturing edits by reference works because the dialog runs and ends within this function.
    connect(clear, &QPushButton::clicked, &dialog, [&edits] {
        for (auto* e : edits)
            e->clear();
    });
    layout->addWidget(buttons);
    // 34 pixels per field on top of 120: five columns give 290, while fifteen would give 630 and
    // are held at 600 and scrolled.
    dialog.resize(420, qMin(600, 120 + 34 * int(edits.size())));
    if (dialog.exec() != QDialog::Accepted) return;
    for (int c = 0; c < edits.size(); ++c)
        filter_->setColumnFilter(c, edits[c]->text());
}

void DataGrid::clearFilter()
{
    filter_->clearFilters();
}

bool DataGrid::exportCsv(const QString& fileName) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    auto cell = [](QString text) {
        // Text holding the separator, a quote or a line break is quoted and its quotes are
        // doubled: 5" boru becomes "5"" boru".
        if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
            text.contains(QLatin1Char('\n')))
            text =
                QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        return text;
    };
    QStringList visible;
    QList<int> columns;
    for (int c = 0; c < filter_->columnCount(); ++c)
        if (!isColumnHidden(c)) {
            columns << c;
            visible << cell(filter_->headerData(c, Qt::Horizontal).toString());
        }
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding, which Turkish
    // letters depend on.
    QByteArray out = QByteArrayLiteral("\xEF\xBB\xBF") + visible.join(QLatin1Char(';')).toUtf8() + '\n';
    // Rows come from the proxy, so the export holds the filtered rows in sorted order. Columns go
    // by logical index, so moving one on screen does not move it in the file.
    for (int r = 0; r < filter_->rowCount(); ++r) {
        QStringList line;
        for (int c : columns)
            line << cell(filter_->index(r, c).data().toString());
        out += line.join(QLatin1Char(';')).toUtf8() + '\n';
    }
    file.write(out);
    return file.commit();
}

bool DataGrid::exportExcel(const QString& fileName) const
{
    lxw_workbook* book = workbook_new(QFile::encodeName(fileName).constData());
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format* stampFormat = workbook_add_format(book);
    format_set_num_format(stampFormat, "dd.mm.yyyy hh:mm");
    QList<int> columns;
    for (int c = 0; c < filter_->columnCount(); ++c)
        if (!isColumnHidden(c)) {
            // The number of columns collected so far is the sheet column, so hidden columns leave
            // no gap.
            worksheet_write_string(sheet, 0, lxw_col_t(columns.size()),
                                   filter_->headerData(c, Qt::Horizontal).toString().toUtf8().constData(),
                                   bold);
            // The grid's pixels become the sheet's character widths at about 7 pixels each, with 8
            // as the least: 140 pixels give 20.
            worksheet_set_column(sheet, lxw_col_t(columns.size()), lxw_col_t(columns.size()),
                                 qMax(8.0, columnWidth(c) / 7.0), nullptr);
            columns << c;
        }
    for (int r = 0; r < filter_->rowCount(); ++r) {
        // Sheet row 0 holds the captions.
        const auto row = lxw_row_t(r + 1);
        for (int i = 0; i < columns.size(); ++i) {
            const QModelIndex index = filter_->index(r, columns[i]);
            // Numbers and dates are written as values, so the sheet can calculate with them and
            // sort them; other types are written as displayed. Null cells stay blank.
            const QVariant v = index.data(Qt::EditRole);
            const auto col = lxw_col_t(i);
            if (v.isNull()) continue;
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::Double:
            case QMetaType::Float:
                worksheet_write_number(sheet, row, col, v.toDouble(), nullptr);
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                const QDateTime dt = v.toDateTime();
                lxw_datetime x{dt.date().year(), dt.date().month(),  dt.date().day(),
                               dt.time().hour(), dt.time().minute(), double(dt.time().second())};
                // A time of exactly midnight is shown as a date alone, which also covers plain
                // date fields.
                worksheet_write_datetime(sheet, row, col, &x,
                                         dt.time() == QTime(0, 0) ? dateFormat : stampFormat);
                break;
            }
            default:
                worksheet_write_string(sheet, row, col,
                                       index.data(Qt::DisplayRole).toString().toUtf8().constData(), nullptr);
            }
        }
    }
    // Closing is what writes the file, and it frees the workbook; most failures, such as a path
    // that cannot be written, show up only here.
    return workbook_close(book) == LXW_NO_ERROR;
}

void DataGrid::exportExcelWithDialog()
{
    const QString xlsx = QStringLiteral("Excel Çalışma Kitabı (*.xlsx)");
    const QString xls = QStringLiteral("Excel 97-2003 Çalışma Kitabı (*.xls)");
    QString chosen = xlsx;
    QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Excel'e Aktar"), dialogFolder(),
                                                xlsx + QStringLiteral(";;") + xls, &chosen);
    if (name.isEmpty()) return;
    // A typed ending outranks the chosen file type: "rapor.xls" is saved as xls and "rapor.xlsx"
    // as xlsx whatever is chosen, while plain "rapor" follows the choice and gets its ending
    // below.
    const bool old = name.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ||
                     (chosen == xls && !name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive));
    const QString suffix = old ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
    if (!name.endsWith(suffix, Qt::CaseInsensitive)) name += suffix;
    old ? exportGridXls(*this, name) : exportExcel(name);
}

bool exportGridXls(const DataGrid& grid, const QString& fileName)
{
    const QAbstractItemModel* model = grid.model();
    // The format holds 65536 rows and 256 columns of a sheet.
    if (model->rowCount() > 65535) return false;
    QStringList captions;
    QList<int> columns, widths;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid.isColumnHidden(c)) {
            captions << model->headerData(c, Qt::Horizontal).toString();
            widths << qMax(64, grid.columnWidth(c));
            columns << c;
        }
    if (columns.size() > 256) return false;
    QList<QVariantList> rows;
    rows.reserve(model->rowCount());
    for (int r = 0; r < model->rowCount(); ++r) {
        QVariantList row;
        for (int c : columns) {
            const QModelIndex index = model->index(r, c);
            // Numbers and dates keep their type for the sheet, other values become their displayed
            // text, and a null stays null.
            QVariant v = index.data(Qt::EditRole);
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                break;
            default:
                if (!v.isNull()) v = index.data(Qt::DisplayRole).toString();
            }
            row << v;
        }
        rows << row;
    }
    return sheet::saveXlsFile(sheet::tableWorkbook(QStringLiteral("Sayfa1"), captions, rows, widths),
                              fileName);
}

void DataGrid::exportWithDialog()
{
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Dışa Aktar"), dialogFolder(),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!name.isEmpty()) exportCsv(name);
}

} // namespace kivra::widgets
