#pragma once

#include "Houses.h"
#include "Logic.h"
#include "TechniqueTable.h"

#include <cstdint>
#include <vector>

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

// A step of technique rated tenths, as its row and its variant or size rate it.
inline Step startStep(Technique technique, int tenths)
{
    Step step;
    step.technique = technique;
    step.rating = tenths / 10.0;
    return step;
}

// Calls visit with each choice of size indices out of 0 .. count - 1, ascending, until visit
// returns true; returns whether it did.
template <typename Visit> bool forEachCombination(int count, int size, Visit visit)
{
    int chosen[9];
    for (int i = 0; i < size; ++i)
        chosen[i] = i;
    if (size > count)
        return false;
    while (true) {
        if (visit(static_cast<const int *>(chosen)))
            return true;
        int i = size - 1;
        while (i >= 0 && chosen[i] == count - size + i)
            --i;
        if (i < 0)
            return false;
        ++chosen[i];
        for (int j = i + 1; j < size; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}

inline void addElimination(Step &step, int cell, int digit)
{
    step.eliminations.push_back({cell, digit});
}

// A naked subset formed by a pattern's extra digits and the chosen cells among others: takes
// the subset's digits out of the other cells of the house, and returns the chosen cells.
inline std::vector<int> eliminateAroundSubset(const CandidateGrid &grid, const int others[],
                                              int otherCount, const int chosen[], int chosenCount,
                                              unsigned digits, Step &step)
{
    std::vector<int> subset;
    for (int i = 0, next = 0; i < otherCount; ++i) {
        if (next < chosenCount && chosen[next] == i) {
            subset.push_back(others[i]);
            ++next;
            continue;
        }
        for (int d = 1; d <= 9; ++d)
            if (digits >> (d - 1) & 1 && grid.has(others[i], d))
                addElimination(step, others[i], d);
    }
    return subset;
}

std::optional<Step> fullHouse(const CandidateGrid &grid);
// In boxes when inBox, else in rows and columns.
std::optional<Step> hiddenSingle(const CandidateGrid &grid, bool inBox);
std::optional<Step> nakedSingle(const CandidateGrid &grid);

// Pointing (a box's digit confined to one line) or claiming (a line's digit confined to one
// box). A direct one must leave a hidden single of the digit in a neighbouring box (pointing)
// or line (claiming), which it places.
std::optional<Step> intersection(const CandidateGrid &grid, bool pointing, bool direct);

std::optional<Step> nakedSubset(const CandidateGrid &grid, int size);
// A direct hidden subset must leave a hidden single of another digit in its house.
std::optional<Step> hiddenSubset(const CandidateGrid &grid, int size, bool direct);

// X-wing (size 2), swordfish (3) and jellyfish (4).
std::optional<Step> fish(const CandidateGrid &grid, int size);

std::optional<Step> xyWing(const CandidateGrid &grid);
std::optional<Step> xyzWing(const CandidateGrid &grid);

std::optional<Step> uniqueRectangle(const CandidateGrid &grid);

// Aligned pair exclusion (size 2) and aligned triplet exclusion (3).
std::optional<Step> alignedExclusion(const CandidateGrid &grid, int size);
// A chain of links strong links on one digit (two: skyscraper, two-string kite, turbot fish;
// three and four: their longer kin), plain or through groups of cells, open or closed into an
// X-loop, as Sukaku Explainer finds and rates them. Its houses are those of the links in chain
// order, then those that join them, and for a loop the one that closes it.
std::optional<Step> strongLinks(const CandidateGrid &grid, Technique technique, int links);
// An almost locked set of setSize cells in one house and a bivalue cell whose digits it holds:
// WXYZ-wing (3 cells), VWXYZ- (4), UVWXYZ- (5) and TUVWXYZ-wing (6).
std::optional<Step> almostLockedSetWing(const CandidateGrid &grid, Technique technique,
                                        int setSize);

// The bivalue universal grave of the given type: BugPlusOne, BugType2, BugType3 or BugType4.
std::optional<Step> bug(const CandidateGrid &grid, Technique technique);

} // namespace logic::finders
