/*
 * Keeps the rows of one select in memory and writes changes back one row at a time. open() fetches
 * the rows, rebuilds the field lists and may generate the missing write statements; append() or
 * edit() then puts the current row into an editing state, setValue() changes it, and post()
 * chooses a statement and sends it through runModify(). Before the cursor moves, the open row and
 * those of the datasets below it are posted in one unit of work. Progress hooks and master links
 * sit in tables keyed by the dataset's address and are cleaned up on destroyed().
 */
#include "DataSet.h"
#include "Connection.h"
#include "DbErrors.h"
#include "FbClient.h"
#include "FbStatement.h"
#include "FetchProgress.h"
#include "MasterDetail.h"
#include "TransactionScope.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

namespace kivra::db
{

namespace
{
// Progress hooks of the datasets that have one (a few long lists), kept beside the class.
struct FetchHook {
    // Gets the number of rows fetched so far; its answer is passed on to fetchAll() as whether to
    // continue.
    std::function<bool(int)> hook;
    int every = 100;
};
QHash<const DataSet*, FetchHook>& fetchHooks()
{
    static QHash<const DataSet*, FetchHook> hooks;
    return hooks;
}

// The datasets that follow a master, by master: a row being typed in one of them is posted before the
// master moves. Kept beside the class, as the fetch hooks are.
QHash<const DataSet*, QVector<QPointer<DataSet>>>& detailsOf()
{
    static QHash<const DataSet*, QVector<QPointer<DataSet>>> details;
    return details;
}
QHash<const DataSet*, DataSet*>& masterOf()
{
    static QHash<const DataSet*, DataSet*> masters;
    return masters;
}

// Posts the rows being edited in the datasets that follow `master` (and in theirs); false when one is
// refused, which stays in edit with the user's values and has shown why.
bool postDetails(const DataSet* master)
{
    const auto it = detailsOf().constFind(master);
    if (it == detailsOf().constEnd()) return true;
    // A copy is walked, because post() emits signals whose handlers may attach or detach datasets
    // and so change the table.
    const QVector<QPointer<DataSet>> details = *it;
    for (const QPointer<DataSet>& detail : details) {
        if (!detail) continue;
        // The deepest rows are posted first: a dataset's own details go before the dataset itself.
        if (!postDetails(detail)) return false;
        if (detail->isEditing() && !detail->post()) return false;
    }
    return true;
}

// Whether a dataset that follows `master` (or one of theirs) has a row being edited.
bool detailsEditing(const DataSet* master)
{
    // Only looks and posts nothing; callers use it to tell whether a unit of work is needed at
    // all.
    const auto it = detailsOf().constFind(master);
    if (it == detailsOf().constEnd()) return false;
    for (const QPointer<DataSet>& detail : *it)
        if (detail && (detail->isEditing() || detailsEditing(detail))) return true;
    return false;
}
} // namespace

DataSet* masterDataSet(const DataSet* detail)
{
    return masterOf().value(detail);
}

void setFetchProgress(DataSet* dataSet, std::function<bool(int rows)> hook, int every)
{
    if (!dataSet) return;
    if (!hook) {
        fetchHooks().remove(dataSet);
        return;
    }
    // An interval of zero or less becomes 1, since open() divides by it.
    fetchHooks().insert(dataSet, FetchHook{std::move(hook), every > 0 ? every : 1});
    // The captured pointer serves only as a key: when destroyed() is emitted, the DataSet part of
    // the object no longer exists.
    QObject::connect(dataSet, &QObject::destroyed, [dataSet] { fetchHooks().remove(dataSet); });
}

// One instance is shared by the datasets that write to the same table on the same connection, so
// it stays unchanged once it is in tableCache().
struct DataSet::TableInfo {
    QStringList columns;  // every column, in table order
    QStringList writable; // columns that are not computed
    QStringList primaryKey;
};

namespace
{

// Names that match can stand in a statement without quotes, which is how the generated SQL uses
// them.
const QRegularExpression& identifier()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re;
}

// Table metadata, read once per connection and table.
QHash<QString, std::shared_ptr<const DataSet::TableInfo>>& tableCache();

} // namespace

QStringList statementParams(const QString& sql)
{
    // A name used twice comes back once, so this list cannot serve for binding; the order filled
    // in by positionalSql() does that.
    QStringList names;
    positionalSql(sql, &names);
    names.removeDuplicates();
    return names;
}

namespace
{
QHash<QString, std::shared_ptr<const DataSet::TableInfo>>& tableCache()
{
    static QHash<QString, std::shared_ptr<const DataSet::TableInfo>> cache;
    return cache;
}
} // namespace

namespace
{
bool changed(const QVariant& now, const QVariant& before)
{
    // A typed null can compare equal to 0 or to empty text, so the null flags are compared too:
    // going from NULL to 0 counts as a change.
    return !(now == before && now.isNull() == before.isNull());
}

// Splits at the commas outside brackets and quotes.
QStringList topLevelParts(const QString& text)
{
    // "A = COALESCE(:A, 0), B = 'x,y'" gives two parts, because the first inner comma is at depth
    // 1 and the second is inside quotes.
    QStringList parts;
    int depth = 0, start = 0;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A doubled quote inside a literal flips the flag twice and so leaves it as it was.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted) continue;
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            parts << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    parts << text.mid(start).trimmed();
    return parts;
}

