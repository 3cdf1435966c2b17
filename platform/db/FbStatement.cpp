/*
 * Runs SQL through the Firebird client API on the attachment of an open Qt connection. prepare()
 * describes parameters and columns and lays out their buffers; begin() repeats it when the
 * connection's epoch has moved on. execute() and fetchAll() then pick a transaction, bind the
 * values in it, run the statement and turn the output buffers into QVariants. A call joins the
 * connection's unit of work when one is open; otherwise read-only calls share the standing read
 * transaction and the others get their own. A failed write inside a unit dooms that unit.
 */
#include "FbStatement.h"

#include "Connection.h"
#include "DbErrors.h"
#include "FbClient.h"
#include "TransactionScope.h"
#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTime>

#include <cstring>
#include <ibase.h>

namespace kivra::db
{

namespace
{

using fb::statusText;

// Allocates a zeroed descriptor with room for n entries. sqln is that room, while sqld is later
// set by the server to the number it needs. The memory comes from calloc, so it is released with
// free().
XSQLDA* allocSqlda(int n)
{
    auto* da = static_cast<XSQLDA*>(calloc(1, XSQLDA_LENGTH(n)));
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

} // namespace

// Everything that one prepare yields. It is replaced as a whole, so descriptors never point into
// the buffers of an earlier prepare.
struct FbStatement::Impl {
    isc_db_handle db = 0; // a copy of the driver's attachment handle
    isc_stmt_handle stmt = 0;
    XSQLDA* in = nullptr;
    XSQLDA* out = nullptr;
    std::vector<QByteArray> inData, outData;
    std::vector<short> inNull, outNull;
    std::vector<int> inChars; // characters a text parameter holds; -1 for other types
    struct Described {
        int type = 0, subtype = 0, length = 0;
    };
    std::vector<Described> inTypes; // what the server described for each parameter
    QVector<QVariant> row;
    QStringList names;

    ~Impl()
    {
        if (stmt) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &stmt, DSQL_drop);
        }
        free(in);
        free(out);
    }
};

FbStatement::FbStatement(const QString& connectionName, const QString& sql, Access access)
    : connectionName_(connectionName), sql_(sql), access_(access)
{
}

FbStatement::~FbStatement() = default;

QSqlDatabase FbStatement::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

// Turns the raw error of the last call into the user's text; a read-only statement gets the
// wording for reading, since it had nothing to save.
QString FbStatement::lastUserMessage() const
{
    if (lastError_.isEmpty()) return {};
    const QSqlError e(QString(), lastError_, QSqlError::StatementError);
    const QString text = userMessage(e, QSqlDatabase::database(connectionName_, false));
    return access_ == Access::ReadOnly ? fb::readingMessage(text) : text;
}

