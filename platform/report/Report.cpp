#include "Report.h"
#include "Expression.h"

#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTime>
#include <unordered_map>

namespace kivra::report
{

namespace
{

// Stands for the page count until it is known.
const QString totalPagesMark = QStringLiteral("\x01TP\x01");
constexpr double textPadding = 0.5; // millimetres inside a text item

struct CompiledItem {
    const Item* item;
    TextTemplate text;
    bool singleField = false; // a Field item: keep its raw value
    Expression field;
};

struct CompiledBand {
    const Band* band;
    int slot = -1;
    std::vector<CompiledItem> items;
    bool stretches = false;
};

struct Aggregate {
    const Node* node;
    int slot = -1;  // rows it counts: the slot its argument reads, else the master band's
    int level = -1; // group level whose header resets it; -1 = whole report
    double sum = 0;
    qint64 count = 0;
    QVariant min, max;
};

class Renderer final : public EvalContext
{
public:
    Renderer(const Report& report, std::shared_ptr<const Layout> layout) : report_(report), layout_(layout)
    {
        out_.layout = layout;
        rows_.assign(Report::SlotCount, -1);
        for (int i = 0; i < Report::SlotCount; ++i)
            if (auto* s = report.source(i)) rows_[size_t(i)] = qMax(0, s->currentRow());
    }

    PreparedReport run()
    {
        compile();
        const Layout& l = *layout_;
        bottom_ = l.pageHeight - l.marginBottom;
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::PageFooter) footerHeight_ += b.band->height;
        startPage();
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::Title) printBand(b);
        for (size_t i = 0; i < bands_.size(); ++i)
            if (bands_[i].band->type == Band::MasterData) runSection(i);
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::Summary) printBand(b);
        endPage();
        if (hasTotalPages_) {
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
        if (ref.slotIndex == -2) {
            ref.slotIndex = ref.name.isEmpty() ? bandSlot_ : report_.slotIndex(ref.name);
            auto* s = ref.slotIndex >= 0 ? report_.source(ref.slotIndex) : nullptr;
            ref.column = s ? s->columnOf(ref.field) : -1;
        }
        if (ref.slotIndex < 0 || ref.column < 0) return {};
        auto* s = report_.source(ref.slotIndex);
        const int row = rows_[size_t(ref.slotIndex)];
        if (!s || row < 0 || row >= s->rowCount()) return {};
        return s->value(row, ref.column);
    }

