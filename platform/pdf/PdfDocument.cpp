#include "PdfDocument.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace kivra::pdf
{

PdfDocument::PdfDocument() = default;
PdfDocument::~PdfDocument() = default;

void PdfDocument::close()
{
    doc_.reset();
    bytes_.clear();
    open_ = false;
}

bool PdfDocument::load(const QByteArray& bytes)
{
    close();
    if (bytes.isEmpty()) return false;
    auto doc = std::make_unique<QPdfDocument>();
    // The engine reads from the device for as long as the document lives, so the buffer stays with it.
    auto* buffer = new QBuffer(doc.get());
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    try {
        doc->load(buffer);
    } catch (const std::bad_alloc&) { // out of memory while reading: a file that cannot be read
        return false;
    }
    if (doc->status() != QPdfDocument::Status::Ready || doc->pageCount() < 1) return false;
    doc_ = std::move(doc);
    bytes_ = bytes;
    open_ = true;
    return true;
}

bool PdfDocument::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        close();
        return false;
    }
    return load(f.readAll());
}

int PdfDocument::pageCount() const
{
    return open_ ? doc_->pageCount() : 0;
}

QSizeF PdfDocument::pageSize(int page) const
{
    if (!open_ || page < 1 || page > pageCount()) return {};
    return doc_->pagePointSize(page - 1);
}

QImage PdfDocument::render(int page, double dpi) const
{
    const QSizeF pt = pageSize(page);
    if (pt.isEmpty() || !std::isfinite(pt.width()) || !std::isfinite(pt.height()) || !(dpi > 0)) return {};
    // A page too large for the picture is drawn at a lower resolution.
    const double pixels = pt.width() * dpi / 72.0 * (pt.height() * dpi / 72.0);
    if (pixels > kMaxPagePixels) dpi *= std::sqrt(kMaxPagePixels / pixels);
    const QSize px(std::max(1, int(std::floor(pt.width() * dpi / 72.0))),
                   std::max(1, int(std::floor(pt.height() * dpi / 72.0))));
    QImage im;
    try {
        im = doc_->render(page - 1, px);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (im.isNull()) return im;
    // Pages without a background of their own are shown on white paper.
    if (im.hasAlphaChannel()) {
        QImage paper(im.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter p(&paper);
        p.drawImage(0, 0, im);
        p.end();
        return paper;
    }
    return im;
}

bool printPages(const PdfDocument& document, QPrinter& printer, int from, int to, const QString& title)
{
    if (!document.isOpen()) return false;
    from = std::max(1, from);
    to = std::min(document.pageCount(), to);
    if (from > to) return false;
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Pages are drawn as pictures; beyond 300 dpi nothing is gained but memory.
    const double dpi = std::min(300, std::max(72, printer.resolution()));
    for (int page = from; page <= to; ++page) {
        if (page > from && !printer.newPage()) break;
        const QImage im = document.render(page, dpi);
        if (im.isNull()) continue;
        const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
        const QRectF target(0, 0, area.width(), area.height());
        const bool pageWide = im.width() > im.height();
        const bool paperWide = target.width() > target.height();
        const QImage shown = pageWide != paperWide ? im.transformed(QTransform().rotate(90)) : im;
        QSizeF size = QSizeF(shown.size()) * (printer.resolution() / dpi); // true size on paper
        if (size.width() > target.width() || size.height() > target.height())
            size.scale(target.size(), Qt::KeepAspectRatio);
        const QRectF at(target.x() + (target.width() - size.width()) / 2,
                        target.y() + (target.height() - size.height()) / 2, size.width(), size.height());
        painter.drawImage(at, shown);
    }
    return painter.end();
}

} // namespace kivra::pdf
