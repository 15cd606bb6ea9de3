#include "Chains.h"

#include "ChainPropagator.h"
#include "ChainSolutions.h"
#include "TechniqueTable.h"

#include <algorithm>
#include <bitset>

namespace logic {

namespace {

using namespace chains;
using Mode = ChainPropagator::Mode;
using NodeSet = std::bitset<NodeCount>;

// The candidates the chains work on: those of the open cells; a placed cell has none. Whole
// keeps the placed digits as well.
struct ChainGrid {
    uint16_t cells[81];
    uint16_t whole[81];

    explicit ChainGrid(const CandidateGrid &grid)
    {
        for (int cell = 0; cell < 81; ++cell) {
            whole[cell] = grid.candidates(cell);
            cells[cell] = grid.isPlaced(cell) ? 0 : whole[cell];
        }
    }
    bool has(int cell, int digit) const { return cells[cell] >> (digit - 1) & 1; }
    // The nodes that, once proved, change the grid: any candidate false, a candidate of a cell
    // with others true.
    NodeSet changes() const
    {
        NodeSet nodes;
        for (int cell = 0; cell < 81; ++cell) {
            for (int digit = 1; digit <= 9; ++digit) {
                if (!has(cell, digit))
                    continue;
                nodes[nodeOf(cell, digit, false)] = true;
                nodes[nodeOf(cell, digit, true)] = candidateCount(cells[cell]) > 1;
            }
        }
        return nodes;
    }
};

// A step found, with what decides which one is best: the lowest rating, then the most
// placements and eliminations, then the shortest chains.
struct Found {
    int tenths = 0;
    int effects = 0;
    int complexity = 0;
    Step step;
};

// A step is put together only when it would beat the best so far.
bool improves(const std::optional<Found> &best, int tenths, int effects, int complexity)
{
    if (!best)
        return true;
    if (tenths != best->tenths)
        return tenths < best->tenths;
    if (effects != best->effects)
        return effects > best->effects;
    return complexity < best->complexity;
}

void keepBest(std::optional<Found> &best, std::optional<Found> found)
{
    if (found)
        best = std::move(found);
}

void addCell(Step &step, int cell)
{
    if (std::find(step.patternCells.begin(), step.patternCells.end(), cell) ==
        step.patternCells.end())
        step.patternCells.push_back(cell);
}

void addDigit(Step &step, int digit)
{
    if (std::find(step.digits.begin(), step.digits.end(), digit) == step.digits.end())
        step.digits.push_back(digit);
}

void addPath(Step &step, const ChainPropagator &chain, int node)
{
    for (int n : chain.path(node)) {
        addCell(step, cellOfNode(n));
        addDigit(step, digitOfNode(n));
    }
}

void addConclusion(Step &step, int node)
{
    if (isOnNode(node))
        step.placements.push_back({cellOfNode(node), digitOfNode(node)});
    else
        step.eliminations.push_back({cellOfNode(node), digitOfNode(node)});
}

void finish(Step &step) { std::sort(step.digits.begin(), step.digits.end()); }

// --- Single chains and loops: X-cycles, XY-chains and forcing chains -----------------------

// The digit of the candidate p in the cell's peers: they cannot be true together with it.
void markPeers(const ChainGrid &grid, int potential, std::bitset<PotentialCount> &marks)
{
    const int cell = potential / 9, digit = potential % 9 + 1;
    for (int peer : geometry().peers[cell]) {
        if (grid.has(peer, digit))
            marks[potentialOf(peer, digit)] = true;
    }
}

// In a loop of alternately true and false candidates whose links hold both ways, either its
// "on" candidates are all true or its "off" ones are: a digit in a cell outside the loop that
// sees one of each goes. As in Sudoku Explainer, the loop's own cells keep their other digits.
std::optional<Found> loopStep(const std::optional<Found> &best, const ChainGrid &grid,
                              const ChainPropagator &chain, const ChainPropagator::LoopEnd &end,
                              Technique technique, int baseTenths)
{
    const std::vector<int> loop = chain.loopPath(end);
    std::bitset<PotentialCount> inLoop, inLoopCells, byOn, byOff;
    for (int node : loop) {
        if (inLoop[node / 2])
            return std::nullopt;
        inLoop[node / 2] = true;
        const int cell = cellOfNode(node);
        for (int digit = 1; digit <= 9; ++digit)
            inLoopCells[potentialOf(cell, digit)] = true;
        markPeers(grid, node / 2, isOnNode(node) ? byOn : byOff);
    }
    const std::bitset<PotentialCount> removed = byOn & byOff & ~inLoopCells;
    const int complexity = int(loop.size());
    const int tenths = baseTenths + lengthIncrement(complexity);
    if (removed.none() || !improves(best, tenths, int(removed.count()), complexity))
        return std::nullopt;
    Found found{tenths, int(removed.count()), complexity, {}};
    Step &step = found.step;
    step.technique = technique;
    for (int p = 0; p < PotentialCount; ++p) {
        if (removed[p])
            step.eliminations.push_back({p / 9, p % 9 + 1});
    }
    for (int node : loop) {
        addCell(step, cellOfNode(node));
        addDigit(step, digitOfNode(node));
    }
    step.chain = {ChainReasoning::Form::Loop, {chain.loopLinks(end)}};
    return found;
}

std::optional<Found> singleChainStep(const std::optional<Found> &best, const ChainPropagator &chain,
                                     Technique technique, int baseTenths)
{
    const int target = chain.start() ^ 1;
    const int complexity = chain.ancestorCount(target);
    const int tenths = baseTenths + lengthIncrement(complexity);
    if (!improves(best, tenths, 1, complexity))
        return std::nullopt;
    Found found{tenths, 1, complexity, {}};
    Step &step = found.step;
    step.technique = technique;
    addPath(step, chain, target);
    addConclusion(step, target);
    step.chain = {ChainReasoning::Form::Refutation, {chain.links(target)}};
    return found;
}

// The variants of a single chain's row: a loop, whose links hold both ways, rates no higher
// than an open chain.
enum SingleChainVariant { LoopVariant, OpenChainVariant };

// Rated by the links the search may use rather than those a chain happens to use, each plus
// the length increment. A chain that a narrower search also finds rates lower there, and the
// lowest rated step of the three searches is taken.
std::optional<Found> findSingleChains(const ChainGrid &grid, Technique technique)
{
    Mode mode;
    mode.cellLinks = technique != Technique::XCycle;
    mode.houseLinks = technique != Technique::XYChain;
    mode.ignoreContradictions = true;
    const TechniqueRow &row = techniqueRow(technique);
    const int chainTenths = ratingTenths(row, OpenChainVariant);
    const int loopTenths = ratingTenths(row, LoopVariant);
    ChainPropagator chain;
    chain.setGrid(grid.cells, mode);
    std::optional<Found> best;
    for (int cell = 0; cell < 81; ++cell) {
        if (candidateCount(grid.cells[cell]) < 2)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            if (!grid.has(cell, digit))
                continue;
            chain.assume(nodeOf(cell, digit, true));
            for (const ChainPropagator::LoopEnd &end : chain.loops())
                keepBest(best, loopStep(best, grid, chain, end, technique, loopTenths));
            if (chain.refutedStart())
                keepBest(best, singleChainStep(best, chain, technique, chainTenths));
            // In a cell of two candidates, one false is the other true: the chains from the
            // other candidate cover it.
            if (mode.cellLinks && candidateCount(grid.cells[cell]) == 2)
                continue;
            chain.assume(nodeOf(cell, digit, false));
            if (chain.refutedStart())
                keepBest(best, singleChainStep(best, chain, technique, chainTenths));
        }
    }
    return best;
}

// --- Nishio, multiple, dynamic and nested forcing chains -----------------------------------

struct ChainRules {
    Technique technique;
    Mode mode;
    int baseTenths;
    bool contradictions;
    bool doubles;
    bool forcing;
    // Cell forcing chains start from cells with at least this many candidates, and so do house
    // forcing chains from the house's first place for the digit.
    int cellMinimum;
    // Deeply nested chains cost too much to compare them all: the first found is taken.
    bool firstFound;
};

// Dynamic forcing chains nest no chains (level 0) or pointing and claiming (level 1); nested
// forcing chains start at level 2, chains within chains.
constexpr int FirstNestedLevel = 2;

// Each level of nesting is a variant of its technique's row.
ChainRules rulesFor(Technique technique, int level)
{
    const TechniqueRow &row = techniqueRow(technique);
    Mode mode;
    switch (technique) {
    case Technique::Nishio:
        mode.dynamic = true;
        mode.cellLinks = false;
        return {technique, mode, ratingTenths(row), true, false, false, 10, false};
    case Technique::MultipleForcingChain:
        return {technique, mode, ratingTenths(row), false, false, true, 3, false};
    default: {
        mode.dynamic = true;
        mode.level = level;
        const bool nested = level >= FirstNestedLevel;
        const int tenths = ratingTenths(row, nested ? level - FirstNestedLevel : level);
        return {technique, mode, tenths, true, true, true, 2, nested};
    }
    }
}

// The conclusions common to several chains that cover every case, of which at least one holds.
struct Branches {
    ChainPropagator *chains[9];
    int count;
};

// The best subset of the conclusions that hold in every branch and change the grid: those with
// the lowest rating.
std::optional<Found> commonConclusions(const std::optional<Found> &best, const ChainRules &rules,
                                       const Branches &branches, const NodeSet &common)
{
    int targets[NodeCount], count = 0, tenths = 0, complexity = 0;
    for (size_t node = common._Find_first(); node < NodeCount; node = common._Find_next(node)) {
        int length = 0;
        for (int b = 0; b < branches.count; ++b)
            length += branches.chains[b]->ancestorCount(int(node));
        const int rating = rules.baseTenths + lengthIncrement(length);
        if (count > 0 && rating > tenths)
            continue;
        if (count == 0 || rating < tenths) {
            tenths = rating;
            complexity = length;
            count = 0;
        }
        complexity = std::min(complexity, length);
        targets[count++] = int(node);
    }
    if (count == 0 || !improves(best, tenths, count, complexity))
        return std::nullopt;
    Found found{tenths, count, complexity, {}};
    Step &step = found.step;
    step.technique = rules.technique;
    step.chain.form = ChainReasoning::Form::EveryCase;
    for (int b = 0; b < branches.count; ++b) {
        addPath(step, *branches.chains[b], targets[0]);
        step.chain.branches.push_back(branches.chains[b]->links(targets[0]));
    }
    for (int i = 0; i < count; ++i)
        addConclusion(step, targets[i]);
    return found;
}

std::optional<Found> contradictionStep(const std::optional<Found> &best, const ChainRules &rules,
                                       const ChainPropagator &chain)
{
    const int conflict = chain.contradiction();
    const int complexity = chain.ancestorCount(conflict) + chain.ancestorCount(conflict ^ 1);
    const int tenths = rules.baseTenths + lengthIncrement(complexity);
    if (!improves(best, tenths, 1, complexity))
        return std::nullopt;
    Found found{tenths, 1, complexity, {}};
    Step &step = found.step;
    step.technique = rules.technique;
    addPath(step, chain, conflict);
    addPath(step, chain, conflict ^ 1);
    addConclusion(step, chain.start() ^ 1);
    step.chain = {ChainReasoning::Form::Contradiction,
                  {chain.links(conflict), chain.links(conflict ^ 1)}};
    return found;
}

class ForcingChainSearch
{
public:
    ForcingChainSearch(const ChainGrid &grid, const ChainRules &rules) : grid_(grid), rules_(rules)
    {
        for (ChainPropagator &chain : branches_)
            chain.setGrid(grid.cells, rules.mode);
        opposite_.setGrid(grid.cells, rules.mode);
        changes_ = grid.changes();
    }

