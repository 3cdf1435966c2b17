#pragma once
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

class QPrinter;
class QPagedPaintDevice;
class QGraphicsScene;

namespace kivra::diagram
{

// Page settings of a printed diagram, kept in our own small format (versioned JSON).
struct PageSettings {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QMarginsF marginsMm{10, 10, 10, 10};
    bool fitToPage = true; // the whole diagram on one page; otherwise at its size over several pages
    QString title;         // printed at the top of every page when not empty
    qreal headerMm = 0;    // distance of the header and footer from the paper's edge
    qreal footerMm = 0;

    // The settings flow charts start from: Letter paper, margins of half an inch, header and footer a
    // quarter of an inch from the edge, portrait.
    static PageSettings flowDefaults();

    QByteArray toBytes() const;
    // Empty or unreadable bytes give the defaults.
    static PageSettings fromBytes(const QByteArray& bytes);
    void applyTo(QPrinter& printer) const;
    void readFrom(const QPrinter& printer);
    bool operator==(const PageSettings& o) const
    {
        return paper == o.paper && orientation == o.orientation && marginsMm == o.marginsMm &&
               fitToPage == o.fitToPage && title == o.title && headerMm == o.headerMm &&
               footerMm == o.footerMm;
    }
};

// Renders everything on a scene onto a paged device: on one page or at natural size over several.
// Returns the number of pages written.
int printScene(QGraphicsScene* scene, QPagedPaintDevice* device, const PageSettings& settings);

} // namespace kivra::diagram
