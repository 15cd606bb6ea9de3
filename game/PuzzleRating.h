#pragma once

#include "logic/Logic.h"

#include <cstdint>
#include <optional>

// How hard a puzzle is: the rating of the hardest step on the path that always takes the
// easiest step, on the Sudoku Explainer scale, classic or extended.
struct PuzzleRating {
    enum class Verdict { Rated, NoSolution, ManySolutions, Unsolved };

    Verdict verdict = Verdict::Unsolved;
    double rating = 0;
    // Nothing for a puzzle whose givens already fill the board.
    std::optional<logic::Technique> hardest;
};

// givens: the puzzle's given digits, 0 for an empty cell.
PuzzleRating ratePuzzle(const int16_t givens[81], logic::Scale scale = logic::Scale::Classic);
