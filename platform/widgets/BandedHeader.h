#pragma once
#include <QHeaderView>

namespace kivra::widgets
{

// A grid header with bands: a caption row above the column captions, each band spanning a run of
// columns. Bands follow the columns when they are resized, moved out of sight or scrolled.
//
//   auto* h = new BandedHeader(grid);
//   grid->setHorizontalHeader(h);
//   h->setBands({{"Departman", 0, 0}, {"Hedefler", 1, 10}});
class BandedHeader : public QHeaderView
{
    Q_OBJECT
public:
    struct Band {
        QString caption;
        int first = 0; // logical columns, inclusive
        int last = 0;
    };
    explicit BandedHeader(QWidget* parent = nullptr);

    void setBands(const QList<Band>& bands);
    const QList<Band>& bands() const { return bands_; }
    // The band over a logical column, or -1.
    int bandOf(int logicalIndex) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int bandHeight() const;
    QList<Band> bands_;
};

} // namespace kivra::widgets
