/*
 * Offers a colour through a button with a drop-down menu and shows the current one as a swatch
 * with its code. Choices from the menu, the colour grid or the colour dialog go through pick(),
 * which stores the colour by setColor() and then signals it. Calling setColor() directly changes
 * the display without a signal, so an owner can fill the button without hearing an edit.
 */
#include "ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace kivra::report
{

namespace
{

QIcon swatch(const QColor& color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The half-pixel inset puts the centre of the one-pixel frame on pixel centres, so the frame
    // stays sharp and inside the pixmap.
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    if (color.isValid()) {
        p.fillRect(r, color);
    } else { // no colour: white crossed out in red
        p.fillRect(r, Qt::white);
        p.setPen(QPen(QColor(200, 0, 0), 1.5));
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(r.bottomLeft(), r.topRight());
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(r);
    return QIcon(pixmap);
}

} // namespace

ColorButton::ColorButton(bool allowNone, QWidget* parent) : QToolButton(parent), allowNone_(allowNone)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(28, 14));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(this);
    if (allowNone_) {
        QAction* none = menu->addAction(swatch(QColor(), QSize(16, 12)), QStringLiteral("Yok"));
        none->setObjectName(QStringLiteral("none"));
        connect(none, &QAction::triggered, this, [this] { pick(QColor()); });
    }
    // Common colours of printed forms: greys, then strong and light tones.
    static const char* const colors[] = {"#000000", "#404040", "#808080", "#c0c0c0", "#e0e0e0", "#ffffff",
                                         "#c00000", "#e36c09", "#ffc000", "#00a050", "#0070c0", "#7030a0",
                                         "#f2dcdb", "#fde9d9", "#fff2cc", "#ebf1de", "#dbe5f1", "#e5e0ec"};
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    for (int i = 0; i < int(std::size(colors)); ++i) {
        const QColor c(QLatin1String(colors[i]));
        auto* b = new QToolButton(grid);
        b->setObjectName(c.name());
        b->setToolTip(c.name().toUpper());
        b->setAutoRaise(true);
        b->setIconSize(QSize(18, 18));
        b->setIcon(swatch(c, QSize(18, 18)));
        // A click on a button inside a widget action does not close the menu by itself, so it is
        // closed here before the colour is reported.
        connect(b, &QToolButton::clicked, this, [this, menu, c] {
            menu->close();
            pick(c);
        });
        // Six colours to a row: index 7 lands in row 1, column 1.
        layout->addWidget(b, i / 6, i % 6);
    }
    auto* gridAction = new QWidgetAction(menu);
    gridAction->setDefaultWidget(grid);
    menu->addAction(gridAction);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Diğer Renkler..."), this, [this] {
        const QColor c = QColorDialog::getColor(color_.isValid() ? color_ : QColor(Qt::black), this,
                                                QStringLiteral("Renk Seçiniz"));
        // A cancelled dialog returns an invalid colour, which must not be taken for the choice of
        // no colour.
        if (c.isValid()) pick(c);
    });
    setMenu(menu);
    setColor(QColor());
}

// Going through rgb() drops transparency, so a half-transparent red is kept as plain #FF0000; an
// invalid colour is kept as invalid.
void ColorButton::setColor(const QColor& color)
{
    color_ = color.isValid() ? QColor(color.rgb()) : QColor();
    setIcon(swatch(color_, iconSize()));
    setText(color_.isValid() ? color_.name().toUpper() : QStringLiteral("Yok"));
}

// The colour is stored before the signal, so a listener that calls color() already reads the new
// one.
void ColorButton::pick(const QColor& color)
{
    setColor(color);
    emit colorPicked(color_);
}

} // namespace kivra::report
