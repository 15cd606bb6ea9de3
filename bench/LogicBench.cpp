#include "GridText.h"
#include "Logic.h"
#include "Sudokuclassunit.h"
#include "TimeEach.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The benchmarks of rating take the scale as their argument: 0 classic, 1 extended.
logic::Scale ScaleOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? logic::Scale::Classic : logic::Scale::Extended;
}

double Rate(const GridArray &puzzle, logic::Scale scale)
{
    return logic::solve(logic::CandidateGrid::fromPuzzle(puzzle.data()), true, scale).rating;
}

void BM_RateGeneratedHard(benchmark::State &state)
{
    std::vector<GridArray> puzzles(100);
    for (size_t i = 0; i < puzzles.size(); ++i) {
        Sudoku sudoku;
        sudoku.Generate(2, static_cast<uint32_t>(i + 1));
        std::copy(sudoku.board, sudoku.board + 81, puzzles[i].begin());
    }
    const logic::Scale scale = ScaleOf(state);
    TimeEach(state, puzzles.size(),
             [&](size_t i) { benchmark::DoNotOptimize(Rate(puzzles[i], scale)); });
}
BENCHMARK(BM_RateGeneratedHard)->ArgName("extended")->Arg(0)->Arg(1)->Iterations(1000);

// Each puzzle of the collection rated the same number of times, so max_us is the slowest one.
void BM_RateTop95(benchmark::State &state)
{
    const std::vector<GridArray> puzzles = ReadGridFile(TOP95_PATH);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles to read");
        return;
    }
    const logic::Scale scale = ScaleOf(state);
    TimeEach(state, puzzles.size(),
             [&](size_t i) { benchmark::DoNotOptimize(Rate(puzzles[i], scale)); });
}
BENCHMARK(BM_RateTop95)->ArgName("extended")->Arg(0)->Arg(1)->Iterations(95 * 3);

// A crafted candidate grid: the 17 givens of a puzzle, every open cell holding 6 and 9, so that
// countless loops of the pair run through it and none proves anything. The unique-loop search
// must still end well within a second.
void BM_UniqueLoopsOnCraftedGrid(benchmark::State &state)
{
    const std::string givens =
        "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
    std::string text;
    for (size_t cell = 0; cell < givens.size(); ++cell)
        text += (givens[cell] == '0' ? "69" : givens.substr(cell, 1)) + " ";
    logic::CandidateGridError error;
    const std::optional<logic::CandidateGrid> grid = logic::CandidateGrid::parse(text, error);
    if (!grid) {
        state.SkipWithError("not a candidate grid");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            logic::findStep(*grid, {logic::Technique::UniqueRectangle}, true).has_value());
}
BENCHMARK(BM_UniqueLoopsOnCraftedGrid)->Unit(benchmark::kMillisecond);

// A crafted candidate grid where every digit has two places in every house (each cell holds its
// digit of a solved grid and the one that follows it): a link in every row, column and box for
// every digit, the most the strong-link search can meet, and every cell small enough for a
// wing's set. The extended scale's finders, each asked alone, must end well within a second.
void BM_ExtendedFindersOnCraftedGrid(benchmark::State &state)
{
    std::string text;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int digit = (row * 3 + row / 3 + column) % 9;
            for (int next = 0; next < 2; ++next)
                text += static_cast<char>('1' + (digit + next) % 9);
            text += ' ';
        }
    }
    logic::CandidateGridError error;
    const std::optional<logic::CandidateGrid> grid = logic::CandidateGrid::parse(text, error);
    if (!grid) {
        state.SkipWithError("not a candidate grid");
        return;
    }
    const std::vector<logic::Technique> extended = {
        logic::Technique::TurbotFish,      logic::Technique::ThreeStrongLinks,
        logic::Technique::FourStrongLinks, logic::Technique::WXYZWing,
        logic::Technique::VWXYZWing,       logic::Technique::UVWXYZWing,
        logic::Technique::TUVWXYZWing};
    for (auto _ : state)
        for (logic::Technique technique : extended)
            benchmark::DoNotOptimize(logic::findStep(*grid, {technique}, true).has_value());
}
BENCHMARK(BM_ExtendedFindersOnCraftedGrid)->Unit(benchmark::kMillisecond);

} // namespace
