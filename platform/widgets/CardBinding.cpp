/*
 * Keeps the controls of a card and the current record of a dataset in step. Record to control runs
 * from the dataset's signals through reset() or refresh() to fill() and fillRadio(); control to
 * record runs from a control's change signal through write(), which puts the dataset into edit if
 * needed. Two shared members keep the directions apart: filling_ mutes change signals while
 * controls are being filled, and writing_ names the control being typed in, so that a refresh
 * passes it by. modified_ rises after a successful write and falls in reset().
 */
#include "CardBinding.h"

#include "DateBox.h"
#include "platform/db/DataSetModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace kivra::widgets
{

namespace
{

// Text typed into a line edit, as a value of the field's type; text that does not read as the type is
// handed on as it is, so the database refuses it with its message instead of it being lost.
QVariant textValue(const QString& text, QMetaType type)
{
    // An emptied edit means NULL, whatever the field's type.
    if (text.isEmpty()) return {};
    bool ok = false;
    const QLocale locale;
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qlonglong n = locale.toLongLong(text, &ok);
        return ok ? QVariant(n) : QVariant(text.toLongLong(&ok));
    }
    case QMetaType::Double: {
        // The user's locale is tried first, then the C form with a decimal point. Where the locale
        // has a decimal comma and groups by points, "1,5" gives 1.5 at the first try and "1.234"
        // is read as 1234.
        double x = locale.toDouble(text, &ok);
        if (!ok) x = text.toDouble(&ok);
        return ok ? QVariant(x) : QVariant(text);
    }
    case QMetaType::QDate: {
        QDate d = locale.toDate(text, QLocale::ShortFormat);
        // A date not typed in the locale's short form may still be given in ISO form, year first.
        if (!d.isValid()) d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant(text);
    }
    default:
        return text;
    }
}

QString valueText(const QVariant& value)
{
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QString) return value.toString();
    // 15 significant digits drop the binary remainder: the sum of 0.1 and 0.2 shows as 0.3. The
    // default locale writes the number, the same one textValue() tries first when it is read back.
    if (value.typeId() == QMetaType::Double) return QLocale().toString(value.toDouble(), 'g', 15);
    return db::DataSetModel::displayText(value);
}

// Compares codes by their trimmed text, so a padded "E  " equals "E" and the number 1 equals "1".
// NULL equals only NULL, not an empty string.
bool sameCode(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.toString().trimmed() == b.toString().trimmed();
}

int comboIndex(const QComboBox* combo, const QVariant& value)
{
    // Items carrying data are compared by code, items without data by their exact text. The first
    // match wins, so of two items with the same code the upper one is shown.
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (data.isValid() ? sameCode(data, value) : combo->itemText(i) == value.toString()) return i;
    }
    return -1;
}

QVariant comboValue(const QComboBox* combo)
{
    // In an editable combo the current index can still point at an item after other text was
    // typed. The item's code counts only while its text is the one displayed; otherwise the typed
    // text itself is the value.
    const int i = combo->currentIndex();
    if (i >= 0 && combo->itemText(i) == combo->currentText()) {
        const QVariant data = combo->itemData(i);
        if (data.isValid()) return data;
    }
    return combo->currentText();
}

} // namespace

CardBinding::CardBinding(db::DataSet* dataSet, QObject* parent) : QObject(parent), dataSet_(dataSet)
{
    using db::DataSet;
    // These three signals mean the controls show a record with nothing unsaved, so they go through
    // reset(), which also lowers the modified flag.
    connect(dataSet_, &DataSet::rowsReset, this, &CardBinding::reset);
    connect(dataSet_, &DataSet::currentRowChanged, this, &CardBinding::reset);
    connect(dataSet_, &DataSet::posted, this, &CardBinding::reset);
    // After an undone post the user's changes are unsaved again. The controls are refilled by
    // refresh() and the flag is raised by hand.
    connect(dataSet_, &DataSet::postUndone, this, [this] {
        refresh();
        modified_ = true;
    });
    connect(dataSet_, &DataSet::stateChanged, this, [this](DataSet::State s) {
        if (s == DataSet::Browse || s == DataSet::Inactive) reset();
    });
    // A value changed in the current row refills the controls but leaves the modified flag alone;
    // other rows are not on the card.
    connect(dataSet_, &DataSet::rowValuesChanged, this, [this](int row) {
        if (row == dataSet_->currentRow()) refresh();
    });
}