// Holds the last narrowed statement of this thread. runModify() compares its text with it to know
// that zero affected rows mean a conflict.
QString& lastGuardedUpdate()
{
    thread_local QString sql;
    return sql;
}

// A hand-written "UPDATE t SET c = :F, ... WHERE ..." keeps the promise of a generated one: a column set
// from a field is written only when that field changed, and only while the column still holds what was
// read. Expressions over changed fields go along; expressions over no field (the server's clock) go
// along with any change. Empty when nothing changed; a statement of another shape runs as written.
QString changedColumnsOfGivenUpdate(const QString& updateSql,
                                    const std::function<int(const QString&)>& fieldIndex,
                                    const QVector<QVariant>& row, const QVector<QVariant>& old,
                                    const QVector<QMetaType>& types)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*UPDATE\s+([A-Za-z0-9_$"]+)\s+SET\s+(.+?)\s+WHERE\s+(.+)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression assignment(QStringLiteral(R"(^([A-Za-z0-9_$"]+)\s*=\s*(.+)$)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression plainField(QStringLiteral(R"(^:([A-Za-z0-9_$]+)$)"));
    // Cleared before the early returns, so a statement that runs as written is not taken for a
    // guarded one.
    lastGuardedUpdate().clear();
    const auto m = shape.match(updateSql);
    if (!m.hasMatch() || row.isEmpty() || old.size() != row.size()) return updateSql;
    // Take "UPDATE T SET A = :A, B = :B, S = CURRENT_TIMESTAMP WHERE ID = :OLD_ID" with only A
    // changed. A goes to written and guards, B is dropped and S goes to always, which gives
    // "UPDATE T SET A = :A, S = CURRENT_TIMESTAMP WHERE (ID = :OLD_ID) AND A IS NOT DISTINCT FROM
    // :OLD_A".
    QStringList written, always, guards;
    for (const QString& part : topLevelParts(m.captured(2))) {
        const auto a = assignment.match(part);
        if (!a.hasMatch()) return updateSql;
        const QString column = a.captured(1), expression = a.captured(2).trimmed();
        // A plain parameter that is no field falls through to the expression branch and is treated
        // there as using no field.
        if (const auto f = plainField.match(expression); f.hasMatch() && fieldIndex(f.captured(1)) >= 0) {
            const int field = fieldIndex(f.captured(1));
            if (!changed(row[field], old[field])) continue;
            written << part;
            // IS NOT DISTINCT FROM takes two NULLs as equal, where "=" would match no row for a
            // column that was read as NULL.
            if (types.value(field) != QMetaType::fromType<QByteArray>())
                guards << column + QStringLiteral(" IS NOT DISTINCT FROM :OLD_") + f.captured(1).toUpper();
            continue;
        }
        bool usesField = false, usesChanged = false;
        // OLD_ parameters stand for the value that was read, not the one typed, so they do not
        // count as using the field.
        for (const QString& p : statementParams(expression))
            if (const int field = fieldIndex(p); field >= 0 && !p.startsWith(QLatin1String("OLD_"))) {
                usesField = true;
                usesChanged = usesChanged || changed(row[field], old[field]);
            }
        if (!usesField)
            always << part;
        else if (usesChanged)
            written << part;
    }
    // Expressions that use no field are no reason to write by themselves.
    if (written.isEmpty()) return {};
    // The brackets keep an OR in the given condition from bypassing the guards added behind it.
    QString where = QLatin1Char('(') + m.captured(3).trimmed() + QLatin1Char(')');
    for (const QString& g : guards)
        where += QStringLiteral(" AND ") + g;
    lastGuardedUpdate() = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                              .arg(m.captured(1), (written + always).join(QStringLiteral(", ")), where);
    return lastGuardedUpdate();
}
} // namespace

DataSet::DataSet(QObject* parent, const QString& connectionName)
    : QObject(parent), connectionName_(connectionName)
{
}

DataSet::~DataSet() = default;

void DataSet::setConnectionName(const QString& name)
{
    // Runs while the old name is still set; an unfinished edit is cancelled, not posted.
    close();
    connectionName_ = name;
    prepared_.clear();
    select_.reset(); // the select was prepared on the old connection
    selectPrepared_.clear();
}

QSqlDatabase DataSet::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

void DataSet::setSelectSql(const QString& sql)
{
    // Nothing is prepared here: open() compares this text with selectPrepared_ and prepares again
    // when they differ.
    selectSql_ = sql;
}
void DataSet::setInsertSql(const QString& sql)
{
    insertSql_ = sql;
    // With this flag off, generateModifySql() treats the update and delete texts it finds as given
    // by hand. The second flag makes post() send the insert as written instead of naming just the
    // filled columns.
    generatedSql_ = false;
    generatedInsert_ = false;
}
void DataSet::setUpdateSql(const QString& sql)
{
    updateSql_ = sql;
    generatedSql_ = false;
}
void DataSet::setDeleteSql(const QString& sql)
{
    deleteSql_ = sql;
    generatedSql_ = false;
}
void DataSet::setRefreshSql(const QString& sql)
{
    refreshSql_ = sql;
    // An empty text hands the refresh statement back to generateModifySql().
    refreshGiven_ = !sql.isEmpty();
}

void DataSet::clearSql()
{
    // Rows already read, parameters, generators and the update table are kept.
    selectSql_.clear();
    insertSql_.clear();
    updateSql_.clear();
    deleteSql_.clear();
    refreshSql_.clear();
    refreshGiven_ = false;
    generatedSql_ = false;
    generatedInsert_ = false;
    prepared_.clear();
}

void DataSet::setUpdateTable(const QString& table, const QStringList& keyFields)
{
    // The names go into generated statements: anything but plain identifiers is refused.
    updateTable_.clear();
    // Both are emptied first, so a refused name leaves no table set, and open() then generates
    // nothing.
    keyFields_.clear();
    if (!identifier().match(table).hasMatch()) {
        lastError_ = QStringLiteral("Geçersiz tablo adı: ") + table;
        return;
    }
    for (const QString& k : keyFields) {
        if (!identifier().match(k).hasMatch()) {
            lastError_ = QStringLiteral("Geçersiz alan adı: ") + k;
            keyFields_.clear();
            return;
        }
        keyFields_ << k.toUpper();
    }
    // Upper case is how Firebird stores unquoted names, and tableInfo() looks the table up in that
    // form.
    updateTable_ = table.toUpper();
}

std::shared_ptr<const DataSet::TableInfo> DataSet::tableInfo() const
{
    if (updateTable_.isEmpty()) return {};
    QSqlDatabase db = database();
    // The database name is part of the key, so a connection name pointed at another database does
    // not get the old table's columns. Entries last as long as the process.
    const QString cacheKey =
        connectionName_ + QLatin1Char('|') + db.databaseName() + QLatin1Char('|') + updateTable_;
    auto& cache = tableCache();
    if (auto it = cache.constFind(cacheKey); it != cache.constEnd()) return *it;

    auto info = std::make_shared<TableInfo>();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$COMPUTED_BLR FROM RDB$RELATION_FIELDS RF "
                             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                             "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
    q.addBindValue(updateTable_);
    if (!q.exec()) return {};
    while (q.next()) {
        const QString column = q.value(0).toString();
        info->columns << column;
        // Computed columns cannot be assigned; their definition is non-null in the system table.
        if (q.value(1).isNull()) info->writable << column;
    }
    q.finish();
    q.prepare(QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
                             "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                             "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER "
                             "BY S.RDB$FIELD_POSITION"));
    q.addBindValue(updateTable_);
    // A failure here just leaves the key list empty, and generateModifySql() then tries a column
    // named ID.
    if (q.exec())
        while (q.next())
            info->primaryKey << q.value(0).toString();
    // An unknown table gives no rows rather than an error. It is not cached, so the next call asks
    // again.
    if (info->columns.isEmpty()) return {};
    cache.insert(cacheKey, info);
    return info;
}

bool DataSet::generateModifySql()
{
    const auto info = tableInfo();
    if (!info) {
        lastError_ = QStringLiteral("Tablo bulunamadı: ") + updateTable_;
        return false;
    }
    // The key comes from setUpdateTable(), else from the primary key, else from a column named ID;
    // without any of them the result is false.
    QStringList keys = keyFields_.isEmpty() ? info->primaryKey : keyFields_;
    if (keys.isEmpty() && info->columns.contains(QLatin1String("ID"))) keys << QStringLiteral("ID");
    // Stored, because refresh() and changedColumnsUpdate() read the key from here.
    keyFields_ = keys;
    // Statements given by hand stay as given (an update limited to the user's own rows, say); only the
    // missing ones are made.
    const bool handWritten = !generatedSql_;
    const QString givenUpdate = handWritten ? updateSql_ : QString();
    const QString givenDelete = handWritten ? deleteSql_ : QString();

    QStringList where;
    for (const QString& k : keys)
        where << k + QStringLiteral(" = :OLD_") + k;
    QStringList placeholders;
    QStringList assignments;
    for (const QString& c : info->writable) {
        // Only what the select reads (or a parameter gives) is written: the rest keeps its value or default.
        if (!fields_.isEmpty() && fieldIndex(c) < 0 && !params_.contains(c)) continue;
        placeholders << QLatin1Char(':') + c;
        assignments << c + QStringLiteral(" = :") + c;
    }
    const QString whereText = where.join(QStringLiteral(" AND "));
    QStringList columns;
    for (const QString& p : placeholders)
        columns << p.mid(1);
    insertSql_ =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(updateTable_, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    // With columns ID and NAME and key ID this gives "UPDATE T SET ID = :ID, NAME = :NAME WHERE ID
    // = :OLD_ID". The old key value finds the row even when the key itself was edited.
    updateSql_ = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                     .arg(updateTable_, assignments.join(QStringLiteral(", ")), whereText);
    deleteSql_ = QStringLiteral("DELETE FROM %1 WHERE %2").arg(updateTable_, whereText);
    QStringList refreshWhere;
    // The refresh looks for the current key value, not the old one, since after a post the row is
    // stored under the new key.
    for (const QString& k : keys)
        refreshWhere << k + QStringLiteral(" = :") + k;
    // A refresh given by hand (one that reads joined names too) is kept.
    if (!refreshGiven_)
        refreshSql_ = QStringLiteral("SELECT * FROM %1 WHERE %2")
                          .arg(updateTable_, refreshWhere.join(QStringLiteral(" AND ")));
    if (!givenUpdate.isEmpty()) updateSql_ = givenUpdate;
    if (!givenDelete.isEmpty()) deleteSql_ = givenDelete;
    // One given statement is enough to turn this off. If that is the delete, the generated update
    // is still narrowed in post(), by changedColumnsOfGivenUpdate().
    generatedSql_ = givenUpdate.isEmpty() && givenDelete.isEmpty();
    generatedInsert_ = true;
    prepared_.clear();
    return !keys.isEmpty();
}

void DataSet::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
}

void DataSet::setGenerator(const QString& field, const QString& generator)
{
    // append() puts the generator's name straight into its query, so it must be a plain
    // identifier.
    if (!identifier().match(generator).hasMatch()) {
        lastError_ = QStringLiteral("Geçersiz üreteç adı: ") + generator;
        return;
    }
    generators_.insert(field.toUpper(), generator.toUpper());
}

void DataSet::setMaster(DataSet* master, const QHash<QString, QString>& paramToMasterField)
{
    // Every tie to the previous master is undone first; passing null just detaches.
    if (master_) {
        disconnect(master_, nullptr, this, nullptr);
        detailsOf()[master_].removeAll(QPointer<DataSet>(this));
        masterOf().remove(this);
    }
    master_ = master;
    masterParams_ = paramToMasterField;
    if (master_) {
        // A row typed here is posted before the master moves, re-reads or appends; a refused post keeps
        // the master where it is.
        if (!detailsOf().contains(master_))
            connect(master_, &QObject::destroyed, [m = master_] { detailsOf().remove(m); });
        detailsOf()[master_] << QPointer<DataSet>(this);
        masterOf().insert(this, master_);
        connect(this, &QObject::destroyed, [d = this] { masterOf().remove(d); });
        connect(master_, &DataSet::currentRowChanged, this, &DataSet::masterMoved);
        // Posting counts as a move, because it can change the linked fields and because a newly
        // inserted row is ignored until then.
        connect(master_, &DataSet::posted, this, &DataSet::masterMoved);
        connect(master_, &DataSet::closed, this, &DataSet::close);
    }
}

void DataSet::masterMoved()
{
    // A row being inserted is not in the table yet, so its details wait for posted().
    if (!master_ || master_->state() == Insert) return;
    // A closed dataset is opened in any case; an open one is read again only when a linked value
    // differs, so posting other fields of the master costs no query.
    bool changed = !isOpen();
    for (auto it = masterParams_.cbegin(); it != masterParams_.cend(); ++it) {
        const QVariant v = master_->value(it.value());
        if (param(it.key()) != v) {
            setParam(it.key(), v);
            changed = true;
        }
    }
    if (changed && master_->isOpen()) open();
}

bool DataSet::open()
{
    // Re-reading the master would drop a row being typed below it.
    if (detailsEditing(this) && !inUnit(connectionName_, [this] { return postDetails(this); })) return false;
    // This dataset's own unfinished row is dropped here; a caller who wants it saved must post
    // first.
    if (isEditing()) cancel();
    // Read again because open() can be called directly, without masterMoved() before it.
    if (master_) {
        for (auto it = masterParams_.cbegin(); it != masterParams_.cend(); ++it)
            setParam(it.key(), master_->value(it.value()));
    }
    // Rows come through the client API, several times faster than through the driver.
    if (!select_ || selectPrepared_ != selectSql_) {
        // The prepared select is reused until its text changes; selectOrder_ names the parameter
        // behind each placeholder.
        selectOrder_.clear();
        select_ = std::make_unique<FbStatement>(connectionName_, positionalSql(selectSql_, &selectOrder_),
                                                Access::ReadOnly);
        selectPrepared_ = selectSql_;
    }
    QVector<QVariant> values;
    for (const QString& p : selectOrder_)
        values << params_.value(p);
    // Rows are gathered apart, so a failed fetch leaves the previous rows and fields in place.
    std::vector<QVector<QVariant>> rows;
    std::function<bool()> keepGoing;
    if (const auto hook = fetchHooks().constFind(this); hook != fetchHooks().constEnd()) {
        // Works on a copy, so the hook may replace or remove itself while the fetch runs.
        const FetchHook h = *hook;
        keepGoing = [h, &rows] {
            const int n = int(rows.size());
            // With an interval of 100 the hook is asked at 100, 200 and so on; counts in between
            // continue without asking.
            return n % h.every != 0 || h.hook(n);
        };
    }
    if (!select_->fetchAll(
            values, [&rows](QVector<QVariant>&& row) { rows.push_back(std::move(row)); }, keepGoing)) {
        const QSqlError error(QString(), select_->lastError(), QSqlError::StatementError);
        return fail(error, fb::readingMessage(userMessage(error, database())));
    }
    fields_.clear();
    fieldIndex_.clear();
    types_.clear();
    lengths_.clear();
    for (int i = 0; i < select_->columnCount(); ++i) {
        const QString name = select_->columnName(i);
        fields_ << name;
        // When a join returns a name twice, lookup by name finds the first column; the second is
        // reached by its index.
        if (!fieldIndex_.contains(name)) fieldIndex_.insert(name, i);
        types_ << select_->columnType(i);
        lengths_ << select_->columnLength(i);
    }
    rows_ = std::move(rows);
    // An insert given by hand stops the generation, which would overwrite it.
    if (!updateTable_.isEmpty() && (generatedSql_ || insertSql_.isEmpty())) generateModifySql();

    current_ = rows_.empty() ? -1 : 0;
    modified_ = false;
    state_ = Browse;
    // Signals come after all members are set, so handlers see a complete dataset.
    // currentRowChanged is sent for an empty result too, with -1, so details follow.
    emit rowsReset();
    emit opened();
    emit stateChanged(state_);
    emit currentRowChanged(current_);
    return true;
}

void DataSet::close()
{
    if (state_ == Inactive) return;
    if (isEditing()) cancel();
    rows_.clear();
    current_ = -1;
    state_ = Inactive;
    emit rowsReset();
    emit closed();
    emit stateChanged(state_);
}

bool DataSet::refresh()
{
    if ((beforeMove_ || detailsEditing(this)) &&
        !inUnit(connectionName_, [this] { return (!beforeMove_ || beforeMove_()) && postDetails(this); }))
        return false;
    // Taken before open() replaces the rows; the record is then found again by its key, wherever
    // it now stands.
    QVector<QVariant> key;
    if (current_ >= 0)
        for (const QString& k : keyFields_)
            key << value(k);
    const int oldRow = current_;
    if (!open()) return false;
    if (!key.isEmpty()) {
        for (int r = 0; r < rowCount(); ++r) {
            bool same = true;
            for (int i = 0; i < keyFields_.size() && same; ++i)
                same = value(r, fieldIndex(keyFields_[i])) == key[i];
            if (same) return setCurrentRow(r);
        }
    }
    // The record is gone or has no key: the cursor stays near its old place, so old row 9 with 5
    // rows left becomes row 4.
    if (oldRow >= 0 && rowCount() > 0) setCurrentRow(qMin(oldRow, rowCount() - 1));
    return true;
}

void DataSet::setState(State s)
{
    if (state_ == s) return;
    state_ = s;
    emit stateChanged(s);
}

bool DataSet::ensurePostedBeforeMove()
{
    // What the move saves (the row being edited, the details below it, what the hook posts) is one unit.
    if (!beforeMove_ && !isEditing() && !detailsEditing(this)) return true;
    return inUnit(connectionName_, [this] {
        // Details go before this row, because post() emits posted(), on which they may open again
        // and lose what is being typed. The first refusal ends the chain.
        return (!beforeMove_ || beforeMove_()) && postDetails(this) && (!isEditing() || post());
    });
}

bool DataSet::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount()) return false;
    // Choosing the current row again posts nothing, so an edit goes on.
    if (row == current_) return true;
    if (!ensurePostedBeforeMove()) return false;
    current_ = row;
    emit currentRowChanged(current_);
    return true;
}

