#include "GameStep.h"

#include "SudokuChildUnit.h"

GameStep::GameStep(TSudokuChild *game, const GameState &before, const GameState &after,
                   const QString &name)
    : QUndoCommand(name), game(game), before(before), after(after)
{}

void GameStep::undo() { game->showStep(before); }

void GameStep::redo()
{
    // The stack redoes a step as it is pushed; the board shows it already.
    if (made) {
        made = false;
        return;
    }
    game->showStep(after);
}
