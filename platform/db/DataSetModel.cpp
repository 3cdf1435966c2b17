/*
 * Shows a DataSet as a Qt table model for views. Row counts and cell values are read from the
 * dataset on demand, and its signals are translated into the model notifications that views need.
 * Columns are either the dataset's own fields or the list given to setColumns, and fieldAt,
 * columnOf and datasetColumn translate between the two numberings. An edit in a cell goes through
 * setData, which moves the dataset to that row, puts it into edit state and sets the field;
 * posting is left to the dataset.
 */
#include "DataSetModel.h"
#include "DbErrors.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace kivra::db
{

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), dataSet_(dataSet)
{
    connect(dataSet_, &DataSet::rowsReset, this, &DataSetModel::reset);
    // A negative row means there is no record to repaint, and index() would give an invalid index
    // for it.
    connect(dataSet_, &DataSet::rowValuesChanged, this, [this](int row) {
        if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // rowCount() reads the dataset live, so the begin call has to run before the dataset's row
    // count changes and the end call after it. Each "about to" signal must therefore be followed
    // by its matching signal, or views keep stale indexes.
    connect(dataSet_, &DataSet::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(dataSet_, &DataSet::rowInserted, this, [this] { endInsertRows(); });
    connect(dataSet_, &DataSet::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataSet_, &DataSet::rowRemoved, this, [this] { endRemoveRows(); });
}

void DataSetModel::reset()
{
    beginResetModel();
    endResetModel();
}

// Field names are kept in upper case because columnOf and the calculated, check and read-only
// lookups compare them that way. An empty list goes back to showing the dataset's own fields.
void DataSetModel::setColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions)
{
    beginResetModel();
    columns_.clear();
    for (const auto& [field, caption] : fieldsAndCaptions)
        columns_.append({field.toUpper(), caption});
    endResetModel();
}

void DataSetModel::setCaption(const QString& field, const QString& caption)
{
    // Kept for the case without a column list, where headerData looks here; with a list, the
    // caption stored in columns_ is the one shown.
    captions_.insert(field.toUpper(), caption);
    for (auto& c : columns_)
        if (c.first == field.toUpper()) c.second = caption;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DataSetModel::setCheckFields(const QStringList& fields)
{
    checkFields_.clear();
    for (const QString& f : fields)
        checkFields_ << f.toUpper();
}

void DataSetModel::setReadOnlyFields(const QStringList& fields)
{
    readOnlyFields_.clear();
    for (const QString& f : fields)
        readOnlyFields_ << f.toUpper();
}

// The function gets the model row and runs for both the display and the alignment role, so it
// should be cheap. A name that is not a dataset field appears only when setColumns lists it; one
// that equals a field hides that field's value.
void DataSetModel::setCalculatedField(const QString& name, std::function<QVariant(int row)> compute)
{
    calculated_.insert(name.toUpper(), std::move(compute));
}

QString DataSetModel::fieldAt(int column) const
{
    if (!columns_.isEmpty()) return columns_.value(column).first;
    return dataSet_->fieldNames().value(column);
}

int DataSetModel::columnOf(const QString& field) const
{
    const QString upper = field.toUpper();
    if (columns_.isEmpty()) return dataSet_->fieldIndex(upper);
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].first == upper) return i;
    return -1;
}

// Gives -1 for a listed column the dataset does not have, such as a calculated one.
int DataSetModel::datasetColumn(int column) const
{
    return columns_.isEmpty() ? column : dataSet_->fieldIndex(columns_.value(column).first);
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent must report none.
    return parent.isValid() ? 0 : dataSet_->rowCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return columns_.isEmpty() ? int(dataSet_->fieldNames().size()) : int(columns_.size());
}

QString DataSetModel::displayText(const QVariant& value)
{
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A timestamp at exactly midnight is shown as a bare date: 05.03.2024 00:00 becomes
        // 05.03.2024, while 08:30 on that day keeps its time.
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd.MM.yyyy"))
                                        : dt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm"));
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that still reads back as the same number, so 2.50 shows no trailing
        // zero.
        return QLocale().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return value.toString().trimmed();
    }
}

