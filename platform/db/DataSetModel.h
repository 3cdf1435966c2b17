#pragma once
#include "DataSet.h"

#include <QAbstractTableModel>
#include <QSet>
#include <functional>

namespace kivra::db
{

// Table model over a dataset for the grids. Columns are the dataset's fields, or the ones chosen with
// setColumns, each with its caption. Editing a cell edits the dataset's record (posted when the grid
// leaves the row).
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);
    // Role of the characters a text cell holds (its column's length; none for other cells).
    static constexpr int MaxLengthRole = Qt::UserRole + 40;

    DataSet* dataSet() const { return dataSet_; }
    // Field names with their captions, in the order shown; an empty list shows every field.
    void setColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions);
    void setCaption(const QString& field, const QString& caption);
    void setEditable(bool editable) { editable_ = editable; }
    // 0/1 fields shown and toggled as check boxes.
    void setCheckFields(const QStringList& fields);
    // Fields shown but never edited in the grid (looked-up names and the like).
    void setReadOnlyFields(const QStringList& fields);
    bool isCheckField(int column) const { return checkFields_.contains(fieldAt(column)); }
    // Narrows editing per cell (for example a key that is typed only while the row is new).
    void setCellEditable(std::function<bool(int row, const QString& field)> rule)
    {
        cellEditable_ = std::move(rule);
    }
    // A column that is not a field of the dataset: its value is computed for each row shown. Name it in
    // setColumns like a field.
    void setCalculatedField(const QString& name, std::function<QVariant(int row)> compute);
    QString fieldAt(int column) const;
    int columnOf(const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Display text of a value as the grids show it (dates in Turkish order, numbers without noise).
    static QString displayText(const QVariant& value);

private:
    int datasetColumn(int column) const;
    void reset();

    DataSet* dataSet_;
    QList<QPair<QString, QString>> columns_;
    QHash<QString, QString> captions_;
    bool editable_ = false;
    QStringList checkFields_;
    QStringList readOnlyFields_;
    std::function<bool(int, const QString&)> cellEditable_;
    QHash<QString, std::function<QVariant(int)>> calculated_;
};

} // namespace kivra::db
