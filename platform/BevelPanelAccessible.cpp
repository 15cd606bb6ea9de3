/*
 * Answers accessibility queries about a panel from the labels directly inside it. Whether the
 * panel is a clock is a dynamic property on the widget, read afresh at each query, so the same
 * interface object serves before and after readAsClock.
 */
#include "BevelPanelAccessible.h"

#include "BevelPanel.h"

#include <QLabel>

#include <algorithm>

namespace {

const char ClockProperty[] = "readsAsClock";

} // namespace

BevelPanelAccessible::BevelPanelAccessible(BevelPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Pane)
{
}

QAccessible::Role BevelPanelAccessible::role() const
{
    return isClock() ? QAccessible::Clock : QAccessibleWidget::role();
}

// childCount, child and indexOfChild must switch together, or a client could reach a label that
// the count denies.
int BevelPanelAccessible::childCount() const
{
    return isClock() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface *BevelPanelAccessible::child(int index) const
{
    return isClock() ? nullptr : QAccessibleWidget::child(index);
}

int BevelPanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return isClock() ? -1 : QAccessibleWidget::indexOfChild(child);
}

bool BevelPanelAccessible::isClock() const { return widget()->property(ClockProperty).toBool(); }

QString BevelPanelAccessible::text(QAccessible::Text t) const
{
    // A screen reader on the desktop's bridge reads no value of an object without a numeric
    // one: a clock tells its time as its description, which is read with its name.
    if (t == QAccessible::Value || (t == QAccessible::Description && isClock()))
        return labelsLeftToRight();
    return QAccessibleWidget::text(t);
}

QString BevelPanelAccessible::labelsLeftToRight() const
{
    QList<QLabel *> labels = widget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // isHidden, unlike a test for visibility, keeps labels whose panel is merely not on screen.
    labels.removeIf([](const QLabel *label) { return label->isHidden(); });
    // findChildren gives no order by position: "01" at x 30 and "00:" at x 0 must read "00:01".
    std::sort(labels.begin(), labels.end(),
              [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
    QString reading;
    for (const QLabel *label : labels)
        reading += label->text();
    return reading;
}

namespace {

QAccessibleInterface *bevelPanelFactory(const QString &className, QObject *object)
{
    // Qt also asks with the names of base classes, so subclasses of BevelPanel get here too; null
    // passes the object on.
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new BevelPanelAccessible(static_cast<BevelPanel *>(object));
    return nullptr;
}

} // namespace

void readAsClock(BevelPanel *panel, const QString &name)
{
    // Set before the name, so whoever reacts to the name change already finds a clock. Labels
    // added after this call get no name.
    panel->setProperty(ClockProperty, true);
    panel->setAccessibleName(name);
    for (QLabel *label : panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->setAccessibleName(name);
}

void installBevelPanelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(bevelPanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