    QVariant variable(const QString& name) const override
    {
        const QString key = name.toUpper();
        if (key == QLatin1String("PAGE")) return qint64(out_.pages.size());
        if (key == QLatin1String("TOTALPAGES")) return totalPagesMark;
        if (key == QLatin1String("LINE")) return qint64(line_);
        if (key == QLatin1String("DATE")) return QDate::currentDate();
        if (key == QLatin1String("TIME")) return QTime::currentTime();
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
        const auto it = aggregateIndex_.find(&node);
        if (it == aggregateIndex_.end()) return {};
        const Aggregate& a = aggregates_[it->second];
        if (node.name == QLatin1String("COUNT")) return a.count;
        if (node.name == QLatin1String("SUM")) return a.sum;
        if (node.name == QLatin1String("AVG"))
            return a.count ? QVariant(a.sum / double(a.count)) : QVariant();
        if (node.name == QLatin1String("MIN")) return a.min;
        return a.max;
    }

private:
    void compile()
    {
        bands_.reserve(size_t(layout_->bands.size()));
        int level = -1;
        for (const Band& band : layout_->bands) {
            CompiledBand cb;
            cb.band = &band;
            if (band.type == Band::MasterData || band.type == Band::DetailData)
                cb.slot = band.dataSet.isEmpty() ? -1 : report_.slotIndex(band.dataSet);
            for (const Item& item : band.items) {
                CompiledItem ci{&item, {}, false, {}};
                if (item.kind == Item::Field) {
                    ci.singleField = true;
                    ci.field = Expression(item.text);
                } else if (item.kind == Item::Text || item.kind == Item::PageNumber) {
                    ci.text = TextTemplate(item.kind == Item::PageNumber && item.text.isEmpty()
                                               ? QStringLiteral("Sayfa [Page] / [TotalPages]")
                                               : item.text);
                    hasTotalPages_ = hasTotalPages_ || ci.text.mentions(QStringLiteral("TotalPages"));
                }
                cb.stretches = cb.stretches || (item.stretch && (ci.singleField || !ci.text.isConstant()));
                cb.items.push_back(std::move(ci));
            }
            bands_.push_back(std::move(cb));
        }
        // Aggregates of group footers and summaries; a footer's level is its matching header's.
        std::vector<int> headerLevels;
        for (size_t i = 0; i < bands_.size(); ++i) {
            const Band::Type t = bands_[i].band->type;
            if (t == Band::GroupHeader) headerLevels.push_back(++level);
            if (t == Band::MasterData) level = -1;
            if (t != Band::GroupFooter && t != Band::Summary && t != Band::PageFooter) continue;
            int scope = -1;
            if (t == Band::GroupFooter && !headerLevels.empty()) {
                scope = headerLevels.back();
                headerLevels.pop_back();
            }
            for (CompiledItem& ci : bands_[i].items) {
                auto collect = [&](const Node& n) {
                    if (n.kind != Node::Aggregate || aggregateIndex_.count(&n)) return;
                    Aggregate a{&n, -1, scope, 0, 0, {}, {}};
                    if (!n.args.empty())
                        visitNodes(n.args[0].get(), [&](const Node& f) {
                            if (f.kind == Node::FieldRef && a.slot < 0 && !f.name.isEmpty())
                                a.slot = report_.slotIndex(f.name);
                        });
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
        saved_.assign(Report::SlotCount, 0);
    }

    void runSection(size_t masterIndex)
    {
        const CompiledBand& master = bands_[masterIndex];
        std::vector<const CompiledBand*> headers, details, footers;
        for (size_t i = masterIndex; i-- > 0 && bands_[i].band->type == Band::GroupHeader;)
            headers.insert(headers.begin(), &bands_[i]);
        for (size_t i = masterIndex + 1; i < bands_.size(); ++i) {
            const Band::Type t = bands_[i].band->type;
            if (t == Band::DetailData)
                details.push_back(&bands_[i]);
            else if (t == Band::GroupFooter)
                footers.push_back(&bands_[i]);
            else
                break;
        }
        std::vector<Expression> conditions;
        for (const CompiledBand* h : headers)
            conditions.emplace_back(h->band->condition);
        std::vector<QVariant> groupValues(headers.size());

        DataSource* source = master.slot >= 0 ? report_.source(master.slot) : nullptr;
        // Fields without a slot name in the section's bands read the master's slot.
        sectionSlot_ = master.slot >= 0 ? master.slot : 0;
        int first = 0, last = 0; // half-open range of rows
        if (source) {
            last = source->rowCount();
            if (report_.currentRecordOnly(master.slot)) {
                first = qBound(0, source->currentRow(), last);
                last = qMin(last, first + 1);
            }
        } else if (master.slot < 0 && master.band->dataSet.isEmpty()) {
            last = 1; // a data band without data prints once
        }
        const bool follow = !details.empty();
        for (int row = first; row < last; ++row) {
            if (source) {
                rows_[size_t(master.slot)] = row;
                if (follow) {
                    if (!moved_[size_t(master.slot)]) {
                        moved_[size_t(master.slot)] = true;
                        saved_[size_t(master.slot)] = source->currentRow();
                    }
                    source->moveTo(row);
                    for (const CompiledBand* d : details)
                        if (d->slot >= 0)
                            if (auto* ds = report_.source(d->slot); ds && !moved_[size_t(d->slot)]) {
                                moved_[size_t(d->slot)] = true;
                                saved_[size_t(d->slot)] = ds->currentRow();
                            }
                }
            }
            // Group changes, outermost first.
            size_t changed = headers.size();
            for (size_t g = 0; g < headers.size(); ++g) {
                bandSlot_ = master.slot;
                const QVariant v = conditions[g].evaluate(*this);
                if (row == first || v != groupValues[g]) {
                    changed = g;
                    break;
                }
            }
            if (changed < headers.size()) {
                if (row != first)
                    for (size_t g = headers.size(); g-- > changed;)
                        if (g < footers.size()) printBand(*footers[headers.size() - 1 - g]);
                for (size_t g = changed; g < headers.size(); ++g) {
                    bandSlot_ = master.slot;
                    groupValues[g] = conditions[g].evaluate(*this);
                    resetAggregates(int(g));
                    if (headers[g]->band->newPage && row != first) {
                        endPage();
                        startPage();
                    }
                    printBand(*headers[g]);
                }
            }
            line_ = row - first + 1;
            accumulate(master.slot, true);
            printBand(master);
            for (const CompiledBand* d : details) {
                DataSource* ds = d->slot >= 0 ? report_.source(d->slot) : nullptr;
                if (!ds) continue;
                const int n = ds->rowCount();
                for (int r = 0; r < n; ++r) {
                    rows_[size_t(d->slot)] = r;
                    line_ = r + 1;
                    accumulate(d->slot, false);
                    printBand(*d);
                }
            }
        }
        if (last > first)
            for (size_t g = headers.size(); g-- > 0;)
                if (headers.size() - 1 - g < footers.size()) printBand(*footers[headers.size() - 1 - g]);
        // Footers without headers close the band.
        for (size_t f = headers.size(); f < footers.size(); ++f)
            printBand(*footers[f]);
        sectionSlot_ = 0;
    }

    void resetAggregates(int level)
    {
        for (Aggregate& a : aggregates_)
            if (a.level >= level) {
                a.sum = 0;
                a.count = 0;
                a.min = a.max = QVariant();
            }
    }

    void accumulate(int slot, bool masterRow)
    {
        for (Aggregate& a : aggregates_) {
            if (a.slot >= 0 ? a.slot != slot : !masterRow) continue;
            if (a.node->args.empty()) {
                ++a.count;
                continue;
            }
            bandSlot_ = slot;
            const QVariant v = evaluateNode(*a.node->args[0], *this);
            if (v.isNull()) continue;
            ++a.count;
            a.sum += v.toDouble();
            if (a.min.isNull() || v.toDouble() < a.min.toDouble()) a.min = v;
            if (a.max.isNull() || v.toDouble() > a.max.toDouble()) a.max = v;
        }
    }

    void startPage()
    {
        out_.pages.emplace_back();
        y_ = layout_->marginTop;
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::PageHeader) place(b, measure(b));
    }

    void endPage()
    {
        if (out_.pages.empty()) return;
        y_ = bottom_ - footerHeight_;
        for (const CompiledBand& b : bands_)
            if (b.band->type == Band::PageFooter) place(b, b.band->height);
    }

    void printBand(const CompiledBand& b)
    {
        const int saved = bandSlot_;
        bandSlot_ = b.slot >= 0 ? b.slot : sectionSlot_;
        const double h = measure(b);
        if (y_ + h > bottom_ - footerHeight_ + 0.001 && y_ > pageContentTop_ + 0.001) {
            endPage();
            startPage();
        }
        place(b, h);
        bandSlot_ = saved;
    }

    double measure(const CompiledBand& b)
    {
        if (!b.stretches) return b.band->height;
        double h = b.band->height;
        for (const CompiledItem& ci : b.items) {
            if (!ci.item->stretch) continue;
            const QString text = itemText(ci, nullptr);
            QFont font(ci.item->fontFamily);
            font.setPointSizeF(ci.item->fontSize);
            font.setBold(ci.item->bold);
            font.setItalic(ci.item->italic);
            const QFontMetricsF fm(font);
            const double pxPerMm = fm.fontDpi() / 25.4;
            const double width = (ci.item->rect.width() - 2 * textPadding) * pxPerMm;
            const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
            h = qMax(h, ci.item->rect.y() + r.height() / pxPerMm + 2 * textPadding);
        }
        return h;
    }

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

    void place(const CompiledBand& b, double height)
    {
        const int saved = bandSlot_;
        bandSlot_ = b.slot >= 0 ? b.slot : sectionSlot_;
        auto& page = out_.pages.back();
        const double x0 = layout_->marginLeft;
        const double grow = height - b.band->height;
        for (const CompiledItem& ci : b.items) {
            DrawnItem d;
            d.item = ci.item;
            d.rect = ci.item->rect.translated(x0, y_);
            if (ci.item->stretch) d.rect.setHeight(d.rect.height() + grow);
            if (ci.singleField || ci.item->kind == Item::Text || ci.item->kind == Item::PageNumber)
                d.text = itemText(ci, ci.singleField ? &d.raw : nullptr);
            page.push_back(std::move(d));
        }
        y_ += height;
        if (b.band->type == Band::PageHeader) pageContentTop_ = y_;
        bandSlot_ = saved;
    }

    const Report& report_;
    std::shared_ptr<const Layout> layout_;
    PreparedReport out_;
    std::vector<CompiledBand> bands_;
    std::vector<int> rows_;
    std::vector<bool> moved_;
    std::vector<int> saved_;
    std::vector<Aggregate> aggregates_;
    std::unordered_map<const Node*, size_t> aggregateIndex_;
    mutable std::unordered_map<QString, QVariant> variableCache_;
    double y_ = 0, bottom_ = 0, footerHeight_ = 0, pageContentTop_ = 0;
    int bandSlot_ = -1;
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
    if (row < 0 || row >= rowCount() || column < 0 || column >= rows_[size_t(row)].size()) return {};
    return rows_[size_t(row)][column];
}

Report::Report()
{
    resetSlotNames();
}

Report::~Report() = default;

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
    if (!loadFromBytes(file.readAll(), error)) return false;
    fileName_ = path;
    return true;
}

bool Report::saveToFile(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(saveToBytes()) >= 0 && file.commit()) return true;
    if (error) *error = QStringLiteral("Rapor dosyası yazılamadı: %1").arg(path);
    return false;
}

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
    return QStringLiteral("Data-%1").arg(slot + 1, 2, 10, QLatin1Char('0'));
}

