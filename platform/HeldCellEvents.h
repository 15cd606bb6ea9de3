#pragma once

#include <QAccessible>

// While it lives, the digit cells raise no accessibility events. A command that rewrites the
// whole board would otherwise send screen readers several events for each of 81 cells, and
// Orca drops a flood like that, with the one message that says what the command did. Every
// other object's events pass as usual. Holds may nest.
class HeldCellEvents
{
public:
    HeldCellEvents();
    ~HeldCellEvents();

    HeldCellEvents(const HeldCellEvents &) = delete;
    HeldCellEvents &operator=(const HeldCellEvents &) = delete;

private:
    static void passOnAllButCells(QAccessibleEvent *event);

    static inline int depth = 0;
    static inline QAccessible::UpdateHandler previousHandler = nullptr;
};
