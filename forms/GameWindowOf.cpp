#include "GameWindowOf.h"

#include "SudokuChildUnit.h"

#include <QMdiSubWindow>
#include <QScrollArea>

// A game window lies in a scroll area, which is the subwindow's widget.
TSudokuChild *gameOf(const QMdiSubWindow *window)
{
    const auto *scroller = window ? qobject_cast<const QScrollArea *>(window->widget()) : nullptr;
    return scroller ? qobject_cast<TSudokuChild *>(scroller->widget()) : nullptr;
}
