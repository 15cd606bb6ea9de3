#pragma once

#include "GameTable.h"
#include "GameWindowOf.h"
#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "engine/Sudokuclassunit.h"
#include "platform/DigitCell.h"

#include <QFileDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Lets failing expectations show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A freshly started program for each test: the frame with its first game window, on an empty
// game table; the About box is made when first opened. The frame's timer is stopped so that clock
// steps happen only when a test ticks.
class FrameFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts each test without the games, records and options earlier tests kept.
    static void forgetKeptData();
    // Runs the frame's once-a-second handler the given number of times.
    static void tick(int times = 1);
    static QString statusText();
    static QString clockReading(const TSudokuChild *game);

    static DigitCell *cell(const TSudokuChild *game, int row, int col);
    static const Sudoku *puzzleOf(const TSudokuChild *game);
    static int16_t slotOf(const TSudokuChild *game);
    static TSudokuChild *activeGame();

    // Points at the button, as a player would, and clicks it.
    static void click(QWidget *button);
    static void typeInto(DigitCell *cell, char key);
    // Writes the name into a file dialog's name field, as a player types it.
    static void typeFileName(QFileDialog *dialog, const QString &name);
    // Moves the pointer onto the widget and lets the program take up its hint.
    static void pointAt(QWidget *widget);
    static void letQueueRunEmpty();

    // Types a whole grid into a game's cells, skipping its read-only ones.
    static void typeGrid(const TSudokuChild *game, const int16_t grid[81]);
    // The open cells of a game's puzzle, as cell indexes.
    static QList<int> openCells(const TSudokuChild *game);

    // Opens one more game window through File > New.
    static TSudokuChild *openNewGame();

    QPointer<TSudokuChild> firstGame;
};

// A game's cell by its index, 0 to 80 row by row.
inline DigitCell *cellAt(const TSudokuChild *game, int index)
{
    return GameCells[index / 9][index % 9][SlotOfGameWindow(game)];
}
