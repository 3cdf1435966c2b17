#pragma once
#include "DataSet.h"

#include <QAbstractItemModel>

namespace kivra::db
{

// Tree model over a dataset whose rows name their tree key and their parent's key. Rows whose parent
// is not in the dataset are top-level. Columns and check-box fields as in DataSetModel; a toggled
// check box edits the row and posts it at once, and so does a committed edit of an editable field (a
// refused post leaves the row in edit with the user's value).
class DataTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    DataTreeModel(DataSet* dataSet, const QString& keyField, const QString& parentField,
                  QObject* parent = nullptr);

    DataSet* dataSet() const { return dataSet_; }
    void setColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions);
    void setCheckFields(const QStringList& fields);
    void setEditableFields(const QStringList& fields);
    void setEditable(bool editable) { editable_ = editable; }
    // Dataset row of an index, and the index of a dataset row.
    int dataSetRow(const QModelIndex& index) const;
    QModelIndex indexOfRow(int row, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void rebuild();
    bool isCheckField(int column) const;

    DataSet* dataSet_;
    QString keyField_;
    QString parentField_;
    QList<QPair<QString, QString>> columns_;
    QStringList checkFields_;
    QStringList editableFields_;
    bool editable_ = true;
    // Per dataset row: its parent row (-1 at the top) and its position among its siblings.
    QVector<int> parentOf_;
    QVector<int> positionOf_;
    QVector<QVector<int>> children_; // index 0: top level; row r at r + 1
};

} // namespace kivra::db