void CardBinding::bindControl(QWidget* control, const QString& field)
{
    // The control's own read-only state must be read before applyReadOnly() changes it. It is kept
    // in b.fixed, so that a later setReadOnly(false) does not unlock a control the window had
    // locked.
    Bound b{control, field.toUpper(), false};
    if (auto* e = qobject_cast<QLineEdit*>(control))
        b.fixed = e->isReadOnly();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(control))
        b.fixed = s->isReadOnly();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        b.fixed = p->isReadOnly();
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        b.fixed = t->isReadOnly();
    else
        b.fixed = !control->isEnabled();
    bound_ << b;
    connectControl(b);
    applyReadOnly(b);
    // The signals are connected by now, but fill() raises filling_, so showing the first value is
    // not written back as an edit.
    fill(b);
}

void CardBinding::connectControl(const Bound& b)
{
    QWidget* c = b.control;
    const QString f = b.field;
    if (auto* d = qobject_cast<DateBox*>(c)) {
        connect(d, &DateBox::dateChanged, this, [this, d, f] {
            if (d->isEmpty()) return write(d, f, QVariant());
            // Only a date-time field gets the time part; a plain date field is given a QDate.
            const bool withTime = dataSet_->fieldType(dataSet_->fieldIndex(f)).id() == QMetaType::QDateTime;
            write(d, f, withTime ? QVariant(d->dateTime()) : QVariant(d->date()));
        });
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
        connect(e, &QLineEdit::textEdited, this, [this, e, f](const QString& text) {
            // The field's type is looked up at each edit rather than once at binding, so the
            // conversion follows the fields the dataset has at that moment.
            write(e, f, textValue(text, dataSet_->fieldType(dataSet_->fieldIndex(f))));
        });
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(c)) {
        connect(s, &QDoubleSpinBox::valueChanged, this, [this, s, f](double v) { write(s, f, v); });
    } else if (auto* s = qobject_cast<QSpinBox*>(c)) {
        connect(s, &QSpinBox::valueChanged, this, [this, s, f](int v) { write(s, f, v); });
    } else if (auto* k = qobject_cast<QCheckBox*>(c)) {
        connect(k, &QCheckBox::toggled, this, [this, k, f](bool on) { write(k, f, on ? 1 : 0); });
    } else if (auto* m = qobject_cast<QComboBox*>(c)) {
        // Typing into an editable combo need not change the index, hence the second connection to
        // the text.
        connect(m, &QComboBox::currentIndexChanged, this, [this, m, f] { write(m, f, comboValue(m)); });
        if (m->isEditable())
            connect(m, &QComboBox::editTextChanged, this, [this, m, f] { write(m, f, comboValue(m)); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) {
        connect(p, &QPlainTextEdit::textChanged, this, [this, p, f] { write(p, f, p->toPlainText()); });
    } else if (auto* t = qobject_cast<QTextEdit*>(c)) {
        connect(t, &QTextEdit::textChanged, this, [this, t, f] { write(t, f, t->toPlainText()); });
    } else if (const QMetaProperty p = c->metaObject()->userProperty(); p.isValid() && p.hasNotifySignal()) {
        // A control of our own (a picture field) says through its user property what it holds.
        const int slot = metaObject()->indexOfSlot("userPropertyChanged()");
        // The notify signal is known only at run time, so it is connected by its meta-object
        // index. The slot takes no arguments and finds the control through sender().
        QMetaObject::connect(c, p.notifySignalIndex(), this, slot);
    }
}

void CardBinding::userPropertyChanged()
{
    auto* c = qobject_cast<QWidget*>(sender());
    for (const Bound& b : std::as_const(bound_)) {
        if (b.control != c) continue;
        const QVariant v = c->metaObject()->userProperty().read(c);
        // An empty byte array is stored as NULL, so a cleared picture leaves no zero-length blob.
        const bool empty = v.typeId() == QMetaType::QByteArray ? v.toByteArray().isEmpty() : v.isNull();
        return write(c, b.field, empty ? QVariant() : v);
    }
}

QButtonGroup* CardBinding::bindRadio(QButtonGroup* group, const QString& field, const Codes& codes)
{
    Radio r{group, field.toUpper(), codes};
    radios_ << r;
    // A button's id serves as the index into codes: with codes E and K, button 1 stores K. Without
    // codes the id itself is stored.
    connect(group, &QButtonGroup::idClicked, this, [this, r](int id) {
        const QVariant v = r.codes.isEmpty() ? QVariant(id) : r.codes.value(id).first;
        const QVariant now = dataSet_->currentRow() >= 0 ? dataSet_->value(r.field) : QVariant();
        // A click on the button that already matches the record must not put the dataset into edit
        // or mark the card as changed.
        if (!now.isNull() && sameCode(now, v)) return;
        write(nullptr, r.field, v);
    });
    applyReadOnly(r);
    fillRadio(r);
    return group;
}

void CardBinding::fillRadio(const Radio& r)
{
    if (!r.group) return;
    const QVariant v = dataSet_->currentRow() >= 0 ? dataSet_->value(r.field) : QVariant();
    // -1 means no code matched. Ids given by the group itself start at -2, so looking up -1 finds
    // no button unless one was given that id explicitly.
    int id = -1;
    if (!v.isNull()) {
        if (r.codes.isEmpty())
            id = v.toInt();
        else
            for (int i = 0; i < r.codes.size() && id < 0; ++i)
                if (sameCode(r.codes.at(i).first, v)) id = i;
    }
    if (QAbstractButton* b = v.isNull() ? nullptr : r.group->button(id)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = r.group->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one step.
        r.group->setExclusive(false);
        c->setChecked(false);
        r.group->setExclusive(true);
    }
}

void CardBinding::applyReadOnly(const Radio& r)
{
    if (!r.group) return;
    for (auto* b : r.group->buttons())
        b->setEnabled(!readOnly_);
}

QComboBox* CardBinding::bindCodes(QComboBox* control, const QString& field, const Codes& codes)
{
    // The list is built before bind(), because fill() looks the record's code up among the items.
    control->clear();
    control->addItem(QString(), QVariant()); // clears the field
    for (const auto& [code, text] : codes)
        control->addItem(text, code);
    return bind(control, field);
}

QComboBox* CardBinding::bindLookup(QComboBox* control, const QString& field, db::DataSet* lookup,
                                   const QString& codeField, const QString& textField)
{
    const auto list = [this, control, lookup, codeField, textField] {
        // Clearing and refilling the list moves the current index, which would otherwise be
        // written into the record. The former flag is put back, not simply false, since a fill may
        // already be under way.
        const bool wasFilling = filling_;
        filling_ = true;
        control->clear();
        control->addItem(QString(), QVariant());
        const int c = lookup->fieldIndex(codeField);
        const int t = lookup->fieldIndex(textField);
        // Without the code field in the lookup only the blank row is listed.
        for (int r = 0; c >= 0 && r < lookup->rowCount(); ++r)
            control->addItem(lookup->value(r, t).toString(), lookup->value(r, c));
        filling_ = wasFilling;
        // Selects the record's code again in the new list. During the first call the control is
        // not bound yet; bind() below fills it.
        refresh();
    };
    connect(lookup, &db::DataSet::rowsReset, control, list);
    list();
    return bind(control, field);
}

void CardBinding::watch(QWidget* control)
{
    // A watched control only raises the modified flag; nothing is written to the dataset. Its
    // signals are ones sent for user actions, except for plain text, which has no such signal and
    // is judged by focus instead.
    const auto changed = [this] {
        if (!filling_) modified_ = true;
    };
    if (auto* e = qobject_cast<QLineEdit*>(control))
        connect(e, &QLineEdit::textEdited, this, changed);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        connect(b, &QAbstractButton::clicked, this, changed);
    else if (auto* m = qobject_cast<QComboBox*>(control))
        connect(m, &QComboBox::activated, this, changed);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        connect(p, &QPlainTextEdit::textChanged, this, [this, p] {
            if (p->hasFocus()) modified_ = true;
        });
}

void CardBinding::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    dataSet_->setReadOnly(readOnly);
    for (const Bound& b : std::as_const(bound_))
        applyReadOnly(b);
    for (const Radio& r : std::as_const(radios_))
        applyReadOnly(r);
}

void CardBinding::applyReadOnly(const Bound& b)
{
    if (!b.control) return;
    // Text controls become read-only, so their text can still be selected and copied; controls
    // without such a state are disabled. Labels stay as they are, since disabling would grey them.
    const bool ro = readOnly_ || b.fixed;
    QWidget* c = b.control;
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setReadOnly(ro);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(c))
        s->setReadOnly(ro);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(c))
        p->setReadOnly(ro);
    else if (auto* t = qobject_cast<QTextEdit*>(c))
        t->setReadOnly(ro);
    else if (qobject_cast<QLabel*>(c))
        return;
    else if (c->metaObject()->indexOfProperty("readOnly") >= 0)
        c->setProperty("readOnly", ro); // a control of our own (a picture field)
    else
        c->setEnabled(!ro);
}