namespace
{
// Numbers stand to the right of their cells.
QVariant dataSetModelAlignment(const QVariant& v)
{
    const int t = v.typeId();
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Float ||
        t == QMetaType::Short)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
} // namespace

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const QString field = fieldAt(index.column());
    // Calculated columns are answered first, since they may have no dataset column to read. They
    // give nothing for the edit role.
    if (!calculated_.isEmpty()) {
        const auto calc = calculated_.constFind(field);
        if (calc != calculated_.constEnd()) {
            if (role == Qt::DisplayRole) return displayText((*calc)(index.row()));
            if (role == Qt::TextAlignmentRole) return dataSetModelAlignment((*calc)(index.row()));
            return {};
        }
    }
    if (role == MaxLengthRole) {
        const int length = dataSet_->fieldLength(datasetColumn(index.column()));
        return length > 0 ? QVariant(length) : QVariant();
    }
    const QVariant v = dataSet_->value(index.row(), datasetColumn(index.column()));
    // Any non-zero value counts as checked. The display role stays empty so that no number is
    // drawn beside the box.
    if (isCheckField(index.column())) {
        if (role == Qt::CheckStateRole) return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::EditRole) return v;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return displayText(v);
    case Qt::EditRole:
        return v;
    case Qt::TextAlignmentRole:
        return dataSetModelAlignment(v);
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!columns_.isEmpty()) return columns_.value(section).second;
    const QString field = dataSet_->fieldNames().value(section);
    return captions_.value(field, field);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const QString field = fieldAt(index.column());
    // The cellEditable_ callback comes last, so it is asked only about cells that every other rule
    // lets through.
    if (!editable_ || dataSet_->isReadOnly() || readOnlyFields_.contains(field) ||
        calculated_.contains(field) || (cellEditable_ && !cellEditable_(index.row(), field)))
        return f;
    // A check cell is toggled in place and gets no text editor.
    return f | (isCheckField(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

namespace
{
// A number typed as text ("2,5", "1.234,5", "2.5") in the field's type; an error text when it is none.
QVariant typedNumber(const QString& text, QMetaType type, QString* error)
{
    const QString t = text.trimmed();
    // Blank text becomes a null of the field's type without an error, which lets the user clear a
    // number.
    if (t.isEmpty()) return QVariant(type);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const bool integral = type.id() != QMetaType::Double && type.id() != QMetaType::Float;
    bool ok = false;
    if (integral) {
        qlonglong n = turkish.toLongLong(t, &ok);
        if (!ok) n = QLocale::c().toLongLong(t, &ok);
        if (ok) return n;
        *error = QStringLiteral("\"%1\" bir tam sayı değil; bu alana yalnız tam sayı girilebilir.").arg(t);
        return {};
    }
    double d = turkish.toDouble(t, &ok);
    if (!ok) d = QLocale::c().toDouble(t, &ok);
    // The parser also accepts words such as "inf" and "nan", which are refused here.
    if (ok && std::isfinite(d)) return d;
    *error = QStringLiteral("\"%1\" bir sayı değil; sayıyı 2,5 biçiminde giriniz.").arg(t);
    return {};
}

// Guards typedNumber, which treats every type other than Double and Float as a whole number.
bool isNumberType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

// The text is parsed before the dataset is touched, so a mistyped number neither moves the current
// record nor starts an edit.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    QVariant stored = value;
    if (role == Qt::CheckStateRole && isCheckField(index.column()))
        stored = value.toInt() == Qt::Checked ? 1 : 0;
    else if (role != Qt::EditRole)
        return false;
    // Text typed into a number cell (an empty cell has a text editor) is read as a Turkish number.
    if (const QMetaType type = dataSet_->fieldType(datasetColumn(index.column()));
        stored.typeId() == QMetaType::QString && isNumberType(type)) {
        QString error;
        stored = typedNumber(stored.toString(), type, &error);
        if (!error.isEmpty()) {
            reportError(error, QSqlError(QString(), error, QSqlError::StatementError), dataSet_->database());
            return false;
        }
    }
    // Moving to another row can be refused, for instance by the before-move hook; the edit is then
    // dropped. The move must come first because edit() and setValue() act on the current record.
    if (!dataSet_->setCurrentRow(index.row())) return false;
    if (!dataSet_->isEditing() && !dataSet_->edit()) return false;
    return dataSet_->setValue(datasetColumn(index.column()), stored);
}

} // namespace kivra::db
