#pragma once

#include "Logic.h"

#include <array>
#include <optional>

namespace logic {

constexpr int TechniqueCount = static_cast<int>(Technique::TUVWXYZWing) + 1;

// The easiest step of technique on grid, or nothing.
using Finder = std::optional<Step> (*)(const CandidateGrid &grid, Technique technique);

// Everything the program knows about a technique but its wording.
struct TechniqueRow {
    Technique technique;
    // The name players and the command line use.
    const char *name;
    // Sudoku Explainer's value; a technique rated by its size or length starts at it.
    double rating;
    Finder find;
    bool needsUniqueness;
    TechniqueFamily family;
    Scale scale = Scale::Classic;
};

// One row per technique, in the order Sudoku Explainer tries its rules; the extended scale's rows
// stand where Sukaku Explainer tries them. Consecutive rows of one family in a scale are one
// rule, tried together: the lowest rated step among them wins, as among the cycles and forcing
// chains that Sudoku Explainer's one chain rule finds.
const std::array<TechniqueRow, TechniqueCount> &techniqueTable();

} // namespace logic