int Report::slotIndex(const QString& name) const
{
    for (int i = 0; i < SlotCount; ++i)
        if (slots_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

PreparedReport Report::prepare() const
{
    return Renderer(*this, std::make_shared<const Layout>(layout_)).run();
}

void PreparedReport::paintPage(QPainter& painter, int page, double k) const
{
    if (page < 0 || page >= pageCount()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const Item* lastFontItem = nullptr;
    auto sameFont = [](const Item* a, const Item& b) {
        return a && a->fontSize == b.fontSize && a->bold == b.bold && a->italic == b.italic &&
               a->underline == b.underline && a->fontFamily == b.fontFamily;
    };
    for (const DrawnItem& d : pages[size_t(page)]) {
        const Item& it = *d.item;
        const QRectF r(d.rect.x() * k, d.rect.y() * k, d.rect.width() * k, d.rect.height() * k);
        const double penWidth = qMax(1.0, it.borderWidth * k);
        switch (it.kind) {
        case Item::Line: {
            painter.setPen(QPen(it.color, penWidth));
            if (r.width() >= r.height())
                painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            else
                painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            continue;
        }
        case Item::Rect:
            painter.setPen(it.borders ? QPen(it.color, penWidth) : QPen(Qt::NoPen));
            painter.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            continue;
        case Item::Picture: {
            auto cached = pictures->find(&it);
            if (cached == pictures->end()) cached = pictures->insert(&it, QImage::fromData(it.picture));
            const QImage& image = *cached;
            if (!image.isNull()) {
                const QSizeF s = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2,
                                         s.width(), s.height()),
                                  image);
            }
            break;
        }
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
                painter.setPen(it.color);
                const double pad = textPadding * k;
                painter.drawText(r.adjusted(pad, 0, -pad, 0),
                                 it.align | (it.wordWrap || it.stretch ? Qt::TextWordWrap : 0), d.text);
            }
            break;
        }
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
