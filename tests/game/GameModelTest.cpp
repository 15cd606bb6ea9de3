#include "GameModel.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

// A game on an empty board with a solution known for cell 0, the clock at 00:01:10.
GameState startingGame()
{
    GameState state;
    state.puzzle.solution[0] = 4;
    state.clockMinutes = 1;
    state.clockSeconds = 11;
    return state;
}

GameState withDigit(GameState state, int cell, int16_t digit)
{
    state.cells[cell].digit = digit;
    return state;
}

class GameModelTest : public ::testing::Test
{
protected:
    GameModelTest() { model.restore(startingGame()); }

    GameModel model;
};

TEST_F(GameModelTest, AMoveIsUndoneAndRedoneWithoutTurningTheClockBack)
{
    model.makeMove(withDigit(model.state(), 0, 4), "Typing");
    ASSERT_EQ(model.history()->count(), 1);
    model.advanceClock();
    model.history()->undo();
    EXPECT_EQ(model.state().cells[0].digit, 0);
    EXPECT_EQ(model.state().clockSeconds, 12);
    model.history()->redo();
    EXPECT_EQ(model.state().cells[0].digit, 4);
    EXPECT_EQ(model.state().clockSeconds, 12);
}

TEST_F(GameModelTest, AMoveThatChangesNothingLeavesNoStep)
{
    QSignalSpy changes(&model, &GameModel::changed);
    model.makeMove(model.state(), "Typing");
    EXPECT_EQ(model.history()->count(), 0);
    EXPECT_EQ(changes.count(), 0);
}

// New, Erase, Enter, Open and Paste replace the game: undo brings the old one back whole,
// its clock, its dealt level and its record of help included.
TEST_F(GameModelTest, UndoOfANewGameBringsTheOldOneBackWhole)
{
    model.noteHelpUsed();
    GameState fresh;
    fresh.dealtLevel = Level::Hard;
    model.replaceGame(fresh, "New");
    EXPECT_EQ(model.state().clockMinutes, 0);
    EXPECT_FALSE(model.state().assisted);

    model.history()->undo();
    EXPECT_EQ(model.state().clockMinutes, 1);
    EXPECT_EQ(model.state().clockSeconds, 11);
    EXPECT_TRUE(model.state().assisted);
    EXPECT_EQ(model.state().dealtLevel, Level::Easy);
    model.history()->redo();
    EXPECT_EQ(model.state().dealtLevel, Level::Hard);
    EXPECT_EQ(model.state().clockMinutes, 0);
}

// The level group holds the player's choice for the next game, which no step takes back.
TEST_F(GameModelTest, TheChosenLevelStaysThroughUndo)
{
    model.replaceGame(GameState(), "New");
    model.chooseLevel(Level::Medium);
    model.history()->undo();
    EXPECT_EQ(model.state().level, Level::Medium);
}

TEST_F(GameModelTest, HelpOnceUsedStaysUsedThroughUndo)
{
    GameState helped = withDigit(model.state(), 0, 4);
    helped.assisted = true;
    model.makeMove(helped, "Help");
    model.history()->undo();
    EXPECT_TRUE(model.state().assisted);
}

GameState completedThroughCheck(GameState state)
{
    for (int cell = 0; cell < 81; ++cell) {
        state.puzzle.solution[cell] = static_cast<int16_t>(cell % 9 + 1);
        state.cells[cell] = {state.puzzle.solution[cell], GameState::CellKind::Confirmed, 0, 0};
    }
    state.checkEnabled = false;
    state.solutionEnabled = false;
    state.clockRunning = false;
    return state;
}

// Only the move that completes the board counts, not an undo, a redo or a restored game.
TEST_F(GameModelTest, CompletionIsSignalledByTheCompletingMoveOnly)
{
    QSignalSpy completions(&model, &GameModel::completedThroughCheck);
    model.makeMove(completedThroughCheck(model.state()), "Check");
    EXPECT_EQ(completions.count(), 1);
    model.history()->undo();
    model.history()->redo();
    model.restore(completedThroughCheck(startingGame()));
    EXPECT_EQ(completions.count(), 1);
}

TEST_F(GameModelTest, TheClockStopsAtItsLastSecond)
{
    GameState state = startingGame();
    state.clockHours = GameState::MaxClockHours;
    state.clockMinutes = 59;
    state.clockSeconds = 59;
    model.restore(state);
    for (int tick = 0; tick < 5; ++tick)
        model.advanceClock();
    EXPECT_EQ(model.state().clockHours, GameState::MaxClockHours);
    EXPECT_EQ(model.state().clockMinutes, 59);
    EXPECT_EQ(model.state().clockSeconds, 60);
}

TEST_F(GameModelTest, AStoppedClockStandsStill)
{
    model.setClockRunning(false);
    model.advanceClock();
    EXPECT_EQ(model.state().clockSeconds, 11);
}

// A game is over once every cell is fixed; a board erased for the solver is not.
TEST(GameStateTest, AGameIsOverOnlyWhenEveryCellIsFixed)
{
    EXPECT_TRUE(completedThroughCheck(GameState()).isOver());
    GameState erased = completedThroughCheck(GameState());
    erased.cells = {};
    EXPECT_FALSE(erased.isOver());
}

} // namespace