QWidget* CardBinding::control(const QString& field) const
{
    for (const Bound& b : bound_)
        if (b.field.compare(field, Qt::CaseInsensitive) == 0) return b.control;
    return nullptr;
}

void CardBinding::write(QWidget* control, const QString& field, const QVariant& value)
{
    if (filling_) return;
    auto* ds = dataSet_;
    // Edit state is entered on demand. edit() stands last because it has an effect: it is tried
    // only for an open dataset that has the field and a record.
    const bool refused = readOnly_ || !ds->isOpen() || !ds->hasField(field) ||
                         (!ds->isEditing() && (ds->isEmpty() || !ds->edit()));
    if (refused) {
        refresh(); // the control shows the record again
        return;
    }
    // A refresh raised while setValue() runs must skip this control. Typing "1,05" passes through
    // "1,0", which reads as 1; refilling at that point would show "1" and lose the typing.
    writing_ = control;
    const bool ok = ds->setValue(field, value);
    writing_ = nullptr;
    // writing_ is already cleared, so this refresh also restores the control whose value was
    // refused.
    if (!ok) return refresh();
    modified_ = true;
    emit edited(field);
}

void CardBinding::reset()
{
    modified_ = false;
    refresh();
}

void CardBinding::refresh()
{
    for (const Bound& b : std::as_const(bound_))
        if (b.control && b.control != writing_) fill(b);
    const bool wasFilling = filling_;
    filling_ = true;
    for (const Radio& r : std::as_const(radios_))
        fillRadio(r);
    filling_ = wasFilling;
}

