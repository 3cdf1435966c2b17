/*
 * Turns a Workbook into the record stream of an Excel 97 workbook inside a compound file, and
 * reads such a file back. Writing first collects fonts, formats, styles and strings from the
 * cells, because records refer to them by number; libgsf then wraps the finished stream. Reading
 * splits the stream into records, loads the global tables in file order and then fills each
 * worksheet from the record its offset names. Numbering and units must agree in both directions,
 * so a change in Writer usually needs its match in Reader.
 */
#include "Biff8.h"
#include "Formula.h"

#include "platform/archive/ReadLimits.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#pragma push_macro("signals")
#undef signals
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#pragma pop_macro("signals")

namespace kivra::sheet
{

namespace
{

// Record numbers.
enum : quint16 {
    rFormula = 0x0006,
    rEof = 0x000A,
    rProtect = 0x0012,
    rExternSheet = 0x0017,
    rDateMode = 0x0022,
    rFont = 0x0031,
    rWindow1 = 0x003D,
    rContinue = 0x003C,
    rCodePage = 0x0042,
    rDefColWidth = 0x0055,
    rColInfo = 0x007D,
    rBoundSheet = 0x0085,
    rMulRk = 0x00BD,
    rMulBlank = 0x00BE,
    rRString = 0x00D6,
    rXf = 0x00E0,
    rMergedCells = 0x00E5,
    rSst = 0x00FC,
    rLabelSst = 0x00FD,
    rSupBook = 0x01AE,
    rDimensions = 0x0200,
    rBlank = 0x0201,
    rNumber = 0x0203,
    rLabel = 0x0204,
    rBoolErr = 0x0205,
    rString = 0x0207,
    rRow = 0x0208,
    rArray = 0x0221,
    rWindow2 = 0x023E,
    rRk = 0x027E,
    rStyle = 0x0293,
    rFormat = 0x041E,
    rShrFmla = 0x04BC,
    rBof = 0x0809,
};

constexpr int kMaxRecord = 8224;
constexpr int kCharWidthPx = 7; // width of one character of the default font, for column widths
constexpr int kTwipsPerPx = 15; // 96 dots an inch

// Used in both directions: formatOf looks up the number of a code, formatCode the code of a
// number. A code that is not listed is written as a custom format.
const struct {
    int index;
    const char* code;
} kBuiltinFormats[] = {
    {0, ""},       {1, "0"},           {2, "0.00"},
    {3, "#,##0"},  {4, "#,##0.00"},    {9, "0%"},
    {10, "0.00%"}, {14, "dd.mm.yyyy"}, {22, "dd.mm.yyyy hh:mm"},
};

// --- writing ---------------------------------------------------------------------------------------------

class Out
{
public:
    QByteArray data;
    void u8(int v) { data.append(char(v & 0xFF)); }
    void u16(int v)
    {
        char b[2];
        qToLittleEndian(quint16(v), b);
        data.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    }
    void f64(double v)
    {
        char b[8];
        qToLittleEndian(v, b);
        data.append(b, 8);
    }
    void bytes(const QByteArray& b) { data.append(b); }
    // A string with its length in 8 or 16 bits, then its flags and characters (UTF-16 when needed).
    void string(const QString& s, bool longLength)
    {
        // The length counts characters, not bytes. With a 16-bit length "AB" becomes 02 00, 00, 41
        // 42, while a lone U+0130 becomes 01 00, 01, 30 01. The text has to fit the length field,
        // 255 characters with 8 bits.
        longLength ? u16(int(s.size())) : u8(int(s.size()));
        const bool wide = needsWide(s);
        u8(wide ? 1 : 0);
        chars(s, wide);
    }
    void chars(const QString& s, bool wide)
    {
        for (const QChar c : s)
            wide ? u16(c.unicode()) : u8(c.unicode());
    }
    // One character above 0xFF makes the whole string wide: ü (U+00FC) still fits a byte, ş
    // (U+015F) does not.
    static bool needsWide(const QString& s)
    {
        for (const QChar c : s)
            if (c.unicode() > 0xFF) return true;
        return false;
    }
};

// Appends a header of number and length, 16 bits each, then the body. An empty body still gives a
// header, as the EOF record needs, because the loop tests its condition last. A body of 10000
// bytes goes out as 8224 bytes under id and 1776 under CONTINUE.
void record(QByteArray& stream, quint16 id, const QByteArray& body)
{
    // Bodies longer than one record go on in CONTINUE records.
    int at = 0;
    quint16 rid = id;
    do {
        const int len = qMin(int(body.size()) - at, kMaxRecord);
        char h[4];
        qToLittleEndian(rid, h);
        qToLittleEndian(quint16(len), h + 2);
        stream.append(h, 4);
        stream.append(body.constData() + at, len);
        at += len;
        rid = rContinue;
    } while (at < body.size());
}

struct FontKey {
    QString name;
    double size;
    bool bold, italic, underline, strikeOut;
    bool operator==(const FontKey& o) const = default;
};

// The font is an index into Writer::fonts and still has to pass through fontRecordIndex; the
// format is already the number written to the file.
struct XfKey {
    int font;
    int format;
    CellStyle style;
};

int lineCode(Line l)
{
    switch (l) {
    case Line::Thin:
        return 1;
    case Line::Thick:
        return 5;
    case Line::Double:
        return 6;
    default:
        return 0;
    }
}

// Folds the format's line styles into None, Thin, Thick and Double. A code not listed, such as 4
// or 7, becomes Thin so that the border is not lost. The codes lineCode writes come back
// unchanged.
Line lineOf(int code)
{
    switch (code) {
    case 0:
        return Line::None;
    case 5:
    case 2:  // medium
    case 8:  // medium dashed
    case 10: // medium dash-dot
    case 12: // medium dash-dot-dot
    case 13: // slanted dash-dot
        return Line::Thick;
    case 6:
        return Line::Double;
    default:
        return Line::Thin;
    }
}

// Builds the stream for one workbook, which must outlive it and stay unchanged during write().
// Positions in the tables become numbers in the file, so entries are appended and never moved.
class Writer
{
public:
    explicit Writer(const Workbook& b) : book(b)
    {
        // Entry 0 of both tables is the default style, so plain cells get XF 15 and the font that
        // is written four times. The zeros in the XfKey below rely on this font being in place
        // first.
        fonts << FontKey{CellStyle{}.fontName, CellStyle{}.fontSize, false, false, false, false};
        xfs << XfKey{0, 0, CellStyle{}};
    }

