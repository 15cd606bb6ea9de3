#pragma once

#include <cstdint>

namespace logic::chains {

// How many ways, up to limit, the open cells (their candidates; 0 for a placed cell) can be
// filled so that no two cells of a house share a digit. Decides only whether chains nested
// deeper still can find a step, never a step itself.
int countSolutions(const uint16_t candidates[81], int limit);

} // namespace logic::chains
