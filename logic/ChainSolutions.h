#pragma once

#include <cstdint>

namespace logic::chains {

// How many ways, up to limit, the grid's candidates (a placed cell: its digit alone) can be
// completed into a solution. Decides only whether chains nested deeper still can find a step,
// never a step itself.
int countSolutions(const uint16_t candidates[81], int limit);

} // namespace logic::chains
