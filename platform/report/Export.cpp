// Exports of prepared pages: PDF, pictures, and the text-like forms built from the lines of a page.
#include "Expression.h"
#include "Report.h"
#include "platform/sheet/Biff8.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamWriter>
#include <algorithm>
#include <xlsxwriter.h>
#include <zlib.h>

namespace kivra::report
{

namespace
{

// One drawn item cut down to what the row exports need: x is the left edge in page millimetres,
// text the shown string, and raw the value that isNumber later tests to choose between a numeric
// and a text cell.
struct Cell {
    double x;
    QString text;
    QVariant raw;
};
using Line = std::vector<Cell>;

// Items with text grouped into lines (items whose tops lie within a millimetre), left to right.
std::vector<Line> pageLines(const std::vector<DrawnItem>& items)
{
    // Pointers into the caller's items, so nothing is copied while sorting. Items without text
    // drop out here, so a page holding only such items gives no lines at all.
    std::vector<const DrawnItem*> texts;
    for (const DrawnItem& d : items)
        if (!d.text.isEmpty()) texts.push_back(&d);
    // The grouping pass below compares each item only with the line now open, so the items must
    // reach it from top to bottom.
    std::stable_sort(texts.begin(), texts.end(), [](const DrawnItem* a, const DrawnItem* b) {
        return a->rect.top() < b->rect.top() - 0.001;
    });
    std::vector<Line> lines;
    // Holds the top of the line's first item, not of the latest one, so a line cannot creep
    // downwards. Tops 10.0, 10.8 and 11.5 give two lines: 10.8 joins 10.0, but 11.5 is 1.5 below
    // it and starts a new line.
    double top = -1e9;
    for (const DrawnItem* d : texts) {
        if (lines.empty() || d->rect.top() - top > 1.0) {
            lines.emplace_back();
            top = d->rect.top();
        }
        lines.back().push_back({d->rect.left(), d->text, d->raw});
    }
    // Within a line the cells still stand in order of their tops, so they are put in order of x
    // before use.
    for (Line& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const Cell& a, const Cell& b) { return a.x < b.x; });
    return lines;
}

// Returns false every time, so a caller can store the message and leave in one statement. A null
// error is accepted and the message is dropped.
bool fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

QString cancelledText()
{
    return QStringLiteral("Dışa aktarma iptal edildi.");
}

bool writeText(const QString& path, const QByteArray& data, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(). After a
    // failed open, a short write or a failed commit, a file already at path keeps its old content.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) return true;
    return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
}

QString csvField(const QString& text)
{
    // A cell a spreadsheet would take for a formula is kept as text; a plain number stays a number.
    QString t = text;
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    // "-12,50" parses with the Turkish decimal comma and "-12.5" with the C decimal point, so both
    // stay as they are. "=A1" and "-A1" parse as neither and get a leading apostrophe.
    if (!t.isEmpty() && formulaStart.contains(t.front())) {
        bool number = false;
        QLocale(QLocale::Turkish).toDouble(t, &number);
        if (!number) QLocale::c().toDouble(t, &number);
        if (!number) t.prepend(u'\'');
    }
    // Runs after the apostrophe is added, so that it ends up inside the quotes. A field with a
    // separator, quote or newline is wrapped and its quotes doubled: a"b;c becomes "a""b;c".
    if (!t.contains(u';') && !t.contains(u'"') && !t.contains(u'\n')) return t;
    return u'"' + t.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString htmlOf(const PreparedReport& prepared)
{
    // One table for each page and one row for each line. Cells follow each other without regard to
    // x, so the second cell of one row need not stand under the second of another. The Odt export
    // loads this same markup into a QTextDocument.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Rapor</title>"
                                  "<style>table{border-collapse:collapse;margin-bottom:24px}"
                                  "td{padding:2px 8px;font-family:sans-serif;font-size:10pt}</style>"
                                  "</head><body>\n");
    for (const auto& page : prepared.pages) {
        html += QStringLiteral("<table>\n");
        for (const Line& line : pageLines(page)) {
            html += QStringLiteral("<tr>");
            for (const Cell& c : line)
                html += QStringLiteral("<td>") + c.text.toHtmlEscaped() + QStringLiteral("</td>");
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</body></html>\n");
    return html;
}

bool exportImages(const PreparedReport& prepared, const QString& path, const char* format, QString* error,
                  const ExportProgress& progress)
{
    constexpr double dpi = 150;
    // Pixels per millimetre, about 5.91 at 150 dpi. A page of 210 by 297 mm becomes a picture of
    // 1240 by 1754 pixels.
    const double k = dpi / 25.4;
    const QFileInfo info(path);
    // Base and suffix are used only when there are several pages: report.png with three pages
    // gives report_1.png to report_3.png, and report.png itself is not written. A path without a
    // suffix takes the format name in lower case for those numbered files.
    const QString base = info.path() + u'/' + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString::fromLatin1(format).toLower() : info.suffix();
    for (int p = 0; p < prepared.pageCount(); ++p) {
        QImage image(qRound(prepared.layout->pageWidth * k), qRound(prepared.layout->pageHeight * k),
                     QImage::Format_RGB32);
        // Stored in dots per metre (150 / 0.0254, rounded to 5906), so programs that honour it
        // show the picture at the size of the page.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        // A new QImage has undefined pixels, so the background must be filled before anything is
        // painted.
        image.fill(Qt::white);
        QPainter painter(&image);
        prepared.paintPage(painter, p, k);
        painter.end();
        const QString file =
            prepared.pageCount() == 1 ? path : QStringLiteral("%1_%2.%3").arg(base).arg(p + 1).arg(suffix);
        if (!image.save(file, format)) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(file));
        // Progress is asked after the page is saved, so a cancel also has to remove the file just
        // written. The loop therefore runs up to and including p and rebuilds the names in the
        // same way as above.
        if (progress && !progress(p + 1, prepared.pageCount())) {
            for (int written = 0; written <= p; ++written)
                QFile::remove(prepared.pageCount() == 1
                                  ? path
                                  : QStringLiteral("%1_%2.%3").arg(base).arg(written + 1).arg(suffix));
            return fail(error, cancelledText());
        }
    }
    return true;
}

bool exportXlsx(const PreparedReport& prepared, const QString& path, QString* error)
{
    // The library takes the path as bytes, so the name is first encoded the way the platform's
    // file system expects.
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Rapor");
    // Runs on across pages, so all pages form one continuous sheet with no gap between them.
    lxw_row_t row = 0;
    for (const auto& page : prepared.pages)
        for (const Line& line : pageLines(page)) {
            lxw_col_t col = 0;
            for (const Cell& c : line) {
                // The raw value decides, not the look of the text: a number is stored as a number
                // that can be calculated with, without the formatting of its shown text. Anything
                // else is stored as shown.
                if (isNumber(c.raw))
                    worksheet_write_number(sheet, row, col, c.raw.toDouble(), nullptr);
                else
                    worksheet_write_string(sheet, row, col, c.text.toUtf8().constData(), nullptr);
                ++col;
            }
            ++row;
        }
    // The library assembles and writes the file only here, so most write errors appear in this
    // result. The call also frees the workbook, which must not be touched afterwards.
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR)
        return fail(
            error,
            QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, QString::fromUtf8(lxw_strerror(result))));
    return true;
}