// Builds the new state in a local object and hands it to d_ only at the end. After a failure d_
// stays empty, and the next begin() tries again.
bool FbStatement::prepare()
{
    d_.reset();
    auto d = std::make_unique<Impl>();
    if (!fb::attachment(connectionName_, &d->db, &lastError_)) return false;

    fb::Transaction tr;
    if (!tr.start(&d->db, true)) {
        lastError_ = tr.error();
        return false;
    }
    ISC_STATUS_ARRAY status{};
    auto failed = [&] {
        lastError_ = statusText(status);
        return false;
    };
    if (isc_dsql_allocate_statement(status, &d->db, &d->stmt)) return failed();
    d->out = allocSqlda(8);
    const QByteArray sql = sql_.toUtf8();
    if (isc_dsql_prepare(status, &tr.handle, &d->stmt, 0, sql.constData(), SQL_DIALECT_V6, d->out))
        return failed();
    // The first try has room for 8 columns. A select with 12 reports sqld = 12 against sqln = 8,
    // so the descriptor is made anew with 12 entries and described again. The parameters below go
    // the same way.
    if (d->out->sqld > d->out->sqln) {
        const int n = d->out->sqld;
        free(d->out);
        d->out = allocSqlda(n);
        if (isc_dsql_describe(status, &d->stmt, SQL_DIALECT_V6, d->out)) return failed();
    }
    d->in = allocSqlda(8);
    if (isc_dsql_describe_bind(status, &d->stmt, SQL_DIALECT_V6, d->in)) return failed();
    if (d->in->sqld > d->in->sqln) {
        const int n = d->in->sqld;
        free(d->in);
        d->in = allocSqlda(n);
        if (isc_dsql_describe_bind(status, &d->stmt, SQL_DIALECT_V6, d->in)) return failed();
    }
    // The prepared statement outlives this transaction; each execution passes the transaction it
    // runs in.
    tr.commit();

    d->inChars.assign(size_t(d->in->sqld), -1);
    d->inTypes.resize(size_t(d->in->sqld));
    for (int i = 0; i < d->in->sqld; ++i) {
        const XSQLVAR& v = d->in->sqlvar[i];
        // The lowest bit of sqltype only says that the value may be NULL, so it is masked off
        // before types are compared.
        const int type = v.sqltype & ~1;
        // bindInput() overwrites the type in the descriptor with that of the value sent, so the
        // server's own description is kept apart for later calls.
        d->inTypes[size_t(i)] = {type, v.sqlsubtype, v.sqllen};
        if (type == SQL_TEXT || type == SQL_VARYING) {
            const int charset = v.sqlsubtype & 0xFF;
            // sqllen counts bytes: 80 bytes in character set 4 hold 20 characters, in character
            // set 3 they hold 26, and in others they count as 80.
            d->inChars[size_t(i)] = v.sqllen / (charset == 4 ? 4 : charset == 3 ? 3 : 1);
        }
    }

    const int outs = d->out->sqld;
    // Both vectors get their final size before the loop, because the descriptor keeps pointers
    // into them; resizing them later would leave sqldata and sqlind dangling.
    d->outData.resize(outs);
    d->outNull.resize(outs);
    for (int i = 0; i < outs; ++i) {
        XSQLVAR& v = d->out->sqlvar[i];
        const int type = v.sqltype & ~1;
        int size = v.sqllen;
        // A varying value starts with a two-byte length that sqllen leaves out: for sqllen 80 the
        // value needs 82 bytes, and the buffer gets 90.
        if (type == SQL_VARYING) size += 2;
        d->outData[i] = QByteArray(size + 8, '\0');
        v.sqldata = d->outData[i].data();
        v.sqlind = &d->outNull[i];
        // With the NULL bit set the server reports a NULL through sqlind, which readOutput()
        // checks first.
        v.sqltype |= 1;
        // Names are kept in upper case; value(name) raises its argument too, so lookups ignore
        // case.
        d->names << QString::fromUtf8(v.aliasname, v.aliasname_length).toUpper();
    }
    d->inData.resize(d->in->sqld);
    d->inNull.resize(d->in->sqld);
    d_ = std::move(d);
    // Remembered so that begin() notices a reopened connection, whose attachment does not know
    // this statement handle.
    epoch_ = connectionEpoch(connectionName_);
    return true;
}