    // Works in two passes, since the global part at the front holds the stream offset of each
    // sheet, known only when the parts are built. The tables must be complete before the first
    // globalsPart call: a style or string added later would change its size and move every sheet.
    QByteArray write()
    {
        // Tables of fonts, formats, styles and strings, from every cell.
        QHash<QString, int> sstIndex;
        for (const Sheet& s : book.sheets)
            for (auto it = s.cells().cbegin(); it != s.cells().cend(); ++it) {
                xfOf(it.value().style);
                // Text results of formulas are left out, as they go into a STRING record after the
                // formula and not into the string table.
                if (it.value().formula.isEmpty() && it.value().value.typeId() == QMetaType::QString) {
                    const QString t = it.value().value.toString();
                    if (!sstIndex.contains(t)) {
                        sstIndex.insert(t, int(strings.size()));
                        strings << t;
                    }
                    // Counts uses, while strings holds each text once: "A", "B", "A" gives a total
                    // of 3 and two strings.
                    ++sstTotal;
                }
            }
        // Built with zero offsets just for its size. If it takes 3000 bytes and the first sheet
        // 500, the first two sheets start at 3000 and 3500.
        QByteArray globals = globalsPart(QList<quint32>(book.sheets.size(), 0));
        QList<QByteArray> sheetParts;
        QList<quint32> offsets;
        quint32 at = quint32(globals.size());
        for (int i = 0; i < book.sheets.size(); ++i) {
            sheetParts << sheetPart(i, sstIndex);
            offsets << at;
            at += quint32(sheetParts.last().size());
        }
        QByteArray stream = globalsPart(offsets); // same size: only the offsets change
        for (const QByteArray& p : sheetParts)
            stream += p;
        return stream;
    }

    QString error;

private:
    const Workbook& book;
    QList<FontKey> fonts;
    QStringList formats; // custom formats, numbered from 164
    QList<XfKey> xfs;    // cell styles, numbered from 15
    QStringList strings;
    quint32 sstTotal = 0;

    // Font 0 is written four times (indexes 0 to 3); index 4 is never used, so the others start at 5.
    static int fontRecordIndex(int i) { return i == 0 ? 0 : i + 4; }

    int fontOf(const CellStyle& s)
    {
        const FontKey k{s.fontName, s.fontSize, s.bold, s.italic, s.underline, s.strikeOut};
        const int i = int(fonts.indexOf(k));
        if (i >= 0) return i;
        fonts << k;
        return int(fonts.size()) - 1;
    }
    int formatOf(const QString& code)
    {
        for (const auto& b : kBuiltinFormats)
            if (code == QLatin1String(b.code)) return b.index;
        int i = int(formats.indexOf(code));
        if (i < 0) {
            formats << code;
            i = int(formats.size()) - 1;
        }
        return 164 + i;
    }
    // Returns the number of a cell style, adding it on first sight; 15 accounts for the style
    // records written ahead. In sheetPart it only finds entries, because write() has already
    // passed every cell through it.
    int xfOf(const CellStyle& s)
    {
        for (int i = 0; i < xfs.size(); ++i)
            if (xfs[i].style == s) return 15 + i;
        xfs << XfKey{fontOf(s), formatOf(s.numberFormat), s};
        return 15 + int(xfs.size()) - 1;
    }

    // Writes the workbook-wide records. Fonts and formats come before the XF records because the
    // reader resolves both at the moment it meets an XF. The length must not depend on the offset
    // values, or the second call in write() would no longer match the sizes taken from the first.
    QByteArray globalsPart(const QList<quint32>& offsets)
    {
        QByteArray st;
        Out o;
        auto flush = [&](quint16 id) {
            record(st, id, o.data);
            o.data.clear();
        };
        o.u16(0x0600), o.u16(0x0005), o.u16(0x0DBB), o.u16(0x07CC), o.u32(0x00000041), o.u32(0x00000006);
        flush(rBof);
        o.u16(1200);
        flush(rCodePage);
        o.u16(0x0168), o.u16(0x001E), o.u16(0x3A5C), o.u16(0x23BE), o.u16(0x0038), o.u16(book.activeSheet),
            o.u16(0), o.u16(1), o.u16(0x0258);
        flush(rWindow1);
        o.u16(0);
        flush(rDateMode);
        for (int i = 0; i < fonts.size(); ++i) {
            const FontKey& f = fonts[i];
            // Font sizes are stored in twentieths of a point: 10.5 becomes 210.
            o.u16(int(std::lround(f.size * 20)));
            o.u16((f.italic ? 0x02 : 0) | (f.strikeOut ? 0x08 : 0));
            o.u16(0x7FFF);
            o.u16(f.bold ? 700 : 400);
            o.u16(0);
            o.u8(f.underline ? 1 : 0);
            o.u8(0), o.u8(f.name == QLatin1String("Tahoma") ? 0xA2 : 0), o.u8(0);
            o.string(f.name, false);
            flush(rFont);
            // Index 4 is not used: the first four fonts repeat so that the table has its usual shape.
            if (i == 0 && fonts.size() >= 1)
                for (int k = 1; k < 4; ++k) {
                    o.u16(int(std::lround(f.size * 20))), o.u16(0), o.u16(0x7FFF), o.u16(400), o.u16(0),
                        o.u8(0), o.u8(0), o.u8(0), o.u8(0);
                    o.string(f.name, false);
                    flush(rFont);
                }
        }
        for (int i = 0; i < formats.size(); ++i) {
            o.u16(164 + i);
            o.string(formats[i], true);
            flush(rFormat);
        }
        // Fifteen style records, then the cell styles.
        for (int i = 0; i < 15; ++i) {
            o.u16(0), o.u16(0), o.u16(0xFFF5), o.u8(0x20), o.u8(0), o.u8(0), o.u8(i == 0 ? 0 : 0xF4),
                o.u32(0), o.u32(0), o.u16(0x20C0);
            flush(rXf);
        }
        for (const XfKey& x : xfs) {
            const CellStyle& s = x.style;
            o.u16(fontRecordIndex(x.font));
            o.u16(x.format);
            o.u16(s.locked ? 0x0001 : 0x0000);
            // One byte holds horizontal alignment in bits 0 to 2, wrapping in bit 3 and vertical
            // alignment from bit 4; the reader takes them apart with the same positions.
            o.u8(int(s.hAlign) | (s.wrap ? 0x08 : 0) | (int(s.vAlign) << 4));
            o.u8(0), o.u8(0), o.u8(0xF8);
            // Four bits for each side. A thin left, no right, a double top and a thick bottom line
            // give 1 + (6 << 8) + (5 << 12) = 0x5601 in the low half.
            const quint32 b1 = quint32(lineCode(s.left)) | quint32(lineCode(s.right)) << 4 |
                               quint32(lineCode(s.top)) << 8 | quint32(lineCode(s.bottom)) << 12 |
                               0x40u << 16 | 0x40u << 23;
            const quint32 b2 = 0x40u | 0x40u << 7;
            o.u32(b1), o.u32(b2), o.u16(0x20C0);
            flush(rXf);
        }
        o.u16(0x8000), o.u8(0), o.u8(0xFF);
        flush(rStyle);
        for (int i = 0; i < book.sheets.size(); ++i) {
            o.u32(offsets.value(i));
            o.u16(0);
            // Excel allows at most 31 characters in a sheet name.
            o.string(book.sheets[i].name.left(31), false);
            flush(rBoundSheet);
        }
        // Every sheet can be referenced from another one: one extern-sheet entry per sheet.
        o.u16(int(book.sheets.size())), o.u16(0x0401);
        flush(rSupBook);
        // Entry i names tab i as both first and last, so a sheet's index serves directly as its
        // entry number; the ext function in sheetPart relies on that.
        o.u16(int(book.sheets.size()));
        for (int i = 0; i < book.sheets.size(); ++i)
            o.u16(0), o.u16(i), o.u16(i);
        flush(rExternSheet);
        sst(st);
        flush(rEof);
        return st;
    }

