#pragma once

#include "GameModel.h"
#include "PlayRules.h"
#include "RatedDeal.h"
#include "ui_SudokuChildUnit.h"

#include <QWidget>

#include <cstdint>

class MessageNotification;
class QMdiArea;
class QMdiSubWindow;
class QUndoStack;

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

    // The game this window shows and its history.
    GameModel *model() const { return game; }
    const GameState &gameState() const { return game->state(); }
    // Shows a game brought back from the last run, with a fresh history.
    void restoreGameState(const GameState &state);
    // Shows a game in place of this one, a step that undo takes back, named as the command.
    void replaceGame(const GameState &state, const QString &commandName);
    // Starts a new game on the player's own puzzle, as New does with a generated one.
    void playPuzzle(const GameState::Grid &givens, const GameState::Grid &solution,
                    const QString &commandName);
    // Starts a new game on a puzzle dealt in a band of ratings, whose time counts for the band.
    void playDealtPuzzle(const RatedPuzzle &puzzle, DifficultyBand band,
                         const QString &commandName);

    // The changes of this window's game, one step each, for undo and redo.
    QUndoStack *history() const;

    // The player's notes: one digit in one open cell, every empty cell's candidates, or none.
    void toggleNote(int cell, int digit);
    void fillInCandidates();
    void clearNotes();

    int32_t ClockHours() const { return game->state().clockHours; }
    int32_t ClockMinutes() const { return game->state().clockMinutes; }
    int32_t ClockSeconds() const { return game->state().clockSeconds; }
    bool ClockRunning() const { return game->state().clockRunning; }

    // How long the program holds still after "Congratulations !", in milliseconds.
    int CongratulationsPause = 5000;

signals:
    // The fanfare for a completed board has been started.
    void fanfareRequested();
    // A command's message for the player, replacing the previous one.
    void statusMessage(const QString &text);
    // What a screen reader is to say of the command in place of its status message.
    void spokenMessage(const QString &text);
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
    using Cells = std::array<GameState::Cell, 81>;

    void MemoijChange(DigitCell *sender);
    void announceFixedCell(int cell);

    void showVerdict(PlayRules::Verdict verdict);
    QString verdictText(PlayRules::Verdict verdict) const;
    void showCells(const Cells &cells);
    void setCommandEnabled(QPushButton *button, bool on);
    void showState();
    void showClock();

    void connectCommands();
    void connectModel();
    void playFanfare();

    void setDesignedLook();
    void setDesignedHints();
    void setDesignedTabOrder();
    void setKeyboardAccess();
    void takeNextSlot();
    DigitCell *designedCell(int row, int col) const;

    // The changed cells a player hears named; more are counted.
    static constexpr int MaxNamedCells = 3;
    QString digitChanges(const QList<int> &cells) const;
    QString noteChanges(const QList<int> &cells) const;
    void announceWalk(GameModel::Walk walk, const QString &step, const QList<int> &digitCells,
                      const QList<int> &noteCells);

    GameModel *game;
    // What a command changed, for a player who does not see the board; the status bar keeps
    // the messages the commands write.
    MessageNotification *changeNotification;
    QMdiSubWindow *mdiSubWindow = nullptr;
};