namespace
{

// Writes bytes into a new blob of the transaction; its id goes into `id`.
bool writeBlob(isc_db_handle* db, isc_tr_handle* tr, const QByteArray& bytes, ISC_QUAD* id, QString* error)
{
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    if (isc_create_blob2(status, db, tr, &blob, id, 0, nullptr)) {
        *error = statusText(status);
        return false;
    }
    // A segment's length is an unsigned short, so the bytes go in pieces: 70000 bytes become
    // 32768, 32768 and 4464. Empty input writes no segment and yields an empty blob, not NULL.
    for (qsizetype at = 0; at < bytes.size(); at += 32768) {
        const auto n = static_cast<unsigned short>(qMin<qsizetype>(32768, bytes.size() - at));
        if (isc_put_segment(status, &blob, n, bytes.constData() + at)) {
            *error = statusText(status);
            ISC_STATUS_ARRAY s2;
            // Discards the half-written blob, which also releases its handle.
            isc_cancel_blob(s2, &blob);
            return false;
        }
    }
    if (isc_close_blob(status, &blob)) {
        *error = statusText(status);
        return false;
    }
    return true;
}

// Text longer than this cannot travel as a string parameter; a blob parameter takes any length.
constexpr qsizetype kMaxStringBytes = 32765;

// A number sent in its native form, unscaled.
template <typename T> void bindNumber(XSQLVAR& v, QByteArray& data, T x, short type)
{
    data = QByteArray(reinterpret_cast<const char*>(&x), sizeof x);
    v.sqltype = short(type | 1);
    // The descriptor may still hold the parameter's own scale. With a scale of -2 left in place, a
    // whole 12 would arrive as 0.12; with 0 the server converts the number itself.
    v.sqlscale = 0;
    v.sqllen = sizeof x;
}

// Puts one input value into its slot: NULL as a true NULL, whole numbers and doubles natively, bytes and
// long text into a blob when the parameter is one, everything else as text that the server converts to
// the parameter's type. False (with the reason) when the value cannot be sent whole.
bool bindInput(XSQLVAR& v, QByteArray& data, short& null, const QVariant& value, int described,
               isc_db_handle* db, isc_tr_handle* tr, QString* error)
{
    v.sqlind = &null;
    if (value.isNull() || !value.isValid()) {
        // The indicator alone makes the value NULL; the empty varying text only gives the
        // descriptor a valid type, whatever the parameter's own type is.
        null = -1;
        v.sqltype = short(SQL_VARYING | 1);
        data = QByteArray(2, '\0');
        v.sqldata = data.data();
        v.sqllen = 0;
        return true;
    }
    null = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        bindNumber<ISC_INT64>(v, data, value.toLongLong(), SQL_INT64);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        // Infinity and NaN are refused here, before anything is sent.
        if (!std::isfinite(value.toDouble())) {
            *error = QStringLiteral(
                "Girilen sayı geçerli değil (sonsuz ya da tanımsız); hiçbir şey kaydedilmedi.");
            return false;
        }
        bindNumber<double>(v, data, value.toDouble(), SQL_DOUBLE);
        break;
    default: {
        QByteArray text;
        if (value.typeId() == QMetaType::QDate)
            text = value.toDate().toString(Qt::ISODate).toUtf8();
        else if (value.typeId() == QMetaType::QDateTime)
            text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        else if (value.typeId() == QMetaType::QTime)
            text = value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8();
        else if (value.typeId() == QMetaType::QByteArray)
            text = value.toByteArray();
        else if (const QString s = value.toString(); !s.isValidUtf16()) {
            // A lone surrogate would reach the database as a replacement character.
            *error = QStringLiteral("Cannot transliterate character: lone surrogate");
            return false;
        } else
            text = s.toUtf8();
        // The parameter's type decides, not the value's: a short string also goes through a blob
        // when the server described one.
        if (described == SQL_BLOB) {
            // Blobs take any length: written into a blob of this transaction, never cut.
            ISC_QUAD id{};
            if (!writeBlob(db, tr, text, &id, error)) return false;
            data = QByteArray(reinterpret_cast<const char*>(&id), sizeof id);
            v.sqltype = short(SQL_BLOB | 1);
            v.sqllen = sizeof id;
            break;
        }
        // The limit counts UTF-8 bytes, not characters: 20000 letters of two bytes each make 40000
        // bytes and are refused.
        if (text.size() > kMaxStringBytes) {
            *error = QStringLiteral("string right truncation: text of %1 bytes").arg(text.size());
            return false;
        }
        const auto len = quint16(text.size());
        // Varying data is a two-byte length followed by the text, so "abc" takes five bytes.
        // sqllen counts only the text.
        data = QByteArray(2, '\0') + text;
        memcpy(data.data(), &len, 2);
        // For a parameter that is not text, the subtype does not name a character set; left in
        // place, it would be read as one now that the value goes as text.
        if (described != SQL_TEXT && described != SQL_VARYING) v.sqlsubtype = 0;
        v.sqltype = short(SQL_VARYING | 1);
        v.sqllen = short(len);
        break;
    }
    }
    // Set last, because assigning to data above may move its storage.
    v.sqldata = data.data();
    return true;
}