    // The string table, its strings split over CONTINUE records where a record fills up; a string cut
    // in its characters repeats its flags at the head of the next record.
    void sst(QByteArray& st)
    {
        // Each element is the body of one record: the first goes out as SST, the others as
        // CONTINUE. They stay within kMaxRecord, so record() never cuts them at a place where the
        // repeated flags would be missing.
        QList<QByteArray> bodies{QByteArray()};
        Out o;
        o.u32(sstTotal), o.u32(quint32(strings.size()));
        bodies.last() = o.data;
        auto room = [&] { return kMaxRecord - int(bodies.last().size()); };
        for (const QString& s : strings) {
            const bool wide = Out::needsWide(s);
            // Keeps a string's three-byte head together with its first character: a narrow string
            // moves to a new record with fewer than 5 bytes left, a wide one with fewer than 6.
            if (room() < 4 + (wide ? 2 : 1)) bodies << QByteArray();
            Out h;
            h.u16(int(s.size())), h.u8(wide ? 1 : 0);
            bodies.last() += h.data;
            int i = 0;
            const int w = wide ? 2 : 1;
            while (i < s.size()) {
                // Whole characters that still fit. A narrow first string of 10000 characters has
                // 8224 - 8 - 3 = 8213 of them in the first record; the other 1787 follow a
                // repeated flags byte in the next.
                int fit = room() / w;
                if (fit == 0) {
                    bodies << QByteArray(1, char(wide ? 1 : 0));
                    continue;
                }
                Out c;
                c.chars(s.mid(i, fit), wide);
                bodies.last() += c.data;
                i += qMin(fit, int(s.size()) - i);
                // Opened only while characters remain; otherwise the stray flags byte would be
                // read as the start of the next string.
                if (i < s.size()) bodies << QByteArray(1, char(wide ? 1 : 0));
            }
        }
        for (int i = 0; i < bodies.size(); ++i)
            record(st, i == 0 ? rSst : rContinue, bodies[i]);
    }

