#include "Chains.h"

namespace logic {

// Stands in for the chain techniques until their branch is merged.
std::optional<Step> findChainStep(const CandidateGrid &, Technique) { return std::nullopt; }

} // namespace logic
