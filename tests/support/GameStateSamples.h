#pragma once

#include "GameState.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

// Games in the states a game window can be in, built by hand on one known puzzle.
inline const GridArray SamplePuzzle =
    ParseGrid("530070000600195000098000060800060003400803001700020006060000280000419005000080079");
inline const GridArray SampleSolution =
    ParseGrid("534678912672195348198342567859761423426853791713924856961537284287419635345286179");

// Just generated: the givens in red, the other cells open, the clock at zero.
inline GameState sampleFreshGame()
{
    GameState state;
    state.puzzle = puzzleOf(SamplePuzzle, SampleSolution);
    for (int index = 0; index < 81; ++index) {
        state.cells[index].digit = SamplePuzzle[index];
        state.cells[index].kind =
            SamplePuzzle[index] != 0 ? GameState::CellKind::Given : GameState::CellKind::Open;
    }
    return state;
}

// Midway: a confirmed digit (cell 3), a wrong typed one (cell 5), one revealed by Help
// (cell 8), candidates in the tooltips, a running clock.
inline GameState samplePlayedGame()
{
    GameState state = sampleFreshGame();
    state.level = Level::Medium;
    state.dealtLevel = Level::Medium;
    state.cells[3] = {6, GameState::CellKind::Confirmed, 0, 0};
    state.puzzle.board[3] = 6;
    state.cells[5] = {2, GameState::CellKind::Open, 0, 0};
    state.cells[8] = {2, GameState::CellKind::Revealed, 0, 0};
    state.puzzle.board[8] = 2;
    state.cells[2].candidates = 0b000001011;  // 1, 2 and 4
    state.cells[21].candidates = 0b001011010; // 2, 4, 5 and 7
    state.cells[6].notes = 0b100000101; // 1, 3 and 9
    state.cells[7].notes = 0b000000001;
    state.clockMinutes = 12;
    state.clockSeconds = 31;
    state.assisted = true;
    return state;
}

// Completed through Check: every open cell confirmed, the clock stopped, the play buttons off.
inline GameState sampleFinishedGame()
{
    GameState state = sampleFreshGame();
    state.puzzle = puzzleOf(SampleSolution, SampleSolution);
    for (int index = 0; index < 81; ++index) {
        if (SamplePuzzle[index] == 0)
            state.cells[index] = {SampleSolution[index], GameState::CellKind::Confirmed, 0, 0};
    }
    state.level = Level::Hard;
    state.dealtLevel = Level::Hard;
    state.clockHours = 101;
    state.clockMinutes = 2;
    state.clockSeconds = 60;
    state.clockRunning = false;
    state.helpEnabled = false;
    state.possibilitiesEnabled = false;
    state.checkEnabled = false;
    state.solutionEnabled = false;
    return state;
}

// A typed puzzle that Solve found without a solution: the open cells end revealed and empty.
inline GameState sampleUnsolvableGame()
{
    GameState state;
    for (int index = 0; index < 8; ++index)
        state.puzzle.board[index] = static_cast<int16_t>(index + 1);
    state.puzzle.board[44] = 9;
    std::copy(std::begin(state.puzzle.board), std::end(state.puzzle.board),
              std::begin(state.puzzle.solution));
    for (int index = 0; index < 81; ++index) {
        state.cells[index].digit = state.puzzle.board[index];
        state.cells[index].kind =
            state.puzzle.board[index] != 0 ? GameState::CellKind::Given : GameState::CellKind::Revealed;
    }
    state.lastSolveCount = 0;
    state.clockRunning = false;
    state.clockVisible = false;
    state.helpEnabled = false;
    state.possibilitiesEnabled = false;
    state.checkEnabled = false;
    state.solutionEnabled = false;
    state.enterEnabled = true;
    state.solveEnabled = true;
    return state;
}

// A typed puzzle that Enter found not valid: two 5s in row 1 stay editable on the board.
inline GameState sampleInvalidEntry()
{
    GameState state;
    state.puzzle.board[0] = 5;
    state.puzzle.board[1] = 5;
    state.cells[0].digit = 5;
    state.cells[1].digit = 5;
    state.clockVisible = false;
    state.helpEnabled = false;
    state.possibilitiesEnabled = false;
    state.checkEnabled = false;
    state.solutionEnabled = false;
    state.enterEnabled = true;
    return state;
}

inline void expectSameGame(const GameState &actual, const GameState &expected)
{
    EXPECT_EQ(gridOf(actual.puzzle.board), gridOf(expected.puzzle.board));
    EXPECT_EQ(gridOf(actual.puzzle.solution), gridOf(expected.puzzle.solution));
    for (int index = 0; index < 81; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(actual.cells[index].digit, expected.cells[index].digit);
        EXPECT_EQ(actual.cells[index].kind, expected.cells[index].kind);
        EXPECT_EQ(actual.cells[index].candidates, expected.cells[index].candidates);
        EXPECT_EQ(actual.cells[index].notes, expected.cells[index].notes);
    }
    EXPECT_EQ(actual.level, expected.level);
    EXPECT_EQ(actual.dealtLevel, expected.dealtLevel);
    EXPECT_EQ(actual.dealtBand, expected.dealtBand);
    EXPECT_EQ(actual.lastSolveCount, expected.lastSolveCount);
    EXPECT_EQ(actual.clockHours, expected.clockHours);
    EXPECT_EQ(actual.clockMinutes, expected.clockMinutes);
    EXPECT_EQ(actual.clockSeconds, expected.clockSeconds);
    EXPECT_EQ(actual.clockRunning, expected.clockRunning);
    EXPECT_EQ(actual.clockVisible, expected.clockVisible);
    EXPECT_EQ(actual.helpEnabled, expected.helpEnabled);
    EXPECT_EQ(actual.possibilitiesEnabled, expected.possibilitiesEnabled);
    EXPECT_EQ(actual.checkEnabled, expected.checkEnabled);
    EXPECT_EQ(actual.solutionEnabled, expected.solutionEnabled);
    EXPECT_EQ(actual.enterEnabled, expected.enterEnabled);
    EXPECT_EQ(actual.solveEnabled, expected.solveEnabled);
    EXPECT_EQ(actual.assisted, expected.assisted);
}
