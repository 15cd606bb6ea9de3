#pragma once

#include "Logic.h"

#include <optional>

namespace logic {

// The best step of one chain technique (XCycle up to NestedForcingChain): the lowest rated,
// then the one with the most placements and eliminations. Nothing when the technique finds
// none.
std::optional<Step> findChainStep(const CandidateGrid &grid, Technique technique);

namespace chains {

// What Sudoku Explainer adds to a chain's base value for its length. The chain's complexity is
// the number of candidates it reasons about, each taken true or false, the start and the
// conclusion included (for several chains their sum, with the chains nested inside); its
// length is the complexity less 2. Each threshold of 4, 6, 8, 12, 16, 24, 32, 48, 64, ...
// (alternately times 3/2 and times 4/3) that the length exceeds adds 0.1: complexity 6 adds
// nothing, 7-8 add 0.1, 9-10 add 0.2, 11-14 add 0.3. Returned in tenths.
int lengthIncrement(int complexity);

} // namespace chains

} // namespace logic