// The same lines as a workbook of the older format, written through the spreadsheet engine.
bool exportXls(const PreparedReport& prepared, const QString& path, QString* error)
{
    kivra::sheet::Workbook book;
    // first() needs a sheet to be there, so this relies on a newly built Workbook already holding
    // one.
    kivra::sheet::Sheet& sheet = book.sheets.first();
    sheet.name = QStringLiteral("Rapor");
    int row = 0;
    for (const auto& page : prepared.pages)
        for (const Line& line : pageLines(page)) {
            int col = 0;
            for (const Cell& c : line) {
                kivra::sheet::Cell cell;
                if (isNumber(c.raw))
                    cell.value = c.raw.toDouble();
                else if (!c.text.isEmpty())
                    cell.value = c.text;
                // An Excel 97 sheet ends at 256 columns and 65536 rows. The row counter keeps
                // rising past that limit, so the message below can give the real number of lines.
                if (col < 256 && row < 65536) sheet.setCell(row, col, cell);
                ++col;
            }
            ++row;
        }
    // Tested before saving, so a report with too many lines leaves no partial file. Exactly 65536
    // lines still fit.
    if (row > 65536)
        return fail(error, QStringLiteral("Rapor bir Excel 97 sayfasına sığmıyor: %1 satır").arg(row));
    QString e;
    if (!kivra::sheet::saveXlsFile(book, path, &e)) return fail(error, e);
    return true;
}

