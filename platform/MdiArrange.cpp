#include "MdiArrange.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QList<QMdiSubWindow *> visibleSubWindows(QMdiArea *area, bool minimized)
{
    QList<QMdiSubWindow *> windows;
    const QList<QMdiSubWindow *> all = area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *window : all) {
        if (window->isVisible() && window->isMinimized() == minimized)
            windows.append(window);
    }
    return windows;
}

} // namespace

void tileHorizontally(QMdiArea *area)
{
    const QList<QMdiSubWindow *> windows = visibleSubWindows(area, false);
    if (windows.isEmpty())
        return;
    // Icons the player has dragged anywhere go back to their rows at the bottom first.
    arrangeIcons(area);
    QRect space = area->viewport()->rect();
    // The tiles end above the icons of minimized windows, so none is hidden.
    for (const QMdiSubWindow *icon : visibleSubWindows(area, true))
        space.setBottom(qMin(space.bottom(), icon->geometry().top() - 1));
    const int height = space.height() / int(windows.size());
    int top = space.top();
    for (QMdiSubWindow *window : windows) {
        if (window->isMaximized())
            window->showNormal();
        window->setGeometry(space.left(), top, space.width(), height);
        top += height;
    }
}

void cascade(QMdiArea *area)
{
    QList<QMdiSubWindow *> windows = visibleSubWindows(area, false);
    if (windows.isEmpty())
        return;
    QMdiSubWindow *active = area->activeSubWindow();
    if (windows.removeOne(active))
        windows.append(active);
    for (QMdiSubWindow *window : windows) {
        if (window->isMaximized())
            window->showNormal();
    }
    // The frame above a window's contents is its title bar with the border over it.
    const int step = windows.first()->contentsRect().top();
    const QPoint origin = area->viewport()->rect().topLeft();
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->move(origin + QPoint(i * step, i * step));
        windows[i]->raise();
    }
    if (windows.last() == active)
        area->setActiveSubWindow(active);
}

void arrangeIcons(QMdiArea *area)
{
    const QList<QMdiSubWindow *> icons = visibleSubWindows(area, true);
    const QRect space = area->viewport()->rect();
    int left = space.left();
    int bottom = space.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *icon : icons) {
        const QSize size = icon->size();
        // A full row continues on the row above, as the icons fill upwards.
        if (left > space.left() && left + size.width() > space.right() + 1) {
            left = space.left();
            bottom -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = qMax(rowHeight, size.height());
        icon->move(left, bottom - size.height());
        left += size.width();
    }
}
