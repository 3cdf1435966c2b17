/*
 * Presents the flat rows of a dataset as a tree that Qt views can walk. rebuild() derives the
 * parent, position and child tables from the key and parent fields; index(), parent() and
 * rowCount() answer from those tables, while data() and setData() go to the dataset. An index
 * carries its dataset row as internal id, so it maps back to the row without a search. Rows that
 * are reset, inserted or removed rebuild the tables, whereas a changed value only announces its
 * own row.
 */
#include "DataTreeModel.h"
#include "DataSetModel.h"
#include "TransactionScope.h"

namespace kivra::db
{

DataTreeModel::DataTreeModel(DataSet* dataSet, const QString& keyField, const QString& parentField,
                             QObject* parent)
    : QAbstractItemModel(parent), dataSet_(dataSet), keyField_(keyField.toUpper()),
      parentField_(parentField.toUpper())
{
    // One inserted or removed row can renumber the rows after it and give orphans a parent or take
    // it away, so the tables are built anew as a whole. The reset makes views drop their old
    // indexes, whose ids are row numbers.
    const auto reset = [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    };
    connect(dataSet_, &DataSet::rowsReset, this, reset);
    connect(dataSet_, &DataSet::rowInserted, this, reset);
    connect(dataSet_, &DataSet::rowRemoved, this, reset);
    connect(dataSet_, &DataSet::rowValuesChanged, this, [this](int row) {
        if (row >= 0 && row < parentOf_.size())
            emit dataChanged(indexOfRow(row, 0), indexOfRow(row, columnCount() - 1));
    });
    rebuild();
}

void DataTreeModel::setColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions)
{
    beginResetModel();
    columns_.clear();
    // Names are kept in upper case, here and in the two field lists below, because isCheckField()
    // and flags() compare them as plain strings.
    for (const auto& [field, caption] : fieldsAndCaptions)
        columns_.append({field.toUpper(), caption});
    endResetModel();
}

void DataTreeModel::setCheckFields(const QStringList& fields)
{
    checkFields_.clear();
    for (const QString& f : fields)
        checkFields_ << f.toUpper();
}

void DataTreeModel::setEditableFields(const QStringList& fields)
{
    editableFields_.clear();
    for (const QString& f : fields)
        editableFields_ << f.toUpper();
}

bool DataTreeModel::isCheckField(int column) const
{
    return checkFields_.contains(columns_.value(column).first);
}

// Keys 10, 20, 30 with parents null, 10, 99 give parentOf_ {-1, 0, -1} and positionOf_ {0, 0, 1};
// children_[0] holds rows 0 and 2, children_[1] holds row 1.
void DataTreeModel::rebuild()
{
    const int rows = dataSet_->rowCount();
    parentOf_.fill(-1, rows);
    positionOf_.fill(0, rows);
    children_ = QVector<QVector<int>>(rows + 1);
    const int key = dataSet_->fieldIndex(keyField_);
    const int parent = dataSet_->fieldIndex(parentField_);
    QHash<QString, int> rowOfKey;
    // All keys are gathered before any parent is looked up, so a child may stand before its parent
    // in the dataset. Of rows with the same key the first one gets the children. Keys are compared
    // as text, so the two fields may differ in type.
    for (int r = 0; r < rows; ++r) {
        const QVariant k = dataSet_->value(r, key);
        if (!k.isNull() && !rowOfKey.contains(k.toString())) rowOfKey.insert(k.toString(), r);
    }
    for (int r = 0; r < rows; ++r) {
        const QVariant p = dataSet_->value(r, parent);
        const int pr = p.isNull() ? -1 : rowOfKey.value(p.toString(), -1);
        // A row that names itself as parent goes to the top level; otherwise it would be listed
        // only under itself and no view could reach it.
        parentOf_[r] = pr == r ? -1 : pr;
        auto& siblings = children_[parentOf_[r] + 1];
        positionOf_[r] = int(siblings.size());
        siblings << r;
    }
}

int DataTreeModel::dataSetRow(const QModelIndex& index) const
{
    return index.isValid() ? int(index.internalId()) : -1;
}

QModelIndex DataTreeModel::indexOfRow(int row, int column) const
{
    if (row < 0 || row >= positionOf_.size()) return {};
    return createIndex(positionOf_[row], column, quintptr(row));
}

QModelIndex DataTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const int list = parent.isValid() ? dataSetRow(parent) + 1 : 0;
    if (list >= children_.size() || row < 0 || row >= children_[list].size() || column < 0 ||
        column >= columnCount())
        return {};
    return createIndex(row, column, quintptr(children_[list][row]));
}

QModelIndex DataTreeModel::parent(const QModelIndex& child) const
{
    const int row = dataSetRow(child);
    if (row < 0 || row >= parentOf_.size() || parentOf_[row] < 0) return {};
    return indexOfRow(parentOf_[row], 0);
}

int DataTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only the first column has children, which is why parent() returns an
    // index in column 0.
    if (parent.isValid() && parent.column() != 0) return 0;
    const int list = parent.isValid() ? dataSetRow(parent) + 1 : 0;
    return list < children_.size() ? int(children_[list].size()) : 0;
}

int DataTreeModel::columnCount(const QModelIndex&) const
{
    return int(columns_.size());
}

QVariant DataTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const QVariant v =
        dataSet_->value(dataSetRow(index), dataSet_->fieldIndex(columns_.value(index.column()).first));
    // A check field gives no display text, so the view draws the box without a 0 or 1 beside it;
    // any nonzero value counts as checked.
    if (isCheckField(index.column())) {
        if (role == Qt::CheckStateRole) return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        return role == Qt::EditRole ? v : QVariant();
    }
    if (role == Qt::DisplayRole) return DataSetModel::displayText(v);
    if (role == Qt::EditRole) return v;
    return {};
}

QVariant DataTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return columns_.value(section).second;
    return {};
}

Qt::ItemFlags DataTreeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    if (!index.isValid() || !editable_ || dataSet_->isReadOnly()) return f;
    if (isCheckField(index.column()))
        f |= Qt::ItemIsUserCheckable;
    else if (editableFields_.contains(columns_.value(index.column()).first))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Asking flags() applies the same rules to a direct call as to an edit begun in a view.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const int row = dataSetRow(index);
    if (role == Qt::EditRole && !isCheckField(index.column())) {
        if (!dataSet_->setCurrentRow(row) || (!dataSet_->isEditing() && !dataSet_->edit())) return false;
        // An edit that changes nothing is cancelled rather than posted, but only if the record has
        // no other pending changes; with such changes the row is still posted.
        if (dataSet_->value(columns_[index.column()].first) == value && !dataSet_->isModified()) {
            dataSet_->cancel();
            return true;
        }
        return dataSet_->setValue(columns_[index.column()].first, value) && postAlone(dataSet_);
    }
    if (role != Qt::CheckStateRole || !isCheckField(index.column())) return false;
    if (!dataSet_->setCurrentRow(row) || (!dataSet_->isEditing() && !dataSet_->edit())) return false;
    // Unlike a refused text edit, a refused toggle is cancelled, so the box goes back to the
    // stored value.
    if (!dataSet_->setValue(columns_[index.column()].first, value.toInt() == Qt::Checked ? 1 : 0) ||
        !postAlone(dataSet_)) {
        dataSet_->cancel();
        return false;
    }
    return true;
}

} // namespace kivra::db
