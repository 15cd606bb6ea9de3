#pragma once

#include "Logic.h"

#include <cstdint>
#include <optional>

// How hard a puzzle is: the rating of the hardest step on the path that always takes the
// easiest step, on the Sudoku Explainer scale, classic or extended. The game, its rated deals
// and the command line all rate a puzzle this way.
struct PuzzleRating {
    enum class Verdict { Rated, NoSolution, ManySolutions, Unsolved };

    Verdict verdict = Verdict::Unsolved;
    // Sudoku Explainer's three numbers, ER, EP and ED, as the solve path has them.
    double rating = 0;
    double pearl = 0;
    double diamond = 0;
    // Nothing for a puzzle whose givens already fill the board.
    std::optional<logic::Technique> hardest;
};

// givens: the puzzle's given digits, 0 for an empty cell.
PuzzleRating ratePuzzle(const int16_t givens[81], logic::Scale scale = logic::Scale::Classic);