bool DataSet::locate(const QString& field, const QVariant& v)
{
    const int column = fieldIndex(field);
    if (column < 0) return false;
    for (int r = 0; r < rowCount(); ++r) {
        const QVariant& cell = rows_[size_t(r)][column];
        // When either side is text, both are compared as trimmed text: a padded "AB   " is found
        // by "AB", and a number 5 by "5".
        const bool equal = (cell.typeId() == QMetaType::QString || v.typeId() == QMetaType::QString)
                               ? cell.toString().trimmed() == v.toString().trimmed()
                               : cell == v;
        if (equal) return setCurrentRow(r);
    }
    return false;
}

QVariant DataSet::value(const QString& field) const
{
    return value(current_, fieldIndex(field));
}

QVariant DataSet::value(int row, int column) const
{
    // Anything out of range, including the row -1 of an empty dataset, gives an invalid QVariant.
    if (row < 0 || row >= rowCount() || column < 0 || column >= fields_.size()) return {};
    return rows_[size_t(row)][column];
}

bool DataSet::setValue(const QString& field, const QVariant& v)
{
    const int column = fieldIndex(field);
    if (column < 0) {
        lastError_ = QStringLiteral("Alan bulunamadı: ") + field;
        return false;
    }
    return setValue(column, v);
}

