#include "MessageNotification.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *messageNotificationFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(MessageNotification::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

void installMessageNotificationAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(messageNotificationFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

MessageNotification::MessageNotification(QWidget *parent) : QWidget(parent)
{
    installMessageNotificationAccessibility();
    // Nothing to see: the parent shows the message.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MessageNotification::announce(const QString &message)
{
    pendingMessage = message;
    if (appearancePending)
        return;
    appearancePending = true;
    QMetaObject::invokeMethod(this, &MessageNotification::appear, Qt::QueuedConnection);
}

void MessageNotification::appear()
{
    appearancePending = false;
    if (pendingMessage.isEmpty())
        return;
    hide();
    setAccessibleName(pendingMessage);
    show();
}
