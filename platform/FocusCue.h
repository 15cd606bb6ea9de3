#pragma once

class QWidget;

// Keeps the focus mark of Qt's styles shown in the window from the moment it is shown, as the
// classic desktop programs show it, instead of only once Tab has been pressed: showing a window
// clears the cue, so it is set again on every show. Once per window is enough.
void showFocusFromTheStart(QWidget *window);
