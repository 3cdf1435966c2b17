#include "DateBox.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace kivra::widgets
{

namespace
{
// The box's minimum stands for "no date".
const QDate kEmpty(1899, 12, 30);
} // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setMinimumDate(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kEmpty);
}

bool DateBox::isEmpty() const
{
    return date() == kEmpty;
}

void DateBox::setValue(const QDate& value)
{
    setDate(value.isValid() && value > kEmpty ? value : kEmpty);
}

void DateBox::clear()
{
    setDate(kEmpty);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const bool wipe = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (wipe && (isEmpty() || lineEdit()->selectedText() == lineEdit()->text())) {
        clear();
        event->accept();
        return;
    }
    // Typing into an empty box starts from today rather than from the placeholder date.
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDate(QDate::currentDate());
        lineEdit()->selectAll();
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace kivra::widgets
