/*
 * Draws a calendar of events in five layouts below a bar with back, forward and today buttons. The
 * events are sorted by start and indexed by day; the view and one anchor date decide which days
 * are shown, and the painting code looks those days up in the index. A change of events, view or
 * date ends in refreshView, which renews the title, sets the canvas height and asks for a repaint.
 * While painting, the canvas records where it put the events, and the tooltip searches that
 * record. The canvas reads the scheduler's private members directly and keeps no copy of the
 * events.
 */
#include "Scheduler.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

namespace kivra::widgets
{

namespace
{
constexpr int kSlotHeight = 22; // half an hour
constexpr int kHourWidth = 48;  // time ruler
// Fixed colours for events; the rest of the view takes its colours from the palette.
const QColor kEventFill(0xdc, 0xe8, 0xf8);
const QColor kEventLine(0x2b, 0x6c, 0xb0);

// A fixed locale keeps day and month names Turkish whatever the system language is.
QLocale turkce()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}
} // namespace

// Paints the current view of its scheduler and tells the message of the event under the mouse.
class SchedulerCanvas : public QWidget
{
public:
    explicit SchedulerCanvas(Scheduler* owner) : QWidget(owner), s_(owner) { setMouseTracking(true); }

    // The day views need 48 slots and the caption row, 48 * 22 + 24 = 1080 pixels; the others
    // divide whatever height they get. The result depends on the view, so refreshView calls
    // updateGeometry after a change.
    QSize sizeHint() const override
    {
        if (s_->view_ == Scheduler::Day || s_->view_ == Scheduler::WorkWeek)
            return {600, 48 * kSlotHeight + 24};
        return {600, 400};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        // The whole view is painted whatever region was asked for, so the record can be emptied
        // here and filled again by the paint methods.
        hits_.clear();
        switch (s_->view_) {
        case Scheduler::Day:
        case Scheduler::WorkWeek:
            paintDays(p);
            break;
        case Scheduler::Week:
            paintWeek(p);
            break;
        case Scheduler::Year:
            paintYear(p);
            break;
        case Scheduler::TimeLine:
            paintTimeLine(p);
            break;
        }
    }
    // Looks the mouse position up in hits_; the first rectangle that contains it wins. A miss
    // hides an older tip and still counts as handled, so the request does not go on to the parent.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            for (const auto& [r, i] : hits_)
                if (r.contains(he->pos())) {
                    const auto& ev = s_->events_[i];
                    // The tip is rich text, so caption and message are escaped. The three-string
                    // arg() replaces all places in one pass: a "%2" inside a caption stays as it
                    // is.
                    QToolTip::showText(
                        he->globalPos(),
                        QStringLiteral("<b>%1</b><br>%2<br>%3")
                            .arg(ev.caption.toHtmlEscaped(), ev.message.toHtmlEscaped(),
                                 turkce().toString(ev.start, QStringLiteral("dd.MM.yyyy HH:mm"))),
                        this);
                    return true;
                }
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

private:
    // Paints one event box with a 4 pixel bar at its left edge and records it for the tooltip. The
    // index refers to events_, so the list must not be reordered between painting and lookup.
    void drawEvent(QPainter& p, const QRect& r, int index)
    {
        const auto& ev = s_->events_[index];
        p.setPen(kEventLine);
        p.setBrush(kEventFill);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.fillRect(QRect(r.left(), r.top(), 4, r.height()), kEventLine);
        p.setPen(palette().color(QPalette::Text));
        const QString text = turkce().toString(ev.start.time(), QStringLiteral("HH:mm")) + QLatin1Char(' ') +
                             ev.caption + QStringLiteral(" - ") + ev.message;
        // The text area loses 8 pixels on the left and 3 on the right; the elided width subtracts
        // the same 11.
        p.drawText(r.adjusted(8, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, r.width() - 11));
        hits_.append({r, index});
    }

