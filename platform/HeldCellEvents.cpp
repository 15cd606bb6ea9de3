#include "HeldCellEvents.h"

#include "DigitCell.h"

HeldCellEvents::HeldCellEvents()
{
    if (depth++ == 0)
        previousHandler = QAccessible::installUpdateHandler(&HeldCellEvents::passOnAllButCells);
}

HeldCellEvents::~HeldCellEvents()
{
    if (--depth == 0)
        QAccessible::installUpdateHandler(previousHandler);
}

// Without a handler of its own the application hands an event to the platform's bridge:
// the previous handler, none included, takes the event as it would have without the hold.
void HeldCellEvents::passOnAllButCells(QAccessibleEvent *event)
{
    if (qobject_cast<DigitCell *>(event->object()))
        return;
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&HeldCellEvents::passOnAllButCells);
}
