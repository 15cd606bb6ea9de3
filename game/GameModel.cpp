#include "GameModel.h"

#include <QList>
#include <QUndoStack>

#include <algorithm>

namespace {

bool sameCell(const GameState::Cell &a, const GameState::Cell &b)
{
    return a.digit == b.digit && a.kind == b.kind && a.candidates == b.candidates &&
           a.notes == b.notes;
}

// Whether two states show the same board and offer the same commands; the clock, the level
// chosen for the next game and the record of help are no part of a move.
bool sameBoard(const GameState &a, const GameState &b)
{
    return samePuzzle(a.puzzle, b.puzzle) &&
           std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(), sameCell) &&
           a.lastSolveCount == b.lastSolveCount && a.helpEnabled == b.helpEnabled &&
           a.possibilitiesEnabled == b.possibilitiesEnabled && a.checkEnabled == b.checkEnabled &&
           a.solutionEnabled == b.solutionEnabled && a.enterEnabled == b.enterEnabled &&
           a.solveEnabled == b.solveEnabled;
}

} // namespace

GameModel::GameModel(QObject *parent) : QObject(parent), steps(new QUndoStack(this)) {}

void GameModel::makeMove(const GameState &after, const QString &name)
{
    const bool completes = after.isCompletedThroughCheck() && !current.isCompletedThroughCheck();
    if (sameBoard(current, after)) {
        // Nothing to take back; what else changes (help used, the clock stopped) is kept.
        const bool same =
            current.assisted == after.assisted && current.clockRunning == after.clockRunning;
        current = after;
        if (!same)
            emit changed();
        return;
    }
    // Pushing the step makes the move.
    pushing = true;
    steps->push(new GameStep(this, current, after, GameStep::Reach::Move, name));
    pushing = false;
    if (completes)
        emit completedThroughCheck();
}

void GameModel::replaceGame(const GameState &after, const QString &name)
{
    pushing = true;
    steps->push(new GameStep(this, current, after, GameStep::Reach::WholeGame, name));
    pushing = false;
}

void GameModel::restore(const GameState &state)
{
    steps->clear();
    show(state);
    emit gameReplaced();
}

void GameModel::changeView(const GameState &after) { show(after); }

void GameModel::chooseLevel(Level level)
{
    if (current.level == level)
        return;
    current.level = level;
    emit changed();
}

void GameModel::noteHelpUsed()
{
    if (current.assisted)
        return;
    current.assisted = true;
    emit changed();
}

// The seconds field runs one ahead of what the clock shows: it counts the steps taken within
// the minute, up to 60, and the display shows the count before the last step.
void GameModel::advanceClock()
{
    if (!current.clockRunning)
        return;
    GameState &clock = current;
    if (clock.clockSeconds == 60) {
        if (clock.clockMinutes < 59) {
            ++clock.clockMinutes;
        } else if (clock.clockHours < GameState::MaxClockHours) {
            ++clock.clockHours;
            clock.clockMinutes = 0;
        } else {
            return;
        }
        clock.clockSeconds = 0;
    }
    ++clock.clockSeconds;
    emit clockAdvanced();
}

void GameModel::setClockRunning(bool running)
{
    current.clockRunning = running;
    emit changed();
}

void GameModel::walkTo(const GameState &state, GameStep::Reach reach, Walk walk,
                       const QString &step)
{
    if (pushing) {
        showStep(state, reach);
        return;
    }
    QList<int> digitCells;
    QList<int> noteCells;
    for (int cell = 0; cell < 81; ++cell) {
        if (state.cells[cell].digit != current.cells[cell].digit)
            digitCells << cell;
        else if (state.cells[cell].notes != current.cells[cell].notes)
            noteCells << cell;
    }
    showStep(state, reach);
    emit historyWalked(walk, step, digitCells, noteCells);
}

void GameModel::showStep(const GameState &state, GameStep::Reach reach)
{
    if (reach == GameStep::Reach::WholeGame) {
        GameState shown = state;
        // The level group holds the player's choice for the next game, not part of a game.
        shown.level = current.level;
        show(shown);
        emit gameReplaced();
        return;
    }
    GameState shown = state;
    shown.level = current.level;
    shown.dealtLevel = current.dealtLevel;
    shown.dealtBand = current.dealtBand;
    shown.clockHours = current.clockHours;
    shown.clockMinutes = current.clockMinutes;
    shown.clockSeconds = current.clockSeconds;
    // Help once used stays used, whichever way the history is walked.
    shown.assisted = current.assisted || state.assisted;
    show(shown);
}

void GameModel::show(const GameState &state)
{
    current = state;
    emit shown();
    emit changed();
}
