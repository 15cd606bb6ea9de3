#include "BevelPanelAccessible.h"

#include "BevelPanel.h"

#include <QLabel>

#include <algorithm>

BevelPanelAccessible::BevelPanelAccessible(BevelPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Pane)
{
}

QString BevelPanelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return labelsLeftToRight();
    return QAccessibleWidget::text(t);
}

QString BevelPanelAccessible::labelsLeftToRight() const
{
    QList<QLabel *> labels = widget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    labels.removeIf([](const QLabel *label) { return label->isHidden(); });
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
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new BevelPanelAccessible(static_cast<BevelPanel *>(object));
    return nullptr;
}

} // namespace

void installBevelPanelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(bevelPanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
