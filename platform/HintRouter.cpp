#include "HintRouter.h"

#include "Hint.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

HintRouter::HintRouter(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &HintRouter::refresh);
}

QString HintRouter::currentHint() const
{
    return m_currentHint;
}

void HintRouter::refresh()
{
    const QString hint = menuIsBrowsed() ? QString() : hintUnderPointer();
    if (hint == m_currentHint)
        return;
    m_currentHint = hint;
    emit hintChanged(m_currentHint);
}

// The pointer position is taken from the mouse events the program receives,
// so synthesized events (as from QTest) count as much as the real pointer.
bool HintRouter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_pointer = Pointer::Inside;
        m_pointerPos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        break;
    case QEvent::Enter:
        m_pointer = Pointer::Inside;
        m_pointerPos = static_cast<QEnterEvent *>(event)->globalPosition().toPoint();
        break;
    case QEvent::Leave:
        // Leaving a top-level window without entering another of ours means
        // the pointer is over no widget of the program; an Enter follows at
        // once otherwise.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            m_pointer = Pointer::Outside;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString HintRouter::hintUnderPointer() const
{
    for (const QWidget *w = widgetUnderPointer(); w; w = w->parentWidget()) {
        const QString text = hint(w);
        if (!text.isEmpty())
            return longHint(text);
    }
    return QString();
}

QWidget *HintRouter::widgetUnderPointer() const
{
    switch (m_pointer) {
    case Pointer::Unknown:
        return QApplication::widgetAt(QCursor::pos());
    case Pointer::Inside:
        return QApplication::widgetAt(m_pointerPos);
    case Pointer::Outside:
        break;
    }
    return nullptr;
}

bool HintRouter::menuIsBrowsed()
{
    if (qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        const QList<QMenuBar *> menuBars = window->findChildren<QMenuBar *>();
        for (const QMenuBar *menuBar : menuBars) {
            if (menuBar->hasFocus() && menuBar->activeAction())
                return true;
        }
    }
    return false;
}
