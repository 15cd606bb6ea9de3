#pragma once

#include "GameTable.h"
#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "engine/Sudokuclassunit.h"
#include "platform/DigitCell.h"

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

// A freshly started program for each test: the frame with its first game window and the
// hidden About box, on an empty game table. The frame's timer is stopped so that clock
// steps happen only when a test ticks.
class FrameFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the frame's once-a-second handler the given number of times.
    static void tick(int times = 1);
    static QString statusText();
    static QString clockReading(const TSudokuChild *game);

    static DigitCell *cell(const TSudokuChild *game, int row, int col);
    static Sudoku *puzzleOf(const TSudokuChild *game);
    static int16_t slotOf(const TSudokuChild *game);
    static TSudokuChild *activeGame();

    static void click(QWidget *button);
    static void typeInto(DigitCell *cell, char key);
    static void pointAt(QWidget *widget);

    // Opens one more game window through File > New.
    static TSudokuChild *openNewGame();

    QPointer<TSudokuChild> firstGame;
};
