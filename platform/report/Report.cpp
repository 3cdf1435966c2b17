/*
 * Turns a layout and its data sources into finished pages, and saves, reloads and paints those
 * pages. The renderer compiles the bands into expressions, a tree of data bands with their groups,
 * and a list of totals. It then walks the rows of the master bands, measuring and placing bands in
 * millimetres and breaking pages. Totals printed ahead of their rows come from an earlier reading
 * pass. Drawn items point at styles in a shared layout copy or among the made items, so those must
 * live as long as the pages. Painting scales the millimetres to the device.
 */
#include "Report.h"
#include "Expression.h"

#include <QAbstractTextDocumentLayout>
#include <QDataStream>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTime>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <zint.h>

namespace kivra::report
{

namespace
{

// Stands for the page count until it is known.
const QString totalPagesMark = QStringLiteral("\x01TP\x01");
// Used both when text is measured and when it is painted. The two must agree, or a line that
// fitted while the band was measured would wrap differently on the page.
constexpr double textPadding = 0.5; // millimetres inside a text item

// A layout item with its expressions parsed once, so printing a row only evaluates them. The item
// pointer refers to the renderer's layout copy.
struct CompiledItem {
    const Item* item;
    TextTemplate text;
    bool singleField = false; // a Field item: keep its raw value
    Expression field;         // Field, CheckBox, Barcode, Picture from a field
    Expression rows, columns, value;
    int collector = -1; // chart and cross-tab: the aggregate that gathers its cells
};

// A layout band with its compiled items. Nodes, groups and totals hold pointers to these objects,
// so the vector that holds them must not grow once compile() has started to link them.
struct CompiledBand {
    const Band* band;
    int slot = -1; // data bands: their slot; groups and footers: the slot of their data band
    std::vector<CompiledItem> items;
    bool stretches = false;
    bool grows = false; // holds a cross-tab
};

// One group level of a data band. The value is that of the group now open; a row whose condition
// gives another value closes the group.
struct Group {
    const CompiledBand* header;
    const CompiledBand* footer = nullptr;
    Expression condition;
    QVariant value;
};

// A data band with what hangs on it. The children are run again for each row of this band, so the
// tree mirrors the nesting of the data.
struct DataNode {
    const CompiledBand* band;
    std::vector<Group> groups;            // outermost first
    const CompiledBand* footer = nullptr; // closes the band's rows
    std::vector<DataNode*> children;
};

// A total (Sum, Count, Avg, Min, Max) or the cells of a chart or cross-tab, over the rows of one slot.
struct Aggregate {
    const Node* node = nullptr;
    const CompiledItem* item = nullptr;
    int slot = -1;                  // rows it takes; -1 = the rows of every master band
    const void* resetKey = nullptr; // the group header or data band whose start restarts it
    bool page = false;              // restarts with each page; counts a row where it is printed
    bool lookahead = false;         // printed before its rows: gathered in a pass of its own
    bool direct = false;            // reads a slot that no band prints: all its rows, once
    bool gathered = false;
    double sum = 0;
    qint64 count = 0;
    QVariant min, max;
    QString error;
    QStringList rowKeys, columnKeys;
    QHash<QString, int> rowIndex, columnIndex;
    QHash<quint64, double> cells;

    // Clears the gathered values and keeps the settings (slot, reset key, page and lookahead
    // flags), so the same total can start again for the next group or page.
    void reset()
    {
        sum = 0;
        count = 0;
        min = max = QVariant();
        error.clear();
        rowKeys.clear();
        columnKeys.clear();
        rowIndex.clear();
        columnIndex.clear();
        cells.clear();
    }
};

// Tells accumulate() which totals a row is meant for: running totals, totals of the page, or
// totals read ahead of printing.
enum class Pass { Normal, Page, Lookahead };

// Decides whether a check box is ticked. Null is false, a number is true unless it is zero, and
// text is false when it is blank, "0", "false" in any case, or an error value; "1" or "yes" is
// true.
bool truthOf(const QVariant& v)
{
    if (v.isNull()) return false;
    if (isNumber(v)) return v.toDouble() != 0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return !s.isEmpty() && s != QLatin1String("0") &&
               s.compare(QLatin1String("false"), Qt::CaseInsensitive) &&
               s.compare(QLatin1String("hayır"), Qt::CaseInsensitive) && !isErrorValue(v);
    }
    return v.toBool();
}

// Prepares one report and is then spent, as run() moves the result out. It also serves as the
// context in which expressions look up fields, variables and totals.
class Renderer final : public EvalContext
{
public:
    Renderer(const Report& report, std::shared_ptr<const Layout> layout) : report_(report), layout_(layout)
    {
        out_.layout = layout;
        // A row of -1 marks a slot without a source. Other slots start at the source's current
        // row, or at 0 when it has none, and saved_ keeps that position for the end of the run.
        rows_.assign(Report::SlotCount, -1);
        saved_.assign(Report::SlotCount, -1);
        for (int i = 0; i < Report::SlotCount; ++i)
            if (auto* s = report.source(i)) rows_[size_t(i)] = saved_[size_t(i)] = qMax(0, s->currentRow());
    }

    PreparedReport run()
    {
        // A layout that fails its check is returned as an error without pages. compile() relies on
        // the check having passed.
        out_.error = layout_->check();
        if (!out_.error.isEmpty()) return std::move(out_);
        compile();
        const Layout& l = *layout_;
        bottom_ = l.pageHeight - l.marginBottom;
        // Page footers take a fixed room at the bottom of the page. It is added up first because
        // each test for a page break subtracts it.
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::PageFooter) footerHeight_ += b.band->height;
        // Must come before startPage() and the title, which may already print totals of the whole
        // report.
        lookaheadReport();
        startPage();
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::Title) printBand(b);
        for (DataNode* n : masters_)
            runNode(*n, true);
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::Summary) printBand(b);
        endPage();
        if (hasTotalPages_) {
            // The page count is known only now. Until here the drawn texts carry the mark, which
            // is replaced by the number.
            const QString total = QString::number(out_.pages.size());
            for (auto& page : out_.pages)
                for (DrawnItem& d : page)
                    if (d.text.contains(totalPagesMark)) d.text.replace(totalPagesMark, total);
        }
        // Leave the data where the caller had it.
        for (int i = 0; i < Report::SlotCount; ++i)
            if (auto* s = report_.source(i); s && moved_[size_t(i)]) s->moveTo(saved_[size_t(i)]);
        return std::move(out_);
    }

    QVariant field(const Node& ref) const override
    {
        // -2 means that the reference has not been looked up yet. The slot and column found are
        // kept in the node, and a failed lookup is kept as -1, so names are compared once and not
        // for each row.
        if (ref.slotIndex == -2) {
            ref.slotIndex = ref.name.isEmpty() ? bandSlot_ : report_.slotIndex(ref.name);
            auto* s = ref.slotIndex >= 0 ? report_.source(ref.slotIndex) : nullptr;
            ref.column = s ? s->columnOf(ref.field) : -1;
        }
        if (ref.slotIndex < 0 || ref.column < 0) return {};
        auto* s = report_.source(ref.slotIndex);
        const int row = rows_[size_t(ref.slotIndex)];
        // A missing source or a row outside the data gives a null value, which lets bands be
        // evaluated when their data set is empty.
        if (!s || row < 0 || row >= s->rowCount()) return {};
        return s->value(row, ref.column);
    }

    QVariant variable(const QString& name) const override
    {
        const QString key = name.toUpper();
        // Counts the pages started so far, so it is 1 while the first page is being filled.
        if (key == QLatin1String("PAGE")) return qint64(out_.pages.size());
        // Gives the mark and not a number; run() puts the count in its place once the last page is
        // closed.
        if (key == QLatin1String("TOTALPAGES")) return totalPagesMark;
        if (key == QLatin1String("LINE")) return qint64(line_);
        if (key == QLatin1String("DATE")) return QDate::currentDate();
        if (key == QLatin1String("TIME")) return QTime::currentTime();
        // The caller's handler is asked once for each name and run, and the answer is kept even
        // when it is null. Names are matched in upper case, so [Firm] and [FIRM] share one value.
        auto found = variableCache_.find(key);
        if (found == variableCache_.end()) {
            QVariant value;
            if (report_.valueHandler) report_.valueHandler(name, value);
            found = variableCache_.emplace(key, value).first;
        }
        return found->second;
    }

    QVariant aggregate(const Node& node) const override
    {
        // Totals are found by the address of their expression node, so two Sum calls with the same
        // text are two separate totals.
        const auto it = aggregateIndex_.find(&node);
        if (it == aggregateIndex_.end()) return {};
        const Aggregate& a = aggregates_[it->second];
        // A row that failed makes the whole total show its error and not a sum that lacks the row.
        if (!a.error.isEmpty()) return a.error;
        if (node.name == QLatin1String("COUNT")) return a.count;
        if (node.name == QLatin1String("SUM")) return a.sum;
        // With no values counted there is no average, so the result is null and no division by
        // zero takes place.
        if (node.name == QLatin1String("AVG"))
            return a.count ? QVariant(a.sum / double(a.count)) : QVariant();
        if (node.name == QLatin1String("MIN")) return a.min;
        return a.max;
    }