    std::optional<Found> run()
    {
        for (int cell = 0; cell < 81 && !settled(); ++cell)
            searchCell(cell);
        if (rules_.forcing && !settled()) {
            for (int house = 0; house < 27; ++house) {
                for (int digit = 1; digit <= 9; ++digit)
                    searchHouse(house, digit);
            }
        }
        return best_;
    }

private:
    bool settled() const
    {
        const long *left = rules_.mode.nestedAssumptionsLeft;
        return (rules_.firstFound && best_) || (left && *left == 0);
    }

    void searchCell(int cell)
    {
        const int size = candidateCount(grid_.cells[cell]);
        if (size < 2)
            return;
        Branches branches{{}, 0};
        NodeSet common;
        common.set();
        for (int digit = 1; digit <= 9; ++digit) {
            if (!grid_.has(cell, digit))
                continue;
            ChainPropagator &chain = branches_[branches.count];
            branches.chains[branches.count++] = &chain;
            const int on = nodeOf(cell, digit, true);
            const bool failed = chain.assume(on);
            outcomes_[on / 2] = chain.derivedNodes();
            common &= chain.derivedNodes();
            if (failed && rules_.contradictions)
                keepBest(best_, contradictionStep(best_, rules_, chain));
            // In a cell of two candidates, one false is the other true: the chains from the
            // other candidate cover it.
            if (!rules_.doubles || size == 2)
                continue;
            if (opposite_.assume(on ^ 1)) {
                keepBest(best_, contradictionStep(best_, rules_, opposite_));
            } else if (!failed) {
                Branches both{{&chain, &opposite_}, 2};
                const NodeSet twice = chain.derivedNodes() & opposite_.derivedNodes() & changes_;
                keepBest(best_, commonConclusions(best_, rules_, both, twice));
            }
        }
        if (!rules_.forcing || size < rules_.cellMinimum)
            return;
        common &= changes_;
        keepBest(best_, commonConclusions(best_, rules_, branches, common));
    }