    // Writes one sheet as a run of records from BOF to EOF. Fields are gathered in o, and flush
    // writes them out and empties it, so nothing may stay in o between records. Columns, rows and
    // cells beyond 256 columns or 65536 rows are left out.
    QByteArray sheetPart(int index, const QHash<QString, int>& sstIndex)
    {
        const Sheet& s = book.sheets[index];
        QByteArray st;
        Out o;
        auto flush = [&](quint16 id) {
            record(st, id, o.data);
            o.data.clear();
        };
        o.u16(0x0600), o.u16(0x0010), o.u16(0x0DBB), o.u16(0x07CC), o.u32(0x00000041), o.u32(0x00000006);
        flush(rBof);
        o.u16(8);
        flush(rDefColWidth);
        // Column widths and hidden columns, one record per run of equal columns.
        QMap<int, QPair<int, bool>> cols;
        for (auto it = s.columnWidths().cbegin(); it != s.columnWidths().cend(); ++it)
            cols[it.key()].first = it.value();
        for (int c : s.hiddenColumns())
            cols[c].second = true;
        for (auto it = cols.cbegin(); it != cols.cend(); ++it) {
            const int c = it.key();
            if (c > 255) continue;
            const int w = s.columnWidth(c);
            // First and last column are the same, so each record covers one column. Widths are in
            // 1/256 of a character: 64 pixels give 64 * 256 / 7, rounded to 2341, and the reader's
            // 2341 * 7 / 256 rounds back to 64.
            o.u16(c), o.u16(c), o.u16(int(std::lround(w * 256.0 / kCharWidthPx))), o.u16(15),
                o.u16(s.isColumnHidden(c) ? 1 : 0), o.u16(0);
            flush(rColInfo);
        }
        const int rows = s.rowCount(), colsUsed = s.columnCount();
        o.u32(0), o.u32(quint32(rows)), o.u16(0), o.u16(colsUsed), o.u16(0);
        flush(rDimensions);
        QMap<int, bool> rowSet;
        for (auto it = s.rowHeights().cbegin(); it != s.rowHeights().cend(); ++it)
            rowSet[it.key()] = true;
        for (int r : s.hiddenRows())
            rowSet[r] = true;
        for (auto it = rowSet.cbegin(); it != rowSet.cend(); ++it) {
            const int r = it.key();
            if (r > 65535) continue;
            // Only a row with a height of its own gets the 0x40 flag. The reader ignores the
            // height of other rows, so a row that is merely hidden does not gain a fixed height on
            // the way.
            const bool custom = s.rowHeights().contains(r);
            o.u16(r), o.u16(0), o.u16(0), o.u16(s.rowHeight(r) * kTwipsPerPx), o.u16(0), o.u16(0);
            o.u16(0x0100 | (s.isRowHidden(r) ? 0x20 : 0) | (custom ? 0x40 : 0));
            o.u16(0x000F);
            flush(rRow);
        }
        auto ext = [](int sheet) { return sheet; };
        for (auto it = s.cells().cbegin(); it != s.cells().cend(); ++it) {
            const auto [r, c] = it.key();
            if (r > 65535 || c > 255) continue;
            const Cell& cell = it.value();
            const int xf = xfOf(cell.style);
            // These six bytes open every cell record. They wait in o until a branch below adds the
            // value and flushes under its own record number.
            o.u16(r), o.u16(c), o.u16(xf);
            if (!cell.formula.isEmpty()) {
                const QByteArray tokens = Formula::parse(cell.formula).toTokens(book, ext);
                if (!tokens.isEmpty()) {
                    // The cached result takes eight bytes: a plain double, or else a kind in byte
                    // 0, a value in byte 2 and 0xFFFF at the end to mark it as no number. TRUE is
                    // 01 00 01 00 00 00 FF FF.
                    const QVariant& v = cell.value;
                    QString resultText;
                    if (v.typeId() == QMetaType::Double) {
                        o.f64(v.toDouble());
                    } else if (v.typeId() == QMetaType::Bool) {
                        o.u8(1), o.u8(0), o.u8(v.toBool() ? 1 : 0), o.u8(0), o.u16(0), o.u16(0xFFFF);
                    } else if (v.userType() == qMetaTypeId<CellError>()) {
                        o.u8(2), o.u8(0), o.u8(v.value<CellError>().code), o.u8(0), o.u16(0), o.u16(0xFFFF);
                    } else if (v.typeId() == QMetaType::QString && !v.toString().isEmpty()) {
                        // The text does not fit in the eight bytes. It goes into a STRING record
                        // that has to follow directly, because the reader looks only at the next
                        // record.
                        resultText = v.toString();
                        o.u8(0), o.u8(0), o.u16(0), o.u16(0), o.u16(0xFFFF);
                    } else {
                        o.u8(3), o.u8(0), o.u16(0), o.u16(0), o.u16(0xFFFF);
                    }
                    o.u16(0x0002); // calculate on load
                    o.u32(0);
                    o.u16(int(tokens.size()));
                    o.bytes(tokens);
                    flush(rFormula);
                    if (!resultText.isEmpty()) {
                        o.string(resultText, true);
                        flush(rString);
                    }
                    continue;
                }
                // A formula the format cannot hold keeps its text as the cell's value.
                o.string(u'=' + cell.formula, true);
                flush(rLabel);
                continue;
            }
            const QVariant& v = cell.value;
            if (v.typeId() == QMetaType::Double) {
                o.f64(v.toDouble());
                flush(rNumber);
            } else if (v.typeId() == QMetaType::QString) {
                // write() put the text of every cell without a formula into the table, so the
                // lookup finds it; the default of 0 would show the first string.
                o.u32(quint32(sstIndex.value(v.toString())));
                flush(rLabelSst);
            } else if (v.typeId() == QMetaType::Bool) {
                // The second byte tells the two uses of this record apart: 0 for a boolean, 1 for
                // an error code.
                o.u8(v.toBool() ? 1 : 0), o.u8(0);
                flush(rBoolErr);
            } else if (v.userType() == qMetaTypeId<CellError>()) {
                o.u8(v.value<CellError>().code), o.u8(1);
                flush(rBoolErr);
            } else {
                // Keeps the style of a cell without a value. A value of another type ends here
                // too, so numbers have to be stored as double.
                flush(rBlank);
            }
        }
        const bool active = index == book.activeSheet;
        o.u16(0x00B4 | (s.showGrid ? 0x02 : 0) | (active ? 0x0600 : 0)), o.u16(0), o.u16(0), o.u16(0x40),
            o.u16(0), o.u16(0), o.u16(0), o.u32(0);
        flush(rWindow2);
        const QList<QRect>& m = s.merges();
        // 1027 ranges of eight bytes and the count make 8218 bytes; one more would give 8226 and
        // pass kMaxRecord. Each record carries its own count.
        for (int at = 0; at < m.size(); at += 1027) {
            const int n = qMin(1027, int(m.size()) - at);
            o.u16(n);
            for (int k = at; k < at + n; ++k)
                o.u16(m[k].top()), o.u16(m[k].bottom()), o.u16(m[k].left()), o.u16(m[k].right());
            flush(rMergedCells);
        }
        flush(rEof);
        return st;
    }
};

// Wraps the stream as the child named Workbook of a compound file built in memory. The child is
// closed before its parent, and the parent before the bytes are fetched, since closing completes
// the container. The bytes belong to sink and are copied before it is released.
QByteArray compoundFile(const QByteArray& stream, QString* error)
{
    GsfOutput* sink = gsf_output_memory_new();
    GError* gerr = nullptr;
    GsfOutfile* outfile = gsf_outfile_msole_new(sink);
    QByteArray result;
    if (outfile) {
        GsfOutput* child = gsf_outfile_new_child(outfile, "Workbook", FALSE);
        if (child) {
            gsf_output_write(child, stream.size(), reinterpret_cast<const guint8*>(stream.constData()));
            gsf_output_close(child);
            g_object_unref(child);
        }
        gsf_output_close(GSF_OUTPUT(outfile));
        g_object_unref(outfile);
        const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
        result = QByteArray(reinterpret_cast<const char*>(bytes), int(gsf_output_size(sink)));
    }
    g_object_unref(sink); // closed with the compound file
    if (gerr) g_error_free(gerr);
    if (result.isEmpty() && error) *error = QStringLiteral("Çalışma kitabı yazılamadı.");
    return result;
}

// --- reading ---------------------------------------------------------------------------------------------

struct Record {
    quint16 id = 0;
    QByteArray data;
    QList<int> breaks; // offsets in data where a CONTINUE record began
};

// Reads little-endian values from one joined record. Parsers can take several fields in a row and
// check ok or has() only in their loops. It refers to the record's data and breaks, so the record
// must outlive it.
class In
{
public:
    In(const Record& r) : d(r.data), breaks(r.breaks) {}
    const QByteArray& d;
    const QList<int>& breaks;
    int pos = 0;
    bool ok = true;