private:
    // The index in the layout also serves bands_, because compile() adds one compiled band for
    // each layout band in the same order.
    const CompiledBand* bandByName(const QString& name) const
    {
        const int i = layout_->bandIndex(name);
        return i >= 0 ? &bands_[size_t(i)] : nullptr;
    }

    // Builds what printing needs in stages: the compiled bands, the data tree, the groups and
    // footers, the slots of the group bands, and the totals last. The totals depend on the slots,
    // so that stage has to follow them.
    void compile()
    {
        bands_.reserve(size_t(layout_->bands.size()));
        for (const Band& band : layout_->bands) {
            CompiledBand cb;
            cb.band = &band;
            // Only data bands name a data set. Group bands and footers receive the slot of their
            // data band further down.
            if (isDataBand(band.type))
                cb.slot = band.dataSet.isEmpty() ? -1 : report_.slotIndex(band.dataSet);
            for (const Item& item : band.items) {
                CompiledItem ci{&item, {}, false, {}, {}, {}, {}, -1};
                switch (item.kind) {
                case Item::Field:
                    ci.singleField = true;
                    ci.field = Expression(item.text);
                    break;
                case Item::CheckBox:
                case Item::Barcode:
                    ci.field = Expression(item.text);
                    break;
                case Item::Picture:
                    if (!item.text.trimmed().isEmpty()) ci.field = Expression(item.text);
                    break;
                case Item::Text:
                case Item::PageNumber:
                case Item::RichText:
                    ci.text = TextTemplate(item.kind == Item::PageNumber && item.text.isEmpty()
                                               ? QStringLiteral("Sayfa [Page] / [TotalPages]")
                                               : item.text);
                    // Remembered so that the final pass over the drawn items is made only when a
                    // text uses the page count.
                    hasTotalPages_ = hasTotalPages_ || ci.text.mentions(QStringLiteral("TotalPages"));
                    break;
                case Item::Chart:
                case Item::CrossTab:
                    ci.rows = Expression(item.rowExpression);
                    if (!item.columnExpression.trimmed().isEmpty())
                        ci.columns = Expression(item.columnExpression);
                    // Without a value expression each row counts 1, so the chart or cross-tab
                    // shows the number of rows.
                    ci.value = Expression(item.valueExpression.trimmed().isEmpty() ? QStringLiteral("1")
                                                                                   : item.valueExpression);
                    cb.grows = cb.grows || item.kind == Item::CrossTab;
                    break;
                default:
                    break;
                }
                // Constant text does not make a band stretch, since its size was already settled
                // in the layout. This spares such bands the measuring of text for each row.
                cb.stretches = cb.stretches || (item.stretch && (ci.singleField || !ci.text.isConstant()));
                cb.items.push_back(std::move(ci));
            }
            bands_.push_back(std::move(cb));
        }
        // The tree of data bands with their groups and footers, from the bands' names.
        std::unordered_map<const CompiledBand*, DataNode*> nodeOf;
        for (CompiledBand& cb : bands_)
            if (isDataBand(cb.band->type)) {
                // nodes_ is a deque, so the pointers kept in nodeOf stay valid while further nodes
                // are added.
                nodes_.push_back(DataNode{&cb, {}, nullptr, {}});
                nodeOf[&cb] = &nodes_.back();
            }
        for (DataNode& n : nodes_) {
            // Master bands are the roots that run() walks. Any other data band joins the children
            // of the band its parent name points to, which must itself be a data band.
            if (n.band->band->type == Band::MasterData)
                masters_.push_back(&n);
            else
                nodeOf[bandByName(n.band->band->parent)]->children.push_back(&n);
            // Follows the chain of group headers downwards from the data band. If header A names
            // the data band as its parent and header B names A, the groups become A, B, with A the
            // outermost. The chain ends at a header that no other header names.
            for (const CompiledBand* at = n.band;;) {
                const CompiledBand* child = nullptr;
                for (const CompiledBand& cb : bands_)
                    if (cb.band->type == Band::GroupHeader &&
                        cb.band->parent.compare(at->band->name, Qt::CaseInsensitive) == 0)
                        child = &cb;
                if (!child) break;
                n.groups.push_back(Group{child, nullptr, Expression(child->band->condition), {}});
                at = child;
            }
        }
        std::unordered_map<const CompiledBand*, std::pair<DataNode*, int>> groupOf; // header -> node, level
        for (DataNode& n : nodes_)
            for (size_t g = 0; g < n.groups.size(); ++g)
                groupOf[n.groups[g].header] = {&n, int(g)};
        for (CompiledBand& cb : bands_) {
            if (cb.band->type != Band::GroupFooter && cb.band->type != Band::GroupHeader) continue;
            const CompiledBand* parent = bandByName(cb.band->parent);
            // A footer belongs to what its parent names: a group header makes it that group's
            // footer, a data band makes it the footer after that band's last row.
            if (cb.band->type == Band::GroupFooter) {
                if (auto g = groupOf.find(parent); g != groupOf.end())
                    g->second.first->groups[size_t(g->second.second)].footer = &cb;
                else if (auto d = nodeOf.find(parent); d != nodeOf.end())
                    d->second->footer = &cb;
            }
        }
        // Group bands read the slot of their data band.
        for (DataNode& n : nodes_) {
            for (Group& g : n.groups) {
                // Unqualified fields in a group band read the row of the data band the group
                // belongs to. bands_ itself is not const; only the pointers in the tree are.
                const_cast<CompiledBand*>(g.header)->slot = n.band->slot;
                if (g.footer) const_cast<CompiledBand*>(g.footer)->slot = n.band->slot;
            }
            if (n.footer) const_cast<CompiledBand*>(n.footer)->slot = n.band->slot;
        }
        // Marks the slots that some data band walks. A chart over any other slot has to read the
        // rows by itself.
        std::vector<bool> printed(Report::SlotCount, false);
        for (const DataNode& n : nodes_)
            if (n.band->slot >= 0) printed[size_t(n.band->slot)] = true;

        // Totals and chart cells: which rows each takes and when it starts again.
        for (CompiledBand& cb : bands_) {
            // From here each total is given its rows (slot), its restart point (resetKey or page)
            // and its time of gathering (lookahead).
            const Band::Type t = cb.band->type;
            const CompiledBand* parent = bandByName(cb.band->parent);
            // The default restart point: a group header's total covers its own group, a footer's
            // total covers what the footer closes, and elsewhere the total runs over the whole
            // report.
            const void* groupKey = nullptr;
            if (t == Band::GroupHeader) groupKey = &cb;
            if (t == Band::GroupFooter) groupKey = parent;
            // Titles and group headers are printed before the rows they sum up, so their totals
            // must be read ahead.
            const bool before = t == Band::Title || t == Band::GroupHeader;
            // Applies the scope word, the last text argument of a total. "rapor" or "report" never
            // restarts, "sayfa" or "page" restarts with the page, the name of a group header
            // restarts with that group, and anything else takes the default of the band.
            auto scope = [&](Aggregate& a, const QString& word) {
                const QString w = word.toLower();
                if (w == QLatin1String("rapor") || w == QLatin1String("report")) {
                    a.resetKey = nullptr;
                } else if (w == QLatin1String("sayfa") || w == QLatin1String("page")) {
                    // A page's rows are not known before they are placed, so a page total cannot
                    // be read ahead and shows the rows placed so far.
                    a.page = true;
                    a.lookahead = false;
                    a.resetKey = nullptr;
                } else if (const CompiledBand* named = w.isEmpty() ? nullptr : bandByName(word);
                           named && named->band->type == Band::GroupHeader) {
                    // A running total of the named group: its rows placed so far.
                    a.resetKey = named;
                    a.page = false;
                    a.lookahead = false;
                    // Without another slot the total takes the rows of the named group's data
                    // band.
                    if (a.slot < 0) a.slot = named->slot;
                } else {
                    a.resetKey = groupKey;
                    // A total in a page footer covers its page unless a scope word says otherwise.
                    a.page = t == Band::PageFooter;
                    if (a.page) a.lookahead = false;
                }
            };
            for (CompiledItem& ci : cb.items) {
                if (ci.item->kind == Item::Chart || ci.item->kind == Item::CrossTab) {
                    Aggregate a;
                    a.item = &ci;
                    a.lookahead = before;
                    // The rows come from the item's own data set if it names one, then from the
                    // band's slot, and failing both from the first slot.
                    a.slot = !ci.item->dataSet.isEmpty() ? report_.slotIndex(ci.item->dataSet)
                                                         : (cb.slot >= 0 ? cb.slot : 0);
                    scope(a, QString());
                    a.direct = a.slot >= 0 && !printed[size_t(a.slot)];
                    // An index is stored and not a pointer, because aggregates_ still grows and
                    // may move its elements.
                    ci.collector = int(aggregates_.size());
                    aggregates_.push_back(a);
                    continue;
                }
                auto collect = [&](const Node& n) {
                    // A node already registered is skipped, so it keeps a single total even if it
                    // is visited again.
                    if (n.kind != Node::Aggregate || aggregateIndex_.count(&n)) return;
                    Aggregate a;
                    a.node = &n;
                    a.lookahead = before;
                    QString word;
                    // The scope word is recognised as a text literal in the last place, as in
                    // Sum([Price], "page") or Count("page").
                    if (!n.args.empty() && n.args.back()->kind == Node::Literal &&
                        n.args.back()->value.typeId() == QMetaType::QString)
                        word = n.args.back()->value.toString();
                    scope(a, word);
                    // The first qualified field in the value decides whose rows are summed: a
                    // total over a field of another slot follows that slot. A lone scope word
                    // holds no field and is passed over.
                    if (!n.args.empty() && (word.isEmpty() || n.args.size() > 1))
                        visitNodes(n.args[0].get(), [&](const Node& f) {
                            if (f.kind == Node::FieldRef && a.slot < 0 && !f.name.isEmpty())
                                a.slot = report_.slotIndex(f.name);
                        });
                    // Page headers and footers belong to no data band. Their totals keep -1 and
                    // take the rows of the master bands, as does a bare Count() in the title.
                    if (a.slot < 0 && cb.slot >= 0 && t != Band::PageFooter && t != Band::PageHeader)
                        a.slot = cb.slot;
                    aggregateIndex_[&n] = aggregates_.size();
                    aggregates_.push_back(a);
                };
                if (ci.singleField)
                    visitNodes(ci.field.root(), collect);
                else
                    ci.text.visit(collect);
            }
        }
        moved_.assign(Report::SlotCount, false);
    }

    // The value expression of a total: its first argument unless that is only the scope word.
    const Node* argumentOf(const Aggregate& a) const
    {
        if (a.node->args.empty()) return nullptr;
        const Node* first = a.node->args[0].get();
        // Count("page") has the scope word as its only argument, so there is no value expression
        // and rows are simply counted.
        if (a.node->args.size() == 1 && first->kind == Node::Literal &&
            first->value.typeId() == QMetaType::QString)
            return nullptr;
        return first;
    }

    // Makes a row current for field lookups. Without children it is enough to note the index in
    // rows_; the source itself is moved only when detail data depends on it.
    void setRow(const DataNode& n, int row)
    {
        const int slot = n.band->slot;
        if (slot < 0) return;
        rows_[size_t(slot)] = row;
        // Detail data follows its master's current row: move the master.
        if (!n.children.empty())
            if (auto* s = report_.source(slot)) {
                s->moveTo(row);
                moved_[size_t(slot)] = true;
            }
    }

    // Returns the rows to print as a half-open range. It is asked anew for each run of a band, as
    // a detail source may have another row count after its master has moved.
    std::pair<int, int> rowRange(const DataNode& n) const
    {
        const int slot = n.band->slot;
        DataSource* source = slot >= 0 ? report_.source(slot) : nullptr;
        // A band without a data set prints once. A band whose data set is unknown or has no source
        // prints no rows.
        if (!source) return {0, slot < 0 && n.band->band->dataSet.isEmpty() ? 1 : 0};
        int first = 0, last = source->rowCount();
        // Limits the band to the row that was current when the run began: with 10 rows and saved
        // row 3 the range is 3 to 4. On an empty source both ends are 0.
        if (report_.currentRecordOnly(slot)) {
            first = qBound(0, saved_[size_t(slot)], last);
            last = qMin(last, first + 1);
        }
        return {first, last};
    }

    // Prints the rows of one data band with its groups, details and footers, calling itself for
    // each child band. The flag top is true for master bands, whose rows feed the totals that have
    // no slot.
    void runNode(DataNode& n, bool top)
    {
        const int slot = n.band->slot;
        const auto [first, last] = rowRange(n);
        // Restarts the totals of this band's own footer, so a detail footer sums only the rows
        // under the current master row.
        resetKey(n.band);
        const int savedSection = sectionSlot_;
        for (int row = first; row < last; ++row) {
            setRow(n, row);
            sectionSlot_ = slot;
            // Group changes, outermost first.
            size_t changed = n.groups.size();
            for (size_t g = 0; g < n.groups.size(); ++g) {
                bandSlot_ = slot;
                const QVariant v = n.groups[g].condition.evaluate(*this);
                // The first row opens each group whatever its value. The values left from an
                // earlier run of this band, under another master row, must not suppress the
                // headers. A change at an outer level also restarts the levels inside it.
                if (row == first || v != n.groups[g].value) {
                    changed = g;
                    break;
                }
            }
            if (changed < n.groups.size()) {
                if (row != first) {
                    // Footers close their group on its last row.
                    setRow(n, row - 1);
                    // Inner groups close before outer ones. With groups A, B and a change in A,
                    // the footer of B is printed first and that of A after it.
                    for (size_t g = n.groups.size(); g-- > changed;)
                        if (n.groups[g].footer) printBand(*n.groups[g].footer);
                    setRow(n, row);
                }
                // Opens the changed levels from the outside inwards. The group's value is stored
                // before the lookahead, which compares the coming rows with it.
                for (size_t g = changed; g < n.groups.size(); ++g) {
                    Group& group = n.groups[g];
                    bandSlot_ = slot;
                    group.value = group.condition.evaluate(*this);
                    lookaheadGroup(n, g, row, last, top);
                    // The first row is left out, so a report does not begin with an empty page
                    // when its first group asks for a new one.
                    if (group.header->band->newPage && row != first) {
                        endPage();
                        startPage();
                    }
                    printBand(*group.header, -2, false, group.header);
                    // Must follow printBand() directly, since the entry takes its text and
                    // position from the band placed last.
                    addOutline(int(g), group.value);
                }
            }
            // The row's number within this run of the band, from 1. Detail rows overwrite it, so
            // it is set again before each row is printed.
            line_ = row - first + 1;
            printBand(*n.band, slot, top);
            for (DataNode* child : n.children)
                runNode(*child, false);
        }
        sectionSlot_ = slot;
        // Goes back to the last row so that the closing footers read its fields and a moved master
        // is on the right record. An empty band skips this and its group footers.
        if (last > first) setRow(n, last - 1);
        if (last > first)
            for (size_t g = n.groups.size(); g-- > 0;)
                if (n.groups[g].footer) printBand(*n.groups[g].footer);
        // The data band's footer is printed even when there were no rows, so an empty list can
        // still show a total of zero.
        if (n.footer) printBand(*n.footer);
        sectionSlot_ = savedSection;
    }

    // The group header just placed, as an entry of the outline.
    void addOutline(int level, const QVariant& value)
    {
        OutlineEntry e;
        e.level = level;
        e.page = int(out_.pages.size()) - 1;
        const auto& page = out_.pages.back();
        // Takes the first item with text among those the header has just added to the page. If the
        // header has none, the entry shows the group's value.
        for (size_t i = lastPlaceStart_; i < page.size() && e.text.isEmpty(); ++i)
            e.text = page[i].text.simplified();
        if (e.text.isEmpty()) e.text = formatValue(value);
        e.y = lastPlaceY_;
        out_.outline.push_back(e);
    }

    // Restarts the running totals tied to a band. Totals read ahead are left alone, because they
    // already hold the whole group, and page totals restart in startPage(). A null key stands for
    // the whole report and resets nothing.
    void resetKey(const void* key)
    {
        for (Aggregate& a : aggregates_)
            if (a.resetKey == key && !a.lookahead && !a.page && key) a.reset();
    }

    // Totals in a group header: the group's rows read ahead, then the data put back.
    void lookaheadGroup(const DataNode& n, size_t level, int row, int last, bool top)
    {
        // The reset key is the header's address, the same one compile() stored, so only totals
        // printed in this very header are gathered.
        const void* key = n.groups[level].header;
        bool any = false;
        for (Aggregate& a : aggregates_)
            if (a.lookahead && a.resetKey == key) {
                a.reset();
                any = true;
            }
        // Without such totals the rows are not read twice.
        if (!any) return;
        const int slot = n.band->slot;
        for (int r = row; r < last; ++r) {
            setRow(n, r);
            // The first row belongs to the group by definition. A later row ends the scan as soon
            // as this level or an outer one changes, so equal inner values under another outer
            // group are not mixed in.
            if (r > row) {
                bool same = true;
                for (size_t g = 0; g <= level && same; ++g) {
                    bandSlot_ = slot;
                    same = n.groups[g].condition.evaluate(*this) == n.groups[g].value;
                }
                if (!same) break;
            }
            // The row is offered to the totals as if it were printed, and its detail rows follow,
            // as a header may sum detail fields.
            accumulate(slot, top, Pass::Lookahead, key);
            scanChildren(n, key);
        }
        // Puts the band back on the row about to be printed. The rows of the child bands need no
        // restoring, since runNode() sets them as it starts.
        setRow(n, row);
    }

    // Walks the detail rows below the current row at any depth. setRow() comes before the nested
    // scan so that deeper sources follow their master.
    void scanChildren(const DataNode& n, const void* key)
    {
        for (const DataNode* child : n.children) {
            const auto [first, last] = rowRange(*child);
            for (int r = first; r < last; ++r) {
                setRow(*child, r);
                accumulate(child->band->slot, false, Pass::Lookahead, key);
                scanChildren(*child, key);
            }
        }
    }

    // Totals of the whole report printed before its rows (in the title or a group header).
    void lookaheadReport()
    {
        bool any = false;
        // Direct charts and cross-tabs read their own rows, so they alone do not justify a pass
        // over the data.
        for (const Aggregate& a : aggregates_)
            any = any || (a.lookahead && !a.resetKey && !a.direct);
        if (!any) return;
        for (const DataNode* n : masters_) {
            const auto [first, last] = rowRange(*n);
            for (int r = first; r < last; ++r) {
                setRow(*n, r);
                accumulate(n->band->slot, true, Pass::Lookahead, nullptr);
                scanChildren(*n, nullptr);
            }
        }
        // Returns field lookups to the rows current at the start, so a title shows those and not
        // the last rows of the scan.
        for (int i = 0; i < Report::SlotCount; ++i)
            rows_[size_t(i)] = saved_[size_t(i)];
    }

    // Offers one row of a slot to the totals. The slot test and the pass tests below let through
    // only those that want the row now.
    void accumulate(int slot, bool topRow, Pass pass, const void* key = nullptr)
    {
        for (Aggregate& a : aggregates_) {
            if (a.direct) continue;
            // A total with a slot takes rows of that slot alone. One without a slot takes the rows
            // of master bands, so detail rows are not counted a second time for it.
            if (a.slot >= 0 ? a.slot != slot : !topRow) continue;
            // The three passes do not overlap, so a total is fed by one of them only. In the
            // lookahead pass the key must match as well: null for the whole report, otherwise the
            // header being opened.
            if (pass == Pass::Normal && (a.lookahead || a.page)) continue;
            if (pass == Pass::Page && !a.page) continue;
            if (pass == Pass::Lookahead && (!a.lookahead || a.resetKey != key)) continue;
            add(a, slot);
        }
    }

    void add(Aggregate& a, int slot)
    {
        // Unqualified fields in the value must read the row being added, not the band being
        // printed, so the slot is switched and put back on each way out.
        const int saved = bandSlot_;
        bandSlot_ = slot;
        if (a.item) {
            const QString row = formatValue(a.item->rows.evaluate(*this));
            const QString column =
                a.item->columns.isEmpty() ? QString() : formatValue(a.item->columns.evaluate(*this));
            const QVariant v = a.item->value.evaluate(*this);
            // Gives a key its position in order of first appearance, which becomes the order of
            // rows and columns in the output. The hash spares a search through the list for each
            // data row.
            auto index = [](QStringList& keys, QHash<QString, int>& at, const QString& key) {
                auto it = at.find(key);
                if (it == at.end()) {
                    it = at.insert(key, int(keys.size()));
                    keys << key;
                }
                return quint64(*it);
            };
            // Packs both positions into one number, the row in the upper 32 bits and the column in
            // the lower. Row 2 and column 3 give 2 * 2^32 + 3 = 8589934595; placeItem() and
            // placeCrossTab() use the same packing.
            const quint64 cell =
                index(a.rowKeys, a.rowIndex, row) << 32 | index(a.columnKeys, a.columnIndex, column);
            // Values that meet in one cell are summed. Text that is not a number adds 0, but its
            // cell exists from then on.
            a.cells[cell] += isNumber(v) ? v.toDouble() : v.toString().toDouble();
            bandSlot_ = saved;
            return;
        }
        const Node* arg = argumentOf(a);
        // Without a value expression the row itself is counted, whatever its fields hold.
        if (!arg) {
            ++a.count;
            bandSlot_ = saved;
            return;
        }
        bool failed = false;
        const QVariant v = evaluateNode(*arg, *this, &failed);
        bandSlot_ = saved;
        // Keeps the message and adds nothing. aggregate() returns the error until the total
        // restarts.
        if (failed) {
            a.error = v.toString();
            return;
        }
        // Null values are left out of the count as well, so an average over 10, null and 20 is 15.
        if (v.isNull()) return;
        ++a.count;
        const double d = v.toDouble();
        a.sum += d;
        // Once the sum leaves the range of a double, the total reports an overflow in place of an
        // infinite figure.
        if (!std::isfinite(a.sum)) a.error = QStringLiteral("#Hata: Sayı taşması");
        // Comparison is made on numbers but the original value is kept, so the result keeps its
        // own type for formatting.
        if (a.min.isNull() || d < a.min.toDouble()) a.min = v;
        if (a.max.isNull() || d > a.max.toDouble()) a.max = v;
    }

    // A chart or cross-tab over a slot that no band prints: every row of it.
    void gatherDirect(Aggregate& a)
    {
        if (a.gathered) return;
        a.gathered = true;
        auto* s = report_.source(a.slot);
        if (!s) return;
        // Only the index used by field lookups is moved, not the source, and it is put back
        // afterwards.
        const int saved = rows_[size_t(a.slot)];
        for (int r = 0, n = s->rowCount(); r < n; ++r) {
            rows_[size_t(a.slot)] = r;
            add(a, a.slot);
        }
        rows_[size_t(a.slot)] = saved;
    }

    // Opens a page, restarts the page totals and places the page headers. It calls place() and not
    // printBand(), because printBand() itself calls this method when a page is full.
    void startPage()
    {
        out_.pages.emplace_back();
        // place() moves pageContentTop_ below each page header it sets, so it ends where the first
        // ordinary band can start.
        y_ = pageContentTop_ = layout_->marginTop;
        for (Aggregate& a : aggregates_)
            if (a.page) a.reset();
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::PageHeader) place(b, measure(b));
    }

    void endPage()
    {
        if (out_.pages.empty()) return;
        // Footers sit at a fixed place above the bottom margin, however little the page holds.
        y_ = bottom_ - footerHeight_;
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::PageFooter) place(b, b.band->height);
    }

    // Prints a band, on a new page when it does not fit; a data row counts into the page's totals
    // on the page where it is printed.
    // A group's running totals start again where its header is placed (startKey).
    void printBand(const CompiledBand& b, int rowSlot = -2, bool topRow = false,
                   const void* startKey = nullptr)
    {
        // The slot is set before measuring, since measuring evaluates the texts. A band without a
        // slot of its own reads the section now being printed.
        const int saved = bandSlot_;
        bandSlot_ = b.slot >= 0 ? b.slot : sectionSlot_;
        const double h = measure(b);
        const double limit = bottom_ - footerHeight_;
        // A band taller than a whole page is split where it stands; any other band that does not fit
        // goes to the next page.
        const bool split = b.stretches && !b.grows && h > limit - pageContentTop_ + 0.001;
        // With a limit of 280, a band of 12 mm at 270 would end at 282 and moves to the next page.
        // The last test keeps a band that is too tall even for a fresh page from asking for pages
        // without end. The 0.001 absorbs rounding.
        if (!split && y_ + h > limit + 0.001 && y_ > pageContentTop_ + 0.001) {
            endPage();
            startPage();
        }
        // Restarted after the page break, so the footer of the page just closed still shows the
        // running total of the previous group.
        if (startKey) resetKey(startKey);
        // A row joins the totals once it has its place: a footer closing the page before it does not
        // count it.
        if (rowSlot != -2) {
            // A row feeds the running totals and the page totals in separate passes. The value -2
            // marks bands that are not data rows; -1 cannot be used for that, as it is the slot of
            // a data band without a data set.
            accumulate(rowSlot, topRow, Pass::Normal);
            accumulate(rowSlot, topRow, Pass::Page);
        }
        if (split)
            placeSplit(b, h);
        else
            place(b, h);
        bandSlot_ = saved;
    }

    static QFont fontOf(const Item& item)
    {
        QFont font(item.fontFamily);
        font.setPointSizeF(item.fontSize);
        font.setBold(item.bold);
        font.setItalic(item.italic);
        return font;
    }

    // The lines a growing text item breaks into, with their tops and bottoms in millimetres from the
    // band's top.
    struct TextLines {
        QStringList text;
        std::vector<double> top, bottom;
        size_t next = 0; // the first line not yet placed
    };

    // Breaks a text as painting would, but keeps the position of each line so that placeSplit()
    // can cut between lines.
    static TextLines breakLines(const Item& item, const QString& text)
    {
        TextLines out;
        const QFont font = fontOf(item);
        const QFontMetricsF fm(font);
        // Font metrics are in pixels and the layout is in millimetres; at 96 dots an inch a
        // 15-pixel line is about 3.97 mm high.
        const double pxPerMm = fm.fontDpi() / 25.4;
        QString t = text;
        // QTextLayout handles a single paragraph and takes the Unicode line separator as a forced
        // break, so line feeds are converted to it and carriage returns dropped.
        t.remove(u'\r').replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(t, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const double width = (item.rect.width() - 2 * textPadding) * pxPerMm;
        double y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Leading goes between lines only, so the first line starts right after the padding.
            if (!out.top.empty()) y += fm.leading();
            out.top.push_back(item.rect.y() + textPadding + y / pxPerMm);
            y += line.height();
            out.bottom.push_back(item.rect.y() + textPadding + y / pxPerMm);
            QString part = t.mid(line.textStart(), line.textLength());
            // The separator and trailing spaces belong to the line in QTextLayout. They are
            // removed because placeSplit() joins the lines with its own line feeds.
            while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back().isSpace()))
                part.chop(1);
            out.text << part;
        }
        layout.endLayout();
        return out;
    }

    // A band taller than the room of a page: its growing texts are cut between lines and continued on
    // the following pages; its other items go on the page where their top falls.
    void placeSplit(const CompiledBand& b, double height)
    {
        const int saved = bandSlot_;
        bandSlot_ = b.slot >= 0 ? b.slot : sectionSlot_;
        // Texts are evaluated and broken once, before the first piece is placed, so their content
        // does not change from page to page.
        std::vector<std::pair<const CompiledItem*, TextLines>> texts;
        std::vector<const CompiledItem*> others;
        for (const CompiledItem& ci : b.items) {
            const Item::Kind k = ci.item->kind;
            if (ci.item->stretch && (k == Item::Text || k == Item::Field || k == Item::PageNumber))
                texts.emplace_back(&ci, breakLines(*ci.item, itemText(ci, nullptr)));
            else
                others.push_back(&ci);
        }
        const double x0 = layout_->marginLeft;
        double offset = 0; // the band's height placed on earlier pages
        bool first = true, force = false;
        for (;;) {
            auto& page = out_.pages.back();
            if (first) {
                lastPlaceStart_ = page.size();
                lastPlaceY_ = y_;
            }
            // Turns a height within the band into a position on the page. If 258 mm are already
            // placed and the new page begins at 20, shift is -238, and a line at 260 in the band
            // lands at 22.
            const double shift = y_ - offset;
            // The end of the page in the band's own measure: starting at 20 with a limit of 280
            // leaves room down to 260. When forced, it lies beyond the band, so the rest is placed
            // in one go.
            const double cut = force ? height + 1 : offset + (bottom_ - footerHeight_ - y_) + 0.001;
            bool placed = false, left = false;
            double next = height;
            for (auto& other : others) {
                if (!other) continue;
                if (other->item->rect.y() < cut) {
                    placeItem(*other, other->item->rect.translated(x0, shift), page);
                    other = nullptr;
                    placed = true;
                } else {
                    left = true;
                }
            }
            for (auto& [ci, lines] : texts) {
                const size_t from = lines.next;
                // A line is taken only if it fits whole, which is why its bottom is tested and not
                // its top.
                while (lines.next < size_t(lines.text.size()) && lines.bottom[lines.next] <= cut)
                    ++lines.next;
                if (lines.next > from) {
                    DrawnItem d;
                    d.item = ci->item;
                    // The piece begins at its first line less the padding, so it is painted with
                    // the same inset as an unsplit text.
                    d.rect = QRectF(x0 + ci->item->rect.x(), shift + lines.top[from] - textPadding,
                                    ci->item->rect.width(),
                                    lines.bottom[lines.next - 1] - lines.top[from] + 2 * textPadding);
                    d.text = QStringList(lines.text.mid(qsizetype(from), qsizetype(lines.next - from)))
                                 .join(u'\n');
                    page.push_back(std::move(d));
                    placed = true;
                }
                if (lines.next < size_t(lines.text.size())) {
                    left = true;
                    // The next page continues at the highest text line still waiting, so side by
                    // side texts keep their relative heights.
                    next = qMin(next, lines.top[lines.next] - textPadding);
                }
            }
            if (!left) {
                // Leaves the print position at the end of the band's last piece, where the next
                // band starts.
                y_ = shift + height;
                break;
            }
            // Nothing was placed although the page is fresh, so another page would not help.
            // Without this the loop would add pages for ever.
            if (!placed && y_ <= pageContentTop_ + 0.001) {
                force = true; // nothing fits even a page of its own: the rest goes here
                continue;
            }
            endPage();
            startPage();
            // The offset grows only after something was placed. If the band merely moved to a
            // fresh page, it starts there from its top.
            if (placed) offset = qMax(offset, next);
            // The outline entry needs the start of the band, so the placement is recorded for the
            // first page alone.
            first = false;
        }
        bandSlot_ = saved;
    }

    // Returns the height a band needs with its current data, never less than its layout height.
    // printBand() uses it to decide on a page break before anything is drawn.
    double measure(const CompiledBand& b)
    {
        if (!b.stretches && !b.grows) return b.band->height;
        double h = b.band->height;
        for (const CompiledItem& ci : b.items) {
            if (ci.item->kind == Item::CrossTab) {
                Aggregate& a = aggregates_[size_t(ci.collector)];
                if (a.direct) gatherDirect(a);
                // One line for the captions and one for the totals join the rows: 5 row keys at 6
                // mm give (5 + 2) * 6 = 42 mm. The item's height is thus the height of one line.
                h = qMax(h, ci.item->rect.y() + (a.rowKeys.size() + 2) * ci.item->rect.height());
                continue;
            }
            if (!ci.item->stretch) continue;
            const QString text = itemText(ci, nullptr);
            const QFontMetricsF fm(fontOf(*ci.item));
            const double pxPerMm = fm.fontDpi() / 25.4;
            // The same padding as in painting is taken off both sides, as the wrapping width
            // decides the number of lines. The height of 1e6 is merely large enough not to limit
            // the text.
            const double width = (ci.item->rect.width() - 2 * textPadding) * pxPerMm;
            const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
            h = qMax(h, ci.item->rect.y() + r.height() / pxPerMm + 2 * textPadding);
        }
        return h;
    }

    // Text of an item for the current row. For a single field the unformatted value is handed out
    // too if the caller asks for it, so the drawn item can keep it beside the text.
    QString itemText(const CompiledItem& ci, QVariant* raw) const
    {
        if (ci.singleField) {
            QVariant v = ci.field.evaluate(*this);
            QString text = formatValue(v, ci.item->format);
            if (raw) *raw = std::move(v);
            return text;
        }
        return ci.text.evaluate(*this, ci.item->format);
    }

    QImage imageOf(const QVariant& v)
    {
        if (v.isNull()) return {};
        if (v.typeId() == QMetaType::QImage) return v.value<QImage>();
        // Byte data is its own key and any other value is taken as a file path, so a logo repeated
        // on each row is decoded once. An image that cannot be read is kept as a null image and
        // not tried again.
        QByteArray key = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        if (key.isEmpty()) return {};
        auto it = images_.find(key);
        if (it == images_.end()) {
            QImage image = v.typeId() == QMetaType::QByteArray ? QImage::fromData(key) : QImage(v.toString());
            it = images_.insert(key, image);
        }
        return *it;
    }

    // Lays the gathered cells out as a grid of text items: captions on top, one line for each row
    // key, and totals on the right and at the bottom.
    void placeCrossTab(const CompiledItem& ci, Aggregate& a, const QRectF& at, std::vector<DrawnItem>& page)
    {
        if (a.direct) gatherDirect(a);
        // Drawn items refer to their style by pointer, so the styles made here are stored in the
        // report itself. The container must keep its elements in place, as earlier pointers are
        // used after later additions.
        auto& made = *out_.madeItems;
        Item cell = *ci.item;
        cell.kind = Item::Text;
        cell.borders = Item::AllBorders;
        cell.stretch = cell.wordWrap = false;
        made.push_back(cell); // keys
        const Item* key = &made.back();
        cell.align = Qt::AlignRight | Qt::AlignVCenter;
        made.push_back(cell); // numbers
        const Item* number = &made.back();
        cell.bold = true;
        cell.fill = cell.fill.isValid() ? cell.fill : QColor(235, 238, 243);
        made.push_back(cell); // totals
        const Item* total = &made.back();
        cell.align = Qt::AlignHCenter | Qt::AlignVCenter;
        made.push_back(cell); // column captions
        const Item* caption = &made.back();
        const int columns = int(a.columnKeys.size());
        // Two more columns than there are keys: the row keys on the left and the totals on the
        // right. With 3 column keys a width of 100 mm gives 20 mm for each.
        const double w = at.width() / (columns + 2), h = ci.item->rect.height();
        auto put = [&](const Item* style, int c, int r, const QString& text, const QVariant& raw = {}) {
            DrawnItem d;
            d.item = style;
            d.rect = QRectF(at.x() + c * w, at.y() + r * h, w, h);
            d.text = text;
            d.raw = raw;
            page.push_back(std::move(d));
        };
        put(caption, 0, 0, ci.item->text);
        for (int c = 0; c < columns; ++c)
            put(caption, c + 1, 0, a.columnKeys[c]);
        put(caption, columns + 1, 0, QStringLiteral("Toplam"));
        std::vector<double> columnTotals(size_t(columns), 0);
        double grand = 0;
        for (int r = 0; r < a.rowKeys.size(); ++r) {
            put(key, 0, r + 1, a.rowKeys[r]);
            double rowTotal = 0;
            for (int c = 0; c < columns; ++c) {
                const auto it = a.cells.constFind(quint64(r) << 32 | quint64(c));
                // A combination that no row had stays blank, which sets it apart from one that
                // sums to 0.
                if (it == a.cells.constEnd()) {
                    put(number, c + 1, r + 1, QString());
                    continue;
                }
                rowTotal += *it;
                columnTotals[size_t(c)] += *it;
                put(number, c + 1, r + 1, formatValue(*it, ci.item->format), *it);
            }
            grand += rowTotal;
            put(total, columns + 1, r + 1, formatValue(rowTotal, ci.item->format), rowTotal);
        }
        const int last = int(a.rowKeys.size()) + 1;
        put(total, 0, last, QStringLiteral("Toplam"));
        for (int c = 0; c < columns; ++c)
            put(total, c + 1, last, formatValue(columnTotals[size_t(c)], ci.item->format),
                columnTotals[size_t(c)]);
        // The grand total is the sum of the row totals. Being made of the same cells, it also
        // agrees with the line of column totals.
        put(total, columns + 1, last, formatValue(grand, ci.item->format), grand);
    }

    // Puts a band at the current position without testing whether it fits; that is up to the
    // caller. Advances y_ by the height given.
    void place(const CompiledBand& b, double height)
    {
        const int saved = bandSlot_;
        bandSlot_ = b.slot >= 0 ? b.slot : sectionSlot_;
        auto& page = out_.pages.back();
        // Remembers where this band's items begin on the page, for the outline entry of a group
        // header.
        lastPlaceStart_ = page.size();
        lastPlaceY_ = y_;
        const double x0 = layout_->marginLeft;
        const double grow = height - b.band->height;
        for (const CompiledItem& ci : b.items) {
            QRectF rect = ci.item->rect.translated(x0, y_);
            // Each stretching item grows by as much as the band did, so side by side fields keep
            // equal bottoms and their borders meet.
            if (ci.item->stretch) rect.setHeight(rect.height() + grow);
            placeItem(ci, rect, page);
        }
        y_ += height;
        // Bands start below the page header. printBand() compares with this value to tell a fresh
        // page from a started one.
        if (b.band->type == Band::PageHeader) pageContentTop_ = y_;
        bandSlot_ = saved;
    }

    void placeItem(const CompiledItem& ci, const QRectF& rect, std::vector<DrawnItem>& page)
    {
        {
            DrawnItem d;
            d.item = ci.item;
            d.rect = rect;
            switch (ci.item->kind) {
            case Item::Text:
            case Item::Field:
            case Item::PageNumber:
                d.text = itemText(ci, ci.singleField ? &d.raw : nullptr);
                break;
            case Item::CheckBox: {
                const bool on = truthOf(ci.field.evaluate(*this));
                d.raw = on;
                d.text = on ? QStringLiteral("X") : QString();
                break;
            }
            case Item::Barcode:
                d.text = formatValue(ci.field.evaluate(*this));
                break;
            case Item::Picture:
                // Without a field expression the image stays null, and paintPage() then uses the
                // picture stored in the layout.
                if (!ci.field.isEmpty() || !ci.field.isValid()) d.image = imageOf(ci.field.evaluate(*this));
                break;
            case Item::RichText: {
                // The HTML is kept for painting, while its plain text serves searching in the
                // preview.
                const QString html = ci.text.evaluate(*this, ci.item->format, true);
                d.raw = html;
                d.text = QTextDocumentFragment::fromHtml(html).toPlainText();
                break;
            }
            case Item::Chart: {
                Aggregate& a = aggregates_[size_t(ci.collector)];
                if (a.direct) gatherDirect(a);
                QVariantList points;
                // Points are stored as series, category and value, the order paintChart() reads.
                // The series is the column key and the category the row key, unpacked from the
                // cell number.
                for (auto it = a.cells.cbegin(); it != a.cells.cend(); ++it)
                    points << QVariant(QVariantList{a.columnKeys[int(it.key() & 0xffffffff)],
                                                    a.rowKeys[int(it.key() >> 32)], *it});
                // A hash has no useful order, so the points are sorted by the first appearance of
                // their series and then of their category. Without this the bars could change
                // places between runs.
                std::sort(points.begin(), points.end(), [&a](const QVariant& x, const QVariant& y) {
                    const QVariantList l = x.toList(), r = y.toList();
                    const int lc = a.columnIndex.value(l[0].toString()),
                              rc = a.columnIndex.value(r[0].toString());
                    if (lc != rc) return lc < rc;
                    return a.rowIndex.value(l[1].toString()) < a.rowIndex.value(r[1].toString());
                });
                d.raw = points;
                break;
            }
            case Item::CrossTab:
                // The cross-tab adds its cells by itself, so no drawn item is added for the item
                // as a whole.
                placeCrossTab(ci, aggregates_[size_t(ci.collector)], d.rect, page);
                return;
            default:
                break;
            }
            page.push_back(std::move(d));
        }
    }

    const Report& report_;
    std::shared_ptr<const Layout> layout_;
    PreparedReport out_;
    std::vector<CompiledBand> bands_;
    std::deque<DataNode> nodes_;
    std::vector<DataNode*> masters_;
    // Row currently read for each slot; -1 where the slot has no source.
    std::vector<int> rows_;
    // Marks the sources the renderer has moved, so only these are set back at the end.
    std::vector<bool> moved_;
    std::vector<int> saved_;
    std::vector<Aggregate> aggregates_;
    std::unordered_map<const Node*, size_t> aggregateIndex_;
    mutable std::unordered_map<QString, QVariant> variableCache_;
    QHash<QByteArray, QImage> images_;
    size_t lastPlaceStart_ = 0;
    double lastPlaceY_ = 0;
    // Positions in millimetres from the top of the page: the next free place, the bottom margin's
    // edge, the room kept for footers, and the first place below the page header.
    double y_ = 0, bottom_ = 0, footerHeight_ = 0, pageContentTop_ = 0;
    // The slot that unqualified fields read. Methods that change it for an evaluation save the old
    // value and put it back.
    int bandSlot_ = -1;
    // The slot of the data band being run, used by bands that have none of their own, such as page
    // headers and footers.
    int sectionSlot_ = 0;
    int line_ = 0;
    bool hasTotalPages_ = false;
};

} // namespace