    void searchHouse(int house, int digit)
    {
        int cells[9], count = 0;
        for (int cell : geometry().cells[house]) {
            if (grid_.has(cell, digit))
                cells[count++] = cell;
        }
        // Sudoku Explainer starts a house's chains from the first cell that holds the digit, and
        // only from a cell it would start cell chains from.
        if (count < 2 || candidateCount(grid_.cells[cells[0]]) < rules_.cellMinimum)
            return;
        NodeSet common;
        common.set();
        for (int i = 0; i < count; ++i)
            common &= outcomes_[potentialOf(cells[i], digit)];
        common &= changes_;
        if (common.none())
            return;
        Branches branches{{}, count};
        for (int i = 0; i < count; ++i) {
            branches.chains[i] = &branches_[i];
            branches_[i].assume(nodeOf(cells[i], digit, true));
        }
        auto found = commonConclusions(best_, rules_, branches, common);
        if (found) {
            found->step.houses.push_back({HouseKind(house / 9), house % 9});
            keepBest(best_, std::move(*found));
        }
    }

    const ChainGrid &grid_;
    const ChainRules &rules_;
    ChainPropagator branches_[9];
    ChainPropagator opposite_;
    NodeSet changes_;
    NodeSet outcomes_[PotentialCount];
    std::optional<Found> best_;
};

std::optional<Found> findForcingChains(const ChainGrid &grid, const ChainRules &rules)
{
    auto search = std::make_unique<ForcingChainSearch>(grid, rules);
    return search->run();
}

// Each level of nesting multiplies the work by the number of candidates, so the search stops at
// a fixed depth and after a fixed number of nested assumptions: on any input it ends within a
// second. Two levels (an assumption within an assumption) solve every puzzle known, within a
// tenth of the allowance.
constexpr int MaxNestingLevel = 4;
constexpr long MaxNestedAssumptions = 50000;

// Deeper nesting, rated higher, only when the shallower finds nothing. Nested chains, by far the
// costliest, are searched only on a grid with one solution, since on any other no reasoning
// can finish.
std::optional<Found> findNestedChains(const ChainGrid &grid)
{
    if (countSolutions(grid.whole, 2) != 1)
        return std::nullopt;
    long assumptionsLeft = MaxNestedAssumptions;
    std::optional<Found> found;
    for (int level = FirstNestedLevel; level <= MaxNestingLevel && assumptionsLeft > 0 && !found;
         ++level) {
        ChainRules rules = rulesFor(Technique::NestedForcingChain, level);
        rules.mode.nestedAssumptionsLeft = &assumptionsLeft;
        found = findForcingChains(grid, rules);
    }
    return found;
}

} // namespace

std::optional<Step> findChainStep(const CandidateGrid &candidateGrid, Technique technique)
{
    const ChainGrid grid(candidateGrid);
    std::optional<Found> found;
    switch (technique) {
    case Technique::XCycle:
    case Technique::XYChain:
    case Technique::ForcingChain:
        found = findSingleChains(grid, technique);
        break;
    case Technique::Nishio:
    case Technique::MultipleForcingChain:
        found = findForcingChains(grid, rulesFor(technique, 0));
        break;
    case Technique::DynamicForcingChain:
        for (int level = 0; level <= 1 && !found; ++level)
            found = findForcingChains(grid, rulesFor(technique, level));
        break;
    case Technique::NestedForcingChain:
        found = findNestedChains(grid);
        break;
    default:
        return std::nullopt;
    }
    if (!found)
        return std::nullopt;
    found->step.rating = found->tenths / 10.0;
    finish(found->step);
    return std::move(found->step);
}

} // namespace logic