// True when the status vector carries the code anywhere in its chain.
bool carries(const ISC_STATUS* status, ISC_STATUS code)
{
    // The vector is a run of a tag and its value, ended by isc_arg_end. A counted string takes one
    // entry more, a length and a pointer, so it is stepped over by two; otherwise the pointer
    // would be taken for the next tag.
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_gds && *p == code) return true;
        if (kind == isc_arg_cstring)
            p += 2;
        else
            ++p;
    }
    return false;
}

// A write that met a row another transaction changed and committed meanwhile: in read-committed mode
// running the statement again sees the committed row and goes through.
bool isUpdateConflict(const ISC_STATUS* status)
{
    // A vector that also names a lock timeout or lock conflict means the row is still held, so
    // running again at once would only wait again.
    return carries(status, isc_update_conflict) && !carries(status, isc_lock_timeout) &&
           !carries(status, isc_lock_conflict);
}

// The transaction a call runs in: the connection's unit of work when one is open, else one of its own.
struct CallTransaction {
    fb::Transaction own;
    isc_tr_handle* handle = nullptr;
    bool inUnit = false;
    QString shared; // the connection whose standing read transaction this read runs in

    bool start(isc_db_handle* db, const QString& connection, bool readOnly, QString* error)
    {
        // The unit is asked first, for reads too, so that a read inside it sees the unit's own
        // uncommitted changes.
        if (unsigned int* unit = detail::unitTransaction(connection)) {
            inUnit = true;
            handle = reinterpret_cast<isc_tr_handle*>(unit);
            // A unit without a started transaction fails the call; falling back to another
            // transaction would put the write outside the unit.
            if (!*handle) *error = QStringLiteral("Veritabanı işlemi başlatılamadı.");
            return *handle != 0;
        }
        if (readOnly) {
            handle = fb::readTransaction(connection, db, error);
            if (handle) shared = connection;
            return handle != nullptr;
        }
        if (!own.start(db, readOnly)) {
            *error = own.error();
            return false;
        }
        handle = &own.handle;
        return true;
    }
    // A read that failed ends the standing transaction: the next one starts afresh (after a lost
    // connection, say).
    void failed()
    {
        // This erases the entry that handle points into, so the caller must return without using
        // the handle again.
        if (!shared.isEmpty()) fb::endReadTransaction(shared);
    }
    bool finish(QString* error)
    {
        // Only a transaction of the call's own is committed here. A unit is committed by whoever
        // opened it, and the standing read transaction stays open for the next read.
        if (inUnit || !shared.isEmpty() || own.commit()) return true;
        *error = own.error();
        return false;
    }
};

// Adds up the rows inserted, updated and deleted by the last execution; -1 means the count could
// not be had.
long long recordsAffected(isc_stmt_handle* stmt)
{
    ISC_STATUS_ARRAY status{};
    char item[] = {isc_info_sql_records};
    char buffer[64] = {};
    if (isc_dsql_sql_info(status, stmt, sizeof item, item, sizeof buffer, buffer)) return -1;
    if (buffer[0] != isc_info_sql_records) return -1;
    long long total = 0;
    // The reply starts with the item's tag and a two-byte length, hence the 3. Then come groups of
    // a kind, a two-byte length and a count: an update of three rows gives a group with length 4
    // and value 3. Counts of rows merely selected are passed over.
    const char* p = buffer + 3;
    while (*p != isc_info_end && p < buffer + sizeof buffer - 3) {
        const char kind = *p++;
        const short len = short(isc_vax_integer(p, 2));
        p += 2;
        const long long n = isc_vax_integer(p, len);
        p += len;
        if (kind == isc_info_req_update_count || kind == isc_info_req_delete_count ||
            kind == isc_info_req_insert_count)
            total += n;
    }
    return total;
}

