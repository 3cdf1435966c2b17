/*
 * Keeps a typed text and the date it stands for, value_, in step. Typing, the calendar and calls
 * from code all change value_ through take(), which drops repeats and emits the signals but leaves
 * the text alone. While the user types, only a date with its year is taken and the text is not
 * touched; commit(), on Enter or on leaving the box, also accepts a date without a year and
 * rewrites the text from value_.
 */
#include "DateBox.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

namespace kivra::widgets
{

namespace
{

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kTimeFormat = QStringLiteral("HH:mm");

// A two-digit year: this century unless that lies more than twenty years ahead.
int fullYear(const QString& year)
{
    const int y = year.toInt();
    if (year.size() != 2) return y;
    const int thisYear = QDate::currentDate().year();
    const int century = thisYear / 100 * 100;
    // In 2025 the limit is 2045: "45" gives 2045, while "46" would give 2046 and so becomes 1946.
    return century + y <= thisYear + 20 ? century + y : century - 100 + y;
}

// Date part of typed text; `whole` tells whether the user has typed all of it (a year included).
QDate readDate(const QString& text, bool* whole)
{
    *whole = false;
    static const QRegularExpression separators(QStringLiteral("[./-]"));
    const QStringList parts = text.split(separators);
    // An empty part means a separator at an end or two in a row, as in the half-typed "01.02.".
    // The limit of 4 digits applies only to separated parts, since "01022027" is a single part of
    // 8.
    for (const QString& p : parts)
        if (p.isEmpty() || (parts.size() > 1 && p.size() > 4)) return {};
    QString day, month, year;
    if (parts.size() == 3) {
        day = parts[0], month = parts[1], year = parts[2];
    } else if (parts.size() == 2) {
        day = parts[0], month = parts[1];
    } else if (parts.size() == 1 && (text.size() == 4 || text.size() == 6 || text.size() == 8)) {
        // Without separators the widths are fixed: "010227" is read as 01, 02, 27, and "0102"
        // leaves the year empty.
        day = text.left(2), month = text.mid(2, 2), year = text.mid(4);
    } else {
        return {};
    }
    // Years of one or three digits are refused, so "1.2.202" on the way to "1.2.2027" is no date
    // yet.
    if (day.size() > 2 || month.size() > 2 || (!year.isEmpty() && year.size() != 2 && year.size() != 4))
        return {};
    *whole = !year.isEmpty();
    // QDate is invalid for a day that does not exist, such as 31.02, even though `whole` is
    // already true; callers have to check both.
    return QDate(year.isEmpty() ? QDate::currentDate().year() : fullYear(year), month.toInt(), day.toInt());
}

QTime readTime(const QString& text)
{
    // A date typed without a time means midnight, not an error.
    if (text.isEmpty()) return QTime(0, 0);
    // Each format must match the whole text: "9:5" is 09:05, "1430" is 14:30 by the third format
    // and "9" is 09:00 by the last.
    for (const char* format : {"H:m", "H:m:s", "HHmm", "H"}) {
        const QTime t = QTime::fromString(text, QLatin1String(format));
        if (t.isValid()) return t;
    }
    return {};
}

QDateTime read(const QString& typed, bool withTime, bool* whole)
{
    *whole = false;
    const QStringList parts = typed.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A second word is accepted only as a time, so a box without time refuses "01.02.2027 14:30".
    if (parts.isEmpty() || parts.size() > (withTime ? 2 : 1)) return {};
    const QDate date = readDate(parts[0], whole);
    const QTime time = readTime(parts.value(1));
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./\\- :]*")), this));
    setMaxLength(10);
    setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    QAction* open = addAction(QIcon::fromTheme(QStringLiteral("view-calendar")), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Takvim"));
    connect(open, &QAction::triggered, this, &DateBox::showCalendar);
    // textEdited fires for the user's edits but not for setText(), so rewriting the text from
    // value_ does not come back through typed().
    connect(this, &QLineEdit::textEdited, this, &DateBox::typed);
}

void DateBox::setWithTime(bool withTime)
{
    withTime_ = withTime;
    // 10 characters hold "01.02.2027"; 19 leave room for a time with seconds, "01.02.2027
    // 14:30:15".
    setMaxLength(withTime ? 19 : 10);
    setPlaceholderText(withTime ? QStringLiteral("gg.aa.yyyy ss:dd") : QStringLiteral("gg.aa.yyyy"));
    setText(textOf(value_));
}

void DateBox::setValue(const QDate& date)
{
    setDateTime(date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime());
}

void DateBox::setDateTime(const QDateTime& value)
{
    take(value, false);
    setText(textOf(value_));
}

void DateBox::clear()
{
    setDateTime({});
}

QDateTime DateBox::parse(const QString& text, bool withTime)
{
    bool whole = false;
    return read(text, withTime, &whole);
}

QString DateBox::textOf(const QDateTime& value) const
{
    if (!value.isValid()) return {};
    return withTime_ ? value.toString(kDateFormat + QLatin1Char(' ') + kTimeFormat)
                     : value.date().toString(kDateFormat);
}

void DateBox::take(const QDateTime& value, bool byUser)
{
    QDateTime v = value.date().isValid() ? value : QDateTime();
    if (v.isValid() && !withTime_) v.setTime(QTime(0, 0));
    // Stopping here on an equal value lets commit() run at every loss of focus without signals. A
    // change of the time alone does pass and emits the same date again.
    if (v == value_) return;
    value_ = v;
    emit dateChanged(this->value());
    if (byUser) emit userDateChanged(this->value());
}

void DateBox::typed(const QString& text)
{
    if (text.trimmed().isEmpty()) return take({}, true);
    bool whole = false;
    const QDateTime v = read(text, withTime_, &whole);
    // A date without a year has to wait for commit(): taking "01.02" now would set the current
    // year while the user is still about to type another.
    if (v.isValid() && whole) take(v, true);
}

void DateBox::commit()
{
    // A blank text needs no work here, because typed() has already emptied value_ when the user
    // cleared it.
    if (!text().trimmed().isEmpty()) {
        const QDateTime v = parse(text(), withTime_);
        if (v.isValid())
            take(v, true);
        else
            QToolTip::showText(mapToGlobal(QPoint(0, height())),
                               QStringLiteral("Geçersiz tarih: %1").arg(text()), this);
    }
    // The box shows in full what it holds; a text that is no date gives way to the date held.
    if (text() != textOf(value_)) setText(textOf(value_));
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const bool drop = event->key() == Qt::Key_F4 ||
                      (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (drop) {
        showCalendar();
        event->accept();
        return;
    }
    // Delete with nothing after the cursor empties the box.
    if (event->key() == Qt::Key_Delete && !isReadOnly() && !hasSelectedText() &&
        cursorPosition() == text().size()) {
        // The box's own clear() would take the empty value as a change from code, and
        // userDateChanged would not be emitted.
        QLineEdit::clear();
        take({}, true);
        event->accept();
        return;
    }
    // Committing before the base class handles the key means that slots on returnPressed already
    // see the new date.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commit();
    QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    // The base class emits editingFinished, so the date is settled before that.
    commit();
    QLineEdit::focusOutEvent(event);
}

void DateBox::showCalendar()
{
    if (isReadOnly() || !isEnabled() || calendar_) return;
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(1, 1, 1, 1);
    calendar_ = new QCalendarWidget(popup);
    calendar_->setGridVisible(true);
    calendar_->setSelectedDate(isEmpty() ? QDate::currentDate() : value());
    layout->addWidget(calendar_);
    // Covers a popup closed without a pick, for instance by a click outside it; otherwise
    // calendar_ would dangle and block the next opening.
    connect(popup, &QObject::destroyed, this, [this] { calendar_ = nullptr; });
    const auto pick = [this, popup](const QDate& d) {
        // A pick replaces the day only; the time already held is kept.
        take(QDateTime(d, value_.isValid() ? value_.time() : QTime(0, 0)), true);
        setText(textOf(value_));
        calendar_ = nullptr;
        popup->close();
    };
    connect(calendar_, &QCalendarWidget::clicked, popup, pick);
    connect(calendar_, &QCalendarWidget::activated, popup, pick);
    popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        if (at.y() + popup->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - popup->height());
        // Keeps the popup on the screen: with an area from 0 to 1919 and a popup 250 wide, x is at
        // most 1669. The inner qMax keeps the upper bound from falling below the left edge when
        // the popup is wider than the screen.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - popup->width())));
    }
    popup->move(at);
    popup->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

} // namespace kivra::widgets
