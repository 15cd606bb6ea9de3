#pragma once

#include "GameState.h"
#include "ui_SudokuChildUnit.h"

#include <QWidget>

#include <cstdint>

class QMdiArea;
class QMdiSubWindow;
class QSoundEffect;
class QUndoStack;
class Sudoku;

// A game window: one puzzle on a board of 81 cells, the play buttons, the solver panel
// and the game clock.
class TSudokuChild : public QWidget, public Ui::TSudokuChild
{
    Q_OBJECT

public:
    // Opens a new game window, maximized in the area, with a freshly generated Easy puzzle.
    // Throws std::length_error when every slot of the game table has been taken.
    explicit TSudokuChild(QMdiArea *area);
    ~TSudokuChild() override;

    QMdiSubWindow *subWindow() const;

    // The client size the layout was drawn for; a window in the normal state opens with it.
    QSize sizeHint() const override;

    // One step of the game clock; the frame's timer calls it for the active window.
    void AdvanceClock();

    // The whole game this window shows, as one value.
    GameState gameState() const;
    // Shows the given game in place of this one, as New would, with a fresh history.
    void restoreGameState(const GameState &state);

    // Starts a new game on the given puzzle, as New does with a generated one.
    void playPuzzle(const GameState::Grid &givens, const GameState::Grid &solution);

    // The changes of this window's game, one step each, for undo and redo.
    QUndoStack *history() const;

    int32_t ClockHours = 0;
    int32_t ClockMinutes = 0;
    int32_t ClockSeconds = 0;
    bool ClockRunning = false;

    // How long the program holds still after "Congratulations !", in milliseconds.
    int CongratulationsPause = 5000;

signals:
    // The fanfare for a completed board has been started.
    void fanfareRequested();
    // A command's message for the player, replacing the previous one.
    void statusMessage(const QString &text);
    // The program is to answer no input for so long, while the screen still repaints.
    void holdStillRequested(int milliseconds);
    // The board, the buttons or the clock's state have changed: a digit accepted or removed,
    // a command, an undo or a redo.
    void gameChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void NewButtonClick();
    void HelpButtonClick();
    void PossButtonClick();
    void CheckButtonClick();
    void SolutionButtonClick();
    void EraseButtonClick();
    void InputButtonClick();
    void SolveButtonClick();

private:
    friend class GameStep;
    using Cells = std::array<GameState::Cell, 81>;

    void MemoijChange(DigitCell *sender);

    Sudoku &ownPuzzle() const;
    DigitCell *ownCell(int index) const;
    Cells shownCells() const;
    void showCells(const Cells &cells);
    void setCommandEnabled(QPushButton *button, bool on);
    void showState(const GameState &state);
    void showClock();

    void startHistory();
    void recordStep(const QString &name);
    void showStep(const GameState &state);

    void connectCommands();
    void restartClock();
    void playFanfare();

    void setDesignedLook();
    void setDesignedHints();
    void setDesignedTabOrder();
    void setKeyboardAccess();
    int16_t takeNextSlot();
    DigitCell *designedCell(int row, int col) const;

    QMdiSubWindow *mdiSubWindow = nullptr;
    QSoundEffect *fanfare = nullptr;
    QUndoStack *undoStack = nullptr;
    // The game as the history last recorded it: the state a new step starts from.
    GameState recordedState;
    // Help or Solution has been used since the last New.
    bool assisted = false;
};