    // Shared by Day and WorkWeek: the column count comes from firstDay and lastDay. The layers go
    // down in order, captions, hour grid, then events, because the slot backgrounds would cover
    // events painted earlier.
    void paintDays(QPainter& p)
    {
        const QDate first = s_->firstDay();
        // Both ends count, so a single day gives 0 + 1 = 1 column and the division below has no
        // zero divisor.
        const int days = int(first.daysTo(s_->lastDay())) + 1;
        const int top = 24;
        // Whole pixels keep the columns equal; the remainder stays empty on the right. With a
        // width of 600 and five days, (600 - 48) / 5 = 110, leaving 2 pixels.
        const int colWidth = (width() - kHourWidth) / days;
        const QColor grid = palette().color(QPalette::Mid);
        // Day captions.
        for (int d = 0; d < days; ++d) {
            const QDate day = first.addDays(d);
            const QRect cap(kHourWidth + d * colWidth, 0, colWidth, top);
            p.fillRect(cap, day == QDate::currentDate() ? palette().color(QPalette::Highlight).lighter(170)
                                                        : palette().color(QPalette::Button));
            p.setPen(grid);
            p.drawRect(cap.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(cap, Qt::AlignCenter, turkce().toString(day, QStringLiteral("d MMMM dddd")));
        }
        // Hours.
        for (int slot = 0; slot < 48; ++slot) {
            const int y = top + slot * kSlotHeight;
            // Slots 16 to 35 cover 08:00 to 18:00 and get the plain background.
            const bool working = slot >= 16 && slot < 36;
            p.fillRect(QRect(kHourWidth, y, days * colWidth, kSlotHeight),
                       working ? palette().color(QPalette::Base) : palette().color(QPalette::AlternateBase));
            p.setPen(slot % 2 == 0 ? grid : grid.lighter(125));
            p.drawLine(kHourWidth, y, kHourWidth + days * colWidth, y);
            // Even slots start a full hour and get a label, so slot 18 reads "09:00"; odd ones get
            // just a lighter line.
            if (slot % 2 == 0) {
                p.setPen(palette().color(QPalette::Text));
                p.drawText(QRect(0, y, kHourWidth - 6, kSlotHeight), Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("%1:00").arg(slot / 2, 2, 10, QLatin1Char('0')));
            }
        }
        p.setPen(grid);
        for (int d = 0; d <= days; ++d)
            p.drawLine(kHourWidth + d * colWidth, top, kHourWidth + d * colWidth, top + 48 * kSlotHeight);
        // Events: one slot tall at least; events of the same slot side by side.
        for (int d = 0; d < days; ++d) {
            const QList<int> list = s_->byDay_.value(first.addDays(d));
            QHash<int, QList<int>> bySlot;
            for (int i : list) {
                const QTime t = s_->events_[i].start.time();
                // The start is rounded down to its half hour: 10:45 is minute 645, 645 / 30 = 21,
                // so the box begins at the 10:30 line, y = 24 + 21 * 22 = 486.
                bySlot[(t.hour() * 60 + t.minute()) / 30] << i;
            }
            for (auto it = bySlot.constBegin(); it != bySlot.constEnd(); ++it) {
                const int n = it.value().size();
                // Events of one slot share the column less 3 pixels at either side. In a column of
                // 182 pixels two events get (182 - 6) / 2 = 88 each, drawn 86 wide to leave a gap.
                // The lower bound of 1 keeps the step positive in a very narrow column.
                const int w = qMax(1, (colWidth - 6) / n);
                for (int k = 0; k < n; ++k) {
                    const int i = it.value()[k];
                    const auto& ev = s_->events_[i];
                    // A finish that is missing or before the start gives zero or a negative number
                    // of seconds, which the minimum turns into half an hour. An event of 90
                    // minutes becomes 90 * 22 / 30 = 66 pixels, three slots.
                    const int minutes = qMax<qint64>(30, ev.start.secsTo(ev.finish) / 60);
                    const int h = qMax(kSlotHeight, int(minutes * kSlotHeight / 30));
                    drawEvent(
                        p,
                        QRect(kHourWidth + d * colWidth + 3 + k * w, top + it.key() * kSlotHeight, w - 2, h),
                        i);
                }
            }
        }
    }

    // Fits the seven days into the height at hand, with one text line per event and a count of
    // those that found no room.
    void paintWeek(QPainter& p)
    {
        // Two columns of days as a paper diary: Monday to Wednesday left, Thursday to Sunday right.
        const QDate first = s_->firstDay();
        const int colWidth = width() / 2;
        const int rowsLeft = 3, rowsRight = 4;
        const QColor grid = palette().color(QPalette::Mid);
        const int lineH = p.fontMetrics().height() + 6;
        for (int d = 0; d < 7; ++d) {
            const bool left = d < rowsLeft;
            const int rows = left ? rowsLeft : rowsRight;
            // The two columns have different row heights, since three cells fill the left one and
            // four the right one. Friday is d = 4: right column, index 1, top at a quarter of the
            // height.
            const int rowH = height() / rows;
            const int index = left ? d : d - rowsLeft;
            const QRect cell(left ? 0 : colWidth, index * rowH, colWidth, rowH);
            const QDate day = first.addDays(d);
            p.setPen(grid);
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            const QRect cap(cell.left(), cell.top(), cell.width(), lineH);
            p.fillRect(cap.adjusted(1, 1, -1, 0), day == QDate::currentDate()
                                                      ? palette().color(QPalette::Highlight).lighter(170)
                                                      : palette().color(QPalette::Button));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(cap.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                       turkce().toString(day, QStringLiteral("d MMMM dddd")));
            int y = cap.bottom() + 2;
            const QList<int> list = s_->byDay_.value(day);
            for (int k = 0; k < list.size(); ++k) {
                // The remaining events are counted instead of drawn: with five events and room for
                // three, the loop stops at k = 3 and writes "+2". They get no entry in hits_, so
                // they have no tooltip.
                if (y + lineH > cell.bottom()) {
                    p.setPen(palette().color(QPalette::Text));
                    p.drawText(QRect(cell.left(), cell.bottom() - lineH, cell.width() - 6, lineH),
                               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+%1").arg(list.size() - k));
                    break;
                }
                drawEvent(p, QRect(cell.left() + 3, y, cell.width() - 6, lineH - 2), list[k]);
                y += lineH;
            }
        }
    }

    // Draws twelve small month calendars in a grid of 4 by 3 and marks the days that have events.
    // There is no room for the events themselves, so a marked day answers the tooltip with its
    // first event.
    void paintYear(QPainter& p)
    {
        const int year = s_->date_.year();
        const int cols = 4, rows = 3;
        const int w = width() / cols, h = height() / rows;
        const QColor grid = palette().color(QPalette::Mid);
        QFont normal = p.font();
        QFont bold = normal;
        bold.setBold(true);
        for (int m = 0; m < 12; ++m) {
            const QRect box((m % cols) * w, (m / cols) * h, w, h);
            p.setPen(grid);
            p.drawRect(box.adjusted(2, 2, -3, -3));
            p.setFont(bold);
            p.setPen(palette().color(QPalette::Text));
            // Measured after the bold font is set, because the month name is drawn in bold.
            const int capH = p.fontMetrics().height() + 4;
            p.drawText(QRect(box.left(), box.top() + 2, box.width(), capH), Qt::AlignCenter,
                       turkce().standaloneMonthName(m + 1));
            const QDate firstOfMonth(year, m + 1, 1);
            const int cellW = (box.width() - 8) / 7;
            // Seven rows: the weekday names and up to six weeks. A month of 31 days that starts on
            // a Sunday needs 6 + 31 = 37 cells, which reach into the sixth week.
            const int cellH = (box.height() - capH - 8) / 7;
            p.setFont(normal);
            for (int d = 0; d < 7; ++d)
                p.drawText(QRect(box.left() + 4 + d * cellW, box.top() + capH, cellW, cellH), Qt::AlignCenter,
                           turkce().dayName(d + 1, QLocale::ShortFormat));
            // Empty cells before the 1st, counted from Monday. If the month starts on a Wednesday
            // the offset is 2, so day 6 has position 7: first column, second week, one row further
            // down for the weekday names.
            const int offset = firstOfMonth.dayOfWeek() - 1;
            for (int day = 1; day <= firstOfMonth.daysInMonth(); ++day) {
                const int pos = offset + day - 1;
                const QRect cell(box.left() + 4 + (pos % 7) * cellW, box.top() + capH + (1 + pos / 7) * cellH,
                                 cellW, cellH);
                const QDate date(year, m + 1, day);
                const int count = s_->byDay_.value(date).size();
                if (count > 0) {
                    p.fillRect(cell.adjusted(1, 1, -1, -1), kEventFill);
                    p.setFont(bold);
                    p.setPen(kEventLine);
                    // setEvents sorted the list before indexing it, so the first entry is the
                    // earliest event of the day.
                    hits_.append({cell, s_->byDay_.value(date).first()});
                } else {
                    p.setFont(normal);
                    p.setPen(palette().color(QPalette::Text));
                }
                // The frame comes after the event fill, which would otherwise paint over part of
                // it. The pen stays set, so today's number takes the highlight colour too, while
                // its font still tells whether there are events.
                if (date == QDate::currentDate()) {
                    p.setBrush(Qt::NoBrush);
                    p.setPen(palette().color(QPalette::Highlight));
                    p.drawRect(cell.adjusted(0, 0, -1, -1));
                }
                p.drawText(cell, Qt::AlignCenter, QString::number(day));
            }
        }
        p.setFont(normal);
    }

    // The horizontal position tells the start of an event; the width is the same for all and says
    // nothing about the duration. Lanes keep boxes from covering each other.
    void paintTimeLine(QPainter& p)
    {
        // Seven days across, events in lanes below their moment.
        const QDate first = s_->firstDay();
        const int top = 24;
        // Kept as a fraction so that rounding does not add up over the week: at a width of 1000
        // the last day starts at 857, where whole pixels per day would put it at 852.
        const double dayW = double(width()) / 7.0;
        const QColor grid = palette().color(QPalette::Mid);
        for (int d = 0; d < 7; ++d) {
            const QDate day = first.addDays(d);
            const QRect cap(int(d * dayW), 0, int(dayW), top);
            p.fillRect(cap, day == QDate::currentDate() ? palette().color(QPalette::Highlight).lighter(170)
                                                        : palette().color(QPalette::Button));
            p.setPen(grid);
            p.drawRect(cap.adjusted(0, 0, -1, -1));
            p.drawLine(cap.left(), top, cap.left(), height());
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(cap, Qt::AlignCenter, turkce().toString(day, QStringLiteral("d MMM ddd")));
        }
        const int laneH = p.fontMetrics().height() + 8;
        QList<int> laneEnd; // right edge of the last event of each lane
        // Days are appended in order and each day's list is already sorted, so the events arrive
        // by start time. The lane search relies on that: a lane is described by its last right
        // edge alone.
        QList<int> all;
        for (int d = 0; d < 7; ++d)
            all << s_->byDay_.value(first.addDays(d));
        for (int i : all) {
            const auto& ev = s_->events_[i];
            // Whole days plus the fraction of the day: at 100 pixels a day, Tuesday 12:00 lies at
            // 100 + 50 = 150.
            const double x = first.daysTo(ev.start.date()) * dayW +
                             ev.start.time().msecsSinceStartOfDay() / 86400000.0 * dayW;
            const int w = qMax(120, int(dayW / 2));
            int lane = 0;
            // Takes the topmost lane that is free at x. With boxes of 120 pixels, an event at 150
            // ends its lane at 272; one at 175 goes to the second lane, and one at 275 is back in
            // the first.
            while (lane < laneEnd.size() && laneEnd[lane] > int(x))
                ++lane;
            if (lane == laneEnd.size()) laneEnd << 0;
            laneEnd[lane] = int(x) + w + 2;
            const QRect r(int(x), top + 4 + lane * laneH, w, laneH - 2);
            // The lane was already marked as taken, so an event below the visible area still
            // counts when later ones look for a place.
            if (r.top() > height()) continue;
            drawEvent(p, r, i);
        }
    }

    Scheduler* s_;
    // Rectangle and index into events_ of what the last paint drew, in canvas coordinates.
    QList<QPair<QRect, int>> hits_;
};

// Builds the bar, the title and the scrolled canvas. refreshView must come last, because it uses
// title_, scroll_ and canvas_, which have no value before this point.
Scheduler::Scheduler(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    auto button = [this, bar](const QString& text, const QString& tip, auto slot) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("◀"), QStringLiteral("Önceki"), [this] { previous(); });
    button(QStringLiteral("▶"), QStringLiteral("Sonraki"), [this] { next(); });
    button(QStringLiteral("Bugün"), QStringLiteral("Bugüne Git"), [this] { today(); });
    title_ = new QLabel(this);
    QFont f = title_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    title_->setFont(f);
    bar->addSpacing(8);
    bar->addWidget(title_, 1);
    layout->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    // The scroll area gives the canvas a new parent, its viewport. The canvas therefore keeps its
    // own pointer to the scheduler instead of asking for its parent.
    canvas_ = new SchedulerCanvas(this);
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_, 1);
    refreshView();
}

