#pragma once

#include "PuzzleBatch.h"
#include "RatingRange.h"

#include <QString>

#include <cstdint>
#include <optional>

// --generate with --rating: new puzzles whose rating falls in a band of the scale.

// The candidates rated for one puzzle before the search gives up, unless --max-tries says
// otherwise: about half a minute on two cores, far more than the game's hardest band needs.
constexpr uint32_t DefaultMostTries = 20000;

// Reads a band as --rating takes it: LOW-HIGH, or LOW- for LOW and up, each a rating from 1.0
// to 12.0 with at most one decimal, LOW not above HIGH. Nothing for anything else.
std::optional<RatingRange> readRatingBand(const QString &text);

// Prints count new puzzles rated in ratings, one a line, rating at most mostTries candidates
// for each on batch.jobs threads; returns the exit status. A band in which no step is rated is
// refused at once.
int generateRatedPuzzles(int count, const RatingRange &ratings, uint32_t mostTries,
                         const BatchSettings &batch);