    bool has(int n) const { return pos + n <= d.size(); }
    int u8()
    {
        if (!has(1)) return ok = false, 0;
        return uchar(d.at(pos++));
    }
    // A little-endian value; zero, and the reader no longer ok, past the end.
    template <typename T> T next()
    {
        if (!has(sizeof(T))) return ok = false, T(0);
        const T v = qFromLittleEndian<T>(d.constData() + pos);
        pos += sizeof(T);
        return v;
    }
    int u16() { return next<quint16>(); }
    quint32 u32() { return next<quint32>(); }
    double f64() { return next<double>(); }
    void skip(int n) { pos = qMin(int(d.size()), pos + n); }
    // A string of the format: length (8 or 16 bits), flags, then rich-text and extension sizes where the
    // flags say, the characters (which may go on after a record break with new flags), then the skipped
    // rich-text runs and extension.
    QString string(bool longLength)
    {
        const int cch = longLength ? u16() : u8();
        int flags = u8();
        int runs = 0;
        quint32 ext = 0;
        if (flags & 0x08) runs = u16();
        if (flags & 0x04) ext = u32();
        QString s;
        s.reserve(cch);
        bool wide = flags & 1;
        for (int i = 0; i < cch && ok; ++i) {
            // The part after a break may have another character width than the part before, so
            // wide is read anew. The break list grows with the data and is therefore sorted, as
            // the binary search needs.
            if (i > 0 && std::binary_search(breaks.cbegin(), breaks.cend(), pos)) wide = u8() & 1;
            s += QChar(wide ? u16() : u8());
        }
        skip(runs * 4 + int(ext));
        return s;
    }
};

// Unpacks a number squeezed into 32 bits. With bit 1 set the upper 30 bits are a signed integer,
// otherwise the top bits of a double; bit 0 asks for a division by 100. 49383 is 12345 << 2 with
// both bits set and gives 123.45; 0x3FF00000 gives 1.0.
double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        memcpy(&v, &bits, 8);
    }
    return (rk & 0x01) ? v / 100 : v;
}

// What a workbook file may hold; a file past one of these is refused as unreadable.
constexpr qsizetype kMaxRecords = 2000000;
constexpr qsizetype kMaxContinues = 65536; // CONTINUE records of one record
constexpr qsizetype kMaxCells = 500000;
constexpr qsizetype kMaxMerges = 10000; // per sheet
constexpr qsizetype kMaxSheets = 1024;
constexpr qsizetype kMaxStyles = 16384; // fonts, formats and cell styles each

// Reads one stream into a workbook: split() first, then globals() for the tables, then sheet(),
// which depends on both. The lists are not cleared, so each file needs a new Reader. On failure
// the target may be partly filled.
class Reader
{
public:
    bool read(const QByteArray& stream, Workbook* book)
    {
        if (!split(stream)) return false;
        if (records.isEmpty() || records.first().id != rBof) return false;
        {
            In in(records.first());
            // The writer's sheet parts carry 0x0010 as second word, so the check passes only a
            // stream that starts with the global part.
            if (in.u16() != 0x0600 || in.u16() != 0x0005) return false;
        }
        book->sheets.clear();
        int i = 0;
        if (!globals(&i)) return false;
        for (const SheetEntry& e : sheetEntries) {
            // Entries of another kind are not read, but stay in sheetEntries so that the tab
            // numbers in references still fit.
            if (e.kind != 0) continue;
            int at = recordAt(e.offset);
            Sheet s;
            s.name = e.name;
            // An offset that hits no record start gives an empty sheet under its name instead of
            // an error.
            if (at >= 0 && !sheet(at, &s)) return false;
            book->sheets << s;
        }
        // Without a sheet the upper bound for the active tab would be -1. A stored tab of 5 in a
        // book of two sheets becomes 1.
        if (book->sheets.isEmpty()) book->addSheet();
        book->activeSheet = qBound(0, activeTab, int(book->sheets.size()) - 1);
        return true;
    }

private:
    struct SheetEntry {
        quint32 offset;
        int kind;
        QString name;
    };
    struct Xf {
        CellStyle style;
        bool isDate = false;
    };
    QList<Record> records;
    QList<quint32> offsets; // stream offset of each record
    QHash<int, CellStyle> fonts;
    QHash<int, QString> formats;
    QList<Xf> xfs;
    QStringList sst;
    QList<SheetEntry> sheetEntries;
    QList<int> externTabs;
    int activeTab = 0;

    // Runs on across the sheets, so the limit holds for the whole workbook.
    qsizetype cells = 0;
    bool refused = false; // a bound was passed inside a record

