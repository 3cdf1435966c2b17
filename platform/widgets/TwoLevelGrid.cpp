/*
 * Shows two data sets as a tree of two levels, with detail rows below the master row whose key
 * they link to. The model stores just row numbers and reads values from the data sets when asked;
 * a structural change in either set rebuilds those numbers and resets the model. The grid answers
 * a reset by spanning the master rows over all columns and applying its filters again. For an
 * editable model, moving the selection also moves the current rows of both data sets and posts a
 * pending edit, so a failed post sends the selection back.
 */
#include "TwoLevelGrid.h"
#include "DataGrid.h"

#include "platform/db/DataSetModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QTimer>

namespace kivra::widgets
{

TwoLevelModel::TwoLevelModel(db::DataSet* master, db::DataSet* detail, const QString& masterKey,
                             const QString& detailLink, QObject* parent)
    : QAbstractItemModel(parent), master_(master), detail_(detail), masterKey_(masterKey),
      detailLink_(detailLink)
{
    // Opening, closing, inserting and removing rows shift the stored row numbers, so they need a
    // full rebuild. Changed values take the lighter path below, which keeps the tree and its
    // expanded rows.
    for (db::DataSet* ds : {master_, detail_}) {
        connect(ds, &db::DataSet::opened, this, &TwoLevelModel::rebuild);
        connect(ds, &db::DataSet::closed, this, &TwoLevelModel::rebuild);
        connect(ds, &db::DataSet::rowsReset, this, &TwoLevelModel::rebuild);
    }
    for (db::DataSet* ds : {master_, detail_}) {
        connect(ds, &db::DataSet::rowInserted, this, &TwoLevelModel::rebuild);
        connect(ds, &db::DataSet::rowRemoved, this, &TwoLevelModel::rebuild);
    }
    connect(detail_, &db::DataSet::rowValuesChanged, this, &TwoLevelModel::detailRowChanged);
    connect(master_, &db::DataSet::rowValuesChanged, this, [this](int row) {
        if (row >= 0 && row < children_.size()) emit dataChanged(index(row, 0), index(row, 0));
    });
}

// Searches the children of the masters in turn, as there is no index from detail row to master.
// Gives an invalid index for a detail row that has no master.
QModelIndex TwoLevelModel::detailIndex(int detailRow) const
{
    for (int m = 0; m < children_.size(); ++m)
        if (const int r = children_[m].indexOf(detailRow); r >= 0) return index(r, 0, index(m, 0));
    return {};
}

void TwoLevelModel::detailRowChanged(int detailRow)
{
    const QModelIndex first = detailIndex(detailRow);
    // Announces the whole row, because the signal does not tell which field changed.
    if (first.isValid()) emit dataChanged(first, first.siblingAtColumn(columnCount() - 1));
}

void TwoLevelModel::setMasterColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions)
{
    masterColumns_ = fieldsAndCaptions;
    rebuild();
}

void TwoLevelModel::setDetailColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions)
{
    detailColumns_ = fieldsAndCaptions;
    rebuild();
}

// Fills children_, one list of detail rows per master row, in data set order. With the master
// closed the tree is empty; with just the detail closed the masters stand alone. The end of the
// reset makes the grid apply its spans and filters.
void TwoLevelModel::rebuild()
{
    beginResetModel();
    children_.clear();
    if (master_->isOpen()) {
        children_.resize(master_->rowCount());
        const int keyCol = master_->fieldIndex(masterKey_);
        // Keys are compared as trimmed text, so a number 7 in one set meets "7 " in the other. If
        // master rows 0 and 4 both have key 7, a detail row linked to 7 is listed below both.
        QHash<QString, QVector<int>> masters; // key -> master rows (a key may be listed twice)
        for (int r = 0; r < master_->rowCount(); ++r)
            masters[master_->value(r, keyCol).toString().trimmed()] << r;
        if (detail_->isOpen()) {
            const int linkCol = detail_->fieldIndex(detailLink_);
            for (int d = 0; d < detail_->rowCount(); ++d) {
                const auto it = masters.constFind(detail_->value(d, linkCol).toString().trimmed());
                // A detail row without a master is left out of the tree.
                if (it == masters.constEnd()) continue;
                for (int m : *it)
                    children_[m] << d;
            }
        }
    }
    endResetModel();
}

