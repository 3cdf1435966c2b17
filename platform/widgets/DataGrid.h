#pragma once
#include "platform/db/DataSetModel.h"

#include <QSortFilterProxyModel>
#include <QTableView>

namespace kivra::widgets
{

// Matches a value against a filter text of the filter dialog: terms match from the start of the
// value, "%" is a wildcard, "or" and "and" join terms and "null" matches an empty value.
bool filterMatches(const QString& filter, const QString& value);

// Limits a text editor of a grid cell to the characters its column holds.
void limitEditorLength(QWidget* editor, const QModelIndex& index);

// A filter text compiled once and matched against many values.
class FilterPattern
{
public:
    FilterPattern() = default;
    explicit FilterPattern(const QString& filter);
    bool matches(const QString& value) const;

private:
    struct Term {
        bool null = false;
        QStringList parts; // upper-case pieces between the "%" signs
    };
    QList<QList<Term>> alternatives_;
};

class DataGridFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setColumnFilter(int column, const QString& filter);
    QString columnFilter(int column) const { return filters_.value(column); }
    void clearFilters();
    bool hasFilters() const { return !filters_.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QHash<int, QString> filters_;
    QHash<int, FilterPattern> patterns_;
};

// The grid every list window shows: a view over a dataset with sortable captions, the "Ara ve Bul"
// filter dialog and an export of what it shows. The grid follows the dataset's current record and
// moves it; leaving an edited row posts it.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const { return model_ ? model_->dataSet() : nullptr; }
    db::DataSetModel* dataModel() const { return model_; }
    DataGridFilter* filterModel() const { return filter_; }
    void setColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions);
    // Captions over runs of columns, in the order of setColumns: each band spans the given number of
    // columns ({{"Dokuman", 6}, {"Yayın-Revizyon", 3}}).
    void setBands(const QList<QPair<QString, int>>& captionsAndSpans);
    void setEditable(bool editable);
    // Text shown in the grid while it has no rows.
    void setEmptyText(const QString& text) { emptyText_ = text; }
    // 0/1 fields shown as check boxes; fields never edited in the grid.
    void setCheckFields(const QStringList& fields);
    void setReadOnlyFields(const QStringList& fields);
    // The editor of a field's column, found by the field's name wherever the column stands.
    void setFieldDelegate(const QString& field, QAbstractItemDelegate* delegate);
    // Dataset rows of the selected view rows, in the order shown.
    QList<int> selectedDataSetRows() const;
    // Dataset row under a view row, or -1.
    int dataSetRow(int viewRow) const;

    // "Ara ve Bul": asks for a filter per column and applies it.
    void showFilterDialog();
    // The filter dialog's caption ("Ara ve Bul" unless a window names its own).
    void setFilterTitle(const QString& title) { filterTitle_ = title; }
    void clearFilter();
    // Writes the visible rows and columns as CSV (UTF-8, ";" separated). Returns false when it could not.
    bool exportCsv(const QString& fileName) const;
    // Writes the visible rows and columns as an Excel workbook, numbers and dates in their own types.
    bool exportExcel(const QString& fileName) const;
    // Asks for a file name and writes the workbook there.
    void exportExcelWithDialog();

    // Keeps the order and widths of the columns in the application's settings under a key (a list's
    // name with the user's, for a layout per user): setting the key restores what was kept under it, a
    // reload of the rows keeps it, and hiding the grid stores it. An empty key keeps nothing.
    void setLayoutKey(const QString& key);
    QString layoutKey() const { return layoutKey_; }
    void saveLayout() const;

signals:
    // A double click or Enter on a row, with the dataset row it shows.
    void rowActivated(int dataSetRow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool restoreLayout();
    void setupHeader();
    void followDataSet(int row);
    void fitColumns();
    // Fits again when the widths are still the ones the grid chose itself.
    void refitIfUntouched();
    void exportWithDialog();
    void placeDelegates();

    db::DataSetModel* model_ = nullptr;
    DataGridFilter* filter_;
    bool syncing_ = false;
    QString emptyText_;
    QString filterTitle_ = QStringLiteral("Ara ve Bul");
    QList<int> fittedWidths_;
    QString layoutKey_;
    QList<QPair<QString, QAbstractItemDelegate*>> fieldDelegates_;
};

} // namespace kivra::widgets
