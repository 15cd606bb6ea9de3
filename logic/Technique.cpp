#include "TechniqueTable.h"

#include "Chains.h"
#include "Finders.h"

#include <cmath>
#include <optional>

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

template <int links> std::optional<Step> strongLinks(const CandidateGrid &grid, Technique)
{
    return finders::strongLinks(grid, links);
}

template <int setSize> std::optional<Step> almostLockedSetWing(const CandidateGrid &grid, Technique)
{
    return finders::almostLockedSetWing(grid, setSize);
}

constexpr Scale Extended = Scale::Extended;

constexpr std::array<TechniqueRow, TechniqueCount> table = {{
    {Technique::FullHouse, "full-house", 1.0, plain<finders::fullHouse>, false, Family::Singles},
    {Technique::HiddenSingleBox, "hidden-single", 1.2, hiddenSingle<true>, false, Family::Singles},
    {Technique::HiddenSingleLine, "hidden-single", 1.5, hiddenSingle<false>, false,
     Family::Singles},
    {Technique::DirectPointing, "direct-pointing", 1.7, intersection<true, true>, false,
     Family::Intersections},
    {Technique::DirectClaiming, "direct-claiming", 1.9, intersection<false, true>, false,
     Family::Intersections},
    {Technique::DirectHiddenPair, "direct-hidden-pair", 2.0, hiddenSubset<2, true>, false,
     Family::Subsets},
    {Technique::NakedSingle, "naked-single", 2.3, plain<finders::nakedSingle>, false,
     Family::Singles},
    {Technique::DirectHiddenTriple, "direct-hidden-triple", 2.5, hiddenSubset<3, true>, false,
     Family::Subsets},
    {Technique::Pointing, "pointing", 2.6, intersection<true, false>, false, Family::Intersections},
    {Technique::Claiming, "claiming", 2.8, intersection<false, false>, false,
     Family::Intersections},
    {Technique::NakedPair, "naked-pair", 3.0, nakedSubset<2>, false, Family::Subsets},
    {Technique::XWing, "x-wing", 3.2, fish<2>, false, Family::Fish},
    {Technique::HiddenPair, "hidden-pair", 3.4, hiddenSubset<2, false>, false, Family::Subsets},
    {Technique::NakedTriple, "naked-triple", 3.6, nakedSubset<3>, false, Family::Subsets},
    {Technique::Swordfish, "swordfish", 3.8, fish<3>, false, Family::Fish},
    {Technique::HiddenTriple, "hidden-triple", 4.0, hiddenSubset<3, false>, false, Family::Subsets},
    {Technique::TurbotFish, "turbot-fish", 4.0, strongLinks<2>, false, Family::StrongLinks,
     Extended},
    {Technique::XYWing, "xy-wing", 4.2, plain<finders::xyWing>, false, Family::Wings},
    {Technique::XYZWing, "xyz-wing", 4.4, plain<finders::xyzWing>, false, Family::Wings},
    {Technique::UniqueRectangle, "unique-rectangle", 4.5, plain<finders::uniqueRectangle>, true,
     Family::Uniqueness},
    {Technique::NakedQuad, "naked-quad", 5.0, nakedSubset<4>, false, Family::Subsets},
    {Technique::Jellyfish, "jellyfish", 5.2, fish<4>, false, Family::Fish},
    {Technique::HiddenQuad, "hidden-quad", 5.4, hiddenSubset<4, false>, false, Family::Subsets},
    {Technique::ThreeStrongLinks, "three-strong-links", 5.4, strongLinks<3>, false,
     Family::StrongLinks, Extended},
    {Technique::WXYZWing, "wxyz-wing", 5.5, almostLockedSetWing<3>, false,
     Family::AlmostLockedSetWings, Extended},
    {Technique::BugPlusOne, "bug-plus-1", 5.6, finders::bug, true, Family::Uniqueness},
    {Technique::BugType2, "bug-type-2", 5.7, finders::bug, true, Family::Uniqueness},
    {Technique::BugType3, "bug-type-3", 5.8, finders::bug, true, Family::Uniqueness},
    {Technique::BugType4, "bug-type-4", 5.7, finders::bug, true, Family::Uniqueness},
    {Technique::FourStrongLinks, "four-strong-links", 5.8, strongLinks<4>, false,
     Family::StrongLinks, Extended},
    {Technique::VWXYZWing, "vwxyz-wing", 6.2, almostLockedSetWing<4>, false,
     Family::AlmostLockedSetWings, Extended},
    {Technique::AlignedPairExclusion, "aligned-pair-exclusion", 6.2, alignedExclusion<2>, false,
     Family::AlignedExclusion},
    {Technique::UVWXYZWing, "uvwxyz-wing", 6.6, almostLockedSetWing<5>, false,
     Family::AlmostLockedSetWings, Extended},
    {Technique::XCycle, "x-cycle", 6.5, findChainStep, false, Family::Chains},
    {Technique::XYChain, "xy-chain", 6.5, findChainStep, false, Family::Chains},
    {Technique::ForcingChain, "forcing-chain", 7.0, findChainStep, false, Family::Chains},
    {Technique::TUVWXYZWing, "tuvwxyz-wing", 7.5, almostLockedSetWing<6>, false,
     Family::AlmostLockedSetWings, Extended},
    {Technique::AlignedTripletExclusion, "aligned-triplet-exclusion", 7.5, alignedExclusion<3>,
     false, Family::AlignedExclusion},
    {Technique::Nishio, "nishio", 7.5, findChainStep, false, Family::Nishio},
    {Technique::MultipleForcingChain, "multiple-forcing-chain", 8.0, findChainStep, false,
     Family::MultipleChains},
    {Technique::DynamicForcingChain, "dynamic-forcing-chain", 8.5, findChainStep, false,
     Family::DynamicChains},
    {Technique::NestedForcingChain, "nested-forcing-chain", 9.5, findChainStep, false,
     Family::NestedChains},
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

const TechniqueRow &rowOf(Technique technique) { return table[rows[static_cast<int>(technique)]]; }

} // namespace

const std::array<TechniqueRow, TechniqueCount> &techniqueTable() { return table; }

std::string techniqueName(Technique technique) { return rowOf(technique).name; }

std::vector<Technique> techniquesNamed(std::string_view name)
{
    std::vector<Technique> named;
    for (const TechniqueRow &row : table)
        if (name == row.name)
            named.push_back(row.technique);
    return named;
}

double minimumRating(Technique technique) { return rowOf(technique).rating; }

std::optional<double> maximumRating(Technique technique)
{
    switch (rowOf(technique).family) {
    case Family::Chains:
    case Family::Nishio:
    case Family::MultipleChains:
    case Family::DynamicChains:
    case Family::NestedChains:
        return std::nullopt;
    default:
        break;
    }
    // What the larger patterns add, as the finders rate them.
    int extraTenths = 0;
    switch (technique) {
    case Technique::UniqueRectangle:
        // A loop of ten cells or more adds 0.5, and the subset its extra digits form up to 0.3.
        extraTenths = 8;
        break;
    case Technique::BugType3:
        // A naked subset of up to six digits.
        extraTenths = 4;
        break;
    case Technique::TurbotFish:
    case Technique::ThreeStrongLinks:
    case Technique::FourStrongLinks:
        // Grouped links.
        extraTenths = 3;
        break;
    // A wing whose largest cell holds three candidates.
    case Technique::WXYZWing:
        extraTenths = 1;
        break;
    case Technique::VWXYZWing:
        extraTenths = 2;
        break;
    default:
        break;
    }
    return rowOf(technique).rating + extraTenths / 10.0;
}

bool canRateStepWithin(int lowestTenths, int highestTenths, Scale scale)
{
    for (const TechniqueRow &row : table) {
        if (scale == Scale::Classic && row.scale != Scale::Classic)
            continue;
        const std::optional<double> highest = maximumRating(row.technique);
        if (std::lround(row.rating * 10) <= highestTenths &&
            (!highest || std::lround(*highest * 10) >= lowestTenths))
            return true;
    }
    return false;
}

bool needsUniqueness(Technique technique) { return rowOf(technique).needsUniqueness; }

Scale scaleOf(Technique technique) { return rowOf(technique).scale; }

TechniqueFamily techniqueFamily(Technique technique) { return rowOf(technique).family; }

} // namespace logic