int TableSource::columnOf(const QString& field) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant TableSource::value(int row, int column) const
{
    // The column is tested against this very row, so rows shorter than the field list give null
    // for the columns they lack.
    if (row < 0 || row >= rowCount() || column < 0 || column >= rows_[size_t(row)].size()) return {};
    return rows_[size_t(row)][column];
}

Report::Report()
{
    resetSlotNames();
}

Report::~Report() = default;

// Drops the layout and its file name; the sources and slot names stay as they were.
void Report::clear()
{
    layout_ = Layout();
    fileName_.clear();
}

bool Report::loadFromBytes(const QByteArray& data, QString* error)
{
    return Layout::fromJson(data, layout_, error);
}

bool Report::loadFromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Rapor dosyası açılamadı: %1").arg(path);
        return false;
    }
    // The name is stored only after a successful load, so a bad file does not take over the name
    // of the report.
    if (!loadFromBytes(file.readAll(), error)) return false;
    fileName_ = path;
    return true;
}

bool Report::saveToFile(const QString& path, QString* error) const
{
    QSaveFile file(path);
    // The write goes to a temporary file that replaces the target on commit, so a failure leaves
    // the earlier file intact.
    if (file.open(QIODevice::WriteOnly) && file.write(saveToBytes()) >= 0 && file.commit()) return true;
    if (error) *error = QStringLiteral("Rapor dosyası yazılamadı: %1").arg(path);
    return false;
}

