#pragma once
#include "platform/db/DataSet.h"

#include <QToolBar>
#include <functional>

namespace kivra::widgets
{

// The record navigator of a list window: first, prior, next, last, insert, delete, edit, post,
// cancel and refresh on one dataset, enabled as the dataset's state allows.
class DataNavigator : public QToolBar
{
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DataNavigator(QWidget* parent = nullptr);

    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const { return dataSet_; }
    QAction* action(Button button) const { return actions_[button]; }
    // Asked before a delete; false keeps the record.
    void setDeleteConfirmation(std::function<bool()> confirm) { confirmDelete_ = std::move(confirm); }
    void trigger(Button button);

private:
    void updateButtons();

    db::DataSet* dataSet_ = nullptr;
    QAction* actions_[ButtonCount] = {};
    std::function<bool()> confirmDelete_;
};

} // namespace kivra::widgets
