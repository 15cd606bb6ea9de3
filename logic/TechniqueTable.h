#pragma once

#include "Logic.h"

#include <array>
#include <cstdint>
#include <optional>

namespace logic {

constexpr int TechniqueCount = static_cast<int>(Technique::TUVWXYZWing) + 1;

// The easiest step of technique on grid, or nothing.
using Finder = std::optional<Step> (*)(const CandidateGrid &grid, Technique technique);

// What a step adds to its row's rating, in tenths, by a variant of its pattern counted from 0;
// a variant past the last entry adds the last entry. Each family counts its own variants:
// - strong links: links in rows only or in columns only; some in boxes, or in rows and in
//   columns; in all three kinds of house; any of them through a group;
// - almost locked set wings: the set's largest cell, from two candidates up;
// - unique loops: the loop's cells, from the rectangle's four up by twos;
// - X-cycles, XY-chains and forcing chains: a loop, an open chain;
// - dynamic and nested forcing chains: the level of nesting, from the technique's lowest up.
constexpr int MostVariants = 5;
using Increments = std::array<int8_t, MostVariants>;

// Everything the program knows about a technique but the wording of its steps.
struct TechniqueRow {
    Technique technique;
    // The name players and the command line use.
    const char *name;
    // What windows call it, in English.
    const char *title;
    // Sudoku Explainer's value; a technique rated by its size or length starts at it.
    double rating;
    Finder find;
    bool needsUniqueness;
    TechniqueFamily family;
    Scale scale = Scale::Classic;
    Increments increments = {};
    // What a step adds in tenths for each digit of the naked or hidden subset it forms with
    // cells outside its pattern (a unique loop's or a bug's type 3), beyond those its finder
    // counts as free.
    int subsetDigitTenths = 0;
};

// One row per technique, in the order Sudoku Explainer tries its rules; the extended scale's rows
// stand where Sukaku Explainer tries them. Consecutive rows of one family in a scale are one
// rule, tried together: the lowest rated step among them wins, as among the cycles and forcing
// chains that Sudoku Explainer's one chain rule finds.
const std::array<TechniqueRow, TechniqueCount> &techniqueTable();
const TechniqueRow &techniqueRow(Technique technique);

// A rating in whole tenths: steps are rated and compared in tenths, so that rounding cannot
// split a tie.
constexpr int tenthsOf(double rating) { return static_cast<int>(rating * 10 + 0.5); }

// The row's rating plus the increment of a variant.
inline int ratingTenths(const TechniqueRow &row, int variant = 0)
{
    const int last = MostVariants - 1;
    return tenthsOf(row.rating) + row.increments[variant < last ? variant : last];
}

namespace chains {

// What Sudoku Explainer adds to a chain's rating for its length, the same for every chain
// technique. The chain's complexity is the number of candidates it reasons about, each taken
// true or false, the start and the conclusion included (for several chains their sum, with the
// chains nested inside); its length is the complexity less 2. Each threshold of 4, 6, 8, 12,
// 16, 24, 32, 48, 64, ... (alternately times 3/2 and times 4/3) that the length exceeds adds
// 0.1: complexity 6 adds nothing, 7-8 add 0.1, 9-10 add 0.2, 11-14 add 0.3. Returned in tenths.
int lengthIncrement(int complexity);

} // namespace chains

} // namespace logic
