/*
 * Shows or hides a content widget beside a tab that stays visible. A click on the tab, or a call
 * from outside, goes through setOpen, which keeps the tab's checked state, open_ and the content's
 * visibility the same.
 */
#include "SlideOutPanel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionButton>

namespace kivra::widgets
{

namespace
{
// The tab: a button whose caption runs from bottom to top.
class VerticalTab : public QAbstractButton
{
public:
    explicit VerticalTab(const QString& text, QWidget* parent) : QAbstractButton(parent)
    {
        setText(text);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // Width and height are swapped against a normal button, because the text runs upwards.
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        return {fm.height() + 12, fm.horizontalAdvance(text()) + 32};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor base = palette().color(QPalette::Highlight);
        p.fillRect(rect(), isChecked() ? base : base.darker(underMouse() ? 105 : 115));
        p.setPen(palette().color(QPalette::HighlightedText));
        // After moving to the bottom left corner and turning, x runs up and y to the right, hence
        // the rectangle of height by width.
        p.translate(0, height());
        p.rotate(-90);
        const QRect r(0, 0, height(), width());
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(r.adjusted(0, 0, 0, 0), Qt::AlignCenter, text());
    }
};
} // namespace

SlideOutPanel::SlideOutPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), tab_(new VerticalTab(caption, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tab_);
    connect(tab_, &QAbstractButton::clicked, this, [this] { setOpen(!open_); });
}

void SlideOutPanel::setContent(QWidget* content)
{
    // The panel owns its content: the old widget is deleted once control returns to the event
    // loop.
    if (content_) content_->deleteLater();
    content_ = content;
    content_->setParent(this);
    content_->setFixedWidth(contentWidth_);
    content_->setVisible(open_);
    static_cast<QHBoxLayout*>(layout())->addWidget(content_, 1);
}

void SlideOutPanel::setContentWidth(int width)
{
    contentWidth_ = width;
    if (content_) content_->setFixedWidth(width);
}

void SlideOutPanel::setOpen(bool open)
{
    // Comes before the early return, since a click has already toggled the tab by itself.
    tab_->setChecked(open);
    if (open == open_) return;
    open_ = open;
    if (content_) content_->setVisible(open);
    if (open)
        emit slidOut();
    else
        emit slidIn();
}

} // namespace kivra::widgets