QVariant readBlobById(isc_db_handle* db, isc_tr_handle* tr, ISC_QUAD id, bool text, QString* error)
{
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    if (isc_open_blob2(status, db, tr, &blob, &id, 0, nullptr)) {
        *error = statusText(status);
        return {};
    }
    QByteArray bytes;
    char buffer[32768];
    unsigned short got = 0;
    for (;;) {
        const ISC_STATUS r = isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
        // 0 brings a whole segment and isc_segment a part of one larger than the buffer; both
        // deliver got bytes. Any other code ends the loop.
        if (r != 0 && r != isc_segment) break;
        bytes.append(buffer, got);
    }
    isc_close_blob(status, &blob);
    // Text is decoded only once all pieces are joined, since a character of several bytes may be
    // split between two of them.
    return text ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
}

// A value of the output buffer, which need not be aligned for its type.
template <typename T> T load(const char* p)
{
    T x;
    memcpy(&x, p, sizeof x);
    return x;
}

QVariant readOutput(const XSQLVAR& v, isc_db_handle* db, isc_tr_handle* tr, QString* error)
{
    // A database NULL becomes an invalid QVariant.
    if (v.sqlind && *v.sqlind < 0) return {};
    const char* p = v.sqldata;
    auto scaled = [&](qint64 n) -> QVariant {
        if (v.sqlscale == 0) return v.sqllen <= 4 ? QVariant(int(n)) : QVariant(n);
        double x = double(n);
        // The scale is zero or negative and counts decimal places: 1234 with scale -2 is divided
        // by ten twice and gives 12.34.
        for (int s = v.sqlscale; s < 0; ++s)
            x /= 10.0;
        return x;
    };
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
        // The first two bytes hold the length in bytes; what lies behind the text may be left from
        // an earlier, longer row.
        return QString::fromUtf8(p + 2, load<quint16>(p));
    case SQL_TEXT:
        return QString::fromUtf8(p, v.sqllen);
    case SQL_SHORT:
        return scaled(load<short>(p));
    case SQL_LONG:
        return scaled(load<ISC_LONG>(p));
    case SQL_INT64: {
        const auto n = load<ISC_INT64>(p);
        return v.sqlscale == 0 ? QVariant(qlonglong(n)) : scaled(n);
    }
    case SQL_FLOAT:
        return double(load<float>(p));
    case SQL_DOUBLE:
        return load<double>(p);
    case SQL_BOOLEAN:
        return bool(*p);
    case SQL_TYPE_DATE: {
        const auto date = load<ISC_DATE>(p);
        tm t{};
        isc_decode_sql_date(&date, &t);
        // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
        return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    }
    case SQL_TYPE_TIME:
        // ISC_TIME counts ten-thousandths of a second, so dividing by 10 gives milliseconds:
        // 36000000 becomes 3600000, one o'clock.
        return QTime::fromMSecsSinceStartOfDay(int(load<ISC_TIME>(p) / 10));
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(p);
        tm t{};
        isc_decode_sql_date(&ts.timestamp_date, &t);
        return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
    }
    case SQL_BLOB:
        // The row holds only the blob's id, so the content is fetched now, while the transaction
        // is open. Subtype 1 is text; other subtypes come back as raw bytes.
        return readBlobById(db, tr, load<ISC_QUAD>(p), v.sqlsubtype == 1, error);
    default:
        return {};
    }
}

} // namespace

