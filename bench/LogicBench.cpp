#include "GridText.h"
#include "Logic.h"
#include "Sudokuclassunit.h"
#include "TimeEach.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

double Rate(const GridArray &puzzle)
{
    return logic::solve(logic::CandidateGrid::fromPuzzle(puzzle.data()), true).rating;
}

void BM_RateGeneratedHard(benchmark::State &state)
{
    std::vector<GridArray> puzzles(100);
    for (size_t i = 0; i < puzzles.size(); ++i) {
        Sudoku sudoku;
        sudoku.Generate(2, static_cast<uint32_t>(i + 1));
        std::copy(sudoku.board, sudoku.board + 81, puzzles[i].begin());
    }
    TimeEach(state, puzzles.size(), [&](size_t i) { benchmark::DoNotOptimize(Rate(puzzles[i])); });
}
BENCHMARK(BM_RateGeneratedHard)->Iterations(1000);

// Each puzzle of the collection rated the same number of times, so max_us is the slowest one.
void BM_RateTop95(benchmark::State &state)
{
    const std::vector<GridArray> puzzles = ReadGridFile(TOP95_PATH);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles to read");
        return;
    }
    TimeEach(state, puzzles.size(), [&](size_t i) { benchmark::DoNotOptimize(Rate(puzzles[i])); });
}
BENCHMARK(BM_RateTop95)->Iterations(95 * 3);

} // namespace