bool DataSet::setValue(int column, const QVariant& v)
{
    if (!isEditing() || column < 0 || column >= fields_.size()) return false;
    QVariant stored = v;
    if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        stored = QVariant(); // empty text is kept as NULL
    QVariant& cell = rows_[size_t(current_)][column];
    // Setting the same value is a success without signals and leaves modified_ alone, so post()
    // has nothing to write.
    if (cell == stored && cell.isNull() == stored.isNull()) return true;
    cell = stored;
    modified_ = true;
    emit rowValuesChanged(current_);
    emit fieldChanged(fields_[column]);
    return true;
}

bool DataSet::append()
{
    if (state_ == Inactive || readOnly_) return false;
    if (!ensurePostedBeforeMove()) return false;
    if (!allowed(Operation::Insert)) return false;
    QVector<QVariant> row(fields_.size());
    for (auto it = generators_.cbegin(); it != generators_.cend(); ++it) {
        const int column = fieldIndex(it.key());
        // A generator for a field that the select does not return is skipped and its number is not
        // drawn.
        if (column < 0) continue;
        QSqlQuery q(database());
        if (!q.exec(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(it.value())) || !q.next())
            return fail(q.lastError());
        // The number is drawn now and is not given back when the row is cancelled, so gaps are
        // normal.
        row[column] = q.value(0);
    }
    emit rowAboutToBeInserted(rowCount());
    rows_.push_back(row);
    current_ = rowCount() - 1;
    old_.clear();
    modified_ = false;
    emit rowInserted(current_);
    // Sent while the state is still Browse: masterMoved() ignores a master in Insert, so this is
    // where the details switch to the new row's values.
    emit currentRowChanged(current_);
    setState(Insert);
    // Comes after the Insert state, because setValue() refuses to fill in defaults unless the row
    // is being edited.
    emit newRecord();
    return true;
}

