/*
 * Follows the pointer through an application-wide event filter and turns its last position into a
 * hint. The filter only records window and position; the lookup waits until the event dispatcher
 * is about to block, so a burst of mouse moves costs one search. The result is compared with the
 * stored hint, and only a change is signalled. The application object must exist before a router
 * is constructed.
 */
#include "HintRouter.h"

#include "Hint.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

QWidget *topLevelWidgetOf(const QWindow *window)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

} // namespace

HintRouter::HintRouter(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &HintRouter::refresh);
}

QString HintRouter::currentHint() const { return m_currentHint; }

// Lifting the suspension does not refresh by itself; the hint catches up the next time the event
// loop goes idle.
void HintRouter::setSuspended(bool suspended) { m_suspended = suspended; }

void HintRouter::refresh()
{
    if (m_suspended)
        return;
    const QString hint = menuIsBrowsed() ? QString() : hintUnderPointer();
    if (hint == m_currentHint)
        return;
    // Stored before the signal, so a slot that calls refresh again finds the new value and does
    // not emit the same hint twice.
    m_currentHint = hint;
    emit hintChanged(m_currentHint);
}

// The pointer is followed through the mouse events the program's windows
// receive, so synthesized events (as from QTest) count as much as the real
// pointer, and the widget under it is found from the program's own geometry.
bool HintRouter::eventFilter(QObject *watched, QEvent *event)
{
    // Widgets receive mouse events too, in their own coordinates; the lookup needs positions
    // relative to the window.
    if (!watched->isWindowType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWindow *>(watched);

    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        trackPointer(window, static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::Enter:
        trackPointer(window, static_cast<QEnterEvent *>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        // Entering another window of the program follows with its own event.
        if (m_pointerWindow && m_pointerWindow->windowHandle() == window)
            m_pointerWindow.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HintRouter::trackPointer(const QWindow *window, const QPoint &pos)
{
    m_pointerWindow = topLevelWidgetOf(window);
    m_pointerPos = pos;
}

QString HintRouter::hintUnderPointer()
{
    // parentWidget also leads out of a dialog to its parent, so a dialog without hints can show
    // its owner's.
    for (const QWidget *w = widgetUnderPointer(); w; w = w->parentWidget()) {
        const QString text = hint(w);
        if (!text.isEmpty())
            return longHint(text);
    }
    return QString();
}

QWidget *HintRouter::widgetUnderPointer() const
{
    // While a button is held, moves can report positions outside the window; those give no hint.
    if (!m_pointerWindow || !m_pointerWindow->rect().contains(m_pointerPos))
        return nullptr;
    QWidget *child = m_pointerWindow->childAt(m_pointerPos);
    return child ? child : m_pointerWindow.data();
}

bool HintRouter::menuIsBrowsed()
{
    if (qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        const QList<QMenuBar *> menuBars = window->findChildren<QMenuBar *>();
        for (const QMenuBar *menuBar : menuBars) {
            // A menu bar browsed by keyboard need not have a popup open, so focus together with an
            // active item counts as well.
            if (menuBar->hasFocus() && menuBar->activeAction())
                return true;
        }
    }
    return false;
}
