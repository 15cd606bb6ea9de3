#pragma once

#include "Logic.h"

#include <optional>

namespace logic {

// The best step of one chain technique (XCycle up to NestedForcingChain): the lowest rated,
// then the one with the most placements and eliminations. Nothing when the technique finds
// none.
std::optional<Step> findChainStep(const CandidateGrid &grid, Technique technique);

namespace chains {

// What Sudoku Explainer adds to a chain's base value for its length: the chain's complexity
// is the number of candidates it reasons about (each true or false, those of nested chains
// included); from a complexity of 7 on, each time it passes 2 more than the next of the
// thresholds 4, 6, 8, 12, 16, 24, 32, 48, ... (alternately times 3/2 and times 4/3) the
// value rises by 0.1. Returned in tenths.
int lengthIncrement(int complexity);

} // namespace chains

} // namespace logic
