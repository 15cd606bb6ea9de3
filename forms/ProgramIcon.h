#pragma once

#include <QIcon>

// The program's icon, the nine white squares on mint green, with every size it was drawn
// at up to largest pixels, so the window, the task bar and the About box show it crisp at
// any scale.
QIcon programIcon(int largest = 256);