// Replaces all events. Sorting comes before indexing, as byDay_ holds positions in the sorted
// list. The stable sort keeps events with equal starts in the order they were given.
void Scheduler::setEvents(const QList<SchedulerEvent>& events)
{
    events_ = events;
    std::stable_sort(events_.begin(), events_.end(),
                     [](const SchedulerEvent& a, const SchedulerEvent& b) { return a.start < b.start; });
    byDay_.clear();
    // An event without a valid start stays in events_ but belongs to no day, so no view shows it.
    for (int i = 0; i < events_.size(); ++i)
        if (events_[i].start.isValid()) byDay_[events_[i].start.date()] << i;
    refreshView();
}

// Setting the same view again still refreshes and scrolls back to the morning, but sends no
// signal. The signal goes out last, so that receivers find the new view and range in place.
void Scheduler::setView(View view)
{
    const bool changed = view != view_;
    view_ = view;
    refreshView();
    if (view_ == Day || view_ == WorkWeek) {
        // Start at the working day.
        scroll_->verticalScrollBar()->setValue(16 * kSlotHeight);
    }
    if (changed) emit viewChanged(view_);
}

void Scheduler::setDate(const QDate& date)
{
    // An invalid date leaves the view where it was; next and previous pass through here as well.
    if (!date.isValid()) return;
    date_ = date;
    refreshView();
}

