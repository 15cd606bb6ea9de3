#pragma once

#include "RatingRange.h"
#include "UsableCores.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

// What a running search shares with the thread that watches it.
struct DealControl {
    // Set from outside to stop the search; it stops after the candidates being rated.
    std::atomic<bool> cancelled{false};
    // The candidates rated so far, by all workers together.
    std::atomic<int> tried{0};
    // The candidates a search rates at most before it gives up; set before it starts.
    uint32_t mostTries = std::numeric_limits<uint32_t>::max();
    // The threads that rate candidates, the calling one among them; set before it starts.
    int workers = usableCores();
};

// A puzzle with one solution whose rating fell in the range asked for. Grids hold 81 cells row
// by row, 0 for an empty cell.
struct RatedPuzzle {
    std::array<int16_t, 81> givens{};
    std::array<int16_t, 81> solution{};
    double rating = 0;
};

// Deals Hard puzzles, which keep the fewest givens, and rates them until one falls in range.
// control.workers share the candidates, one on the calling thread; the same seed gives the
// same puzzle however many workers there are and however they are scheduled. Nothing when the
// search was cancelled, or gave up after control.mostTries candidates.
std::optional<RatedPuzzle> dealRated(const RatingRange &range, uint32_t seed, DealControl &control);
