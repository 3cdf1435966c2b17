/*
 * Shrinks and moves a window so that it and its frame fit the available screen area. Toolbars are
 * settled first because they can raise the wanted width, then the content's minimum is measured
 * and, if too large, the body is put into a scroll area. Size and position are set last, from
 * these results.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QWindow>

namespace kivra::widgets
{

namespace
{

QMargins frameMargins(const QWidget* window)
{
    // Before the window is first shown its frame is unknown: a usual caption bar and border.
    const QWindow* handle = window->windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    return known.isNull() ? QMargins(4, 30, 4, 4) : known;
}

// The width a toolbar needs to show every button.
int toolBarWidth(QToolBar* bar)
{
    // The layout keeps its last size hint; without invalidating it, a changed button style could
    // still report the old width.
    bar->updateGeometry();
    if (bar->layout()) bar->layout()->invalidate();
    return bar->sizeHint().width();
}

} // namespace

void fitToScreen(QWidget* window, QWidget* body)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen()) return;
    const QMargins frame = frameMargins(window);
    // The largest size without the frame: 1366 x 728 less margins of 4, 30, 4, 4 leaves 1358 x
    // 694.
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    QSize size = window->size();

    // Toolbars directly under the window: wide enough for all their buttons.
    for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->orientation() != Qt::Horizontal) continue;
        const int margins = window->layout() ? window->layout()->contentsMargins().left() +
                                                   window->layout()->contentsMargins().right()
                                             : 0;
        // Measures before changing anything, so a bar that fits keeps its style; texts go under
        // the icons first and vanish only if that is still too wide.
        for (auto style : {Qt::ToolButtonTextUnderIcon, Qt::ToolButtonIconOnly}) {
            if (toolBarWidth(bar) + margins <= area.width()) break;
            bar->setToolButtonStyle(style);
        }
        size.setWidth(qMax(size.width(), toolBarWidth(bar) + margins));
    }

    if (window->layout()) window->layout()->activate();
    QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    // A widget inside a scroll area has the viewport as parent and the area as grandparent, so a
    // second call does not wrap the body again.
    if (body && (least.height() > area.height() || least.width() > area.width()) && window->layout() &&
        !qobject_cast<QScrollArea*>(body->parentWidget()->parentWidget())) {
        auto* scroll = new QScrollArea(window);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // replaceWidget hands back the old layout item, which the caller must delete; the body
        // itself lives on.
        delete window->layout()->replaceWidget(body, scroll);
        scroll->setWidget(body);
        window->layout()->activate();
        least = window->minimumSizeHint();
    }
    // A larger minimum would stop the resize below.
    window->setMinimumSize(window->minimumSize().boundedTo(area.size()));
    size = size.boundedTo(area.size()).expandedTo(least.boundedTo(area.size()));
    if (size != window->size()) window->resize(size);

    // The frame inside the area.
    QPoint at = window->pos(); // the frame's top left corner
    const QSize frameSize = size.grownBy(frame);
    const QRect whole = screen->availableGeometry();
    // The inner qMax keeps the upper bound from falling below the lower one; a frame wider than
    // the screen starts at the left edge.
    at.setX(qBound(whole.left(), at.x(), qMax(whole.left(), whole.right() + 1 - frameSize.width())));
    at.setY(qBound(whole.top(), at.y(), qMax(whole.top(), whole.bottom() + 1 - frameSize.height())));
    if (at != window->pos()) window->move(at);
}

} // namespace kivra::widgets