bool DataSet::edit()
{
    if (isEditing()) return true;
    if (state_ != Browse || current_ < 0 || readOnly_) return false;
    if (!allowed(Operation::Edit)) return false;
    // The values as read serve cancel(), the :OLD_ parameters and the comparison for changed
    // columns.
    old_ = rows_[size_t(current_)];
    modified_ = false;
    setState(Edit);
    return true;
}

bool DataSet::post()
{
    // With nothing being edited an open dataset reports success and a closed one failure.
    if (!isEditing()) return state_ == Browse;
    if (validator_ && !validator_()) return false;
    const bool inserting = state_ == Insert;
    // An untouched edit ends without a write; an insert is sent even when no value was set.
    if (!inserting && !modified_) {
        setState(Browse);
        return true;
    }
    QString sql = inserting ? insertSql_ : updateSql_;
    if (sql.isEmpty()) {
        lastError_ = QStringLiteral("Bu veri kümesi yazılamaz.");
        return false;
    }
    if (inserting && generatedInsert_) sql = filledColumnsInsert();
    if (!inserting) {
        sql = generatedSql_ ? changedColumnsUpdate()
                            : changedColumnsOfGivenUpdate(
                                  updateSql_, [this](const QString& f) { return fieldIndex(f); },
                                  current_ < 0 ? QVector<QVariant>() : rows_[size_t(current_)], old_, types_);
        // Happens when a value was typed back to what it was, or when just a joined column was
        // changed.
        if (sql.isEmpty()) { // nothing the table holds was changed
            old_.clear();
            modified_ = false;
            setState(Browse);
            return true;
        }
    }
    // Copied before the write, since the rollback handler below runs after these members have been
    // cleared.
    const int row = current_;
    const auto rowBefore = rows_[size_t(row)];
    const auto oldBefore = old_;
    const State stateBefore = state_;
    const bool modifiedBefore = modified_;
    if (!runModify(sql, inserting)) return false;
    // Inside a unit of work the write is undone when the unit rolls back: the row is pending again.
    detail::onRollback(connectionName_, [self = QPointer<DataSet>(this), row, rowBefore, oldBefore,
                                         stateBefore, modifiedBefore] {
        // The row is put back only if the dataset still exists, the cursor has not moved and no
        // other edit has begun.
        if (!self || self->current_ != row || row >= self->rowCount() || self->isEditing()) return;
        self->rows_[size_t(row)] = rowBefore;
        self->old_ = oldBefore;
        self->modified_ = modifiedBefore;
        self->setState(stateBefore);
        emit self->rowValuesChanged(row);
        emit self->postUndone();
    });
    // Brings in what triggers, defaults and computed columns made of the row; if it cannot be
    // read, the typed values stay.
    refreshCurrent();
    old_.clear();
    modified_ = false;
    lastError_.clear();
    setState(Browse);
    emit rowValuesChanged(current_);
    // Emitted in the Browse state, as masterMoved() would ignore it during Insert.
    emit posted();
    return true;
}

