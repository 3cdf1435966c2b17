#pragma once
#include <QDateTime>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace kivra::widgets
{

// One event of the scheduler: a caption and a message between two moments.
struct SchedulerEvent {
    qint64 id = 0;
    QString caption;
    QString message;
    QDateTime start;
    QDateTime finish;
};

// A read-only calendar of events: a day, the working days of a week, a week, a year or a time line of
// a week. Events are held in memory; the view only paints them.
class Scheduler : public QWidget
{
    Q_OBJECT
public:
    enum View { Day, WorkWeek, Week, Year, TimeLine };

    explicit Scheduler(QWidget* parent = nullptr);

    void setEvents(const QList<SchedulerEvent>& events);
    const QList<SchedulerEvent>& events() const { return events_; }
    void clear() { setEvents({}); }

    void setView(View view);
    View view() const { return view_; }
    // The day the view shows or starts from.
    void setDate(const QDate& date);
    QDate date() const { return date_; }
    // First and last day the current view shows.
    QDate firstDay() const;
    QDate lastDay() const;
    // Events whose start falls on the day, in time order.
    QList<SchedulerEvent> eventsOn(const QDate& day) const;
    // The caption above the view ("17 Aralık 2026 Perşembe", "14 - 18 Aralık 2026", "2026" ...).
    QString rangeText() const;

    void next();
    void previous();
    void today() { setDate(QDate::currentDate()); }

signals:
    void viewChanged(kivra::widgets::Scheduler::View view);

private:
    void refreshView();

    QList<SchedulerEvent> events_;
    QHash<QDate, QList<int>> byDay_;
    View view_ = Day;
    QDate date_ = QDate::currentDate();
    QLabel* title_;
    QScrollArea* scroll_;
    QWidget* canvas_;
    friend class SchedulerCanvas;
};

} // namespace kivra::widgets