// Clears the last call's result and prepares again if there is no statement yet or the connection
// was reopened. The number of parameters can be compared only afterwards, as it comes from the
// server's description.
bool FbStatement::begin(const QVector<QVariant>& params)
{
    hasRow_ = false;
    lastError_.clear();
    if ((!d_ || epoch_ != connectionEpoch(connectionName_)) && !prepare()) return false;
    if (params.size() != d_->in->sqld) {
        lastError_ = QStringLiteral("Parametre sayısı uyuşmuyor: ") + sql_;
        return false;
    }
    return true;
}

// Needs the transaction of the running attempt, because blob parameters are written into it; a
// retry in a new transaction must therefore bind again.
bool FbStatement::bindAll(const QVector<QVariant>& params, isc_tr_handle* tr)
{
    Impl& d = *d_;
    for (int i = 0; i < d.in->sqld; ++i)
        if (!bindInput(d.in->sqlvar[i], d.inData[size_t(i)], d.inNull[size_t(i)], params[i],
                       d.inTypes[size_t(i)].type, &d.db, tr, &lastError_))
            return false;
    return true;
}

// Runs the statement once and keeps at most one row for value(). True with no row means that it
// ran but returned nothing.
bool FbStatement::execute(const QVector<QVariant>& params)
{
    if (!begin(params)) return false;
    Impl& d = *d_;
    d.row.clear(); // no value of an earlier call survives
    rowsAffected_ = -1;
    const bool readOnly = access_ == Access::ReadOnly;
    // A lookup by a text longer than its parameter cannot find a row: it finds none instead of failing.
    if (readOnly)
        for (int i = 0; i < d.in->sqld; ++i)
            if (d.inChars[size_t(i)] >= 0 && params[i].typeId() == QMetaType::QString &&
                params[i].toString().size() > d.inChars[size_t(i)])
                return true;

    // A select returns its first row through a cursor; a procedure or a statement with RETURNING at once.
    ISC_STATUS_ARRAY status{};
    char typeItem[] = {isc_info_sql_stmt_type};
    char info[16] = {};
    isc_dsql_sql_info(status, &d.stmt, sizeof typeItem, typeItem, sizeof info, info);
    // The reply is a tag byte, a two-byte length and the value, so the length is at offset 1 and
    // the statement type at offset 3.
    const int length = isc_vax_integer(info + 1, 2);
    const int type = isc_vax_integer(info + 3, short(length));
    const bool select = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    const bool writes = type == isc_info_sql_stmt_insert || type == isc_info_sql_stmt_update ||
                        type == isc_info_sql_stmt_delete || type == isc_info_sql_stmt_exec_procedure;
    // A write outside a unit is passed to strayWrite() with its SQL; when that returns, the
    // statement still runs, in a transaction of its own.
    if (writes && !readOnly && !detail::unitTransaction(connectionName_))
        detail::strayWrite(connectionName_, sql_);

    // Two clocks limit the retries. An attempt of 4500 ms or more counts as a wait that ran out,
    // and no new attempt follows once 20000 ms have passed in all. A conflict after 1200 ms, 6
    // seconds into the call, is tried again.
    QElapsedTimer since;
    since.start();
    for (;;) {
        QElapsedTimer attempt;
        attempt.start();
        // Belongs to one attempt: when the loop goes round, its destructor rolls back a
        // transaction of the call's own, along with blobs bound there.
        CallTransaction tr;
        if (!tr.start(&d.db, connectionName_, readOnly, &lastError_)) return false;
        auto failed = [&] {
            lastError_ = statusText(status);
            // A wait that ran out while the other transaction still holds the row reports the same
            // conflict as a row changed meanwhile; say that it is held, not that it was changed.
            if (isUpdateConflict(status) && attempt.elapsed() >= 1000 * fb::kLockWaitSeconds - 500)
                lastError_ = QStringLiteral("lock time-out on wait transaction; ") + lastError_;
            // Dooming comes after lastError_ is complete, since lastUserMessage() builds the
            // unit's message from it. Reads leave the unit usable.
            if (tr.inUnit && !readOnly) detail::doomUnit(connectionName_, lastUserMessage());
            tr.failed();
            return false;
        };
        if (!bindAll(params, tr.handle)) {
            if (tr.inUnit && !readOnly) detail::doomUnit(connectionName_, lastUserMessage());
            return false;
        }
        XSQLDA* in = d.in->sqld ? d.in : nullptr;
        XSQLDA* out = d.out->sqld ? d.out : nullptr;
        bool ran;
        if (select) {
            ran = !isc_dsql_execute(status, tr.handle, &d.stmt, SQL_DIALECT_V6, in);
            if (ran) {
                const ISC_STATUS fetched = isc_dsql_fetch(status, &d.stmt, SQL_DIALECT_V6, out);
                // 100 is the end of the cursor: the select succeeded and found no row.
                ran = fetched == 0 || fetched == 100;
                hasRow_ = fetched == 0;
                ISC_STATUS_ARRAY s2;
                // Closes the cursor but keeps the statement prepared for the next call. The
                // fetched row stays in the output buffers, and a separate status vector keeps a
                // fetch error readable for failed().
                isc_dsql_free_statement(s2, &d.stmt, DSQL_close);
            }
        } else {
            ran = !isc_dsql_execute2(status, tr.handle, &d.stmt, SQL_DIALECT_V6, in, out);
            // Output columns without a cursor, as from RETURNING or a procedure, are filled by the
            // call itself and count as a row.
            hasRow_ = ran && out != nullptr;
        }
        if (!ran) {
            // Someone changed the row and committed while this waited for it: run again on the new row.
            // Under many writers a row can change again while this waited: keep going for a while.
            if (isUpdateConflict(status) && attempt.elapsed() < 1000 * fb::kLockWaitSeconds - 500 &&
                since.elapsed() < 4 * 1000 * fb::kLockWaitSeconds)
                continue;
            return failed();
        }
        if (!select) rowsAffected_ = recordsAffected(&d.stmt);
        d.row.clear();
        if (hasRow_) {
            // Copied before finish(), because blob contents can be read only while the transaction
            // is open. Afterwards value() needs neither the buffers nor the transaction.
            for (int i = 0; i < d.out->sqld; ++i)
                d.row << readOutput(d.out->sqlvar[i], &d.db, tr.handle, &lastError_);
        }
        if (!tr.finish(&lastError_)) return false;
        return lastError_.isEmpty();
    }
}

