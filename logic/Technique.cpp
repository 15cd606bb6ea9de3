#include "TechniqueTable.h"

#include "Chains.h"
#include "Finders.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Marks a technique's title for the translation catalogues, where lupdate reads it as
// QT_TRANSLATE_NOOP; the context is TechniqueTitleContext.
#define TECHNIQUE_TITLE(context, source) source

namespace logic {

namespace {

using Family = TechniqueFamily;

// Finders that take no parameter from the row.
template <std::optional<Step> (*find)(const CandidateGrid &)>
std::optional<Step> plain(const CandidateGrid &grid, Technique)
{
    return find(grid);
}

template <bool inBox> std::optional<Step> hiddenSingle(const CandidateGrid &grid, Technique)
{
    return finders::hiddenSingle(grid, inBox);
}

template <bool pointing, bool direct>
std::optional<Step> intersection(const CandidateGrid &grid, Technique)
{
    return finders::intersection(grid, pointing, direct);
}

template <int size> std::optional<Step> nakedSubset(const CandidateGrid &grid, Technique)
{
    return finders::nakedSubset(grid, size);
}

template <int size, bool direct>
std::optional<Step> hiddenSubset(const CandidateGrid &grid, Technique)
{
    return finders::hiddenSubset(grid, size, direct);
}

template <int size> std::optional<Step> fish(const CandidateGrid &grid, Technique)
{
    return finders::fish(grid, size);
}

template <int size> std::optional<Step> alignedExclusion(const CandidateGrid &grid, Technique)
{
    return finders::alignedExclusion(grid, size);
}

template <int links> std::optional<Step> strongLinks(const CandidateGrid &grid, Technique technique)
{
    return finders::strongLinks(grid, technique, links);
}

template <int setSize>
std::optional<Step> almostLockedSetWing(const CandidateGrid &grid, Technique technique)
{
    return finders::almostLockedSetWing(grid, technique, setSize);
}

constexpr Scale Classic = Scale::Classic;
constexpr Scale Extended = Scale::Extended;

// The increments by variant, as Sudoku Explainer and Sukaku Explainer add them.
// Strong links by the houses of their links.
constexpr Increments ByLinkHouses = {0, 1, 2, 3};
// Unique loops of 4, 6, 8, 10, and 12 cells or more.
constexpr Increments ByLoopCells = {0, 1, 2, 5, 5};
// Wings by the set's largest cell, from two candidates: one of middle size rates highest.
constexpr Increments ByLargestOfThreeCells = {0, 1, 0};
constexpr Increments ByLargestOfFourCells = {1, 2, 1, 0};
// A loop, then an open chain.
constexpr Increments OpenXChain = {0, 1};
constexpr Increments OpenXYChain = {0, 5};
// By the level of nesting.
constexpr Increments ByDynamicLevel = {0, 5};
constexpr Increments ByNestedLevel = {0, 5, 10};
constexpr Increments None = {};
// A tenth for each digit of a subset that counts.
constexpr int TenthPerDigit = 1;

constexpr std::array<TechniqueRow, TechniqueCount> table = {{
    {Technique::FullHouse, "full-house", TECHNIQUE_TITLE("Technique", "Full House"), 1.0,
     plain<finders::fullHouse>, false, Family::Singles},
    {Technique::HiddenSingleBox, "hidden-single", TECHNIQUE_TITLE("Technique", "Hidden Single"),
     1.2, hiddenSingle<true>, false, Family::Singles},
    {Technique::HiddenSingleLine, "hidden-single", TECHNIQUE_TITLE("Technique", "Hidden Single"),
     1.5, hiddenSingle<false>, false, Family::Singles},
    {Technique::DirectPointing, "direct-pointing", TECHNIQUE_TITLE("Technique", "Direct Pointing"),
     1.7, intersection<true, true>, false, Family::Intersections},
    {Technique::DirectClaiming, "direct-claiming", TECHNIQUE_TITLE("Technique", "Direct Claiming"),
     1.9, intersection<false, true>, false, Family::Intersections},
    {Technique::DirectHiddenPair, "direct-hidden-pair",
     TECHNIQUE_TITLE("Technique", "Direct Hidden Pair"), 2.0, hiddenSubset<2, true>, false,
     Family::Subsets},
    {Technique::NakedSingle, "naked-single", TECHNIQUE_TITLE("Technique", "Naked Single"), 2.3,
     plain<finders::nakedSingle>, false, Family::Singles},
    {Technique::DirectHiddenTriple, "direct-hidden-triple",
     TECHNIQUE_TITLE("Technique", "Direct Hidden Triple"), 2.5, hiddenSubset<3, true>, false,
     Family::Subsets},
    {Technique::Pointing, "pointing", TECHNIQUE_TITLE("Technique", "Pointing"), 2.6,
     intersection<true, false>, false, Family::Intersections},
    {Technique::Claiming, "claiming", TECHNIQUE_TITLE("Technique", "Claiming"), 2.8,
     intersection<false, false>, false, Family::Intersections},
    {Technique::NakedPair, "naked-pair", TECHNIQUE_TITLE("Technique", "Naked Pair"), 3.0,
     nakedSubset<2>, false, Family::Subsets},
    {Technique::XWing, "x-wing", TECHNIQUE_TITLE("Technique", "X-Wing"), 3.2, fish<2>, false,
     Family::Fish},
    {Technique::HiddenPair, "hidden-pair", TECHNIQUE_TITLE("Technique", "Hidden Pair"), 3.4,
     hiddenSubset<2, false>, false, Family::Subsets},
    {Technique::NakedTriple, "naked-triple", TECHNIQUE_TITLE("Technique", "Naked Triple"), 3.6,
     nakedSubset<3>, false, Family::Subsets},
    {Technique::Swordfish, "swordfish", TECHNIQUE_TITLE("Technique", "Swordfish"), 3.8, fish<3>,
     false, Family::Fish},
    {Technique::HiddenTriple, "hidden-triple", TECHNIQUE_TITLE("Technique", "Hidden Triple"), 4.0,
     hiddenSubset<3, false>, false, Family::Subsets},
    {Technique::TurbotFish, "turbot-fish", TECHNIQUE_TITLE("Technique", "Turbot Fish"), 4.0,
     strongLinks<2>, false, Family::StrongLinks, Extended, ByLinkHouses},
    {Technique::XYWing, "xy-wing", TECHNIQUE_TITLE("Technique", "XY-Wing"), 4.2,
     plain<finders::xyWing>, false, Family::Wings},
    {Technique::XYZWing, "xyz-wing", TECHNIQUE_TITLE("Technique", "XYZ-Wing"), 4.4,
     plain<finders::xyzWing>, false, Family::Wings},
    {Technique::UniqueRectangle, "unique-rectangle",
     TECHNIQUE_TITLE("Technique", "Unique Rectangle"), 4.5, plain<finders::uniqueRectangle>, true,
     Family::Uniqueness, Classic, ByLoopCells, TenthPerDigit},
    {Technique::NakedQuad, "naked-quad", TECHNIQUE_TITLE("Technique", "Naked Quad"), 5.0,
     nakedSubset<4>, false, Family::Subsets},
    {Technique::Jellyfish, "jellyfish", TECHNIQUE_TITLE("Technique", "Jellyfish"), 5.2, fish<4>,
     false, Family::Fish},
    {Technique::HiddenQuad, "hidden-quad", TECHNIQUE_TITLE("Technique", "Hidden Quad"), 5.4,
     hiddenSubset<4, false>, false, Family::Subsets},
    {Technique::ThreeStrongLinks, "three-strong-links",
     TECHNIQUE_TITLE("Technique", "Three Strong Links"), 5.4, strongLinks<3>, false,
     Family::StrongLinks, Extended, ByLinkHouses},
    {Technique::WXYZWing, "wxyz-wing", TECHNIQUE_TITLE("Technique", "WXYZ-Wing"), 5.5,
     almostLockedSetWing<3>, false, Family::AlmostLockedSetWings, Extended, ByLargestOfThreeCells},
    {Technique::BugPlusOne, "bug-plus-1", TECHNIQUE_TITLE("Technique", "BUG+1"), 5.6, finders::bug,
     true, Family::Uniqueness},
    {Technique::BugType2, "bug-type-2", TECHNIQUE_TITLE("Technique", "BUG Type 2"), 5.7,
     finders::bug, true, Family::Uniqueness},
    {Technique::BugType3, "bug-type-3", TECHNIQUE_TITLE("Technique", "BUG Type 3"), 5.8,
     finders::bug, true, Family::Uniqueness, Classic, None, TenthPerDigit},
    {Technique::BugType4, "bug-type-4", TECHNIQUE_TITLE("Technique", "BUG Type 4"), 5.7,
     finders::bug, true, Family::Uniqueness},
    {Technique::FourStrongLinks, "four-strong-links",
     TECHNIQUE_TITLE("Technique", "Four Strong Links"), 5.8, strongLinks<4>, false,
     Family::StrongLinks, Extended, ByLinkHouses},
    {Technique::VWXYZWing, "vwxyz-wing", TECHNIQUE_TITLE("Technique", "VWXYZ-Wing"), 6.2,
     almostLockedSetWing<4>, false, Family::AlmostLockedSetWings, Extended, ByLargestOfFourCells},
    {Technique::AlignedPairExclusion, "aligned-pair-exclusion",
     TECHNIQUE_TITLE("Technique", "Aligned Pair Exclusion"), 6.2, alignedExclusion<2>, false,
     Family::AlignedExclusion},
    {Technique::UVWXYZWing, "uvwxyz-wing", TECHNIQUE_TITLE("Technique", "UVWXYZ-Wing"), 6.6,
     almostLockedSetWing<5>, false, Family::AlmostLockedSetWings, Extended},
    {Technique::XCycle, "x-cycle", TECHNIQUE_TITLE("Technique", "X-Cycle"), 6.5, findChainStep,
     false, Family::Chains, Classic, OpenXChain},
    {Technique::XYChain, "xy-chain", TECHNIQUE_TITLE("Technique", "XY-Chain"), 6.5, findChainStep,
     false, Family::Chains, Classic, OpenXYChain},
    {Technique::ForcingChain, "forcing-chain", TECHNIQUE_TITLE("Technique", "Forcing Chain"), 7.0,
     findChainStep, false, Family::Chains},
    {Technique::TUVWXYZWing, "tuvwxyz-wing", TECHNIQUE_TITLE("Technique", "TUVWXYZ-Wing"), 7.5,
     almostLockedSetWing<6>, false, Family::AlmostLockedSetWings, Extended},
    {Technique::AlignedTripletExclusion, "aligned-triplet-exclusion",
     TECHNIQUE_TITLE("Technique", "Aligned Triplet Exclusion"), 7.5, alignedExclusion<3>, false,
     Family::AlignedExclusion},
    {Technique::Nishio, "nishio", TECHNIQUE_TITLE("Technique", "Nishio"), 7.5, findChainStep, false,
     Family::Nishio},
    {Technique::MultipleForcingChain, "multiple-forcing-chain",
     TECHNIQUE_TITLE("Technique", "Multiple Forcing Chain"), 8.0, findChainStep, false,
     Family::MultipleChains},
    {Technique::DynamicForcingChain, "dynamic-forcing-chain",
     TECHNIQUE_TITLE("Technique", "Dynamic Forcing Chain"), 8.5, findChainStep, false,
     Family::DynamicChains, Classic, ByDynamicLevel},
    {Technique::NestedForcingChain, "nested-forcing-chain",
     TECHNIQUE_TITLE("Technique", "Nested Forcing Chain"), 9.5, findChainStep, false,
     Family::NestedChains, Classic, ByNestedLevel},
}};

// Each technique's place in the table.
constexpr std::array<int, TechniqueCount> rowIndex()
{
    std::array<int, TechniqueCount> index = {};
    for (int &i : index)
        i = -1;
    for (size_t row = 0; row < table.size(); ++row)
        index[static_cast<size_t>(table[row].technique)] = static_cast<int>(row);
    return index;
}
constexpr std::array<int, TechniqueCount> rows = rowIndex();

constexpr bool everyTechniqueHasARow()
{
    for (int row : rows)
        if (row < 0)
            return false;
    return true;
}
static_assert(everyTechniqueHasARow(), "every technique has a row of its own");

} // namespace

const std::array<TechniqueRow, TechniqueCount> &techniqueTable() { return table; }

const TechniqueRow &techniqueRow(Technique technique)
{
    return table[rows[static_cast<int>(technique)]];
}

std::string techniqueName(Technique technique) { return techniqueRow(technique).name; }

const char *techniqueTitle(Technique technique) { return techniqueRow(technique).title; }

std::vector<Technique> techniquesNamed(std::string_view name)
{
    std::vector<Technique> named;
    for (const TechniqueRow &row : table)
        if (name == row.name)
            named.push_back(row.technique);
    return named;
}

double minimumRating(Technique technique) { return techniqueRow(technique).rating; }

std::optional<double> maximumRating(Technique technique)
{
    const TechniqueRow &row = techniqueRow(technique);
    // A chain grows without bound, and its rating with it.
    if (isChain(technique))
        return std::nullopt;
    // A subset that a unique loop's or a bug's type 3 forms holds at most four digits beyond
    // those its finder counts as free.
    constexpr int MostSubsetDigits = 4;
    const int mostIncrement = *std::max_element(row.increments.begin(), row.increments.end());
    return (tenthsOf(row.rating) + mostIncrement + row.subsetDigitTenths * MostSubsetDigits) /
           10.0;
}

bool canRateStepWithin(int lowestTenths, int highestTenths, Scale scale)
{
    for (const TechniqueRow &row : techniqueTable()) {
        if (scale == Scale::Classic && row.scale != Scale::Classic)
            continue;
        const std::optional<double> highest = maximumRating(row.technique);
        if (tenthsOf(row.rating) <= highestTenths &&
            (!highest || std::lround(*highest * 10) >= lowestTenths))
            return true;
    }
    return false;
}

bool needsUniqueness(Technique technique) { return techniqueRow(technique).needsUniqueness; }

Scale scaleOf(Technique technique) { return techniqueRow(technique).scale; }

TechniqueFamily techniqueFamily(Technique technique) { return techniqueRow(technique).family; }

bool isChain(Technique technique)
{
    switch (techniqueFamily(technique)) {
    case TechniqueFamily::Chains:
    case TechniqueFamily::Nishio:
    case TechniqueFamily::MultipleChains:
    case TechniqueFamily::DynamicChains:
    case TechniqueFamily::NestedChains:
        return true;
    default:
        return false;
    }
}

namespace chains {

int lengthIncrement(int complexity)
{
    int tenths = 0, ceiling = 4;
    bool odd = false;
    for (int length = complexity - 2; length > ceiling; odd = !odd) {
        ++tenths;
        ceiling = odd ? ceiling * 4 / 3 : ceiling * 3 / 2;
    }
    return tenths;
}

} // namespace chains

} // namespace logic
