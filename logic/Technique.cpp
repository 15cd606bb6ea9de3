#include "Logic.h"

#include <iterator>

namespace logic {

namespace {

struct TechniqueFacts {
    Technique technique;
    const char *name;
    double rating;
};

// Sudoku Explainer's values; a technique rated by its size or length starts at its value.
constexpr TechniqueFacts facts[] = {
    {Technique::FullHouse, "full-house", 1.0},
    {Technique::HiddenSingleBox, "hidden-single", 1.2},
    {Technique::HiddenSingleLine, "hidden-single", 1.5},
    {Technique::DirectPointing, "direct-pointing", 1.7},
    {Technique::DirectClaiming, "direct-claiming", 1.9},
    {Technique::DirectHiddenPair, "direct-hidden-pair", 2.0},
    {Technique::NakedSingle, "naked-single", 2.3},
    {Technique::DirectHiddenTriple, "direct-hidden-triple", 2.5},
    {Technique::Pointing, "pointing", 2.6},
    {Technique::Claiming, "claiming", 2.8},
    {Technique::NakedPair, "naked-pair", 3.0},
    {Technique::XWing, "x-wing", 3.2},
    {Technique::HiddenPair, "hidden-pair", 3.4},
    {Technique::NakedTriple, "naked-triple", 3.6},
    {Technique::Swordfish, "swordfish", 3.8},
    {Technique::HiddenTriple, "hidden-triple", 4.0},
    {Technique::XYWing, "xy-wing", 4.2},
    {Technique::XYZWing, "xyz-wing", 4.4},
    {Technique::UniqueRectangle, "unique-rectangle", 4.5},
    {Technique::NakedQuad, "naked-quad", 5.0},
    {Technique::Jellyfish, "jellyfish", 5.2},
    {Technique::HiddenQuad, "hidden-quad", 5.4},
    {Technique::BugPlusOne, "bug-plus-1", 5.6},
    {Technique::XCycle, "x-cycle", 6.5},
    {Technique::XYChain, "xy-chain", 7.0},
    {Technique::ForcingChain, "forcing-chain", 6.5},
    {Technique::Nishio, "nishio", 7.5},
    {Technique::MultipleForcingChain, "multiple-forcing-chain", 8.0},
    {Technique::DynamicForcingChain, "dynamic-forcing-chain", 8.5},
    {Technique::NestedForcingChain, "nested-forcing-chain", 9.5},
};

constexpr bool inEnumerationOrder()
{
    for (size_t i = 0; i < std::size(facts); ++i)
        if (static_cast<size_t>(facts[i].technique) != i)
            return false;
    return true;
}
static_assert(inEnumerationOrder(), "facts are looked up by technique");

const TechniqueFacts &factsOf(Technique technique) { return facts[static_cast<int>(technique)]; }

} // namespace

std::string techniqueName(Technique technique) { return factsOf(technique).name; }

std::vector<Technique> techniquesNamed(std::string_view name)
{
    std::vector<Technique> named;
    for (const TechniqueFacts &f : facts)
        if (name == f.name)
            named.push_back(f.technique);
    return named;
}

double minimumRating(Technique technique) { return factsOf(technique).rating; }

} // namespace logic