// Streams the rows of a select to a callback, outside a unit in the standing read transaction
// whatever the statement's access. The cursor is open while row() runs, so the callback must not
// run this same statement object. No row is kept for value().
bool FbStatement::fetchAll(const QVector<QVariant>& params,
                           const std::function<void(QVector<QVariant>&&)>& row,
                           const std::function<bool()>& keepGoing)
{
    if (!begin(params)) return false;
    Impl& d = *d_;
    CallTransaction tr;
    if (!tr.start(&d.db, connectionName_, true, &lastError_)) return false;
    if (!bindAll(params, tr.handle)) return false;
    ISC_STATUS_ARRAY status{};
    auto failed = [&] {
        lastError_ = statusText(status);
        ISC_STATUS_ARRAY s2;
        // The cursor is closed before tr.failed() may end the transaction it reads in; the second
        // status vector is used because lastError_ already has the text.
        isc_dsql_free_statement(s2, &d.stmt, DSQL_close);
        tr.failed();
        return false;
    };
    XSQLDA* in = d.in->sqld ? d.in : nullptr;
    if (isc_dsql_execute(status, tr.handle, &d.stmt, SQL_DIALECT_V6, in)) return failed();
    const int columns = d.out->sqld;
    for (;;) {
        const ISC_STATUS fetched = isc_dsql_fetch(status, &d.stmt, SQL_DIALECT_V6, d.out);
        if (fetched == 100) break;
        if (fetched != 0) return failed();
        // A fresh vector per row, so the receiver may move it away and keep it.
        QVector<QVariant> values(columns);
        for (int i = 0; i < columns; ++i)
            values[i] = readOutput(d.out->sqlvar[i], &d.db, tr.handle, &lastError_);
        row(std::move(values));
        // Stopping early is no error: the cursor is closed as at the end, and the call returns
        // true.
        if (keepGoing && !keepGoing()) break;
    }
    isc_dsql_free_statement(status, &d.stmt, DSQL_close);
    tr.finish(&lastError_);
    return true;
}

