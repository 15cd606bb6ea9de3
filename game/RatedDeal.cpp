#include "RatedDeal.h"

#include "Level.h"
#include "PuzzleRating.h"
#include "engine/Sudokuclassunit.h"

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t NotFound = std::numeric_limits<uint32_t>::max();

// Candidate number k of a deal gets a seed of its own, mixed from the deal's seed and k so
// that neighbouring candidates and neighbouring deals draw unrelated puzzles.
uint32_t candidateSeed(uint32_t seed, uint32_t candidate)
{
    uint64_t mixed = (uint64_t{seed} << 32 | candidate) + 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>(mixed ^ (mixed >> 31));
}

// The candidates are numbered; of n workers, worker w rates w, w + n, w + 2n, ... in order.
// The deal is the lowest numbered candidate in range, so a worker may stop once it is past
// the lowest found so far: the outcome does not depend on which worker is faster.
class CandidateSearch
{
public:
    CandidateSearch(const RatingRange &range, uint32_t seed, DealControl &control)
        : range(range), seed(seed), control(control), workers(std::max(1, control.workers)),
          results(static_cast<size_t>(workers)), foundBy(static_cast<size_t>(workers), NotFound)
    {}

    int workerCount() const { return workers; }

    void work(int worker)
    {
        Sudoku candidate;
        for (uint32_t number = static_cast<uint32_t>(worker);
             number < found.load() && number < control.mostTries && !control.cancelled.load();
             number += static_cast<uint32_t>(workers)) {
            candidate.Generate(static_cast<int16_t>(LevelNames::index(Level::Hard)),
                               candidateSeed(seed, number));
            const PuzzleRating rating = ratePuzzle(candidate.board);
            ++control.tried;
            if (rating.verdict != PuzzleRating::Verdict::Rated || !range.contains(rating.rating))
                continue;
            RatedPuzzle &puzzle = results[worker];
            std::copy(std::begin(candidate.board), std::end(candidate.board),
                      puzzle.givens.begin());
            std::copy(std::begin(candidate.solution), std::end(candidate.solution),
                      puzzle.solution.begin());
            puzzle.rating = rating.rating;
            foundBy[worker] = number;
            lowerFound(number);
            return;
        }
    }

    std::optional<RatedPuzzle> result() const
    {
        if (control.cancelled.load() || found.load() == NotFound)
            return std::nullopt;
        for (int worker = 0; worker < workers; ++worker) {
            if (foundBy[worker] == found.load())
                return results[worker];
        }
        return std::nullopt;
    }

private:
    void lowerFound(uint32_t number)
    {
        uint32_t lowest = found.load();
        while (number < lowest && !found.compare_exchange_weak(lowest, number)) {
        }
    }

    const RatingRange range;
    const uint32_t seed;
    DealControl &control;
    std::atomic<uint32_t> found{NotFound};
    const int workers;
    // Each worker's first candidate in range, written by that worker alone.
    std::vector<RatedPuzzle> results;
    std::vector<uint32_t> foundBy;
};

} // namespace

std::optional<RatedPuzzle> dealRated(const RatingRange &range, uint32_t seed, DealControl &control)
{
    CandidateSearch search(range, seed, control);
    std::vector<std::thread> helpers;
    for (int worker = 1; worker < search.workerCount(); ++worker)
        helpers.emplace_back(&CandidateSearch::work, &search, worker);
    search.work(0);
    for (std::thread &helper : helpers)
        helper.join();
    return search.result();
}