// The report keeps the pointer and does not delete the source, which must therefore stay alive
// while reports are prepared. A slot outside the range is ignored.
void Report::setSource(int slot, DataSource* source, bool currentRecordOnly)
{
    if (slot < 0 || slot >= SlotCount) return;
    slots_[slot].source = source;
    slots_[slot].currentOnly = currentRecordOnly;
}

DataSource* Report::source(int slot) const
{
    return slot >= 0 && slot < SlotCount ? slots_[slot].source : nullptr;
}

bool Report::currentRecordOnly(int slot) const
{
    return slot >= 0 && slot < SlotCount && slots_[slot].currentOnly;
}

void Report::setSlotName(int slot, const QString& name)
{
    if (slot >= 0 && slot < SlotCount) slots_[slot].name = name;
}

QString Report::slotName(int slot) const
{
    return slot >= 0 && slot < SlotCount ? slots_[slot].name : QString();
}

void Report::resetSlotNames()
{
    for (int i = 0; i < SlotCount; ++i)
        slots_[i].name = defaultSlotName(i);
}

QString Report::defaultSlotName(int slot)
{
    // Slots count from 0 and names from 1 with two digits: slot 0 is "Data-01" and slot 11 is
    // "Data-12".
    return QStringLiteral("Data-%1").arg(slot + 1, 2, 10, QLatin1Char('0'));
}