// The byte of a letter in code page 1254 (Turkish Windows), 0 when it has none there.
int cp1254(ushort u)
{
    // These six Turkish letters lie outside Latin-1 and take over the bytes of six Latin-1 letters
    // in this code page.
    switch (u) {
    case 0x011E:
        return 0xD0; // Ğ
    case 0x0130:
        return 0xDD; // İ
    case 0x015E:
        return 0xDE; // Ş
    case 0x011F:
        return 0xF0; // ğ
    case 0x0131:
        return 0xFD; // ı
    case 0x015F:
        return 0xFE; // ş
    default:
        break;
    }
    // From 0xA0 upwards the code page equals Latin-1 except for the six bytes given to Turkish
    // letters. U+00D0 must therefore give 0, since its byte 0xD0 would be read as Ğ. Other
    // characters, € among them, also give 0 and are written by rtfOf as Unicode escapes.
    if (u >= 0xA0 && u <= 0xFF && u != 0xD0 && u != 0xDD && u != 0xDE && u != 0xF0 && u != 0xFD && u != 0xFE)
        return u;
    return 0;
}

// RTF: each line of a page a paragraph, its cells at tab stops where they stand on the page.
QByteArray rtfOf(const PreparedReport& prepared)
{
    const Layout& l = *prepared.layout;
    // RTF measures in twips, 1440 to the inch: 210 mm becomes 11906.
    auto twips = [](double mm) { return QByteArray::number(qRound(mm * 1440 / 25.4)); };
    // The code page named here must match the table in cp1254, because readers decode the \'xx
    // bytes through it.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n";
    out += "\\paperw" + twips(l.pageWidth) + "\\paperh" + twips(l.pageHeight) + "\\margl" +
           twips(l.marginLeft) + "\\margr" + twips(l.marginRight) + "\\margt" + twips(l.marginTop) +
           "\\margb" + twips(l.marginBottom) + "\n";
    auto escape = [](const QString& text) {
        QByteArray e;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (c == u'\\' || c == u'{' || c == u'}')
                e += '\\' + QByteArray(1, char(u));
            else if (c == u'\n')
                e += "\\line ";
            else if (u < 128)
                e += char(u);
            else if (const int b = cp1254(u); b > 0)
                e += "\\'" + QByteArray::number(b, 16);
            else
                e += "\\u" + QByteArray::number(qint16(u)) + "?";
        }
        return e;
    };
    for (size_t p = 0; p < prepared.pages.size(); ++p) {
        // Written between pages only, so the document does not end with an empty page.
        if (p > 0) out += "\\page\n";
        for (const Line& line : pageLines(prepared.pages[p])) {
            // \pard clears the tab stops of the previous paragraph; without it they would carry
            // over and shift the cells of this line. The size counts half points, so 18 means 9
            // points.
            out += "\\pard\\plain\\f0\\fs18";
            // Starts at the second cell, because the first begins at the margin wherever it stood
            // on the page. Tab stops are measured from the left margin, so the margin is taken off
            // x.
            for (size_t c = 1; c < line.size(); ++c)
                out += "\\tx" + twips(line[c].x - l.marginLeft);
            // This space ends the last control word. Without it, text starting with a digit would
            // be read as part of that word's number.
            out += ' ';
            for (size_t c = 0; c < line.size(); ++c) {
                if (c > 0) out += "\\tab ";
                out += escape(line[c].text);
            }
            out += "\\par\n";
        }
    }
    out += "}\n";
    return out;
}

