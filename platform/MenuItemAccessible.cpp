/*
 * Presents one menu action to assistive technology as a leaf below its menu. Names, state and
 * geometry are read from the action and the menu at the moment of asking, so nothing has to be
 * refreshed when they change. The parent is found through the menu's own interface, which keeps
 * the link upwards in step with the children listed there. Separators are sorted out first in
 * text, role, state and actionNames, and so get no name and no action.
 */
#include "MenuItemAccessible.h"

#include <QAction>
#include <QMenu>

namespace {

// "&Notes" reads "Notes", "Salt && Pepper" reads "Salt & Pepper".
QString withoutMnemonic(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The marker is skipped and the next character copied unexamined, so "&&" yields one
        // ampersand; a lone one at the end has nothing to mark and stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QAction *action, QMenu *menu) : action(action), menu(menu) {}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: a void pointer loses its type, so it must already point at the action
    // interface part of the object.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

// Methods such as text, rect and state use the pointers unchecked, so callers must ask this first.
bool MenuItemAccessible::isValid() const { return action && menu; }

QObject *MenuItemAccessible::object() const { return action; }

QWindow *MenuItemAccessible::window() const { return menu->windowHandle(); }

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(menu);
}

QAccessibleInterface *MenuItemAccessible::child(int) const { return nullptr; }

int MenuItemAccessible::childCount() const { return 0; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *) const { return -1; }

QAccessibleInterface *MenuItemAccessible::childAt(int, int) const { return nullptr; }

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (action->isSeparator())
        return QString();
    switch (t) {
    case QAccessible::Name:
        return withoutMnemonic(action->text());
    case QAccessible::Accelerator:
        return action->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Help:
        return action->whatsThis();
    default:
        return QString();
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString &) {}

QRect MenuItemAccessible::rect() const
{
    // actionGeometry is in the menu's coordinates, while accessibility clients expect the
    // screen's; the size needs no mapping.
    const QRect inMenu = menu->actionGeometry(action);
    return {menu->mapToGlobal(inMenu.topLeft()), inMenu.size()};
}

QAccessible::Role MenuItemAccessible::role() const
{
    if (action->isSeparator())
        return QAccessible::Separator;
    return action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !action->isVisible() || !menu->isVisible();
    if (action->isSeparator())
        return state;
    state.disabled = !action->isEnabled();
    state.focusable = true;
    state.checkable = action->isCheckable();
    state.checked = action->isChecked();
    // An action cannot hold the keyboard focus, so the menu's highlighted item is reported as the
    // focused one.
    if (menu->activeAction() == action) {
        state.focused = true;
        state.hotTracked = true;
    }
    return state;
}

QStringList MenuItemAccessible::actionNames() const
{
    if (action->isSeparator())
        return {};
    if (action->isCheckable())
        return {pressAction(), toggleAction()};
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    // Press and toggle both end in trigger, which itself flips the check mark of a checkable item.
    // A separator offers no names, so nothing is triggered for it.
    if (action->isEnabled() && actionNames().contains(actionName))
        action->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction() || action->shortcut().isEmpty())
        return {};
    return {action->shortcut().toString(QKeySequence::NativeText)};
}
