#include "Logic.h"
#include "TechniqueTable.h"

#include <algorithm>

namespace logic {

namespace {

// A step that changes nothing would be found again at once, and the solver would never end.
bool changes(const CandidateGrid &grid, const Step &step)
{
    for (const Elimination &e : step.eliminations)
        if (grid.has(e.cell, e.digit))
            return true;
    for (const Placement &p : step.placements)
        if (!grid.isPlaced(p.cell))
            return true;
    return false;
}

} // namespace

std::optional<Step> findStep(const CandidateGrid &grid, const std::vector<Technique> &only,
                             bool uniqueIsKnown, Scale scale)
{
    const auto &table = techniqueTable();
    const auto tried = [&](const TechniqueRow &row) {
        if (only.empty())
            return row.scale <= scale;
        return std::find(only.begin(), only.end(), row.technique) != only.end();
    };
    std::optional<Step> best;
    for (size_t i = 0; i < table.size(); ++i) {
        const TechniqueRow &row = table[i];
        if (!tried(row))
            continue;
        if (!row.needsUniqueness || uniqueIsKnown) {
            std::optional<Step> step = row.find(grid, row.technique);
            if (step && (!best || tenthsOf(step->rating) < tenthsOf(best->rating)))
                best = std::move(step);
        }
        size_t next = i + 1;
        while (next < table.size() && !tried(table[next]))
            ++next;
        const bool ruleEnds = next == table.size() || table[next].family != row.family;
        if (best && ruleEnds)
            return best;
    }
    return best;
}

void apply(CandidateGrid &grid, const Step &step)
{
    for (const Elimination &e : step.eliminations)
        grid.eliminate(e.cell, e.digit);
    for (const Placement &p : step.placements)
        grid.place(p.cell, p.digit);
}

SolvePath solve(const CandidateGrid &start, bool uniqueIsKnown, Scale scale)
{
    SolvePath path;
    CandidateGrid grid = start;
    while (!grid.solved()) {
        std::optional<Step> step = findStep(grid, {}, uniqueIsKnown, scale);
        if (!step || !changes(grid, *step))
            return path;
        apply(grid, *step);
        if (step->rating > path.rating) {
            path.rating = step->rating;
            path.hardest = step->technique;
        }
        if (path.steps.empty())
            path.diamond = path.rating;
        if (path.pearl == 0 && !step->placements.empty())
            path.pearl = path.rating;
        path.steps.push_back(std::move(*step));
    }
    path.solved = true;
    return path;
}

} // namespace logic
