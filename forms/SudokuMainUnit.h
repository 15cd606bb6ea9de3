#pragma once

#include "ui_SudokuMainUnit.h"

#include <QMainWindow>

class HintRouter;
class QTimer;
class TSudokuChild;

// The frame window: holds the game windows, the menu, the program's one message line
// and the timer that drives the clock of the active game.
class TSudokuMain : public QMainWindow, public Ui::TSudokuMain
{
    Q_OBJECT

public:
    explicit TSudokuMain(QWidget *parent = nullptr);

    // Opens a game window in the frame, which then shows its messages and holds still
    // when it asks.
    TSudokuChild *createGameWindow();

    // The message line shared by all game windows; each text replaces the previous one.
    void setStatusText(const QString &text);
    QString statusText() const;

    // Holds the program still like a blocking wait: the player's input waits in the queue
    // and the status bar keeps its text until the time is up, while the screen repaints.
    void holdStill(int milliseconds);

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

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void HintToStatusBar(const QString &hint);
    void setDesignedLook();
    void connectMenu();

    HintRouter *hintRouter = nullptr;
};

// The program's one frame window.
extern TSudokuMain *SudokuMain;
