/*
 * Reads a spreadsheet or text table into rows of strings. readTableFile is the entry: it picks the
 * reader by file suffix through readTable, turns lack of memory into a refusal and empties the
 * rows on failure. The xlsx reader walks the XML parts of the archive, the xls reader uses FreeXL,
 * and other suffixes go to parseCsv. All three keep to shared bounds on rows, columns and cells,
 * and a positive maxRows ends reading early. Rows may differ in length, because the xlsx and text
 * readers do not pad them.
 */
#include "TableFile.h"
#include "ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <freexl.h>

namespace kivra::archive
{

namespace
{

// What an imported table may hold; a file past it is refused as unreadable.
constexpr int kMaxRows = 100000;
constexpr int kMaxColumns = 1024;
constexpr qint64 kMaxCells = 1000000;
constexpr qint64 kMaxTextBytes = 32 * 1024 * 1024;

QString unreadable()
{
    return QStringLiteral("Excel dosyası okunamadı.");
}

QString numberText(double v)
{
    // Whole numbers are written without exponent or decimals, so 42.0 gives "42"; below 1e15 they
    // fit qint64 exactly. Others get 15 significant digits, which hides binary noise: 0.1 + 0.2
    // gives "0.3".
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// False when the cell lies past the bounds; the rows grow only to cells inside them.
bool setCell(QList<QStringList>& rows, int row, int col, const QString& text, qint64& cells)
{
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxColumns) return false;
    // The growth is counted before anything is allocated, so one far cell cannot first fill the
    // memory. Each new row costs one cell besides its columns: in an empty table, row 2 and column
    // 3 cost 3 + 4 = 7.
    if (rows.size() <= row) cells += row + 1 - rows.size();
    if (rows.value(row).size() <= col) cells += col + 1 - rows.value(row).size();
    if (cells > kMaxCells) return false;
    while (rows.size() <= row)
        rows.append(QStringList());
    QStringList& r = rows[row];
    while (r.size() <= col)
        r.append(QString());
    r[col] = text;
    return true;
}

// "B12" -> column 1, row 11.
bool cellRef(QStringView ref, int& row, int& col)
{
    // The letters are a base-26 number with A as 1: "AA1" gives 1 * 26 + 1 = 27, hence column 26,
    // row 0. Stopping once the value passes kMaxColumns keeps a long run of letters from
    // overflowing; the letters left over then make the row number fail.
    int i = 0;
    col = 0;
    while (i < ref.size() && ref[i].isLetter() && col <= kMaxColumns)
        col = col * 26 + (ref[i++].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    row = ref.mid(i).toInt(&ok) - 1;
    --col;
    return ok && row >= 0 && col >= 0;
}

bool zipXml(const QString& path, const QString& name, QByteArray& data, QString* error)
{
    return readZipEntry(path, name, data, error);
}

// Text of the <t> elements under the current element (a shared string or an inline string).
QString innerText(QXmlStreamReader& x)
{
    // Formatted text is split over several <t> elements, so the pieces are joined until the end
    // tag of the element the reader stood on.
    QString text;
    const QString end = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("t"))
            text += x.readElementText();
        else if (x.isEndElement() && x.name() == end)
            break;
    }
    return text;
}

// Finds the first sheet through the workbook and its relationships, loads the shared strings, then
// streams the sheet. Text cells hold only an index into those strings, so they must be loaded
// before the cells are read.
bool readXlsx(const QString& path, QList<QStringList>& rows, QString* error, int maxRows)
{
    QByteArray workbook, rels, shared, sheet;
    if (!zipXml(path, QStringLiteral("xl/workbook.xml"), workbook, error)) return false;
    // The first sheet of the workbook and the part that holds it.
    QString firstId;
    for (QXmlStreamReader x(workbook); !x.atEnd();) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
            // name() leaves out the namespace prefix, so this matches r:id and not sheetId.
            for (const auto& a : x.attributes())
                if (a.name() == QLatin1String("id")) firstId = a.value().toString();
            break;
        }
    }
    // Stays in force when the relationships are missing or do not list the sheet.
    QString target = QStringLiteral("worksheets/sheet1.xml");
    if (!firstId.isEmpty() && zipXml(path, QStringLiteral("xl/_rels/workbook.xml.rels"), rels, nullptr))
        for (QXmlStreamReader x(rels); !x.atEnd();) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
                x.attributes().value(QLatin1String("Id")) == firstId) {
                target = x.attributes().value(QLatin1String("Target")).toString();
                break;
            }
        }
    // A leading slash counts from the root of the archive, otherwise from xl/:
    // "/xl/worksheets/a.xml" and "worksheets/a.xml" both become "xl/worksheets/a.xml".
    if (target.startsWith(QLatin1Char('/')))
        target = target.mid(1);
    else
        target.prepend(QStringLiteral("xl/"));
    if (!zipXml(path, target, sheet, error)) return false;

    QStringList strings;
    // The part is optional, since a workbook without shared text may lack it; hence no error is
    // passed on.
    if (zipXml(path, QStringLiteral("xl/sharedStrings.xml"), shared, nullptr))
        for (QXmlStreamReader x(shared); !x.atEnd();) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) strings << innerText(x);
        }

    QXmlStreamReader x(sheet);
    int row = -1, col = -1, nextCol = 0;
    qint64 cells = 0;
    auto refuse = [&] {
        rows.clear();
        if (error) *error = unreadable();
        return false;
    };
    QString type;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = x.attributes().value(QLatin1String("r")).toInt(&ok);
            // The r attribute is optional: a row without it follows the previous one, just as a
            // cell without it takes nextCol.
            row = ok ? r - 1 : row + 1;
            nextCol = 0;
            // Rows count from 0, so a limit of 10 stops at row 10 with rows 0 to 9 read.
            if (maxRows > 0 && row >= maxRows) break;
        } else if (x.name() == QLatin1String("c")) {
            int r = row, c = nextCol;
            const auto ref = x.attributes().value(QLatin1String("r"));
            if (!ref.isEmpty()) cellRef(ref, r, c);
            row = r;
            col = c;
            nextCol = c + 1;
            // Kept for the <v> element that follows inside the cell, which does not carry the type
            // itself.
            type = x.attributes().value(QLatin1String("t")).toString();
            if (row >= kMaxRows || col >= kMaxColumns) return refuse();
            // An inline string keeps its text in <t> elements and has no <v>, so it is stored at
            // once.
            if (type == QLatin1String("inlineStr") && !setCell(rows, row, col, innerText(x), cells))
                return refuse();
        } else if (x.name() == QLatin1String("v") && row >= 0 && col >= 0) {
            const QString v = x.readElementText();
            QString text = v;
            if (type == QLatin1String("s"))
                text = strings.value(v.toInt());
            else if (type.isEmpty() || type == QLatin1String("n")) {
                // Numbers go through numberText so that they look the same as from an xls file;
                // other types, such as formula text, stay as written.
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (ok) text = numberText(d);
            }
            if (!setCell(rows, row, col, text, cells)) return refuse();
        }
    }
    // Rows already read stay in the list here; readTableFile clears them.
    if (x.hasError()) {
        if (error) *error = x.errorString();
        return false;
    }
    return true;
}

