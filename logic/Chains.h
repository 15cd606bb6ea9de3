#pragma once

#include "Logic.h"

#include <optional>

namespace logic {

// The best step of one chain technique (XCycle up to NestedForcingChain): the lowest rated,
// then the one with the most placements and eliminations. Nothing when the technique finds
// none.
std::optional<Step> findChainStep(const CandidateGrid &grid, Technique technique);

} // namespace logic