QDate Scheduler::firstDay() const
{
    switch (view_) {
    case Day:
        return date_;
    case WorkWeek:
    case Week:
    case TimeLine:
        // Goes back to Monday, day 1 of the week: for Thursday, 17 December 2026, 1 - 4 = -3 gives
        // the 14th. A Saturday or Sunday gives the Monday before it, so a working week may not
        // contain date_ itself.
        return date_.addDays(1 - date_.dayOfWeek());
    case Year:
        return QDate(date_.year(), 1, 1);
    }
    return date_;
}

// Counted from firstDay, so both ends follow the same Monday: 14 December gives the 18th for a
// working week and the 20th for a full one.
QDate Scheduler::lastDay() const
{
    switch (view_) {
    case Day:
        return date_;
    case WorkWeek:
        return firstDay().addDays(4);
    case Week:
    case TimeLine:
        return firstDay().addDays(6);
    case Year:
        return QDate(date_.year(), 12, 31);
    }
    return date_;
}

// Returns copies, in the order of the index; a day without events gives an empty list.
QList<SchedulerEvent> Scheduler::eventsOn(const QDate& day) const
{
    QList<SchedulerEvent> list;
    for (int i : byDay_.value(day))
        list << events_[i];
    return list;
}

QString Scheduler::rangeText() const
{
    const QLocale tr = turkce();
    switch (view_) {
    case Day:
        return tr.toString(date_, QStringLiteral("d MMMM yyyy dddd"));
    case Year:
        return QString::number(date_.year());
    default: {
        const QDate a = firstDay(), b = lastDay();
        // Comparing months is enough, since the range is at most seven days long. Within one month
        // the first part is just the day number; otherwise it names its month too, as in "28
        // Aralık - 3 Ocak 2027". The year is that of the last day.
        if (a.month() == b.month())
            return tr.toString(a, QStringLiteral("d")) + QStringLiteral(" - ") +
                   tr.toString(b, QStringLiteral("d MMMM yyyy"));
        return tr.toString(a, QStringLiteral("d MMMM")) + QStringLiteral(" - ") +
               tr.toString(b, QStringLiteral("d MMMM yyyy"));
    }
    }
}

