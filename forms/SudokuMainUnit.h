#pragma once

#include "ui_SudokuMainUnit.h"

#include <QMainWindow>

class HintRouter;
class StepCommands;
class QTimer;

// The frame window: holds the game windows, the menu, the program's one message line
// and the timer that drives the clock of the active game.
class TSudokuMain : public QMainWindow, public Ui::TSudokuMain
{
    Q_OBJECT

public:
    explicit TSudokuMain(QWidget *parent = nullptr);

    // The message line shared by all game windows; each text replaces the previous one.
    void setStatusText(const QString &text);
    QString statusText() const;

    // Holds the program still like a blocking wait: the player's input waits in the queue
    // and the status bar keeps its text until the time is up, while the screen repaints.
    void holdStill(int milliseconds);

    QTimer *Timer1;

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
    void addStepCommands();

    HintRouter *hintRouter = nullptr;
    StepCommands *stepCommands = nullptr;
};

// The program's one frame window.
extern TSudokuMain *SudokuMain;
