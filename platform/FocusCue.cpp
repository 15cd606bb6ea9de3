/*
 * Attaches one event filter object to a window, as its child, to set the keyboard focus attribute
 * at once and again at every later Show event.
 */
#include "FocusCue.h"

#include <QEvent>
#include <QWidget>

namespace {

const char *const KeeperName = "FocusCueKeeper";

class FocusCueKeeper : public QObject
{
public:
    explicit FocusCueKeeper(QWidget *window) : QObject(window)
    {
        setObjectName(QLatin1String(KeeperName));
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void showFocusFromTheStart(QWidget *window)
{
    // Only direct children are searched, so a keeper belonging to a nested window does not count
    // as this window's own.
    if (!window->findChild<QObject *>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly))
        new FocusCueKeeper(window);
}
