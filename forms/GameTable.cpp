#include "GameTable.h"

#include "GameWindowOf.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "engine/Sudokuclassunit.h"
#include "platform/DigitCell.h"

#include <QMdiArea>
#include <QMdiSubWindow>

const Sudoku *GamePuzzles[MaxGameSlots];
QPointer<TSudokuChild> GameWindows[MaxGameSlots];
DigitCell *GameCells[9][9][MaxGameSlots];

TSudokuChild *ActiveGameWindow = nullptr;
int16_t GameCount = -1;
int16_t CurrentGame = -1;
bool CellEventsEnabled = false;
int16_t NewGameCount = 0;
bool NotesMode = false;
bool NotesFollowPlacements = true;

void FindActiveGame()
{
    QMdiSubWindow *active = SudokuMain->MdiArea->currentSubWindow();
    ActiveGameWindow = gameOf(active);
    const int16_t slot = SlotOfGameWindow(ActiveGameWindow);
    if (slot >= 0)
        CurrentGame = slot;
}

int16_t SlotOfGameWindow(const TSudokuChild *window)
{
    int16_t found = -1;
    if (!window)
        return found;
    for (int16_t slot = 0; slot < MaxGameSlots; ++slot) {
        if (GameWindows[slot] == window)
            found = slot;
    }
    return found;
}

void ClearGameSlot(int16_t slot)
{
    GamePuzzles[slot] = nullptr;
    GameWindows[slot] = nullptr;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            GameCells[row][col][slot] = nullptr;
    }
    if (CurrentGame == slot) {
        CurrentGame = -1;
        ActiveGameWindow = nullptr;
    }
}

int16_t ReadCellDigit(const DigitCell *cell)
{
    const QString text = cell->text();
    if (text.isEmpty())
        return 0;
    const char16_t first = text.at(0).unicode();
    if (first < u'0' || first > u'9')
        return 0;
    return static_cast<int16_t>(first - u'0');
}

void ResetGameTable()
{
    for (int16_t slot = 0; slot < MaxGameSlots; ++slot)
        ClearGameSlot(slot);
    ActiveGameWindow = nullptr;
    GameCount = -1;
    CurrentGame = -1;
    CellEventsEnabled = false;
    NewGameCount = 0;
}