// Text of one master field, used for the caption line and for the filters, so a filter searches
// the same text the user sees.
QString TwoLevelModel::masterText(int masterRow, int column) const
{
    const QString field = masterColumns_.value(column).first;
    return db::DataSetModel::displayText(master_->value(masterRow, master_->fieldIndex(field)));
}

// Turns a tree position into a row of the master or detail data set; the caller has to know the
// level. A detail index with id 3 and row 1 gives the second entry of children_[2]. Returns -1
// where there is no such row.
int TwoLevelModel::dataSetRow(const QModelIndex& index) const
{
    if (!index.isValid()) return -1;
    if (index.internalId() == 0) return index.row();
    return children_.value(int(index.internalId()) - 1).value(index.row(), -1);
}

QModelIndex TwoLevelModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount()) return {};
    if (!parent.isValid())
        return row < children_.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0) return {};
    if (row >= children_.value(parent.row()).size()) return {};
    // The internal id tells the level: 0 for a master, otherwise the master row plus one. The
    // added one is needed because master row 0 would look like a master itself.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex TwoLevelModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0) return {};
    // Undoes the added one. Parents have column 0, since rowCount gives children to that column
    // alone.
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int TwoLevelModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return children_.size();
    if (parent.internalId() != 0 || parent.column() != 0) return 0;
    return children_.value(parent.row()).size();
}

int TwoLevelModel::columnCount(const QModelIndex&) const
{
    // At least one column, or the master rows would have no place for their caption before detail
    // columns are set.
    return qMax(1, int(detailColumns_.size()));
}

// A master row puts all its text into column 0, which the grid spans across the tree; its other
// columns are empty. With captions "Kod" and "Ad" and three details it reads like "Kod: 12    Ad:
// Masa    (3)".
QVariant TwoLevelModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (index.internalId() == 0) {
        if (index.column() != 0) return {};
        if (role == Qt::DisplayRole) {
            QStringList parts;
            for (int c = 0; c < masterColumns_.size(); ++c)
                parts << masterColumns_[c].second + QStringLiteral(": ") + masterText(index.row(), c);
            return parts.join(QStringLiteral("    ")) +
                   QStringLiteral("    (%1)").arg(children_.value(index.row()).size());
        }
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    const int row = dataSetRow(index);
    const QString field = detailColumns_.value(index.column()).first;
    const QVariant value = detail_->value(row, detail_->fieldIndex(field));
    // Check fields answer with a box and no text, otherwise the raw number would stand beside it.
    if (checkFields_.contains(field)) {
        if (role == Qt::CheckStateRole) return value.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole) return db::DataSetModel::displayText(value);
    if (role == Qt::EditRole) return value;
    return {};
}

QVariant TwoLevelModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return detailColumns_.value(section).second;
}

// A detail field is open to change if it is listed as editable and the detail set is not
// read-only. Check fields get the checkable flag instead of the editable one, so a click toggles
// them and no text editor opens.
Qt::ItemFlags TwoLevelModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const QString field = detailColumns_.value(index.column()).first;
    if (isMaster(index) || detail_->isReadOnly() || !editableFields_.contains(field)) return f;
    return f | (checkFields_.contains(field) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// Writes into the detail data set but does not post; that happens when the selection moves on. The
// steps must keep their order: make the row current, start an edit unless one is running, then set
// the value. A refusal at any step returns false.
bool TwoLevelModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const QString field = detailColumns_.value(index.column()).first;
    QVariant stored = value;
    if (role == Qt::CheckStateRole && checkFields_.contains(field))
        stored = value.toInt() == Qt::Checked ? 1 : 0;
    else if (role != Qt::EditRole)
        return false;
    // The detail row's own rules apply: a row being edited elsewhere is posted before the move, and
    // the edit guard decides.
    if (!detail_->setCurrentRow(dataSetRow(index))) return false;
    if (!detail_->isEditing() && !detail_->edit()) return false;
    return detail_->setValue(field, stored);
}

