#pragma once
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace kivra::db
{

class DataSet;

// An owner that decides for the datasets below it whether an insert, edit or delete may go on (a window
// with the user's rights). A dataset without a guard of its own asks the nearest such owner.
class DataSetGuardian
{
public:
    virtual ~DataSetGuardian() = default;
    virtual bool allowDataSetOperation(DataSet* dataSet, int operation) = 0;
};

// The dataset every window reads and writes through: a select with bound parameters fetched into
// memory, a current record, and insert / edit / post / cancel / delete written back through
// statements generated from the update table's key (or given by hand). Each post is committed at once.
// Empty text is stored as NULL; a write the database refuses leaves the record as the user left it and
// reports the stored message of the violated constraint.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum State { Inactive, Browse, Insert, Edit };
    enum class Operation { Insert, Edit, Delete };
    using Guard = std::function<bool(Operation)>;

    explicit DataSet(QObject* parent = nullptr, const QString& connectionName = QStringLiteral("pData"));
    ~DataSet() override;

    QString connectionName() const { return connectionName_; }
    void setConnectionName(const QString& name);
    QSqlDatabase database() const;

    // Statements. Parameters are written :NAME; in insert / update / delete statements :NAME takes the
    // record's field NAME, :OLD_NAME its value before the edit, and other names the dataset parameters.
    void setSelectSql(const QString& sql);
    QString selectSql() const { return selectSql_; }
    void setInsertSql(const QString& sql);
    void setUpdateSql(const QString& sql);
    void setDeleteSql(const QString& sql);
    void setRefreshSql(const QString& sql);
    QString insertSql() const { return insertSql_; }
    QString updateSql() const { return updateSql_; }
    QString deleteSql() const { return deleteSql_; }
    QString refreshSql() const { return refreshSql_; }
    void clearSql();
    // The table that posts write to; its primary key is read from the database when keys are not given.
    void setUpdateTable(const QString& table, const QStringList& keyFields = {});
    QString updateTable() const { return updateTable_; }
    QStringList keyFields() const { return keyFields_; }
    // Generates insert, update, delete and refresh statements from the update table and its key.
    bool generateModifySql();

    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return params_.value(name.toUpper()); }

    // A new record takes the next value of the generator into the field.
    void setGenerator(const QString& field, const QString& generator);
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    // Called before insert, edit and delete; a refusal aborts the operation (the guard tells the user why).
    // Without one, the nearest owner that is a DataSetGuardian decides.
    void setGuard(Guard guard) { guard_ = std::move(guard); }
    // Called before a post; false aborts it and keeps the record being edited.
    void setValidator(std::function<bool()> validator) { validator_ = std::move(validator); }
    // Called before the current record changes, a record is appended or the rows are re-read; false
    // stays where it is (a card posts its detail lists here).
    void setBeforeMove(std::function<bool()> hook) { beforeMove_ = std::move(hook); }
    // When set, the dataset re-opens with the master's current field values as its parameters.
    void setMaster(DataSet* master, const QHash<QString, QString>& paramToMasterField);

    bool open();
    void close();
    bool isOpen() const { return state_ != Inactive; }
    // Re-reads the rows and stays on the record with the same key where it still exists.
    bool refresh();

    State state() const { return state_; }
    bool isEditing() const { return state_ == Insert || state_ == Edit; }
    bool isModified() const { return modified_; }

    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int currentRow() const { return current_; }
    bool setCurrentRow(int row);
    bool first() { return setCurrentRow(0); }
    bool last() { return setCurrentRow(rowCount() - 1); }
    bool next() { return setCurrentRow(current_ + 1); }
    bool prior() { return setCurrentRow(current_ - 1); }
    bool locate(const QString& field, const QVariant& value);

    const QStringList& fieldNames() const { return fields_; }
    int fieldIndex(const QString& field) const { return fieldIndex_.value(field.toUpper(), -1); }
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }
    QMetaType fieldType(int column) const { return types_.value(column); }
    // Characters a text field holds; -1 (by column) or 0 (by name) for other fields.
    int fieldLength(int column) const { return lengths_.value(column, -1); }
    int fieldLength(const QString& field) const { return lengths_.value(fieldIndex(field)); }
    QVariant value(const QString& field) const;
    QVariant value(int row, int column) const;
    QString text(const QString& field) const { return value(field).toString(); }
    // Changes a field of the record being inserted or edited.
    bool setValue(const QString& field, const QVariant& value);
    bool setValue(int column, const QVariant& value);

    bool append();
    // Puts the current row into edit state; true when it is being inserted or edited already, false
    // without a current row, on a closed or read-only dataset, or when the edit guard refuses.
    bool edit();
    bool post();
    void cancel();
    bool remove();

    QString lastError() const { return lastError_; }
    // Delivers errors only through lastError() while set (the default reports them to the user).
    void setSilent(bool silent) { silent_ = silent; }

signals:
    void opened();
    void closed();
    void currentRowChanged(int row);
    void stateChanged(kivra::db::DataSet::State state);
    void rowValuesChanged(int row);
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowsReset();
    void newRecord();
    void posted();
    // A post made inside a unit of work that was then rolled back: the row is pending again, with the
    // values and the state it had before the post.
    void postUndone();
    void fieldChanged(const QString& field);

public:
    struct TableInfo;

private:
    bool allowed(Operation operation);
    bool fail(const QSqlError& error, const QString& fallback = {});
    bool runModify(const QString& sql, bool insert);
    QString filledColumnsInsert() const;
    QString changedColumnsUpdate() const;
    QVector<QVariant> statementValues(const QStringList& order, const QVector<QVariant>& record,
                                      const QVector<QVariant>& old) const;
    class FbStatement& statement(const QString& sql, QStringList* order);
    bool reloadRow(const QVector<QVariant>& keyRecord);
    bool refreshCurrent();
    bool ensurePostedBeforeMove();
    void setState(State s);
    void masterMoved();
    std::shared_ptr<const TableInfo> tableInfo() const;

    QString connectionName_;
    QString selectSql_, insertSql_, updateSql_, deleteSql_, refreshSql_;
    bool generatedSql_ = false;
    bool generatedInsert_ = false;
    bool refreshGiven_ = false;
    QString updateTable_;
    QStringList keyFields_;
    QHash<QString, QVariant> params_;
    QHash<QString, QString> generators_;
    bool readOnly_ = false;
    bool silent_ = false;
    Guard guard_;
    std::function<bool()> validator_;
    std::function<bool()> beforeMove_;
    DataSet* master_ = nullptr;
    QHash<QString, QString> masterParams_;

    State state_ = Inactive;
    bool modified_ = false;
    QStringList fields_;
    QHash<QString, int> fieldIndex_;
    QVector<QMetaType> types_;
    QVector<int> lengths_;
    std::vector<QVector<QVariant>> rows_;
    QVector<QVariant> old_;
    int current_ = -1;
    QString lastError_;
    struct Prepared {
        std::shared_ptr<class FbStatement> statement;
        QStringList order;
    };
    QHash<QString, Prepared> prepared_;
    std::unique_ptr<class FbStatement> select_;
    QString selectPrepared_;
    QStringList selectOrder_;
};

// Names of the :NAME parameters of a statement, upper case, in order of first use.
QStringList statementParams(const QString& sql);

} // namespace kivra::db
