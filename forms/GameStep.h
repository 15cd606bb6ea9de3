#pragma once

#include "GameState.h"

#include <QUndoCommand>

class TSudokuChild;

// One change of a game window's board, kept as the game before and after it.
class GameStep : public QUndoCommand
{
public:
    // The change has already been made on the board when the step is recorded.
    GameStep(TSudokuChild *game, const GameState &before, const GameState &after,
             const QString &name);

    void undo() override;
    void redo() override;

private:
    TSudokuChild *game;
    GameState before;
    GameState after;
    bool made = true;
};
