#pragma once

class QMdiSubWindow;
class TSudokuChild;

// The game window shown in an MDI subwindow, or null when the subwindow is null or holds
// something else.
TSudokuChild *gameOf(const QMdiSubWindow *window);
