#include "MdiClient.h"

#include <QAction>
#include <QApplication>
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
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), &MdiClient::activateNext);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &MdiClient::activateNext);
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), &MdiClient::activatePrevious);
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &MdiClient::activatePrevious);

    // Subwindows live on the viewport; each is set up once it is complete, which is when
    // it is polished before it is first shown.
    area->viewport()->installEventFilter(this);
}

void MdiClient::addShortcut(const QKeySequence &keys, void (MdiClient::*slot)())
{
    auto *shortcut = new QShortcut(keys, m_area, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, slot);
}

bool MdiClient::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildPolished) {
        if (auto *window =
                qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child()))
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
    connect(window, &QObject::destroyed, this, [this, window] { m_focusLeft.remove(window); });
}

void MdiClient::subWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    auto *window = qobject_cast<QMdiSubWindow *>(sender());
    // Only the moment of minimizing counts: a minimized window that is activated later, as
    // the round of Ctrl+F6 does, stays the active one.
    const bool minimizedNow =
        newState.testFlag(Qt::WindowMinimized) && !oldState.testFlag(Qt::WindowMinimized);
    if (minimizedNow && m_area->activeSubWindow() == window)
        activateAnotherThan(window);
}

void MdiClient::activateNext() { activateAfterActive(1); }

void MdiClient::activatePrevious() { activateAfterActive(-1); }

// Goes round the windows in the order they were opened, so that repeated presses reach each
// one once, wherever it lies and whether or not it is minimized.
void MdiClient::activateAfterActive(int step)
{
    const QList<QMdiSubWindow *> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    const qsizetype count = windows.size();
    QMdiSubWindow *left = m_area->activeSubWindow();
    const qsizetype from = windows.indexOf(left);
    if (left && left->isAncestorOf(QApplication::focusWidget()))
        m_focusLeft[left] = QApplication::focusWidget();
    for (qsizetype distance = 1; distance < count; ++distance) {
        QMdiSubWindow *window = windows.at(((from + step * distance) % count + count) % count);
        if (window->isVisible()) {
            activate(window);
            return;
        }
    }
}

void MdiClient::activate(QMdiSubWindow *window)
{
    m_area->setActiveSubWindow(window);
    window->raise();
    // The controls of an icon are hidden, so the icon itself takes the keys. An icon that
    // came up maximized, as the windows were, hands the keys back to the control that last
    // had them.
    // A window the player comes back to gets the focus on the control it was left on; the
    // sub-window's own way of giving the focus back passes a maximized window's on to the
    // next control.
    const QPointer<QWidget> focusLeft = m_focusLeft.take(window);
    if (window->isMinimized())
        window->setFocus(Qt::OtherFocusReason);
    else if (focusLeft && focusLeft->isVisible() && focusLeft->isEnabled())
        focusLeft->setFocus(Qt::OtherFocusReason);
    else if (window->hasFocus() && window->widget() && window->widget()->focusWidget())
        window->widget()->focusWidget()->setFocus(Qt::OtherFocusReason);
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
