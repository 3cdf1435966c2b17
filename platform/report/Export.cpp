// Exports of prepared pages: PDF, pictures, and the text-like forms built from the lines of a page.
#include "Expression.h"
#include "Report.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <algorithm>
#include <xlsxwriter.h>

namespace kivra::report
{

namespace
{

struct Cell {
    double x;
    QString text;
    QVariant raw;
};
using Line = std::vector<Cell>;

// Items with text grouped into lines (items whose tops lie within a millimetre), left to right.
std::vector<Line> pageLines(const std::vector<DrawnItem>& items)
{
    std::vector<const DrawnItem*> texts;
    for (const DrawnItem& d : items)
        if (!d.text.isEmpty()) texts.push_back(&d);
    std::stable_sort(texts.begin(), texts.end(), [](const DrawnItem* a, const DrawnItem* b) {
        return a->rect.top() < b->rect.top() - 0.001;
    });
    std::vector<Line> lines;
    double top = -1e9;
    for (const DrawnItem* d : texts) {
        if (lines.empty() || d->rect.top() - top > 1.0) {
            lines.emplace_back();
            top = d->rect.top();
        }
        lines.back().push_back({d->rect.left(), d->text, d->raw});
    }
    for (Line& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const Cell& a, const Cell& b) { return a.x < b.x; });
    return lines;
}

bool fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

bool writeText(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) return true;
    return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
}

QString csvField(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')) return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString htmlOf(const PreparedReport& prepared)
{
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

bool exportImages(const PreparedReport& prepared, const QString& path, const char* format, QString* error)
{
    constexpr double dpi = 150;
    const double k = dpi / 25.4;
    const QFileInfo info(path);
    const QString base = info.path() + u'/' + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString::fromLatin1(format).toLower() : info.suffix();
    for (int p = 0; p < prepared.pageCount(); ++p) {
        QImage image(qRound(prepared.layout->pageWidth * k), qRound(prepared.layout->pageHeight * k),
                     QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        prepared.paintPage(painter, p, k);
        painter.end();
        const QString file =
            prepared.pageCount() == 1 ? path : QStringLiteral("%1_%2.%3").arg(base).arg(p + 1).arg(suffix);
        if (!image.save(file, format)) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(file));
    }
    return true;
}

bool exportXlsx(const PreparedReport& prepared, const QString& path, QString* error)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Rapor");
    lxw_row_t row = 0;
    for (const auto& page : prepared.pages)
        for (const Line& line : pageLines(page)) {
            lxw_col_t col = 0;
            for (const Cell& c : line) {
                if (isNumber(c.raw))
                    worksheet_write_number(sheet, row, col, c.raw.toDouble(), nullptr);
                else
                    worksheet_write_string(sheet, row, col, c.text.toUtf8().constData(), nullptr);
                ++col;
            }
            ++row;
        }
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR)
        return fail(
            error,
            QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, QString::fromUtf8(lxw_strerror(result))));
    return true;
}

} // namespace

bool Report::exportTo(Export kind, const QString& path, QString* error) const
{
    return exportPrepared(prepare(), kind, path, error);
}

bool Report::exportPrepared(const PreparedReport& prepared, Export kind, const QString& path, QString* error)
{
    switch (kind) {
    case Export::Pdf: {
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("Kivra"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(prepared.layout->pageWidth, prepared.layout->pageHeight),
                                     QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
        const double k = writer.resolution() / 25.4;
        for (int p = 0; p < prepared.pageCount(); ++p) {
            if (p > 0) writer.newPage();
            prepared.paintPage(painter, p, k);
        }
        if (!painter.end()) return fail(error, QStringLiteral("Dosya yazılamadı: %1").arg(path));
        return true;
    }
    case Export::Png:
        return exportImages(prepared, path, "PNG", error);
    case Export::Jpeg:
        return exportImages(prepared, path, "JPEG", error);
    case Export::Html:
        return writeText(path, htmlOf(prepared).toUtf8(), error);
    case Export::Odt: {
        QTextDocument document;
        document.setHtml(htmlOf(prepared));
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
                    const int column = qMax(0, int((c.x - prepared.layout->marginLeft) / 2.0));
                    if (out.size() < column)
                        out += QString(column - out.size(), u' ');
                    else if (!out.isEmpty())
                        out += u' ';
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
                text += fields.join(u';') + QStringLiteral("\r\n");
            }
        return writeText(path, text.toUtf8(), error);
    }
    case Export::Xlsx:
        return exportXlsx(prepared, path, error);
    }
    return false;
}

} // namespace kivra::report