// XML: every drawn item of every page, where it stands, with its text and value.
QByteArray xmlOf(const PreparedReport& prepared)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("rapor"));
    xml.writeAttribute(QStringLiteral("sayfaGenisligi"), QString::number(prepared.layout->pageWidth));
    xml.writeAttribute(QStringLiteral("sayfaYuksekligi"), QString::number(prepared.layout->pageHeight));
    xml.writeAttribute(QStringLiteral("sayfaSayisi"), QString::number(prepared.pageCount()));
    // Indexed directly by the item's kind, so the names must stay in the order of that
    // enumeration. A new kind needs its name here, or the lookup reads past the end.
    static const char* const kinds[] = {"metin", "alan",       "cizgi",  "dikdortgen",  "resim",  "sayfaNo",
                                        "onay",  "renkGecisi", "barkod", "zenginMetin", "grafik", "capraz"};
    for (int p = 0; p < prepared.pageCount(); ++p) {
        xml.writeStartElement(QStringLiteral("sayfa"));
        xml.writeAttribute(QStringLiteral("no"), QString::number(p + 1));
        // Goes through the drawn items themselves rather than pageLines, so items without text are
        // exported too.
        for (const DrawnItem& d : prepared.pages[size_t(p)]) {
            xml.writeStartElement(QStringLiteral("oge"));
            xml.writeAttribute(QStringLiteral("tur"), QLatin1String(kinds[d.item->kind]));
            xml.writeAttribute(QStringLiteral("x"), QString::number(d.rect.x(), 'f', 1));
            xml.writeAttribute(QStringLiteral("y"), QString::number(d.rect.y(), 'f', 1));
            xml.writeAttribute(QStringLiteral("genislik"), QString::number(d.rect.width(), 'f', 1));
            xml.writeAttribute(QStringLiteral("yukseklik"), QString::number(d.rect.height(), 'f', 1));
            // Attributes have to be written before the text, because writeCharacters closes the
            // start tag.
            if (isNumber(d.raw))
                xml.writeAttribute(QStringLiteral("deger"), QString::number(d.raw.toDouble(), 'g', 15));
            // Text that XML cannot carry (control characters) is left out.
            QString text = d.text;
            text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\n' && c != u'\t'; });
            xml.writeCharacters(text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// A zip archive with stored (uncompressed) members, as OpenDocument needs for its first one.
class ZipWriter
{
public:
    // Appends a local header, the name and the data, and remembers the entry for the directory
    // that finish() writes. Sizes and offsets are 32-bit fields, so the whole archive must stay
    // below 4 GB.
    void add(const QByteArray& name, const QByteArray& data)
    {
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        // The offset is the buffer size before any header byte is added. Taking it later would
        // make the directory point past the header.
        Entry e{name, crc, quint32(data.size()), quint32(out_.size())};
        put32(0x04034b50);
        put16(20);
        put16(0x0800); // names in UTF-8
        put16(0);      // stored
        put16(0);
        put16(0x21); // 1980-01-01
        put32(crc);
        // Written twice, as compressed and as uncompressed size, which are equal for stored data.
        put32(e.size);
        put32(e.size);
        put16(quint16(name.size()));
        put16(0);
        out_ += name;
        out_ += data;
        entries_.push_back(e);
    }
    // Writes the central directory and the end record behind the members. Call it once, after the
    // last add(): a second call would append another directory to the same buffer.
    QByteArray finish()
    {
        const quint32 start = quint32(out_.size());
        for (const Entry& e : entries_) {
            put32(0x02014b50);
            put16(20);
            put16(20);
            put16(0x0800);
            put16(0);
            put16(0);
            put16(0x21);
            put32(e.crc);
            put32(e.size);
            put32(e.size);
            put16(quint16(e.name.size()));
            put16(0);
            put16(0);
            put16(0);
            put16(0);
            put32(0);
            put32(e.offset);
            out_ += e.name;
        }
        // Taken before the end record is begun, so it covers the directory entries alone.
        const quint32 size = quint32(out_.size()) - start;
        put32(0x06054b50);
        put16(0);
        put16(0);
        // The format wants the number of entries on this disk and in total, which are the same in
        // a one-part archive.
        put16(quint16(entries_.size()));
        put16(quint16(entries_.size()));
        put32(size);
        put32(start);
        put16(0);
        return out_;
    }

private:
    struct Entry {
        QByteArray name;
        quint32 crc, size, offset;
    };
    // Low byte first, as zip requires, whatever the byte order of the machine: 0x1234 is written
    // as 34 12.
    void put16(quint16 v)
    {
        out_ += char(v & 0xff);
        out_ += char(v >> 8);
    }
    // Low half first, so 0x04034b50 comes out as 50 4b 03 04, a signature that starts with the
    // letters PK.
    void put32(quint32 v)
    {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    }
    QByteArray out_;
    std::vector<Entry> entries_;
};

// OpenDocument spreadsheet: the lines of every page as rows, numbers kept as numbers.
QByteArray odsOf(const PreparedReport& prepared)
{
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.writeStartDocument();
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    // Declared before the first element, so the writer places all three prefixes on the root and
    // the elements inside can use them.
    xml.writeNamespace(office, QStringLiteral("office"));
    xml.writeNamespace(table, QStringLiteral("table"));
    xml.writeNamespace(text, QStringLiteral("text"));
    xml.writeStartElement(office, QStringLiteral("document-content"));
    xml.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(office, QStringLiteral("body"));
    xml.writeStartElement(office, QStringLiteral("spreadsheet"));
    xml.writeStartElement(table, QStringLiteral("table"));
    xml.writeAttribute(table, QStringLiteral("name"), QStringLiteral("Rapor"));
    for (const auto& page : prepared.pages)
        for (const Line& line : pageLines(page)) {
            xml.writeStartElement(table, QStringLiteral("table-row"));
            for (const Cell& c : line) {
                xml.writeStartElement(table, QStringLiteral("table-cell"));
                // A numeric cell carries its value in an attribute for calculation, while the
                // paragraph below keeps the formatted text that the report showed.
                if (isNumber(c.raw)) {
                    xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("float"));
                    xml.writeAttribute(office, QStringLiteral("value"),
                                       QString::number(c.raw.toDouble(), 'g', 15));
                } else {
                    xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
                }
                QString shown = c.text;
                // XML 1.0 forbids most control characters even in escaped form, so one left in
                // would make content.xml unreadable.
                shown.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != u'\n' && ch != u'\t'; });
                xml.writeTextElement(text, QStringLiteral("p"), shown);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    // Closes the table, spreadsheet, body and document-content elements in turn.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The media type of the root entry must agree with the content of the mimetype member added
    // below.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n";
    ZipWriter zip;
    // Must be added first. With a 30-byte header, the 8-byte name and no extra field, the media
    // type starts at byte 38, where file type detection looks for it.
    zip.add("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    zip.add("META-INF/manifest.xml", manifest);
    zip.add("content.xml", content);
    return zip.finish();
}

// Turkish letters in code page 857, the one text printers here carry.
QByteArray toCodePage857(const QString& text)
{
    static const std::pair<char16_t, unsigned char> letters[] = {
        {u'Ç', 0x80}, {u'ü', 0x81}, {u'é', 0x82}, {u'â', 0x83}, {u'ä', 0x84}, {u'à', 0x85}, {u'ç', 0x87},
        {u'ê', 0x88}, {u'ë', 0x89}, {u'è', 0x8A}, {u'ï', 0x8B}, {u'î', 0x8C}, {u'ı', 0x8D}, {u'Ä', 0x8E},
        {u'É', 0x90}, {u'ô', 0x93}, {u'ö', 0x94}, {u'û', 0x96}, {u'ù', 0x97}, {u'İ', 0x98}, {u'Ö', 0x99},
        {u'Ü', 0x9A}, {u'Ş', 0x9E}, {u'ş', 0x9F}, {u'á', 0xA0}, {u'í', 0xA1}, {u'ó', 0xA2}, {u'ú', 0xA3},
        {u'ñ', 0xA4}, {u'Ñ', 0xA5}, {u'Ğ', 0xA6}, {u'ğ', 0xA7}};
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // ASCII keeps its value, so the line ends and form feeds from dotMatrixText pass through
        // unchanged.
        if (c.unicode() < 128) {
            out += char(c.unicode());
            continue;
        }
        // An unmapped character becomes a question mark instead of vanishing. Each UTF-16 unit
        // gives exactly one byte, so the columns laid out beforehand stay aligned.
        char mapped = '?';
        for (const auto& [u, b] : letters)
            if (c.unicode() == u) mapped = char(b);
        out += mapped;
    }
    return out;
}

} // namespace

int dotMatrixLinesPerPage(const PreparedReport& prepared)
{
    // Six lines to the inch: a page 297 mm high gives 70 lines. Without a layout the result is 66,
    // the count for 279.4 mm.
    return prepared.layout ? qRound(prepared.layout->pageHeight / 25.4 * 6) : 66;
}

QString dotMatrixText(const PreparedReport& prepared, int columns, int linesPerPage)
{
    // Reads the layout without a test, so prepared must have one. Both columns and linesPerPage
    // must be above zero, as they are divisors and upper bounds below.
    const Layout& l = *prepared.layout;
    // The columns share the content width and the left margin is taken off x, but the lines share
    // the full page height. The top margin therefore appears as blank lines, while the left margin
    // does not appear.
    const double mmPerColumn = l.contentWidth() / columns;
    const double mmPerLine = l.pageHeight / linesPerPage;
    QString out;
    for (size_t p = 0; p < prepared.pages.size(); ++p) {
        std::vector<QString> grid(static_cast<size_t>(linesPerPage));
        for (const DrawnItem& d : prepared.pages[p]) {
            if (d.text.isEmpty()) continue;
            // Rounds to the nearest line and keeps the result on the page. With 297 mm and 70
            // lines, a top of 50 mm is 11.8 lines down and lands in grid row 12.
            const int line = qBound(0, int(d.rect.top() / mmPerLine + 0.5), linesPerPage - 1);
            int column = qMax(0, int((d.rect.left() - l.marginLeft) / mmPerColumn + 0.5));
            const int width = qMax(1, int(d.rect.width() / mmPerColumn));
            // Cut to the item's width in characters, so the shifts for alignment below cannot be
            // negative.
            QString text = QString(d.text).replace(u'\n', u' ').left(width);
            const int h = d.item->align & Qt::AlignHorizontal_Mask;
            // With a width of 10 and the text "123,45", right alignment moves the start by 4
            // columns and centring by 2.
            if (h == Qt::AlignRight) column += width - int(text.size());
            if (h == Qt::AlignHCenter) column += (width - int(text.size())) / 2;
            column = qBound(0, column, columns - 1);
            QString& row = grid[size_t(line)];
            // A row grows with blanks only as far as an item needs, since replace() cannot place
            // text beyond the end of the string. Where items overlap, the one drawn later
            // overwrites the earlier.
            if (row.size() < column + text.size()) row.resize(column + text.size(), u' ');
            row.replace(column, text.size(), text);
        }
        // Lines below the last printed one are left to the form feed.
        int used = linesPerPage;
        while (used > 0 && grid[size_t(used - 1)].trimmed().isEmpty())
            --used;
        // The start column was limited above but not the end of the text, so the row is cut to the
        // paper width here.
        for (int i = 0; i < used; ++i)
            out += grid[size_t(i)].left(columns) + QStringLiteral("\r\n");
        // Written after every page, the last included, so the printer ejects that sheet too. The
        // plain text export puts form feeds only between pages.
        out += u'\f';
    }
    return out;
}

// Declared ahead because exportPrepared calls it before its definition. It expects a layout to be
// present and leaves that test to the caller.
bool exportPages(const PreparedReport& prepared, Report::Export kind, const QString& path, QString* error,
                 const ExportProgress& progress);

bool Report::exportTo(Export kind, const QString& path, QString* error) const
{
    // Prepares the pages afresh on each call and passes no progress callback, so this route cannot
    // be cancelled.
    return exportPrepared(prepare(), kind, path, error);
}

bool Report::exportPrepared(const PreparedReport& prepared, Export kind, const QString& path, QString* error,
                            const ExportProgress& progress)
{
    // Has to come first, because the writers behind exportPages use the layout without testing it.
    if (!prepared.layout) return fail(error, QStringLiteral("Dışa aktarılacak rapor yok."));
    // Exports made in one piece report their start and their end; the page-by-page ones every page.
    const int pages = prepared.pageCount();
    // Must name the same kinds that receive progress in exportPages. A one-piece kind listed here
    // would report no progress and could not be cancelled.
    const bool paged = kind == Export::Pdf || kind == Export::Png || kind == Export::Jpeg;
    // Nothing has been written yet, so a cancel at this point has no file to remove.
    if (progress && !paged && !progress(0, pages)) return fail(error, cancelledText());
    // One-piece exports get an empty callback, as their two reports are made here.
    const bool ok = exportPages(prepared, kind, path, error, paged ? progress : ExportProgress());
    // A cancel at the end arrives after the file is complete, so the file is removed and the
    // export counts as failed.
    if (ok && progress && !paged && !progress(pages, pages)) {
        QFile::remove(path);
        return fail(error, cancelledText());
    }
    return ok;
}

bool exportPages(const PreparedReport& prepared, Report::Export kind, const QString& path, QString* error,
                 const ExportProgress& progress)
{
    using Export = Report::Export;
    switch (kind) {
    case Export::Pdf: {
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("Kivra"));
        // Resolution, page size and margins are set before the painter begins, since they shape
        // the first page. Margins are zero because item positions already count from the edge of
        // the page.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(prepared.layout->pageWidth, prepared.layout->pageHeight),
                                     QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
        const double k = writer.resolution() / 25.4;
        for (int p = 0; p < prepared.pageCount(); ++p) {
            // The writer starts with its first page open, so a new one is asked for only from the
            // second on.
            if (p > 0) writer.newPage();
            prepared.paintPage(painter, p, k);
            if (progress && !progress(p + 1, prepared.pageCount())) {
                // The painter ends first, so the writer has finished with the file before it is
                // removed.
                painter.end();
                QFile::remove(path);
                return fail(error, cancelledText());
            }
        }
        // The document is completed in end(), so success is known only from its result.
        if (!painter.end()) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
        return true;
    }
    case Export::Png:
        return exportImages(prepared, path, "PNG", error, progress);
    case Export::Jpeg:
        return exportImages(prepared, path, "JPEG", error, progress);
    case Export::Html:
        return writeText(path, htmlOf(prepared).toUtf8(), error);
    case Export::Odt: {
        QTextDocument document;
        document.setHtml(htmlOf(prepared));
        // The format is named outright, so the suffix of the path does not choose it.
        QTextDocumentWriter writer(path, "odf");
        if (!writer.write(&document)) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
        return true;
    }
    case Export::Text: {
        // Columns kept roughly where they stand on the page: two millimetres a character.
        QString text;
        for (size_t p = 0; p < prepared.pages.size(); ++p) {
            if (p > 0) text += u'\f';
            for (const Line& line : pageLines(prepared.pages[p])) {
                QString out;
                for (const Cell& c : line) {
                    // With a left margin of 10 mm, a cell at x = 50 mm belongs in column 20. Cells
                    // left of the margin are held at column 0.
                    const int column = qMax(0, int((c.x - prepared.layout->marginLeft) / 2.0));
                    // Pads up to the column when the line is still shorter. If earlier text
                    // already reaches it, one space keeps the cells apart and the rest of the line
                    // moves right.
                    if (out.size() < column)
                        out += QString(column - out.size(), u' ');
                    else if (!out.isEmpty())
                        out += u' ';
                    // A newline inside a cell would split the row, so it becomes a space.
                    out += QString(c.text).replace(u'\n', u' ');
                }
                text += out + u'\n';
            }
        }
        return writeText(path, text.toUtf8(), error);
    }
    case Export::Csv: {
        QString text;
        for (const auto& page : prepared.pages)
            for (const Line& line : pageLines(page)) {
                QStringList fields;
                for (const Cell& c : line)
                    fields << csvField(c.text);
                // With a semicolon as separator, a decimal comma as in 12,50 needs no quoting.
                text += fields.join(u';') + QStringLiteral("\r\n");
            }
        return writeText(path, text.toUtf8(), error);
    }
    case Export::Xlsx:
        return exportXlsx(prepared, path, error);
    case Export::Xls:
        return exportXls(prepared, path, error);
    case Export::Rtf:
        return writeText(path, rtfOf(prepared), error);
    case Export::Xml:
        return writeText(path, xmlOf(prepared), error);
    case Export::Ods:
        return writeText(path, odsOf(prepared), error);
    case Export::DotMatrix:
        // The grid is laid out as text first and turned into bytes last, one byte for each UTF-16
        // unit, so the positions hold in the file.
        return writeText(
            path, toCodePage857(dotMatrixText(prepared, DotMatrixColumns, dotMatrixLinesPerPage(prepared))),
            error);
    }
    // Reached only when kind matches none of the cases, as each of them returns; error is left
    // unset then.
    return false;
}

} // namespace kivra::report