// Names are compared without regard to case, and the first match wins if two slots share a name.
int Report::slotIndex(const QString& name) const
{
    for (int i = 0; i < SlotCount; ++i)
        if (slots_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

PreparedReport Report::prepare() const
{
    // Works on a copy shared with the result. Later changes to the report's layout then leave
    // finished pages alone, and pairing by position does not alter the original.
    auto layout = std::make_shared<Layout>(layout_);
    // A layout made without band names (in code, as the first layouts were) pairs its bands by position.
    if (std::all_of(layout->bands.cbegin(), layout->bands.cend(),
                    [](const Band& b) { return b.name.isEmpty(); }))
        layout->pairByPosition();
    return Renderer(*this, std::move(layout)).run();
}

QByteArray PreparedReport::save() const
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    // Fixing the stream version keeps the format the same whatever Qt version writes or reads it;
    // load() must use the same one.
    ds.setVersion(QDataStream::Qt_6_4);
    // Pointers mean nothing in a file, so each item's address is mapped to its band and its
    // position there. Band -1 stands for the styles made during rendering.
    QHash<const Item*, QPair<qint32, qint32>> where;
    for (int b = 0; b < layout->bands.size(); ++b)
        for (int i = 0; i < layout->bands[b].items.size(); ++i)
            where.insert(&layout->bands[b].items[i], {b, i});
    // The made styles are wrapped in a layout of a single band, so the layout's own JSON form can
    // store them.
    Layout made;
    Band holder;
    holder.type = Band::Title;
    holder.name = QStringLiteral("m");
    for (size_t i = 0; i < madeItems->size(); ++i) {
        holder.items << (*madeItems)[i];
        where.insert(&(*madeItems)[i], {-1, qint32(i)});
    }
    made.bands = {holder};
    ds << quint32(0x4B565052) << quint32(1) << layout->toJson() << made.toJson() << quint32(pages.size());
    for (const auto& page : pages) {
        ds << quint32(page.size());
        for (const DrawnItem& d : page) {
            // An item found in neither place is written as band -2, which load() rejects.
            const auto at = where.value(d.item, {-2, 0});
            ds << at.first << at.second << d.rect << d.text << d.raw << d.image;
        }
    }
    ds << quint32(outline.size());
    for (const OutlineEntry& e : outline)
        ds << qint32(e.level) << e.text << qint32(e.page) << e.y;
    return out;
}

bool PreparedReport::load(const QByteArray& data, PreparedReport& prepared, QString* error)
{
    // Sets the same message for any damage, replacing what the layout reader may have said.
    auto fail = [error] {
        if (error) *error = QStringLiteral("Bu dosya kaydedilmiş bir rapor değil ya da bozuk.");
        return false;
    };
    QDataStream ds(data);
    ds.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, pageCount = 0;
    QByteArray layoutJson, madeJson;
    ds >> magic >> version >> layoutJson >> madeJson >> pageCount;
    if (ds.status() != QDataStream::Ok || magic != 0x4B565052 || version != 1) return fail();
    // Built apart from the caller's object, which is replaced only at the very end. A failed load
    // therefore leaves it unchanged.
    PreparedReport result;
    auto layout = std::make_shared<Layout>();
    Layout made;
    if (!Layout::fromJson(layoutJson, *layout, error) || !Layout::fromJson(madeJson, made, error) ||
        made.bands.size() != 1)
        return fail();
    result.layout = layout;
    for (const Item& item : made.bands[0].items)
        result.madeItems->push_back(item);
    // The stream status is part of the condition, so a count larger than the data ends the loop at
    // the first failed read and not after that many steps.
    for (quint32 p = 0; p < pageCount && ds.status() == QDataStream::Ok; ++p) {
        quint32 count = 0;
        ds >> count;
        auto& page = result.pages.emplace_back();
        for (quint32 i = 0; i < count && ds.status() == QDataStream::Ok; ++i) {
            qint32 band = 0, index = 0;
            DrawnItem d;
            ds >> band >> index >> d.rect >> d.text >> d.raw >> d.image;
            // Turns the stored numbers back into a pointer. Both are checked against the lists
            // just read, so a reference outside them fails the load.
            if (band == -1 && index >= 0 && size_t(index) < result.madeItems->size())
                d.item = &(*result.madeItems)[size_t(index)];
            else if (band >= 0 && band < layout->bands.size() && index >= 0 &&
                     index < layout->bands[band].items.size())
                d.item = &layout->bands[band].items[index];
            else
                return fail();
            page.push_back(std::move(d));
        }
    }
    quint32 entries = 0;
    ds >> entries;
    for (quint32 i = 0; i < entries && ds.status() == QDataStream::Ok; ++i) {
        OutlineEntry e;
        qint32 level = 0, page = 0;
        ds >> level >> e.text >> page >> e.y;
        e.level = level;
        // Keeps outline clicks inside the report even if the stored page lies beyond the last one.
        e.page = qBound(0, int(page), qMax(0, result.pageCount() - 1));
        result.outline.push_back(e);
    }
    if (ds.status() != QDataStream::Ok) return fail();
    prepared = std::move(result);
    return true;
}

namespace
{

void paintCheckBox(QPainter& painter, const DrawnItem& d, const QRectF& r, double penWidth)
{
    const Item& it = *d.item;
    // The box takes four fifths of the shorter side: an item of 10 x 5 units has a box of 4, set
    // 0.5 from the left edge. Right alignment mirrors that gap, and centring ignores it.
    const double side = qMin(r.width(), r.height()) * 0.8;
    double x = r.left() + (r.height() - side) / 2;
    if (it.align & Qt::AlignHCenter) x = r.center().x() - side / 2;
    if (it.align & Qt::AlignRight) x = r.right() - side - (r.height() - side) / 2;
    const QRectF box(x, r.center().y() - side / 2, side, side);
    painter.setPen(QPen(it.color, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (d.raw.toBool()) {
        painter.setPen(QPen(it.color, qMax(penWidth, side / 8)));
        // The tick is given in fractions of the box, so it keeps its shape at any size and
        // resolution.
        painter.drawPolyline(QPolygonF{QPointF(box.left() + side * 0.2, box.top() + side * 0.55),
                                       QPointF(box.left() + side * 0.42, box.top() + side * 0.78),
                                       QPointF(box.left() + side * 0.82, box.top() + side * 0.22)});
    }
}

// Maps the name in the layout to a Zint symbology. Case, hyphens and spaces do not matter, so
// "Code-128" and "code 128" are the same; an unknown name gives Code 128.
int symbologyOf(const QString& name)
{
    static const std::pair<const char*, int> kinds[] = {
        {"code128", BARCODE_CODE128}, {"code39", BARCODE_CODE39},
        {"ean13", BARCODE_EANX},      {"ean8", BARCODE_EANX},
        {"upca", BARCODE_UPCA},       {"itf", BARCODE_C25INTER},
        {"qr", BARCODE_QRCODE},       {"datamatrix", BARCODE_DATAMATRIX}};
    const QString key = name.toLower().remove(u'-').remove(u' ');
    for (const auto& [n, s] : kinds)
        if (key == QLatin1String(n)) return s;
    return BARCODE_CODE128;
}

void paintBarcode(QPainter& painter, const DrawnItem& d, const QRectF& r)
{
    const Item& it = *d.item;
    const int symbology = symbologyOf(it.barcode);
    // These two are made of square modules and must not be distorted. They also carry no readable
    // text below.
    const bool square = symbology == BARCODE_QRCODE || symbology == BARCODE_DATAMATRIX;
    // The symbol belongs to this function and has to be freed on both ways out.
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = square ? 0 : 1;
    const QByteArray data = d.text.toUtf8();
    // Empty data is turned into an error without calling the encoder. It then leaves the box
    // blank, while data that cannot be encoded prints the reason in red.
    const int result = data.isEmpty() ? ZINT_ERROR
                                      : ZBarcode_Encode_and_Buffer_Vector(
                                            symbol, reinterpret_cast<const unsigned char*>(data.constData()),
                                            int(data.size()), 0);
    // Zint's warnings have lower numbers than its errors, so a code with a mere warning is still
    // drawn.
    if (result >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0 ||
        symbol->vector->height <= 0) {
        if (!data.isEmpty()) {
            painter.setPen(Qt::red);
            painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap,
                             QStringLiteral("Barkod yazılamadı: ") + QString::fromLatin1(symbol->errtxt));
        }
        ZBarcode_Delete(symbol);
        return;
    }
    const zint_vector* v = symbol->vector;
    // A linear code fills its box, with width and height scaled separately. A square one takes the
    // smaller factor and is centred: 50 x 50 modules in a box of 200 x 100 are scaled by 2 and
    // start 50 from the left.
    double sx = r.width() / v->width, sy = r.height() / v->height;
    QPointF origin = r.topLeft();
    if (square) {
        sx = sy = qMin(sx, sy);
        origin = QPointF(r.center().x() - v->width * sx / 2, r.center().y() - v->height * sy / 2);
    }
    painter.save();
    painter.translate(origin);
    painter.setPen(Qt::NoPen);
    for (const zint_vector_rect* b = v->rectangles; b; b = b->next)
        painter.fillRect(QRectF(b->x * sx, b->y * sy, b->width * sx, b->height * sy),
                         b->colour == 8 ? QColor(Qt::white) : it.color);
    for (const zint_vector_circle* c = v->circles; c; c = c->next) {
        painter.setBrush(c->colour ? QColor(Qt::white) : it.color);
        // The painter takes radii, hence half of the diameter.
        painter.drawEllipse(QPointF(c->x * sx, c->y * sy), c->diameter * sx / 2, c->diameter * sy / 2);
    }
    painter.setPen(it.color);
    for (const zint_vector_string* t = v->strings; t; t = t->next) {
        QFont font(it.fontFamily);
        font.setPixelSize(qMax(1, qRound(t->fsize * sy)));
        painter.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        const double w = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
        // Zint gives the anchor of the text and its alignment: 1 starts at the anchor, 2 ends
        // there, and otherwise the text is centred on it.
        const double x = t->halign == 1 ? t->x * sx : (t->halign == 2 ? t->x * sx - w : t->x * sx - w / 2);
        painter.drawText(QPointF(x, t->y * sy), text);
    }
    painter.restore();
    ZBarcode_Delete(symbol);
}

void paintRichText(QPainter& painter, const DrawnItem& d, const QRectF& r)
{
    const Item& it = *d.item;
    QTextDocument doc;
    // Lets the document resolve point sizes at the resolution of the target, so the text keeps its
    // size on a printer as on the screen. Set before the font and HTML.
    doc.documentLayout()->setPaintDevice(painter.device());
    QFont font(it.fontFamily);
    font.setPointSizeF(it.fontSize);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(d.raw.toString());
    doc.setTextWidth(r.width());
    painter.save();
    painter.translate(r.topLeft());
    // The clip rectangle cuts off content that is taller than the item.
    doc.drawContents(&painter, QRectF(0, 0, r.width(), r.height()));
    painter.restore();
}

// Rebuilds the chart from the stored points at each painting, so it also works for a report loaded
// from a file without its data.
void paintChart(QPainter& painter, const DrawnItem& d, const QRectF& r, double k)
{
    const Item& it = *d.item;
    QStringList seriesNames, categories;
    QHash<QString, QHash<QString, double>> values;
    // Lists without exactly three values are skipped. Names are collected in the order of the
    // points, which the renderer has already sorted.
    for (const QVariant& p : d.raw.toList()) {
        const QVariantList point = p.toList();
        if (point.size() != 3) continue;
        const QString series = point[0].toString(), category = point[1].toString();
        if (!seriesNames.contains(series)) seriesNames << series;
        if (!categories.contains(category)) categories << category;
        values[series][category] += point[2].toDouble();
    }
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    if (!it.text.isEmpty()) chart->setTitle(it.text);
    auto name = [](const QString& series) { return series.isEmpty() ? QStringLiteral("Değer") : series; };
    if (it.chartType == Item::PieChart) {
        auto* pie = new QPieSeries;
        // A pie shows a single series, so only the first is used. Zero and negative values have no
        // slice.
        const QString series = seriesNames.value(0);
        for (const QString& c : categories) {
            const double v = values[series].value(c);
            if (v <= 0) continue;
            QPieSlice* slice = pie->append(c + QStringLiteral(" (") + formatValue(v, it.format) + u')', v);
            slice->setLabelVisible(true);
        }
        chart->addSeries(pie);
        chart->legend()->setVisible(false);
    } else {
        auto* axisX = new QBarCategoryAxis;
        axisX->append(categories);
        auto* axisY = new QValueAxis;
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        // Starting both limits at 0 keeps the zero line in view even when the values all lie on
        // one side of it.
        double low = 0, high = 0;
        if (it.chartType == Item::BarChart) {
            auto* bars = new QBarSeries;
            for (const QString& s : seriesNames) {
                auto* set = new QBarSet(name(s));
                for (const QString& c : categories) {
                    // A category missing from this series reads as 0, so the bars stay aligned
                    // with the categories.
                    const double v = values[s].value(c);
                    *set << v;
                    low = qMin(low, v);
                    high = qMax(high, v);
                }
                bars->append(set);
            }
            chart->addSeries(bars);
            bars->attachAxis(axisX);
            bars->attachAxis(axisY);
        } else {
            for (const QString& s : seriesNames) {
                auto* line = new QLineSeries;
                line->setName(name(s));
                for (int c = 0; c < categories.size(); ++c) {
                    const double v = values[s].value(categories[c]);
                    // The x value is the category's position, since a category axis centres its
                    // categories on 0, 1, 2 and so on.
                    line->append(c, v);
                    low = qMin(low, v);
                    high = qMax(high, v);
                }
                chart->addSeries(line);
                line->attachAxis(axisX);
                line->attachAxis(axisY);
            }
        }
        // Leaves 5 percent above the highest value: 200 gives an axis up to 210. If there is
        // nothing above the low end, the axis is made 1 unit long, so it never has zero length.
        axisY->setRange(low, high > low ? high * 1.05 : low + 1);
        chart->legend()->setVisible(seriesNames.size() > 1);
    }
    // Laid out at screen size (96 dots an inch), then drawn into the item's box.
    const QSizeF logical(r.width() / k * 96 / 25.4, r.height() / k * 96 / 25.4);
    // The scene takes ownership of the chart, which in turn owns its series and axes, so they are
    // freed when this function ends.
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    scene.setSceneRect(QRectF(QPointF(0, 0), logical));
    painter.save();
    scene.render(&painter, r, scene.sceneRect(), Qt::IgnoreAspectRatio);
    painter.restore();
}

} // namespace

// Draws one page at k device units for a millimetre. It serves screen, printer and image alike,
// and a page outside the report draws nothing.
void PreparedReport::paintPage(QPainter& painter, int page, double k) const
{
    if (page < 0 || page >= pageCount()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The item whose font is set on the painter. Setting a font is avoided while it stays the
    // same; null means the painter's font is not known.
    const Item* lastFontItem = nullptr;
    auto sameFont = [](const Item* a, const Item& b) {
        return a && a->fontSize == b.fontSize && a->bold == b.bold && a->italic == b.italic &&
               a->underline == b.underline && a->fontFamily == b.fontFamily;
    };
    for (const DrawnItem& d : pages[size_t(page)]) {
        const Item& it = *d.item;
        const QRectF r(d.rect.x() * k, d.rect.y() * k, d.rect.width() * k, d.rect.height() * k);
        // A thin line stays at least one device unit wide, so 0.1 mm at 3.78 pixels a millimetre
        // is still visible.
        const double penWidth = qMax(1.0, it.borderWidth * k);
        switch (it.kind) {
        case Item::Line: {
            painter.setPen(QPen(it.color, penWidth));
            // The longer side gives the direction: a box of 50 x 1 is a horizontal line through
            // its middle, one of 1 x 50 a vertical line.
            if (r.width() >= r.height())
                painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            else
                painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            continue;
        }
        case Item::Rect:
            // A rectangle draws its whole outline if any border is set. The continue below skips
            // the side by side border code, which would paint the lines again.
            painter.setPen(it.borders ? QPen(it.color, penWidth) : QPen(Qt::NoPen));
            painter.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            continue;
        case Item::Picture: {
            // The layout's own picture is decoded at its first painting and kept by item, as the
            // same logo usually stands on many pages. An image from the data takes precedence.
            auto cached = pictures->find(&it);
            if (d.image.isNull() && cached == pictures->end())
                cached = pictures->insert(&it, QImage::fromData(it.picture));
            const QImage& image = d.image.isNull() ? *cached : d.image;
            if (!image.isNull()) {
                // Fits the image into the box with its proportions kept and centres it.
                const QSizeF s = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2,
                                         s.width(), s.height()),
                                  image);
            }
            break;
        }
        case Item::CheckBox:
            if (it.fill.isValid()) painter.fillRect(r, it.fill);
            paintCheckBox(painter, d, r, penWidth);
            // The helper has drawn with the painter by itself, so the next text sets its font
            // afresh.
            lastFontItem = nullptr;
            break;
        case Item::Gradient: {
            QLinearGradient gradient(r.topLeft(), it.vertical ? r.bottomLeft() : r.topRight());
            gradient.setColorAt(0, it.color);
            gradient.setColorAt(1, it.endColor);
            painter.fillRect(r, gradient);
            break;
        }
        case Item::Barcode:
            if (it.fill.isValid()) painter.fillRect(r, it.fill);
            paintBarcode(painter, d, r);
            lastFontItem = nullptr;
            break;
        case Item::RichText:
            if (it.fill.isValid()) painter.fillRect(r, it.fill);
            paintRichText(painter, d, r);
            lastFontItem = nullptr;
            break;
        case Item::Chart:
            paintChart(painter, d, r, k);
            lastFontItem = nullptr;
            break;
        default:
            if (it.fill.isValid()) painter.fillRect(r, it.fill);
            if (!d.text.isEmpty()) {
                if (!sameFont(lastFontItem, it)) {
                    QFont font(it.fontFamily);
                    font.setPointSizeF(it.fontSize);
                    font.setBold(it.bold);
                    font.setItalic(it.italic);
                    font.setUnderline(it.underline);
                    painter.setFont(font);
                    lastFontItem = &it;
                }
                // The pen is changed only if it differs from what the text needs, because borders
                // and other items leave their own pen behind.
                if (painter.pen().color() != it.color || painter.pen().style() != Qt::SolidLine ||
                    painter.pen().widthF() != 0)
                    painter.setPen(QPen(it.color, 0));
                const double pad = textPadding * k;
                // Stretching items wrap even without the word wrap flag, since their height was
                // measured with wrapping.
                painter.drawText(r.adjusted(pad, 0, -pad, 0),
                                 it.align | (it.wordWrap || it.stretch ? Qt::TextWordWrap : 0), d.text);
            }
            break;
        }
        // Drawn last, so fills and content do not cover the border lines. Each side is a flag of
        // its own and is drawn separately.
        if (it.borders) {
            painter.setPen(QPen(it.color, penWidth));
            if (it.borders & Item::Left) painter.drawLine(r.topLeft(), r.bottomLeft());
            if (it.borders & Item::Top) painter.drawLine(r.topLeft(), r.topRight());
            if (it.borders & Item::Right) painter.drawLine(r.topRight(), r.bottomRight());
            if (it.borders & Item::Bottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
        }
    }
    painter.restore();
}

} // namespace kivra::report