// Gives the type readOutput() produces for a column, so the two switches must change together. A
// scaled integer column is a double: SQL_LONG with scale -2 gives double, with scale 0 int. An
// unprepared statement or an index out of range gives an invalid type.
QMetaType FbStatement::columnType(int i) const
{
    if (!d_ || i < 0 || i >= d_->out->sqld) return {};
    const XSQLVAR& v = d_->out->sqlvar[i];
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
    case SQL_TEXT:
        return QMetaType::fromType<QString>();
    case SQL_SHORT:
    case SQL_LONG:
        return v.sqlscale ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return v.sqlscale ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType::fromType<double>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_BLOB:
        return v.sqlsubtype == 1 ? QMetaType::fromType<QString>() : QMetaType::fromType<QByteArray>();
    default:
        return {};
    }
}

// The width of a text column in characters, with 0 for other types and bad indexes. As for the
// parameters, 120 bytes in character set 4 make 30.
int FbStatement::columnLength(int i) const
{
    if (!d_ || i < 0 || i >= d_->out->sqld) return 0;
    const XSQLVAR& v = d_->out->sqlvar[i];
    const int type = v.sqltype & ~1;
    if (type != SQL_TEXT && type != SQL_VARYING) return 0;
    const int charset = v.sqlsubtype & 0xFF;
    return v.sqllen / (charset == 4 ? 4 : charset == 3 ? 3 : 1);
}

// Replaces named parameters with question marks and lists their names in upper case, one entry per
// place, so a name used twice is listed twice. "A = :id AND B = ':x'" becomes "A = ? AND B = ':x'"
// with the single name ID.
QString positionalSql(const QString& sql, QStringList* order)
{
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            // Quoted text is copied unread. A doubled quote simply ends one stretch and starts the
            // next, and a quote left open takes the rest of the string.
            while (j < n && sql.at(j) != c)
                ++j;
            out += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        // A colon counts only before a letter or underscore, so one before a digit is copied as it
        // is.
        if (c == u':' && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_')) {
            qsizetype j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$'))
                ++j;
            order->append(sql.mid(i + 1, j - i - 1).toUpper());
            out += QLatin1Char('?');
            // The loop adds one itself, so stepping back here keeps the character after the name.
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

int FbStatement::columnCount() const
{
    return d_ ? int(d_->names.size()) : 0;
}

QString FbStatement::columnName(int i) const
{
    return d_ ? d_->names.value(i) : QString();
}

QVariant FbStatement::value(int i) const
{
    // An index outside the row gives an invalid QVariant, the same as a NULL column.
    return d_ && hasRow_ ? d_->row.value(i) : QVariant();
}

QVariant FbStatement::value(const QString& name) const
{
    // An unknown name has index -1, for which the row also returns an invalid QVariant.
    return d_ && hasRow_ ? d_->row.value(int(d_->names.indexOf(name.toUpper()))) : QVariant();
}

bool execInUnit(const QString& connectionName, const QString& sql, const QVector<QVariant>& params,
                QString* error)
{
    // Declared before the unit, so the unit is destroyed first, while the statement still exists.
    FbStatement statement(connectionName, sql);
    TransactionScope unit(connectionName);
    if (statement.execute(params) && unit.commit()) return true;
    // When the statement has no error of its own, it was the commit that failed, and the unit has
    // the text.
    if (error) *error = statement.lastError().isEmpty() ? unit.lastError() : statement.lastUserMessage();
    return false;
}

} // namespace kivra::db
