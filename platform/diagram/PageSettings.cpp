/*
 * Stores page settings as JSON, moves them to and from a printer and prints a scene with them.
 * toBytes and fromBytes must agree on the key names, the paper keys and the order of the margins.
 * printScene puts the layout on the device, measures the printable area in device pixels and then
 * either scales the scene onto one page or cuts it into tiles.
 */
#include "PageSettings.h"

#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace kivra::diagram
{

namespace
{
const QString kFormat = QStringLiteral("kivra-page-settings");
}

QByteArray PageSettings::toBytes() const
{
    QJsonObject o;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("version")] = 1;
    // Stored by Qt's key for the size and not by enum number, so fromBytes has to search for the
    // id.
    o[QStringLiteral("paper")] = QPageSize::key(paper);
    o[QStringLiteral("orientation")] =
        orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
    o[QStringLiteral("margins")] =
        QJsonArray{marginsMm.left(), marginsMm.top(), marginsMm.right(), marginsMm.bottom()};
    o[QStringLiteral("fit")] = fitToPage;
    o[QStringLiteral("title")] = title;
    o[QStringLiteral("header")] = headerMm;
    o[QStringLiteral("footer")] = footerMm;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

PageSettings PageSettings::fromBytes(const QByteArray& bytes)
{
    PageSettings s;
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // Bytes that do not parse give an empty object, which fails this test too and returns the
    // defaults.
    if (o.value(QStringLiteral("format")).toString() != kFormat) return s;
    const QString key = o.value(QStringLiteral("paper")).toString();
    for (int id = 0; id < QPageSize::LastPageSize; ++id)
        if (QPageSize::key(QPageSize::PageSizeId(id)) == key) s.paper = QPageSize::PageSizeId(id);
    // Anything but portrait, a missing value included, reads as landscape.
    s.orientation = o.value(QStringLiteral("orientation")).toString() == QLatin1String("portrait")
                        ? QPageLayout::Portrait
                        : QPageLayout::Landscape;
    const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
    if (m.size() == 4)
        s.marginsMm = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    s.fitToPage = o.value(QStringLiteral("fit")).toBool(true);
    s.title = o.value(QStringLiteral("title")).toString();
    s.headerMm = o.value(QStringLiteral("header")).toDouble();
    s.footerMm = o.value(QStringLiteral("footer")).toDouble();
    return s;
}

PageSettings PageSettings::flowDefaults()
{
    // Half an inch is 0.5 * 25.4 = 12.7 mm and a quarter is 6.35 mm. fitToPage keeps its default,
    // true.
    PageSettings s;
    s.paper = QPageSize::Letter;
    s.orientation = QPageLayout::Portrait;
    s.marginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    s.headerMm = 6.35;
    s.footerMm = 6.35;
    return s;
}

// Returns 0 when the painter cannot start on the device or the scene's items cover no area.
int printScene(QGraphicsScene* scene, QPagedPaintDevice* device, const PageSettings& settings)
{
    // Set before the painter starts, so that the first page already has this paper and these
    // margins.
    device->setPageLayout(QPageLayout(QPageSize(settings.paper), settings.orientation, settings.marginsMm,
                                      QPageLayout::Millimeter));
    QPainter painter(device);
    if (!painter.isActive()) return 0;
    const QRectF page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    QRectF area(0, 0, page.width(), page.height());
    // The title takes a strip two text lines high, cut from the top of the drawing area; without a
    // title the strip is 0.
    const qreal titleHeight = settings.title.isEmpty() ? 0 : painter.fontMetrics().height() * 2;
    area.setTop(titleHeight);
    const QRectF source = scene->itemsBoundingRect();
    if (source.isEmpty()) return 0;
    auto drawTitle = [&] {
        if (!settings.title.isEmpty())
            painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignCenter, settings.title);
    };
    int pages = 0;
    if (settings.fitToPage) {
        drawTitle();
        scene->render(&painter, area, source, Qt::KeepAspectRatio);
        return 1;
    }
    // At natural size (a scene unit is a screen pixel at 96 dpi), in tiles of one page each.
    const qreal unit = device->logicalDpiX() / 96.0;
    // Page size in scene units. At 300 dpi a unit is 3.125 pixels, so an area 3125 pixels wide
    // holds 1000 units and a scene 2500 wide needs ceil(2.5) = 3 columns.
    const qreal tileW = area.width() / unit, tileH = area.height() / unit;
    const int cols = std::max(1, int(std::ceil(source.width() / tileW)));
    const int rows = std::max(1, int(std::ceil(source.height() / tileH)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The painter starts on the first page, so a new one is asked for only from the second
            // tile on.
            if (pages) device->newPage();
            drawTitle();
            const QRectF tile(source.left() + c * tileW, source.top() + r * tileH, tileW, tileH);
            scene->render(&painter, QRectF(area.topLeft(), QSizeF(tileW * unit, tileH * unit)), tile,
                          Qt::KeepAspectRatio);
            ++pages;
        }
    return pages;
}

void PageSettings::applyTo(QPrinter& printer) const
{
    printer.setPageLayout(QPageLayout(QPageSize(paper), orientation, marginsMm, QPageLayout::Millimeter));
}

// Takes over paper, orientation and margins; the title, the fit and the header and footer
// distances keep their values.
void PageSettings::readFrom(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    paper = layout.pageSize().id();
    orientation = layout.orientation();
    marginsMm = layout.margins(QPageLayout::Millimeter);
}

} // namespace kivra::diagram
