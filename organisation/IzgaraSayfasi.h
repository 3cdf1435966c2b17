#pragma once
#include "platform/db/DataSet.h"

#include <QWidget>

namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

class QVBoxLayout;

// One page of a window that edits a list: a record navigator above a grid over one dataset. The
// navigator asks before a delete.
class IzgaraSayfasi : public QWidget
{
    Q_OBJECT
public:
    IzgaraSayfasi(kivra::db::DataSet* veri, const QList<QPair<QString, QString>>& sutunlar,
                  QWidget* parent = nullptr, bool gezginli = true);

    kivra::db::DataSet* veri() const { return veri_; }
    kivra::widgets::DataGrid* izgara() const { return izgara_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }
    QVBoxLayout* duzen() const { return duzen_; }
    // Read-only with whole-row selection, or editable cell by cell.
    void saltOkunur(bool salt);

private:
    kivra::db::DataSet* veri_;
    kivra::widgets::DataGrid* izgara_;
    kivra::widgets::DataNavigator* gezgin_ = nullptr;
    QVBoxLayout* duzen_;
};