    // Cuts the stream into records and joins each CONTINUE to the record before it, noting where
    // the join lies. A record whose stated length passes the end of the stream stops the loop, and
    // what was read until then is kept. records and offsets grow together, so one index fits both.
    bool split(const QByteArray& st)
    {
        QList<Record>& out = records;
        int p = 0;
        while (p + 4 <= st.size()) {
            const quint16 id = qFromLittleEndian<quint16>(st.constData() + p);
            const int len = qFromLittleEndian<quint16>(st.constData() + p + 2);
            if (p + 4 + len > st.size()) break;
            const QByteArray body = st.mid(p + 4, len);
            if (id == rContinue && !out.isEmpty()) {
                if (out.last().breaks.size() >= kMaxContinues) return false;
                out.last().breaks << int(out.last().data.size());
                out.last().data += body;
            } else {
                if (out.size() >= kMaxRecords) return false;
                out << Record{id, body, {}};
                offsets << quint32(p);
            }
            p += 4 + len;
        }
        return true;
    }
    // The offsets rise with the stream, which allows a binary search. An offset inside a record,
    // or that of a joined CONTINUE, gives -1.
    int recordAt(quint32 offset) const
    {
        const auto it = std::lower_bound(offsets.cbegin(), offsets.cend(), offset);
        return it != offsets.cend() && *it == offset ? int(it - offsets.cbegin()) : -1;
    }

    QString tabName(int itab) const
    {
        return itab >= 0 && itab < sheetEntries.size() && sheetEntries[itab].kind == 0
                   ? sheetEntries[itab].name
                   : QString();
    }

    // Loads the workbook-wide records up to EOF; without an EOF the file is refused. File order
    // matters: an XF copies its font and format from what has been read so far, and an unknown
    // font number gives the default font.
    bool globals(int* i)
    {
        QList<Record> fontRecords;
        for (++*i; *i < records.size(); ++*i) {
            const Record& r = records[*i];
            In in(r);
            switch (r.id) {
            case rEof:
                return true;
            case rWindow1:
                in.skip(10);
                activeTab = in.u16();
                break;
            case rFont: {
                CellStyle f;
                f.fontSize = in.u16() / 20.0;
                const int grbit = in.u16();
                in.u16();
                f.bold = in.u16() >= 600;
                in.u16();
                f.underline = in.u8() != 0;
                in.skip(3);
                f.fontName = in.string(false);
                f.italic = grbit & 0x02;
                f.strikeOut = grbit & 0x08;
                if (fonts.size() >= kMaxStyles) return false;
                // There is no index 4: with four fonts stored, the next gets 4 + 1 = 5. This must
                // match fontRecordIndex in Writer.
                const int index = int(fonts.size()) >= 4 ? int(fonts.size()) + 1 : int(fonts.size());
                fonts.insert(index, f);
                break;
            }
            case rFormat: {
                if (formats.size() >= kMaxStyles) return false;
                const int index = in.u16();
                formats.insert(index, in.string(true));
                break;
            }
            case rXf: {
                if (xfs.size() >= kMaxStyles) return false;
                const int font = in.u16();
                const int fmt = in.u16();
                const int prot = in.u16();
                const int align = in.u8();
                in.skip(3);
                const quint32 b1 = in.u32();
                Xf x;
                const CellStyle f = fonts.value(font);
                CellStyle& s = x.style;
                s.fontName = f.fontName;
                s.fontSize = f.fontSize;
                s.bold = f.bold;
                s.italic = f.italic;
                s.underline = f.underline;
                s.strikeOut = f.strikeOut;
                s.locked = prot & 0x01;
                const int h = align & 0x07;
                s.hAlign = h <= 5 ? HAlign(h) : HAlign::Center;
                s.wrap = align & 0x08;
                const int v = (align >> 4) & 0x07;
                s.vAlign = v == 0 ? VAlign::Top : v == 1 ? VAlign::Center : VAlign::Bottom;
                s.left = lineOf(b1 & 0x0F);
                s.right = lineOf((b1 >> 4) & 0x0F);
                s.top = lineOf((b1 >> 8) & 0x0F);
                s.bottom = lineOf((b1 >> 12) & 0x0F);
                s.numberFormat = formatCode(fmt);
                x.isDate = isDateFormat(fmt, s.numberFormat);
                xfs << x;
                break;
            }
            case rBoundSheet: {
                if (sheetEntries.size() >= kMaxSheets) return false;
                SheetEntry e;
                e.offset = in.u32();
                // The kind is the high byte and the low byte is dropped; 0 is a worksheet.
                e.kind = in.u16() >> 8;
                e.name = in.string(false);
                sheetEntries << e;
                break;
            }
            case rExternSheet: {
                const int n = in.u16();
                for (int k = 0; k < n && in.ok; ++k) {
                    in.u16();
                    // The middle of the three words, the first tab, is kept; it later turns a
                    // reference into a sheet name.
                    externTabs << in.u16();
                    in.u16();
                }
                break;
            }
            case rSst: {
                in.u32();
                const quint32 n = in.u32();
                // A string takes at least three bytes, its length and flags, so the loop ends with
                // the data even when the stated count is higher.
                for (quint32 k = 0; k < n && in.ok && in.has(3); ++k)
                    sst << in.string(true);
                break;
            }
            default:
                break;
            }
        }
        return false;
    }

