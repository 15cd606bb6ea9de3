#pragma once

#include <QString>

// How the game names a cell to the player, everywhere it does: "row 3, column 7", counted
// from 1 as on the board. Cell index r * 9 + c.
QString cellName(int cell);
