#pragma once

#include <cstdint>

// How many solutions a puzzle has, as the game and the command line ask it: the exact
// counter assumes givens that do not clash, so clashing givens are refused first.

// 0, 1, or 2 for any number above one. Clashing givens have none. When solution is given and
// there is at least one solution, the first one found is written to it.
int countSolutionsOf(const int16_t givens[81], int16_t solution[81] = nullptr);
