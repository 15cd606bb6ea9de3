#pragma once

#include <QAccessibleWidget>

class QMenu;

// A menu that holds items that can be switched on and off, with its items as
// MenuItemAccessible. The platform passes no "checkable" on to screen readers, so such an item
// is a check box, for it to be read "checked" or "not checked"; Qt's own menu would not count
// a check box among its items, and a screen reader ignores an item that is no child of its
// menu.
class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(QMenu *menu);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QMenu *menu() const;
};

// Lets every menu with a checkable item and no submenu answer through MenuAccessible, and its
// items through MenuItemAccessible.
void installMenuAccessibility();
