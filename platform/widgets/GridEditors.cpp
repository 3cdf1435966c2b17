/*
 * Cell delegates that replace the plain editor of a grid column with a list, a picker button, an
 * action or a drop-down text. The two list delegates follow the usual path of the view:
 * createEditor() builds the combo, setEditorData() selects the cell's value and setModelData()
 * writes back only a changed one. The picker and action delegates put their work off with a zero
 * timer, so that a modal dialog does not run inside the view's own edit handling, and hold the
 * cell by a persistent index meanwhile. The memo delegate makes no editor of its own; it paints a
 * button and answers clicks on it.
 */
#include "GridEditors.h"

#include "DataGrid.h"
#include <QKeyEvent>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace kivra::widgets
{

LookupComboDelegate::LookupComboDelegate(db::DataSet* lookup, const QString& codeField,
                                         const QString& nameField, QObject* parent)
    : QStyledItemDelegate(parent), lookup_(lookup), codeField_(codeField), nameField_(nameField)
{
}

QWidget* LookupComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->addItem(QString(), QString());
    const int code = lookup_->fieldIndex(codeField_);
    const int name = lookup_->fieldIndex(nameField_);
    for (int r = 0; r < lookup_->rowCount(); ++r) {
        const QString c = lookup_->value(r, code).toString().trimmed();
        const QString n = lookup_->value(r, name).toString().trimmed();
        // The shown text and the stored data differ: code "12" with name "Main" reads "12  -
        // Main" but stores "12". A code without a name is shown alone.
        combo->addItem(n.isEmpty() ? c : c + QStringLiteral("  -  ") + n, c);
    }
    combo->setMaxVisibleItems(20);
    // A choice is written at once, so the name columns beside it follow.
    auto* self = const_cast<LookupComboDelegate*>(this);
    // activated fires only for a choice by the user, so the setCurrentIndex() in setEditorData()
    // writes nothing back.
    connect(combo, &QComboBox::activated, self, [self, combo] { emit self->commitData(combo); });
    return combo;
}

void LookupComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // The entries carry trimmed codes, so the cell's value is trimmed the same way; a padded "A1
    // " still finds "A1".
    const int i = combo->findData(index.data(Qt::EditRole).toString().trimmed());
    combo->setCurrentIndex(qMax(0, i));
}

void LookupComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    const QString code = combo->currentData().toString();
    // Comparing trimmed values keeps a merely padded code from being written again as if it had
    // been changed.
    if (code != index.data(Qt::EditRole).toString().trimmed()) model->setData(index, code, Qt::EditRole);
}

ChoiceDelegate::ChoiceDelegate(QStringList choices, QObject* parent)
    : QStyledItemDelegate(parent), choices_(std::move(choices))
{
}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->addItems(choices_);
    return combo;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A text outside the list gives index -1, which leaves the combo without a selection.
    // setModelData() then sees an empty text and writes nothing, so the old value survives opening
    // and closing the editor.
    static_cast<QComboBox*>(editor)->setCurrentIndex(
        int(choices_.indexOf(index.data(Qt::EditRole).toString())));
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QComboBox*>(editor)->currentText();
    if (!text.isEmpty() && text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

QString LookupComboDelegate::name(const QString& code) const
{
    const int c = lookup_->fieldIndex(codeField_);
    const int n = lookup_->fieldIndex(nameField_);
    // A linear search on trimmed codes; if a code occurs twice, the first row gives the name.
    for (int r = 0; r < lookup_->rowCount(); ++r)
        if (lookup_->value(r, c).toString().trimmed() == code.trimmed())
            return lookup_->value(r, n).toString().trimmed();
    return {};
}

EllipsisDelegate::EllipsisDelegate(Picker picker, QObject* parent)
    : QStyledItemDelegate(parent), picker_(std::move(picker))
{
}

QWidget* EllipsisDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (!editor) editor = new QLineEdit(parent);
    limitEditorLength(editor, index);
    auto* button = editor->addAction(editor->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                     QLineEdit::TrailingPosition);
    button->setToolTip(QStringLiteral("..."));
    // A plain QModelIndex is not meant to outlive the call. The persistent one follows its row
    // when others are inserted or removed, and turns invalid when the row itself goes.
    const QPersistentModelIndex persistent(index);
    auto* self = const_cast<EllipsisDelegate*>(this);
    // Becomes null when the view deletes the editor, which is how the code after the picker tells
    // where to write.
    const QPointer<QLineEdit> guarded(editor);
    connect(button, &QAction::triggered, self, [self, guarded, persistent] {
        // The picker runs once the button's signal is over: the view may close and delete the editor
        // while the modal picker is open, and the editor's action with it.
        QTimer::singleShot(0, self, [self, guarded, persistent] {
            if (!persistent.isValid()) return;
            const QString picked = self->picker_(persistent);
            // The index is tested a second time because the row may have vanished while the picker
            // was open. An empty answer leaves the cell as it was.
            if (picked.isEmpty() || !persistent.isValid()) return;
            if (guarded) {
                guarded->setText(picked);
                // Makes the view store the editor's text through setModelData(), the same road a
                // typed value takes.
                emit self->commitData(guarded);
            } else {
                // The editor is gone: the answer goes straight into the cell.
                const_cast<QAbstractItemModel*>(persistent.model())
                    ->setData(persistent, picked, Qt::EditRole);
            }
        });
    });
    return editor;
}

