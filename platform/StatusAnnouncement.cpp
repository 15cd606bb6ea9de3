#include "StatusAnnouncement.h"

#include <QAccessible>
#include <QStatusBar>

void showAnnouncedMessage(QStatusBar *bar, const QString &message)
{
    const bool repeated = message == bar->currentMessage();
    bar->showMessage(message);
    if (repeated && !message.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(bar, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
