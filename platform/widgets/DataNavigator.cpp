/*
 * Turns toolbar clicks into calls on one dataset and sets what is enabled from that dataset's
 * state. A click goes through trigger(), which calls the dataset and then updateButtons(); the
 * dataset's own signals lead to updateButtons() too, so changes made elsewhere show as well.
 * trigger() relies on those enabled states as its guard, so a new button needs a row in the table,
 * a case in trigger() and a rule in updateButtons().
 */
#include "DataNavigator.h"
#include "platform/db/TransactionScope.h"

#include <QAction>
#include <QStyle>

namespace kivra::widgets
{

DataNavigator::DataNavigator(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    // A layout gives it the width of all its buttons rather than hiding some behind an arrow.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    struct Def {
        QStyle::StandardPixmap icon;
        const char* text;
    };
    // The rows stand in the order of the Button enum, because the loop below uses one index for
    // the icon, the action and the button it triggers.
    static constexpr Def defs[ButtonCount] = {
        {QStyle::SP_MediaSkipBackward, "İlk Kayıt"},
        {QStyle::SP_MediaSeekBackward, "Önceki Kayıt"},
        {QStyle::SP_MediaSeekForward, "Sonraki Kayıt"},
        {QStyle::SP_MediaSkipForward, "Son Kayıt"},
        {QStyle::SP_FileIcon, "Yeni Kayıt"},
        {QStyle::SP_TrashIcon, "Kaydı Sil"},
        {QStyle::SP_FileDialogDetailedView, "Düzelt"},
        {QStyle::SP_DialogApplyButton, "Kaydet"},
        {QStyle::SP_DialogCancelButton, "Vazgeç"},
        {QStyle::SP_BrowserReload, "Yenile"},
    };
    for (int b = 0; b < ButtonCount; ++b) {
        actions_[b] = addAction(style()->standardIcon(defs[b].icon), QString::fromUtf8(defs[b].text));
        actions_[b]->setToolTip(QString::fromUtf8(defs[b].text));
        connect(actions_[b], &QAction::triggered, this, [this, b] { trigger(Button(b)); });
        if (b == Last || b == Delete || b == Cancel) addSeparator();
    }
    updateButtons();
}

void DataNavigator::setDataSet(db::DataSet* dataSet)
{
    // The old dataset is let go first, or its signals would go on calling updateButtons() here.
    // Setting null is allowed and leaves every button disabled.
    if (dataSet_) disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    if (dataSet_) {
        connect(dataSet_, &db::DataSet::stateChanged, this, &DataNavigator::updateButtons);
        connect(dataSet_, &db::DataSet::currentRowChanged, this, &DataNavigator::updateButtons);
        connect(dataSet_, &db::DataSet::rowsReset, this, &DataNavigator::updateButtons);
        connect(dataSet_, &db::DataSet::fieldChanged, this, &DataNavigator::updateButtons);
    }
    updateButtons();
}

void DataNavigator::trigger(Button button)
{
    // Code may call trigger() directly, so it is held to the same state as a click: a disabled
    // button does nothing.
    if (!dataSet_ || !actions_[button]->isEnabled()) return;
    switch (button) {
    case First:
        dataSet_->first();
        break;
    case Prior:
        dataSet_->prior();
        break;
    case Next:
        dataSet_->next();
        break;
    case Last:
        dataSet_->last();
        break;
    case Insert:
        dataSet_->append();
        break;
    case Delete:
        // With no confirmation function set, the delete goes ahead unasked.
        if (!confirmDelete_ || confirmDelete_()) db::removeAlone(dataSet_);
        break;
    case Edit:
        dataSet_->edit();
        break;
    case Post:
        db::postAlone(dataSet_);
        break;
    case Cancel:
        dataSet_->cancel();
        break;
    case Refresh:
        // The reload is skipped when the post before it reports failure.
        if (!db::postAlone(dataSet_)) break;
        dataSet_->refresh();
        break;
    case ButtonCount:
        break;
    }
    updateButtons();
}

void DataNavigator::updateButtons()
{
    const bool open = dataSet_ && dataSet_->isOpen();
    const bool editing = open && dataSet_->isEditing();
    const bool writable = open && !dataSet_->isReadOnly();
    // A closed or missing dataset counts as row -1 of 0, which fails the range tests below. With 3
    // rows, row 0 allows Next and Last (0 < 2), while row 2 allows First and Prior.
    const int row = open ? dataSet_->currentRow() : -1;
    const int rows = open ? dataSet_->rowCount() : 0;
    actions_[First]->setEnabled(open && row > 0);
    actions_[Prior]->setEnabled(open && row > 0);
    actions_[Next]->setEnabled(open && row >= 0 && row < rows - 1);
    actions_[Last]->setEnabled(open && row >= 0 && row < rows - 1);
    actions_[Insert]->setEnabled(writable);
    actions_[Delete]->setEnabled(writable && rows > 0);
    actions_[Edit]->setEnabled(writable && !editing && row >= 0);
    actions_[Post]->setEnabled(editing);
    actions_[Cancel]->setEnabled(editing);
    actions_[Refresh]->setEnabled(open);
    // A read-only dataset (a picker, a view) shows no buttons that could not act.
    // Buttons a window hid itself stay hidden.
    const bool readOnly = dataSet_ && dataSet_->isReadOnly();
    // The property marks the actions hidden here, so only those are shown again once the dataset
    // is writable or gone.
    for (Button b : {Insert, Delete, Edit, Post, Cancel}) {
        QAction* a = actions_[b];
        const char* key = "hiddenWhileReadOnly";
        if (readOnly && a->isVisible()) {
            a->setVisible(false);
            a->setProperty(key, true);
        } else if (!readOnly && a->property(key).toBool()) {
            a->setVisible(true);
            a->setProperty(key, false);
        }
    }
}

} // namespace kivra::widgets