ActionDelegate::ActionDelegate(Action action, QObject* parent)
    : QStyledItemDelegate(parent), action_(std::move(action))
{
}

bool ActionDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    // The view hands the event that starts an edit here first.
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // createEditor() is not told what started the edit, so the reason is noted here. The flag is
    // set anew by each event, so a single click or another key withdraws an earlier request.
    asked_ =
        event->type() == QEvent::MouseButtonDblClick ||
        (key && (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter));
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* ActionDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!asked_) return nullptr;
    // One request runs the action once; a later edit started by tabbing finds the flag down.
    asked_ = false;
    // Runs once the view has finished starting the edit.
    const QPersistentModelIndex persistent(index);
    // The timer holds its own copy of the action, so the function stays alive while it runs even
    // if it leads to the delegate's deletion.
    auto action = action_;
    QTimer::singleShot(0, this, [action, persistent] {
        if (persistent.isValid()) action(persistent);
    });
    return nullptr;
}

QRect MemoDropDownDelegate::buttonRect(const QRect& cell)
{
    // The button is square up to 18 pixels and then only grows in height. QRect::right() is the
    // last pixel inside, hence the + 1: a cell from 0 to 99, 24 high, gets a button from 82 to 99.
    const int w = qMin(cell.height(), 18);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void MemoDropDownDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = index.data().toString();
    // An empty memo gets no arrow, and editorEvent() likewise ignores clicks on it.
    if (text.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The first line, and a mark that there is more.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    // "First\nSecond" is shown as "First …"; the full text stays in the model.
    opt.text = end < 0 ? text : text.left(end).trimmed() + QStringLiteral(" …");
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (!style) return;
    // Drawn by the style directly, because the base paint() would fill the option from the index
    // again and bring back the whole text.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    QStyleOption arrow;
    arrow.rect = buttonRect(option.rect).adjusted(4, 5, -4, -5);
    arrow.palette = option.palette;
    arrow.state = QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
}

bool MemoDropDownDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QString text = index.data().toString();
        // The area tested is the same buttonRect() that paint() draws in, so a change there moves
        // both. Returning true keeps the click from the base class.
        if (mouse->button() == Qt::LeftButton && !text.isEmpty() &&
            buttonRect(option.rect).contains(mouse->position().toPoint())) {
            auto* view = qobject_cast<QAbstractItemView*>(parent());
            // The cell's rectangle is in viewport coordinates, so the viewport is the widget that
            // maps it to the screen.
            QWidget* area = view ? view->viewport() : const_cast<QWidget*>(option.widget);
            if (area) showText(area, option.rect, text);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* MemoDropDownDelegate::showText(QWidget* view, const QRect& cell, const QString& text)
{
    auto* box = new QFrame(view, Qt::Popup);
    // The box deletes itself on closing, so the returned pointer must not be kept beyond that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("memoKutusu"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* memo = new QPlainTextEdit(box);
    memo->setReadOnly(true);
    memo->setPlainText(text);
    layout->addWidget(memo);
    // At least 320 wide: a cell of 90 gets 320, one of 500 keeps 500.
    box->resize(qMax(cell.width(), 320), 160);
    box->move(view->mapToGlobal(cell.bottomLeft()));
    box->show();
    return box;
}

} // namespace kivra::widgets
