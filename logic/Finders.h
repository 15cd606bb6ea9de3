#pragma once

#include "Logic.h"

// The finders behind findStep. Each returns the easiest step of its technique, the first one
// in its scan order (houses rows, then columns, then boxes; digits and cells ascending)
// among steps of equal rating, or nothing.
namespace logic::finders {

// A step of technique at the technique's lowest rating.
inline Step startStep(Technique technique)
{
    Step step;
    step.technique = technique;
    step.rating = minimumRating(technique);
    return step;
}

std::optional<Step> fullHouse(const CandidateGrid &grid);
// In boxes when inBox, else in rows and columns.
std::optional<Step> hiddenSingle(const CandidateGrid &grid, bool inBox);
std::optional<Step> nakedSingle(const CandidateGrid &grid);

} // namespace logic::finders