void CardBinding::fill(const Bound& b)
{
    const bool wasFilling = filling_;
    filling_ = true;
    // Without a current row the controls are filled from a null value, which blanks them.
    const QVariant v = dataSet_->currentRow() >= 0 ? dataSet_->value(b.field) : QVariant();
    QWidget* c = b.control;
    if (auto* d = qobject_cast<DateBox*>(c)) {
        d->setDateTime(v.toDateTime());
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
        if (const int length = dataSet_->fieldLength(b.field); length > 0) e->setMaxLength(length);
        e->setText(valueText(v));
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(c)) {
        s->setValue(v.toDouble());
    } else if (auto* s = qobject_cast<QSpinBox*>(c)) {
        s->setValue(v.toInt());
    } else if (auto* k = qobject_cast<QCheckBox*>(c)) {
        k->setChecked(v.toInt() == 1);
    } else if (auto* m = qobject_cast<QComboBox*>(c)) {
        const int i = v.isNull() ? -1 : comboIndex(m, v);
        // A null or unknown value selects the blank first row if there is one, else nothing. An
        // editable combo keeps its index then and shows the value as text, which comboValue()
        // allows for.
        if (i >= 0 || !m->isEditable())
            m->setCurrentIndex(i < 0 && m->count() && m->itemText(0).isEmpty() ? 0 : i);
        if (m->isEditable() && i < 0) m->setEditText(v.toString());
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) {
        // Setting the text again would reset the cursor and the undo history, so equal text is
        // left alone.
        if (p->toPlainText() != v.toString()) p->setPlainText(v.toString());
    } else if (auto* t = qobject_cast<QTextEdit*>(c)) {
        if (t->toPlainText() != v.toString()) t->setPlainText(v.toString());
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        QPixmap picture;
        if (!v.isNull()) picture.loadFromData(v.toByteArray());
        // Scaled to fit with its proportions kept: 400 x 300 in a label of 100 x 100 becomes 100 x
        // 75.
        if (!picture.isNull() && l->width() > 0 && l->height() > 0)
            picture = picture.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        l->setPixmap(picture);
    } else if (const QMetaProperty p = c->metaObject()->userProperty(); p.isValid()) {
        // NULL is passed as an empty value of the property's own type, not as an untyped variant.
        p.write(c, v.isNull() ? QVariant(p.metaType()) : v);
    }
    filling_ = wasFilling;
}

bool CardBinding::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

} // namespace kivra::widgets
