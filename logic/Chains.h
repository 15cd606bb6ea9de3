#pragma once

#include "Logic.h"

namespace logic {

// The easiest step of one chain technique, or nothing when it finds none.
std::optional<Step> findChainStep(const CandidateGrid &grid, Technique technique);

} // namespace logic
