/*
 * Provides the accessibility tree of menus with check marks. Once menuFactory is installed, Qt
 * offers it the class names of objects being queried, and it answers for a menu that readsAsChecks
 * accepts and for the actions shown in such a menu; a null result leaves the object to Qt's own
 * interfaces. The children are the menu's actions by position, separators and hidden ones
 * included, so childCount, child and indexOfChild must keep using the same list.
 */
#include "MenuAccessible.h"

#include "MenuItemAccessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

bool readsAsChecks(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    const bool anyCheckable =
        std::any_of(actions.begin(), actions.end(), [](QAction *a) { return a->isCheckable(); });
    const bool anySubmenu =
        std::any_of(actions.begin(), actions.end(), [](QAction *a) { return a->menu(); });
    return anyCheckable && !anySubmenu;
}

// The menu whose items are read as ours, if the action is one of them.
QMenu *oursShowing(QAction *action)
{
    for (QObject *shown : action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(shown);
        // Asking for the menu's interface creates it if there is none yet, so an item can be
        // queried before its menu. An action placed in several such menus is tied to the first one
        // found.
        if (menu && menu->actions().contains(action) &&
            dynamic_cast<MenuAccessible *>(QAccessible::queryAccessibleInterface(menu)))
            return menu;
    }
    return nullptr;
}

QAccessibleInterface *menuFactory(const QString &className, QObject *object)
{
    // Qt tries the class names up the inheritance chain, so a subclass of QMenu arrives here under
    // this name too.
    if (className == QLatin1String(QMenu::staticMetaObject.className())) {
        auto *menu = static_cast<QMenu *>(object);
        // Qt keeps the interface it gets for an object, so the items must be in place before the
        // first query; ones added later do not change the choice.
        return readsAsChecks(menu) ? new MenuAccessible(menu) : nullptr;
    }
    if (className == QLatin1String(QAction::staticMetaObject.className())) {
        auto *action = static_cast<QAction *>(object);
        QMenu *menu = oursShowing(action);
        return menu ? new MenuItemAccessible(action, menu) : nullptr;
    }
    return nullptr;
}

} // namespace

MenuAccessible::MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu *MenuAccessible::menu() const { return static_cast<QMenu *>(object()); }

QString MenuAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Name)
        return menu()->windowTitle();
    return text;
}

// The item of the menu bar that opens the menu, as Qt's own menus have it.
QAccessibleInterface *MenuAccessible::parent() const
{
    QAction *opener = menu()->menuAction();
    for (QObject *shown : opener->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(shown)) {
            QAccessibleInterface *barAccessible = QAccessible::queryAccessibleInterface(bar);
            // The bar's children are addressed by the position of their action. A menu in no bar,
            // such as a context menu, falls through to the default parent.
            const int index = bar->actions().indexOf(opener);
            if (barAccessible && index >= 0)
                return barAccessible->child(index);
        }
    }
    return QAccessibleWidget::parent();
}

int MenuAccessible::childCount() const { return int(menu()->actions().size()); }

QAccessibleInterface *MenuAccessible::child(int index) const
{
    QAction *action = menu()->actions().value(index);
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

int MenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *action = child ? qobject_cast<QAction *>(child->object()) : nullptr;
    return action ? int(menu()->actions().indexOf(action)) : -1;
}

QAccessibleInterface *MenuAccessible::childAt(int x, int y) const
{
    QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action)
                                            : nullptr;
}

void installMenuAccessibility()
{
    // The static is initialized once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(menuFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
