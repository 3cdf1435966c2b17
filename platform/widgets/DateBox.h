#pragma once
#include <QDateEdit>

namespace kivra::widgets
{

// A date box that may be empty: it shows nothing while empty, Delete or Backspace with the whole
// text selected empties it, and picking or typing a date fills it. date() is invalid while empty.
class DateBox : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    bool isEmpty() const;
    QDate value() const { return isEmpty() ? QDate() : date(); }
    // An invalid date empties the box.
    void setValue(const QDate& date);
    void clear() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kivra::widgets
