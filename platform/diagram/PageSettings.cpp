#include "PageSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>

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
    o[QStringLiteral("paper")] = QPageSize::key(paper);
    o[QStringLiteral("orientation")] =
        orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
    o[QStringLiteral("margins")] =
        QJsonArray{marginsMm.left(), marginsMm.top(), marginsMm.right(), marginsMm.bottom()};
    o[QStringLiteral("fit")] = fitToPage;
    o[QStringLiteral("title")] = title;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

PageSettings PageSettings::fromBytes(const QByteArray& bytes)
{
    PageSettings s;
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (o.value(QStringLiteral("format")).toString() != kFormat) return s;
    const QString key = o.value(QStringLiteral("paper")).toString();
    for (int id = 0; id < QPageSize::LastPageSize; ++id)
        if (QPageSize::key(QPageSize::PageSizeId(id)) == key) s.paper = QPageSize::PageSizeId(id);
    s.orientation = o.value(QStringLiteral("orientation")).toString() == QLatin1String("portrait")
                        ? QPageLayout::Portrait
                        : QPageLayout::Landscape;
    const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
    if (m.size() == 4)
        s.marginsMm = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    s.fitToPage = o.value(QStringLiteral("fit")).toBool(true);
    s.title = o.value(QStringLiteral("title")).toString();
    return s;
}

void PageSettings::applyTo(QPrinter& printer) const
{
    printer.setPageLayout(QPageLayout(QPageSize(paper), orientation, marginsMm, QPageLayout::Millimeter));
}

void PageSettings::readFrom(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    paper = layout.pageSize().id();
    orientation = layout.orientation();
    marginsMm = layout.margins(QPageLayout::Millimeter);
}

} // namespace kivra::diagram
