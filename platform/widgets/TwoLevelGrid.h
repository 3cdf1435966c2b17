#pragma once
#include "platform/db/DataSet.h"

#include <QAbstractItemModel>
#include <QTreeView>

namespace kivra::widgets
{

// Model of a two-level list: each row of a master dataset, and under it the rows of a detail dataset
// whose link field equals the master's key field. Both datasets are fetched once; the detail rows are
// grouped in memory. Read-only, unless detail fields are made editable: their cells then edit the
// detail dataset's row (which its own guards and posting rules keep).
class TwoLevelModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TwoLevelModel(db::DataSet* master, db::DataSet* detail, const QString& masterKey,
                  const QString& detailLink, QObject* parent = nullptr);

    void setMasterColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions);
    void setDetailColumns(const QList<QPair<QString, QString>>& fieldsAndCaptions);
    void setCheckFields(const QStringList& detailFields) { checkFields_ = detailFields; }
    void setEditableFields(const QStringList& detailFields) { editableFields_ = detailFields; }
    bool isEditable() const { return !editableFields_.isEmpty(); }
    // Index of the first column of a detail dataset row (invalid when it is not shown).
    QModelIndex detailIndex(int detailRow) const;
    const QList<QPair<QString, QString>>& masterColumns() const { return masterColumns_; }
    db::DataSet* master() const { return master_; }
    db::DataSet* detail() const { return detail_; }
    // Re-groups the detail rows (after either dataset was read).
    void rebuild();

    bool isMaster(const QModelIndex& index) const { return index.isValid() && index.internalId() == 0; }
    // Dataset row of an index: a master row or a detail row.
    int dataSetRow(const QModelIndex& index) const;
    int detailCount(int masterRow) const { return children_.value(masterRow).size(); }
    // Text of a master column of a master row, as shown.
    QString masterText(int masterRow, int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void detailRowChanged(int detailRow);

    db::DataSet* master_;
    db::DataSet* detail_;
    QString masterKey_;
    QString detailLink_;
    QList<QPair<QString, QString>> masterColumns_;
    QList<QPair<QString, QString>> detailColumns_;
    QStringList checkFields_;
    QStringList editableFields_;
    QVector<QVector<int>> children_; // per master row: its detail rows
};

// The two-level grid: master rows as spanned group rows, their detail rows under them with the detail
// captions in the header. Rows are selected whole; only a model's editable detail cells are edited.
// Expands and collapses all, and filters the master rows with the filter dialog of the grids.
class TwoLevelGrid : public QTreeView
{
    Q_OBJECT
public:
    explicit TwoLevelGrid(QWidget* parent = nullptr);

    // An editable model's grid edits its detail cells; moving to another row moves the datasets along
    // (a detail row being edited is posted first, or the move is refused).
    void setModel(TwoLevelModel* model);
    TwoLevelModel* twoLevelModel() const { return model_; }
    // Reads the grouping again, keeping the master rows that were open.
    void reload();
    void showFilterDialog();
    // Filter of a master column ("Ara ve Bul"); an empty filter shows every row.
    void setMasterFilter(int column, const QString& filter);
    void clearFilter();
    // Master rows shown (not filtered out), by dataset row.
    QList<int> visibleMasterRows() const;

private:
    void applySpans();

    TwoLevelModel* model_ = nullptr;
    QHash<int, QString> filters_;
};

} // namespace kivra::widgets
