#pragma once

#include "ui_SudokuMainUnit.h"

#include <QFileDialog>
#include <QMainWindow>

class HintRouter;
class StepCommands;
class QMdiSubWindow;
class QTimer;
class QUndoGroup;
class TSudokuChild;

// The frame window: holds the game windows, the menu, the program's one message line
// and the timer that drives the clock of the active game.
class TSudokuMain : public QMainWindow, public Ui::TSudokuMain
{
    Q_OBJECT

public:
    explicit TSudokuMain(QWidget *parent = nullptr);
    ~TSudokuMain() override;

    // Opens a game window in the frame, which then shows its messages and holds still
    // when it asks.
    TSudokuChild *createGameWindow();

    // The message line shared by all game windows; each text replaces the previous one.
    void setStatusText(const QString &text);
    QString statusText() const;

    // Holds the program still like a blocking wait: the player's input waits in the queue
    // and the status bar keeps its text until the time is up, while the screen repaints.
    void holdStill(int milliseconds);

    // The game window the player is in, or none.
    TSudokuChild *activeGame() const;

    // Has screen readers speak the message without touching the status bar.
    void announce(const QString &message);
    // A menu switch says its new state when toggled, for a player who does not see its mark.
    void announceSwitch(QAction *option);

    QTimer *Timer1;

signals:
    // A game window has been opened in the frame.
    void gameWindowCreated(TSudokuChild *game);

public slots:
    void About1Click();
    void Tile1Click();
    void Cascade1Click();
    void ArrangeAll1Click();
    void New1Click();
    void Exit1Click();
    void Timer1Timer();
    void OpenGame1Click();
    void SaveGameAs1Click();
    void CopyPuzzle1Click();
    void PastePuzzle1Click();

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void HintToStatusBar(const QString &hint);
    void setDesignedLook();
    void connectMenu();
    void addGameCommands();
    void addPlayCommands();
    void followPlayCommands();
    void addStepCommands();
    void followActiveGame(QMdiSubWindow *window);
    QString chooseFile(QFileDialog::AcceptMode mode, const QString &caption);
    void refuse(const QString &caption, const QString &message);

    HintRouter *hintRouter = nullptr;
    // The move histories of the game windows; the active window's drives Undo and Redo.
    QUndoGroup *undoGroup = nullptr;
    StepCommands *stepCommands = nullptr;

public:
    QAction *OpenGame1 = nullptr;
    QAction *SaveGameAs1 = nullptr;
    QMenu *Game1 = nullptr;
    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *CopyPuzzle1 = nullptr;
    QAction *PastePuzzle1 = nullptr;
    // The play buttons of the active game window, also reached from the Game menu.
    QAction *GameHelp1 = nullptr;
    QAction *GamePossibilities1 = nullptr;
    QAction *GameCheck1 = nullptr;
    QAction *GameSolution1 = nullptr;
};

// The program's one frame window.
extern TSudokuMain *SudokuMain;
