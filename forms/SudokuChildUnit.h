#pragma once

#include "ui_SudokuChildUnit.h"

#include <QWidget>

#include <cstdint>

class QMdiArea;
class QMdiSubWindow;
class QSoundEffect;

// A game window: one puzzle on a board of 81 cells, the play buttons, the solver panel
// and the game clock.
class TSudokuChild : public QWidget, public Ui::TSudokuChild
{
    Q_OBJECT

public:
    // Opens a new game window, maximized in the area, with a freshly generated Easy puzzle.
    // Throws std::length_error when every slot of the game table has been taken.
    explicit TSudokuChild(QMdiArea *area);

    QMdiSubWindow *subWindow() const;

    // The client size the layout was drawn for; a window in the normal state opens with it.
    QSize sizeHint() const override;

    // One step of the game clock; the frame's timer calls it for the active window.
    void AdvanceClock();

    int32_t ClockHours = 0;
    int32_t ClockMinutes = 0;
    int32_t ClockSeconds = 0;
    bool ClockRunning = false;

    // How long the program holds still after "Congratulations !", in milliseconds.
    int CongratulationsPause = 5000;

signals:
    // The fanfare for a completed board has been started.
    void fanfareRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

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
    void MemoijChange(DigitCell *sender);

    void connectCommands();
    void restartClock();
    void playFanfare();

    void setDesignedLook();
    void setDesignedHints();
    void setDesignedTabOrder();
    void setKeyboardAccess();
    int16_t takeNextSlot();
    void showFirstPuzzle(int16_t slot);
    DigitCell *designedCell(int row, int col) const;

    QMdiSubWindow *mdiSubWindow = nullptr;
    QSoundEffect *fanfare = nullptr;
};