bool readXls(const QString& path, QList<QStringList>& rows, QString* error, int maxRows)
{
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (error) *error = unreadable();
        return false;
    }
    unsigned int rowCount = 0;
    unsigned short colCount = 0;
    bool ok = freexl_select_active_worksheet(handle, 0) == FREEXL_OK &&
              freexl_worksheet_dimensions(handle, &rowCount, &colCount) == FREEXL_OK;
    if (ok) {
        // The cut comes before the bounds test, so a caller asking for a few rows can still read
        // from a file with too many.
        if (maxRows > 0 && rowCount > unsigned(maxRows)) rowCount = unsigned(maxRows);
        if (rowCount > unsigned(kMaxRows) || colCount > kMaxColumns ||
            qint64(rowCount) * colCount > kMaxCells)
            ok = false;
    }
    if (ok) {
        for (unsigned int r = 0; r < rowCount; ++r) {
            QStringList line;
            for (unsigned short c = 0; c < colCount; ++c) {
                FreeXL_CellValue cell;
                QString text;
                // A cell that cannot be read or has no listed type stays an empty string, so the
                // columns after it keep their places.
                if (freexl_get_cell_value(handle, r, c, &cell) == FREEXL_OK) switch (cell.type) {
                    case FREEXL_CELL_INT:
                        text = QString::number(cell.value.int_value);
                        break;
                    case FREEXL_CELL_DOUBLE:
                        text = numberText(cell.value.double_value);
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    // FreeXL hands dates and times over as text, so they share the text branch.
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME:
                        text = QString::fromUtf8(cell.value.text_value);
                        break;
                    default:
                        break;
                    }
                line << text;
            }
            rows << line;
        }
    } else if (error) {
        *error = unreadable();
    }
    freexl_close(handle);
    return ok;
}

} // namespace

