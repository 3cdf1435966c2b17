#pragma once
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

class QPrinter;

namespace kivra::diagram
{

// Page settings of a printed diagram, kept in our own small format (versioned JSON).
struct PageSettings {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QMarginsF marginsMm{10, 10, 10, 10};
    bool fitToPage = true; // the whole diagram on one page; otherwise at its size over several pages
    QString title;         // printed at the top of every page when not empty

    QByteArray toBytes() const;
    // Empty or unreadable bytes give the defaults.
    static PageSettings fromBytes(const QByteArray& bytes);
    void applyTo(QPrinter& printer) const;
    void readFrom(const QPrinter& printer);
    bool operator==(const PageSettings& o) const
    {
        return paper == o.paper && orientation == o.orientation && marginsMm == o.marginsMm &&
               fitToPage == o.fitToPage && title == o.title;
    }
};

} // namespace kivra::diagram