    // A format defined in the file wins over the built-in table, and "General" becomes the empty
    // code. Numbers from 14 to 22 found in neither place, such as 15, fall back to dd.mm.yyyy.
    QString formatCode(int index) const
    {
        if (formats.contains(index)) {
            const QString c = formats.value(index);
            return c == QLatin1String("General") ? QString() : c;
        }
        for (const auto& b : kBuiltinFormats)
            if (b.index == index) return QLatin1String(b.code);
        if (index >= 14 && index <= 22) return QStringLiteral("dd.mm.yyyy");
        return {};
    }
    static bool isDateFormat(int index, const QString& code)
    {
        if (index >= 14 && index <= 22) return true;
        QString c = code.toLower();
        c.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]")));
        return c.contains(u'y') || c.contains(u'd');
    }

    CellStyle styleOf(int xf) const { return xf >= 0 && xf < xfs.size() ? xfs[xf].style : CellStyle{}; }

    // Fills s from the records after index at. Values are stored as they come, while cells that
    // use a shared formula wait in shared and get its text at EOF, when the shared bodies of the
    // sheet have been collected.
    bool sheet(int at, Sheet* s)
    {
        struct Pending {
            int row, col, baseRow, baseCol;
        };
        QList<Pending> shared;
        QHash<quint32, QByteArray> sharedFormulas; // by base cell
        int lastShared = -1; // the entry of the last formula record when it uses a shared formula
        auto ext = [this](int ixti) {
            return ixti >= 0 && ixti < externTabs.size() ? tabName(externTabs[ixti]) : QString();
        };
        auto put = [&](int r, int c, int xf, const QVariant& v) {
            // Past the limit nothing is stored and the flag makes the sheet fail at its EOF. Code
            // after put() therefore checks that the cell exists before it sets a formula.
            if (++cells > kMaxCells) return void(refused = true);
            Cell cell;
            cell.style = styleOf(xf);
            cell.value = v;
            s->setCell(r, c, cell);
        };
        for (int i = at + 1; i < records.size(); ++i) {
            const Record& rec = records[i];
            In in(rec);
            switch (rec.id) {
            case rEof: {
                for (const Pending& p : shared) {
                    // The key packs the base cell into 32 bits: row 2, column 3 is (2 << 16) + 3 =
                    // 131075. Without a shared body for that base the cell just keeps its stored
                    // value.
                    const QByteArray t = sharedFormulas.value(quint32(p.baseRow) << 16 | quint32(p.baseCol));
                    if (t.isEmpty()) continue;
                    // The tokens belong to the whole group but the position is that of this cell,
                    // so each cell gets a text of its own.
                    const Formula f = Formula::fromTokens(t, ext, p.row, p.col);
                    // Too deep nesting refuses the file; tokens that are invalid for another
                    // reason only cost the cell its formula, not its value.
                    if (f.error() == Formula::depthError()) return false;
                    if (f.isValid() && s->cell(p.row, p.col)) s->cellRef(p.row, p.col).formula = f.text();
                }
                return !refused;
            }
            case rBof: {
                // An embedded substream (a chart): skip to its end.
                int depth = 1;
                // Counts nested BOF and EOF records so that the end of the embedded part is not
                // taken for the end of the sheet; i stops on the matching EOF.
                while (depth > 0 && ++i < records.size())
                    depth += records[i].id == rBof ? 1 : records[i].id == rEof ? -1 : 0;
                break;
            }
            case rColInfo: {
                const int first = in.u16(), last = in.u16(), width = in.u16();
                in.u16();
                const int grbit = in.u16();
                for (int c = first; c <= qMin(last, 255); ++c) {
                    s->setColumnWidth(c, int(std::lround(width * double(kCharWidthPx) / 256)));
                    if (grbit & 1) s->setColumnHidden(c, true);
                }
                break;
            }
            case rRow: {
                const int r = in.u16();
                in.skip(4);
                const int height = in.u16() & 0x7FFF;
                in.skip(4);
                const int grbit = in.u16();
                if (grbit & 0x40) s->setRowHeight(r, int(std::lround(double(height) / kTwipsPerPx)));
                if (grbit & 0x20) s->setRowHidden(r, true);
                break;
            }
            case rNumber: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                put(r, c, xf, in.f64());
                break;
            }
            case rRk: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                put(r, c, xf, rkValue(in.u32()));
                break;
            }
            case rMulRk: {
                const int r = in.u16();
                int c = in.u16();
                // A cell takes six bytes and two more at the end are no cell, hence 8. Three cells
                // make 4 + 18 + 2 = 24 bytes, and the loop stops at 22.
                while (in.has(8)) {
                    const int xf = in.u16();
                    put(r, c++, xf, rkValue(in.u32()));
                }
                break;
            }
            case rLabelSst: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                const quint32 k = in.u32();
                put(r, c, xf, k < quint32(sst.size()) ? sst[int(k)] : QString());
                break;
            }
            case rLabel:
            case rRString: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                put(r, c, xf, in.string(true));
                break;
            }
            case rBlank: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                put(r, c, xf, {});
                break;
            }
            case rMulBlank: {
                const int r = in.u16();
                int c = in.u16();
                // The same with two bytes for each cell and two at the end.
                while (in.has(4))
                    put(r, c++, in.u16(), {});
                break;
            }
            case rBoolErr: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                const int v = in.u8();
                const bool error = in.u8();
                put(r, c, xf, error ? QVariant::fromValue(CellError{v}) : QVariant(v != 0));
                break;
            }
            case rFormula: {
                const int r = in.u16(), c = in.u16(), xf = in.u16();
                const QByteArray result = rec.data.mid(6, 8);
                in.skip(8 + 2 + 4);
                const int cce = in.u16();
                const QByteArray tokens = rec.data.mid(in.pos, cce);
                QVariant v;
                const auto* rb = reinterpret_cast<const uchar*>(result.constData());
                // 0xFFFF in the last two bytes marks a result that is no number; byte 0 is then
                // the kind and byte 2 the value. For kind 0 the text comes from the next record,
                // if that is a STRING record.
                if (result.size() == 8 && rb[6] == 0xFF && rb[7] == 0xFF) {
                    if (rb[0] == 1)
                        v = rb[2] != 0;
                    else if (rb[0] == 2)
                        v = QVariant::fromValue(CellError{rb[2]});
                    else if (rb[0] == 3)
                        v = QString();
                    else if (rb[0] == 0 && i + 1 < records.size() && records[i + 1].id == rString) {
                        In sIn(records[i + 1]);
                        v = sIn.string(true);
                    }
                } else if (result.size() == 8) {
                    v = qFromLittleEndian<double>(result.constData());
                }
                put(r, c, xf, v);
                // A first byte of 0x01 means that the tokens only name a base cell, row then
                // column, whose shared formula applies. Its body may come in a later record, so
                // the cell is queued until EOF.
                if (!tokens.isEmpty() && uchar(tokens.at(0)) == 0x01 && tokens.size() >= 5) {
                    const int br = qFromLittleEndian<quint16>(tokens.constData() + 1);
                    const int bc = qFromLittleEndian<quint16>(tokens.constData() + 3);
                    lastShared = int(shared.size());
                    shared << Pending{r, c, br, bc};
                } else {
                    lastShared = -1;
                    const Formula f = Formula::fromTokens(tokens, ext, r, c);
                    if (f.error() == Formula::depthError()) return false;
                    if (f.isValid() && s->cell(r, c)) s->cellRef(r, c).formula = f.text();
                }
                break;
            }
            case rShrFmla: {
                in.skip(6 + 2);
                const int cce = in.u16();
                // The body is filed under the base cell named by the formula record before it; the
                // range stored in this record is skipped.
                if (lastShared >= 0) {
                    const Pending& p = shared[lastShared];
                    sharedFormulas.insert(quint32(p.baseRow) << 16 | quint32(p.baseCol),
                                          rec.data.mid(in.pos, cce));
                }
                break;
            }
            case rWindow2:
                s->showGrid = in.u16() & 0x02;
                break;
            case rMergedCells: {
                const int n = in.u16();
                for (int k = 0; k < n && in.has(8); ++k) {
                    if (s->merges().size() >= kMaxMerges) return false;
                    const int r1 = in.u16(), r2 = in.u16(), c1 = in.u16(), c2 = in.u16();
                    // Columns are x and rows are y, and both corners belong to the range, just as
                    // the writer stores them.
                    s->merge(QRect(QPoint(c1, r1), QPoint(c2, r2)));
                }
                break;
            }
            default:
                break;
            }
        }
        return true;
    }
};