// Splits the text in one pass, with `quoted` telling whether separators and line ends are plain
// characters. An empty result for text that is not blank means a bound was passed, and readTable
// reports it so.
QList<QStringList> parseCsv(const QString& text, int maxRows)
{
    QList<QStringList> rows;
    qint64 cells = 0;
    const int firstEnd = text.indexOf(QLatin1Char('\n'));
    const QStringView first = QStringView(text).left(firstEnd < 0 ? text.size() : firstEnd);
    // The separator is guessed from the first line. The semicolon wins a tie, since another must
    // occur more often: "a,b;c" stays with the semicolon, while "a,b,c;d" takes the comma.
    QChar sep = QLatin1Char(';');
    if (first.count(QLatin1Char('\t')) > first.count(sep)) sep = QLatin1Char('\t');
    if (first.count(QLatin1Char(',')) > first.count(sep)) sep = QLatin1Char(',');

    QStringList row;
    QString field;
    // `any` records that the line held something, even just a separator or an empty pair of
    // quotes. So ";" gives a row of two empty fields, while a blank line gives none.
    bool quoted = false, any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote character, so "a""b" is read
                // as a"b.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                    field += text[++i];
                else
                    quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (ch == sep) {
            if (++cells > kMaxCells || row.size() >= kMaxColumns) return {};
            row << field;
            field.clear();
            any = true;
        } else if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            // Takes CR LF as one line end; a lone CR or LF ends a line too.
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            if (any || !field.isEmpty()) {
                row << field;
                rows << row;
                if (++cells > kMaxCells || rows.size() > kMaxRows) return {};
                if (maxRows > 0 && rows.size() >= maxRows) return rows;
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += ch;
            any = true;
        }
    }
    // Stores a last line that has no line end.
    if (any || !field.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

namespace
{

bool readTable(const QString& path, QList<QStringList>& rows, QString* error, int maxRows)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx")) return readXlsx(path, rows, error, maxRows);
    if (suffix == QLatin1String("xls")) return readXls(path, rows, error, maxRows);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    // Checked before readAll(), so an oversized file is not loaded.
    if (f.size() > kMaxTextBytes) {
        if (error) *error = unreadable();
        return false;
    }
    QByteArray data = f.readAll();
    // Without this the byte order mark would stick to the first field and spoil a comparison with
    // its header.
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    rows = parseCsv(QString::fromUtf8(data), maxRows);
    // A file that is empty or blank lines only passes as an empty table; content without rows
    // means that parseCsv refused it.
    if (rows.isEmpty() && !data.trimmed().isEmpty()) {
        if (error) *error = unreadable();
        return false;
    }
    return true;
}

} // namespace

bool readTableFile(const QString& path, QList<QStringList>& rows, QString* error, int maxRows)
{
    rows.clear();
    const bool ok = guardedRead([&] { return readTable(path, rows, error, maxRows); }, error, unreadable());
    // A reader may fail halfway, so the caller gets either the result of a successful read or no
    // rows.
    if (!ok) rows.clear();
    return ok;
}

} // namespace kivra::archive