void DataSet::cancel()
{
    if (!isEditing()) return;
    if (state_ == Insert) {
        // Leave the insert state first: views that follow the removal must not post the row.
        const int row = current_;
        state_ = Browse;
        emit rowAboutToBeRemoved(row);
        rows_.erase(rows_.begin() + row);
        // The cursor goes to the row that moved up, or to the new last one: removing row 4 of five
        // gives qMin(4, 3) = 3.
        current_ = rows_.empty() ? -1 : qMin(row, rowCount() - 1);
        emit rowRemoved(row);
        // Put back so that setState(Browse) below sees a change and emits stateChanged.
        state_ = Insert;
    } else {
        rows_[size_t(current_)] = old_;
        emit rowValuesChanged(current_);
    }
    old_.clear();
    modified_ = false;
    setState(Browse);
    emit currentRowChanged(current_);
}

bool DataSet::remove()
{
    // A row being inserted is not in the table yet, so dropping it from memory is enough.
    if (state_ == Insert) {
        cancel();
        return true;
    }
    if (state_ == Inactive || readOnly_) return false;
    if (isEditing()) cancel();
    // The guard also sees a delete in an empty dataset, so it can tell the user.
    if (!allowed(Operation::Delete)) return false;
    if (current_ < 0) return false;
    if (deleteSql_.isEmpty()) {
        lastError_ = QStringLiteral("Bu veri kümesi silinemez.");
        return false;
    }
    // The generated delete finds the row through :OLD_ parameters, so old_ is filled just for this
    // call.
    old_ = rows_[size_t(current_)];
    const bool ok = runModify(deleteSql_, false);
    old_.clear();
    if (!ok) return false;
    const int row = current_;
    emit rowAboutToBeRemoved(row);
    // The row leaves memory only after the database has accepted the delete.
    rows_.erase(rows_.begin() + row);
    current_ = rows_.empty() ? -1 : qMin(row, rowCount() - 1);
    emit rowRemoved(row);
    emit currentRowChanged(current_);
    return true;
}

