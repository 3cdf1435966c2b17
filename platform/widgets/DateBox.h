#pragma once
#include <QDateTime>
#include <QLineEdit>

class QCalendarWidget;

namespace kivra::widgets
{

// The one date box of every date field, in cards and in grid cells. The user types the date as he
// writes it ("01.02.2027", "1.2.2027", "01022027", "1.2.27"); a complete date is taken as soon as it
// is typed, an empty box holds no date, and leaving the box shows what it holds in full. The button
// at its end (or F4, Alt+Down) opens a calendar at the box's date, at today when the box is empty.
// Tab leaves the box like any text field.
class DateBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ value WRITE setValue NOTIFY dateChanged USER true)
public:
    explicit DateBox(QWidget* parent = nullptr);

    // A box that also keeps the time of day ("01.02.2027 14:30").
    void setWithTime(bool withTime);
    bool withTime() const { return withTime_; }

    bool isEmpty() const { return !value_.isValid(); }
    // The date held; invalid while the box is empty.
    QDate value() const { return value_.date(); }
    QDate date() const { return value(); }
    QDateTime dateTime() const { return value_; }
    // An invalid date empties the box.
    void setValue(const QDate& date);
    void setDate(const QDate& date) { setValue(date); }
    void setDateTime(const QDateTime& value);
    void clear();

    // Typed text as a date (with its time when `withTime`); invalid when the text is no whole date.
    // Without a year the current year is meant.
    static QDateTime parse(const QString& text, bool withTime = false);
    QString textOf(const QDateTime& value) const;

    // Takes what is typed (done on leaving the box and on Enter): a text that is no date gives way
    // to the date held.
    void commit();
    void showCalendar();
    // The open calendar, or null.
    QCalendarWidget* calendar() const { return calendar_; }

signals:
    // Every change of the date held, empty included (an invalid date).
    void dateChanged(const QDate& date);
    // Changes the user made by typing, clearing or picking.
    void userDateChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void take(const QDateTime& value, bool byUser);
    void typed(const QString& text);

    QDateTime value_;
    bool withTime_ = false;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace kivra::widgets
