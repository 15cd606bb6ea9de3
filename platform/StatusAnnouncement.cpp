#include "StatusAnnouncement.h"

#include "MessageNotification.h"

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
    auto *notification =
        bar->findChild<MessageNotification *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification)
        notification = new MessageNotification(bar);
    notification->announce(message);
}
