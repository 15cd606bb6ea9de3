#include "MdiClient.h"

#include <QAction>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>

MdiClient::MdiClient(QMdiArea *area) : QObject(area), m_area(area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), area, nullptr, nullptr,
                                Qt::WidgetWithChildrenShortcut);
    connect(close, &QShortcut::activated, area, &QMdiArea::closeActiveSubWindow);
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), area, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, area, &QMdiArea::activateNextSubWindow);

    // Subwindows live on the viewport; each is set up once it is complete, which is when
    // it is polished before it is first shown.
    area->viewport()->installEventFilter(this);
}

bool MdiClient::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildPolished) {
        if (auto *window = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child()))
            setUpSubWindow(window);
    }
    return QObject::eventFilter(watched, event);
}

void MdiClient::setUpSubWindow(QMdiSubWindow *window)
{
    // "Stay on Top" is the menu's only entry with a check mark.
    if (QMenu *menu = window->systemMenu()) {
        for (QAction *action : menu->actions()) {
            if (action->isCheckable())
                menu->removeAction(action);
        }
    }
    connect(window, &QMdiSubWindow::windowStateChanged, this, &MdiClient::subWindowStateChanged,
            Qt::UniqueConnection);
}

void MdiClient::subWindowStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    auto *window = qobject_cast<QMdiSubWindow *>(sender());
    if (newState.testFlag(Qt::WindowMinimized) && m_area->activeSubWindow() == window)
        activateAnotherThan(window);
}

// The window nearest the front that is not minimized; when there is none, the minimized
// one stays active.
void MdiClient::activateAnotherThan(QMdiSubWindow *minimized)
{
    const QList<QMdiSubWindow *> stack = m_area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        QMdiSubWindow *window = *it;
        if (window != minimized && window->isVisible() && !window->isMinimized()) {
            m_area->setActiveSubWindow(window);
            return;
        }
    }
}