// Gets the record stream out of the compound file, trying two spellings of its name. A failure to
// open, find or read it ends as an empty result with one message. The input works on the caller's
// bytes without copying them, so it is released before returning.
QByteArray workbookStream(const QByteArray& bytes, QString* error)
{
    QByteArray stream;
    GError* gerr = nullptr;
    GsfInput* input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    GsfInfile* infile = input ? gsf_infile_msole_new(input, &gerr) : nullptr;
    if (infile) {
        GsfInput* child = gsf_infile_child_by_name(infile, "Workbook");
        if (!child) child = gsf_infile_child_by_name(infile, "WORKBOOK");
        if (child) {
            // The stream lies in the file's sectors: it is never longer than the file.
            const gsf_off_t size = gsf_input_size(child);
            if (size > 0 && size <= bytes.size()) stream.resize(qsizetype(size));
            if (size > 0 && !gsf_input_read(child, size_t(size), reinterpret_cast<guint8*>(stream.data())))
                stream.clear();
            g_object_unref(child);
        }
        g_object_unref(infile);
    }
    if (input) g_object_unref(input);
    if (gerr) g_error_free(gerr);
    if (stream.isEmpty() && error) *error = QStringLiteral("Invalid data in file");
    return stream;
}

bool readWorkbook(const QByteArray& bytes, Workbook* book, QString* error)
{
    const QByteArray stream = workbookStream(bytes, error);
    if (stream.isEmpty()) return false;
    Reader r;
    // Filled in place of the caller's workbook, which stays untouched when the file is refused.
    Workbook b;
    if (!r.read(stream, &b)) {
        if (error) *error = QStringLiteral("Invalid data in file");
        return false;
    }
    *book = b;
    return true;
}

} // namespace

QByteArray writeXls(const Workbook& book, QString* error)
{
    Writer w(book);
    const QByteArray stream = w.write();
    return compoundFile(stream, error);
}

bool readXls(const QByteArray& bytes, Workbook* book, QString* error)
{
    return archive::guardedRead([&] { return readWorkbook(bytes, book, error); }, error,
                                QStringLiteral("Invalid data in file"));
}

bool saveXlsFile(const Workbook& book, const QString& path, QString* error)
{
    const QByteArray bytes = writeXls(book, error);
    if (bytes.isEmpty()) return false;
    QSaveFile f(path);
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = QStringLiteral("Dosya yazılamadı: %1").arg(path);
        return false;
    }
    return true;
}

bool loadXlsFile(const QString& path, Workbook* book, QString* error)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && readXls(f.readAll(), book)) return true;
    if (error) *error = QStringLiteral("Invalid data in file %1").arg(path);
    return false;
}

// Fills the first sheet of a new workbook: an optional bold caption line, then the data. The
// listed number types become double and dates become day counts, because the writer would store
// other types as blank cells.
Workbook tableWorkbook(const QString& sheetName, const QStringList& captions, const QList<QVariantList>& rows,
                       const QList<int>& columnWidths)
{
    Workbook b;
    Sheet& s = b.sheets.first();
    if (!sheetName.isEmpty()) s.name = sheetName.left(31);
    CellStyle head;
    head.bold = true;
    for (int c = 0; c < captions.size(); ++c) {
        Cell cell;
        cell.style = head;
        cell.value = captions[c];
        s.setCell(0, c, cell);
        if (c < columnWidths.size()) s.setColumnWidth(c, columnWidths[c]);
    }
    const int top = captions.isEmpty() ? 0 : 1;
    // Day 0 of Excel's serial dates, valid from March 1900 on: 1 January 2024 is 45292.
    const QDate epoch(1899, 12, 30);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            // No cell is created, so the place stays empty and the values after it keep their
            // columns.
            if (v.isNull() || !v.isValid()) continue;
            Cell cell;
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UInt:
            case QMetaType::Double:
            case QMetaType::Float:
                cell.value = v.toDouble();
                break;
            case QMetaType::QDate:
                cell.value = double(epoch.daysTo(v.toDate()));
                cell.style.numberFormat = QStringLiteral("dd.mm.yyyy");
                break;
            case QMetaType::QDateTime: {
                const QDateTime dt = v.toDateTime();
                // The time is a fraction of the day: 12:00 adds 43200000 / 86400000 = 0.5.
                // Midnight is shown as a plain date.
                cell.value = epoch.daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
                cell.style.numberFormat = dt.time() == QTime(0, 0) ? QStringLiteral("dd.mm.yyyy")
                                                                   : QStringLiteral("dd.mm.yyyy hh:mm");
                break;
            }
            case QMetaType::Bool:
                cell.value = v.toBool();
                break;
            default:
                cell.value = v.toString();
            }
            s.setCell(top + r, c, cell);
        }
    return b;
}

} // namespace kivra::sheet
