#pragma once

#include "logic/Logic.h"

#include <cstdint>
#include <vector>

// What a player should do next on a board, judged against the one solution of its givens.
struct NextStep {
    enum class Verdict {
        // steps holds the way to the next placement: eliminations first, the placement last.
        Steps,
        // wrongCells holds the cells whose digit differs from the solution.
        WrongDigits,
        Complete,
        NoSolution,
        ManySolutions,
        // Logic found no step from this board.
        Stuck,
    };

    Verdict verdict = Verdict::Stuck;
    std::vector<int> wrongCells;
    std::vector<logic::Step> steps;
};

// givens: the puzzle's given digits; board: every digit shown (givens, revealed, confirmed
// and typed), 0 for an empty cell. The steps use the techniques of scale.
NextStep findNextStep(const int16_t givens[81], const int16_t board[81],
                      logic::Scale scale = logic::Scale::Classic);