// Moves by what the view shows: a day, a year, or seven days for the three views of a week, so a
// working week keeps its weekday. A year after 29 February is 28 February.
void Scheduler::next()
{
    switch (view_) {
    case Day:
        setDate(date_.addDays(1));
        break;
    case Year:
        setDate(date_.addYears(1));
        break;
    default:
        setDate(date_.addDays(7));
        break;
    }
}

void Scheduler::previous()
{
    switch (view_) {
    case Day:
        setDate(date_.addDays(-1));
        break;
    case Year:
        setDate(date_.addYears(-1));
        break;
    default:
        setDate(date_.addDays(-7));
        break;
    }
}

// Brings title, scrolling and canvas in line with view_ and date_; whoever changes them or the
// events calls it afterwards.
void Scheduler::refreshView()
{
    title_->setText(rangeText());
    const bool scrolled = view_ == Day || view_ == WorkWeek;
    scroll_->setVerticalScrollBarPolicy(scrolled ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The minimum height makes the scroll area scroll through all 48 slots. With 0 the resizable
    // scroll area can fit the canvas to its viewport, whose height the other layouts divide.
    canvas_->setMinimumHeight(scrolled ? 48 * kSlotHeight + 24 : 0);
    canvas_->updateGeometry();
    canvas_->update();
}

} // namespace kivra::widgets
