#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// While it lives, accessibility is switched on as a screen reader switches it on through the
// platform (QAccessible::setActive only passes the news on to observers), and every
// accessibility event the program raises is recorded with the name and description its
// source showed at that moment.
class AccessibilityEventLog
{
public:
    struct Entry {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name;
        QString description;
    };

    AccessibilityEventLog()
    {
        entries().clear();
        QAccessible::installUpdateHandler(&record);
        platform()->setActive(true);
    }

    ~AccessibilityEventLog()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        entries().clear();
    }

    AccessibilityEventLog(const AccessibilityEventLog &) = delete;
    AccessibilityEventLog &operator=(const AccessibilityEventLog &) = delete;

    // The objects that raised any event, each once.
    QList<const QObject *> sources() const
    {
        QList<const QObject *> found;
        for (const Entry &entry : entries()) {
            if (entry.object && !found.contains(entry.object.data()))
                found << entry.object.data();
        }
        return found;
    }

    // The names the object showed when it raised events of the given type, oldest first.
    QStringList namesAt(QAccessible::Event type, const QObject *object) const
    {
        QStringList names;
        for (const Entry &entry : entries()) {
            if (entry.type == type && entry.object == object)
                names << entry.name;
        }
        return names;
    }

    // The names of every object of the role that appeared, oldest first: what a screen reader
    // speaks of notifications, from whichever window they came.
    QStringList appearedOfRole(QAccessible::Role role) const
    {
        QStringList names;
        for (const Entry &entry : entries()) {
            if (entry.type != QAccessible::ObjectShow || !entry.object)
                continue;
            QAccessibleInterface *source = QAccessible::queryAccessibleInterface(entry.object);
            if (source && source->role() == role)
                names << entry.name;
        }
        return names;
    }

    // The same for the descriptions.
    QStringList descriptionsAt(QAccessible::Event type, const QObject *object) const
    {
        QStringList descriptions;
        for (const Entry &entry : entries()) {
            if (entry.type == type && entry.object == object)
                descriptions << entry.description;
        }
        return descriptions;
    }

    void clear() { entries().clear(); }

private:
    static QPlatformAccessibility *platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static QList<Entry> &entries()
    {
        static QList<Entry> log;
        return log;
    }

    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *source = event->accessibleInterface();
        entries().append({event->type(), event->object(),
                          source ? source->text(QAccessible::Name) : QString(),
                          source ? source->text(QAccessible::Description) : QString()});
    }
};
