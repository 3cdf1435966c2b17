#pragma once
#include "platform/db/DataSet.h"

#include <QStyledItemDelegate>
#include <functional>

namespace kivra::widgets
{

// Drop-down editor of a grid column: offers the codes of a lookup dataset with their names and
// stores the chosen code. The first entry is empty and clears the field.
class LookupComboDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    LookupComboDelegate(db::DataSet* lookup, const QString& codeField, const QString& nameField,
                        QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Name of a code in the lookup dataset; empty when the code is not listed.
    QString name(const QString& code) const;

private:
    db::DataSet* lookup_;
    QString codeField_;
    QString nameField_;
};

// Drop-down editor of a grid column over a fixed list of texts: the chosen text is stored; nothing else
// can be typed.
class ChoiceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ChoiceDelegate(QStringList choices, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList choices_;
};

// Text editor of a grid column with a "..." button at its end; the button runs a picker that
// returns the chosen value (empty when nothing was chosen), which is written into the cell.
class EllipsisDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Picker = std::function<QString(const QModelIndex& index)>;
    explicit EllipsisDelegate(Picker picker, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    Picker picker_;
};

// A grid column whose "editing" runs an action (a dialog of its own) instead of an editor. Only the
// user's asking starts it (F2, Enter or a double click on the cell): tabbing or moving into the cell
// opens nothing.
class ActionDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Action = std::function<void(const QModelIndex& index)>;
    explicit ActionDelegate(Action action, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    Action action_;
    mutable bool asked_ = false;
};

// A memo column: the cell shows the first line of its text with a drop-down button at its end, which
// opens the whole text, read-only, in a box under the cell.
class MemoDropDownDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // The drop-down box of a cell's text, shown under `cell` (in `view`'s coordinates).
    static QWidget* showText(QWidget* view, const QRect& cell, const QString& text);

private:
    static QRect buttonRect(const QRect& cell);
};

} // namespace kivra::widgets