// Editing starts switched off; setModel turns it on if the model has something to edit.
TwoLevelGrid::TwoLevelGrid(QWidget* parent) : QTreeView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
}

void TwoLevelGrid::setModel(TwoLevelModel* model)
{
    model_ = model;
    // Creates the selection model used below, so it must run before that connection. It also
    // connects the view's own reset handling ahead of applySpans; the view forgets spans and
    // hidden rows on a reset, and they have to be set again afterwards.
    QTreeView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &TwoLevelGrid::applySpans);
    if (model->isEditable()) {
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current, const QModelIndex& previous) {
                    if (!current.isValid()) return;
                    // On a detail row, making it current decides whether the move is allowed. A
                    // master row has no detail row to go to, so a running edit is posted directly,
                    // and without one the move goes through.
                    const QModelIndex masterIndex = model_->isMaster(current) ? current : current.parent();
                    const int detailRow = model_->isMaster(current) ? -1 : model_->dataSetRow(current);
                    db::DataSet* detail = model_->detail();
                    const bool posted = detailRow >= 0 ? detail->setCurrentRow(detailRow)
                                                       : !detail->isEditing() || detail->post();
                    if (!posted) {
                        // The edited row could not be posted: stay on it.
                        QTimer::singleShot(0, this, [this, previous] { setCurrentIndex(previous); });
                        return;
                    }
                    // Reached once the detail has agreed, so the master does not move away from a
                    // row that could not be posted.
                    model_->master()->setCurrentRow(masterIndex.row());
                });
    }
    applySpans();
}

void TwoLevelGrid::reload()
{
    if (model_) model_->rebuild();
}

// Sets span and visibility for every master row, also showing rows again that a removed filter had
// hidden. A row must match all filters; the loop stops at the first that fails. Without filters
// everything is shown.
void TwoLevelGrid::applySpans()
{
    if (!model_) return;
    for (int r = 0; r < model_->rowCount(); ++r) {
        setFirstColumnSpanned(r, {}, true);
        bool shown = true;
        for (auto it = filters_.constBegin(); it != filters_.constEnd() && shown; ++it)
            shown = filterMatches(it.value(), model_->masterText(r, it.key()));
        setRowHidden(r, {}, !shown);
    }
    for (int c = 0; c < model_->columnCount(); ++c)
        resizeColumnToContents(c);
}

// The column counts in the master columns, not in the columns of the tree. A blank text removes
// the filter, so filters_ holds no empty entries.
void TwoLevelGrid::setMasterFilter(int column, const QString& filter)
{
    if (filter.trimmed().isEmpty())
        filters_.remove(column);
    else
        filters_[column] = filter.trimmed();
    applySpans();
}

void TwoLevelGrid::clearFilter()
{
    filters_.clear();
    applySpans();
}

// Row numbers of the master data set that pass the filters, in data set order; whether a row is
// expanded or scrolled into view plays no part.
QList<int> TwoLevelGrid::visibleMasterRows() const
{
    QList<int> rows;
    if (!model_) return rows;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (!isRowHidden(r, {})) rows << r;
    return rows;
}

// Asks for one filter text per master column, starting with those in force. Cancelling leaves them
// untouched.
void TwoLevelGrid::showFilterDialog()
{
    if (!model_) return;
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Ara ve Bul"));
    auto* form = new QFormLayout(&dialog);
    QList<QLineEdit*> edits;
    const auto& columns = model_->masterColumns();
    for (int c = 0; c < columns.size(); ++c) {
        auto* edit = new QLineEdit(filters_.value(c), &dialog);
        form->addRow(columns[c].second, edit);
        edits << edit;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog held all the filters, so the old set can be dropped and built anew from the
    // fields that are not blank. Going through setMasterFilter instead would run applySpans once
    // per column.
    filters_.clear();
    for (int c = 0; c < edits.size(); ++c)
        if (!edits[c]->text().trimmed().isEmpty()) filters_[c] = edits[c]->text().trimmed();
    applySpans();
}

} // namespace kivra::widgets
