#include "BandedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace kivra::widgets
{

BandedHeader::BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
    setDefaultAlignment(Qt::AlignCenter);
}

void BandedHeader::setBands(const QList<Band>& bands)
{
    bands_ = bands;
    updateGeometry();
    viewport()->update();
}

int BandedHeader::bandOf(int logicalIndex) const
{
    for (int i = 0; i < bands_.size(); ++i)
        if (logicalIndex >= bands_[i].first && logicalIndex <= bands_[i].last) return i;
    return -1;
}

int BandedHeader::bandHeight() const
{
    return bands_.isEmpty() ? 0 : fontMetrics().height() + 8;
}

QSize BandedHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(s.height() + bandHeight());
    return s;
}

void BandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The column caption takes the lower part; the band row above is painted over the whole width.
    QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
}

void BandedHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    const int h = bandHeight();
    if (h == 0 || count() == 0) return;
    QPainter p(viewport());
    for (const Band& band : bands_) {
        // The band spans the visible sections of its columns, wherever they stand now.
        int left = INT_MAX, right = INT_MIN;
        for (int c = band.first; c <= band.last && c < count(); ++c) {
            if (isSectionHidden(c)) continue;
            const int x = sectionViewportPosition(c);
            left = std::min(left, x);
            right = std::max(right, x + sectionSize(c));
        }
        // Only the part in sight is drawn, so the caption stays readable while the band is scrolled.
        left = std::max(left, 0);
        right = std::min(right, viewport()->width());
        if (left >= right) continue;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = QRect(left, 0, right - left, h);
        opt.section = 0;
        opt.position = QStyleOptionHeader::Middle;
        opt.text = band.caption;
        opt.textAlignment = Qt::AlignCenter;
        opt.state |= QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_Header, &opt, &p, this);
    }
}

} // namespace kivra::widgets