QString DataSet::filledColumnsInsert() const
{
    // A column left empty is not named: the table's default or trigger fills it, and a required column
    // without one is refused by the database instead of receiving '' or 0.
    const auto info = tableInfo();
    if (!info || current_ < 0) return insertSql_;
    const auto& row = rows_[size_t(current_)];
    QStringList columns, placeholders;
    for (const QString& c : info->writable) {
        const int column = fieldIndex(c);
        // The field's value decides when the select returns the column; a parameter counts only
        // for columns it does not return.
        const bool filled = column >= 0 ? !row[column].isNull() : params_.contains(c) && !params_[c].isNull();
        if (!filled) continue;
        columns << c;
        placeholders << QLatin1Char(':') + c;
    }
    // With nothing filled in there is no column to name, and the table's defaults make up the
    // whole row.
    if (columns.isEmpty()) return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(updateTable_);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(updateTable_, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

QString DataSet::changedColumnsUpdate() const
{
    // Only the columns the user changed are written, and only while each still holds the value this
    // window read: another user's change to another field stays, a change to the same field is refused.
    const auto info = tableInfo();
    if (!info || current_ < 0 || old_.isEmpty()) return updateSql_;
    const auto& row = rows_[size_t(current_)];
    QStringList assignments, where;
    // If only NAME changed, the result is "UPDATE T SET NAME = :NAME WHERE ID = :OLD_ID AND NAME
    // IS NOT DISTINCT FROM :OLD_NAME".
    for (const QString& k : keyFields_)
        where << k + QStringLiteral(" = :OLD_") + k;
    for (const QString& c : info->writable) {
        const int column = fieldIndex(c);
        if (column < 0) continue;
        const QVariant& now = row[column];
        const QVariant& before = old_[column];
        if (now == before && now.isNull() == before.isNull()) continue;
        assignments << c + QStringLiteral(" = :") + c;
        // Binary blobs (pictures) are written without comparing their old contents.
        if (types_.value(column) != QMetaType::fromType<QByteArray>())
            where << c + QStringLiteral(" IS NOT DISTINCT FROM :OLD_") + c;
    }
    // The empty text tells post() to leave the edit without a write.
    if (assignments.isEmpty()) return {};
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(updateTable_, assignments.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")));
}

QVector<QVariant> DataSet::statementValues(const QStringList& order, const QVector<QVariant>& record,
                                           const QVector<QVariant>& old) const
{
    QVector<QVariant> values;
    values.reserve(order.size());
    // Gives one value per placeholder: an OLD_ name first, then a field, then a parameter; an
    // unknown name yields an empty QVariant.
    for (const QString& p : order) {
        QVariant v;
        // A column that is itself called OLD_X is still found by the next branch, as long as there
        // is no field X.
        if (p.startsWith(QLatin1String("OLD_")) && fieldIndex(p.mid(4)) >= 0) {
            const int column = fieldIndex(p.mid(4));
            // Without old values, as in an insert or a refresh, the record itself stands in for
            // them.
            v = old.isEmpty() ? record[column] : old[column];
        } else if (const int column = fieldIndex(p); column >= 0) {
            v = record[column];
        } else if (params_.contains(p)) {
            v = params_.value(p);
        }
        values << v;
    }
    return values;
}

FbStatement& DataSet::statement(const QString& sql, QStringList* order)
{
    // Statements are kept by text, so narrowed updates get one entry for each combination of
    // columns that occurs.
    auto& entry = prepared_[sql];
    if (!entry.statement) {
        entry.statement = std::make_shared<FbStatement>(connectionName_, positionalSql(sql, &entry.order),
                                                        Access::ReadWrite);
    }
    *order = entry.order;
    return *entry.statement;
}

bool DataSet::runModify(const QString& sql, bool)
{
    // Writes go through the client API: NULL is sent as NULL, long text as a blob, a conflict with
    // another user waits or runs again, and a refusal leaves no transaction open behind it.
    QStringList order;
    FbStatement& st = statement(sql, &order);
    // Values come from the current row and old_, so both must be set before the call.
    if (!st.execute(statementValues(order, rows_[size_t(current_)], old_))) {
        const QString text = st.lastError();
        return fail(QSqlError(QString(), text, QSqlError::StatementError));
    }
    // A hand-written update narrowed to the changed columns guards them as a generated one does.
    const bool generatedUpdate = (generatedSql_ || (sql == lastGuardedUpdate() && !sql.isEmpty())) &&
                                 sql.startsWith(QLatin1String("UPDATE ")) && state_ == Edit;
    if (generatedUpdate && st.rowsAffected() == 0) {
        // The row is gone, or a changed field no longer holds what this window read: the user's change is
        // not written; the row is read again so the user sees what is there now.
        QVector<QVariant> keep = old_;
        // The row is looked up by the key it was read with, since the edited row may carry a
        // changed key.
        bool exists = reloadRow(keep);
        if (!exists && refreshSql_.isEmpty() && !selectSql_.isEmpty()) {
            // Without a statement for one row, all rows are read again.
            rows_[size_t(current_)] = old_;
            // The edit is ended before refresh(), whose key must come from the row as it was read.
            old_.clear();
            modified_ = false;
            setState(Browse);
            exists = refresh();
        }
        const QString text =
            exists ? QStringLiteral("Kayıt siz düzenlerken başka bir kullanıcı tarafından değiştirildi; "
                                    "değişikliğiniz kaydedilmedi. Kaydın son hali yeniden okundu, lütfen "
                                    "değişikliğinizi tekrar yapınız.")
                   : QStringLiteral("Kayıt bulunamadı; başka bir kullanıcı tarafından silinmiş olabilir.");
        if (exists) {
            // When the row could not be read again, this is skipped and the edit stays open with
            // the user's values.
            old_.clear();
            modified_ = false;
            setState(Browse);
            emit rowValuesChanged(current_);
        }
        return fail(QSqlError(QString(), text, QSqlError::StatementError), text);
    }
    // Only a generated delete is checked; one given by hand may match no row without a message.
    if (sql == deleteSql_ && generatedSql_ && st.rowsAffected() == 0) {
        const QString text =
            QStringLiteral("Kayıt bulunamadı; başka bir kullanıcı tarafından silinmiş olabilir.");
        return fail(QSqlError(QString(), text, QSqlError::StatementError), text);
    }
    return true;
}

bool DataSet::reloadRow(const QVector<QVariant>& keyRecord)
{
    if (refreshSql_.isEmpty() || current_ < 0) return false;
    QStringList order;
    // The prefix keeps this read-only statement apart from a read-write one with the same text.
    auto& entry = prepared_[QStringLiteral("refresh:") + refreshSql_];
    if (!entry.statement)
        entry.statement = std::make_shared<FbStatement>(
            connectionName_, positionalSql(refreshSql_, &entry.order), Access::ReadOnly);
    FbStatement& st = *entry.statement;
    // On failure or without a row the record in memory stays untouched.
    if (!st.execute(statementValues(entry.order, keyRecord, {})) || !st.hasRow()) return false;
    auto& row = rows_[size_t(current_)];
    for (int i = 0; i < st.columnCount(); ++i) {
        // Matched by name: columns the select does not know are ignored, and fields the refresh
        // does not return keep their value.
        const int column = fieldIndex(st.columnName(i));
        if (column >= 0) row[column] = st.value(i);
    }
    return true;
}

bool DataSet::refreshCurrent()
{
    if (current_ < 0) return false;
    return reloadRow(rows_[size_t(current_)]);
}

bool DataSet::allowed(Operation operation)
{
    // The dataset's own guard decides alone. Otherwise the nearest guardian among the parents is
    // asked, and without one the operation is allowed.
    if (guard_) return guard_(operation);
    for (QObject* owner = parent(); owner; owner = owner->parent())
        if (auto* guardian = dynamic_cast<DataSetGuardian*>(owner))
            return guardian->allowDataSetOperation(this, int(operation));
    return true;
}

bool DataSet::fail(const QSqlError& error, const QString& fallback)
{
    const QSqlDatabase db = database();
    // lastError_ is set even when silent_ suppresses the report. The result is false throughout,
    // so callers can end with "return fail(...)".
    lastError_ = fallback.isEmpty() ? userMessage(error, db) : fallback;
    if (!silent_) reportError(lastError_, error, db);
    return false;
}

bool postAlone(DataSet* dataSet)
{
    if (!dataSet->isEditing()) return true; // nothing to save
    // Run as a unit of its own, so a rollback also reaches the handler that post() registers.
    return inUnit(dataSet->connectionName(), [dataSet] { return dataSet->post(); });
}

bool removeAlone(DataSet* dataSet)
{
    return inUnit(dataSet->connectionName(), [dataSet] { return dataSet->remove(); });
}

} // namespace kivra::db
