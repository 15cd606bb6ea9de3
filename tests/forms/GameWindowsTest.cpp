#include "FrameFixture.h"

#include <QApplication>

#include <limits>
#include <stdexcept>

using GameWindowsTest = FrameFixture;

namespace {

// Lets a closed window's deferred deletion happen.
void closeGame(TSudokuChild *game)
{
    game->subWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(GameWindowsTest, FileNewOpensThreeCascadedWindowsAndThenRefuses)
{
    QList<TSudokuChild *> opened;
    for (int n = 1; n <= 3; ++n) {
        TSudokuChild *game = openNewGame();
        ASSERT_NE(game, nullptr) << "File > New number " << n;
        EXPECT_EQ(game->windowTitle(), QStringLiteral("New Game %1").arg(n));
        EXPECT_FALSE(game->subWindow()->isMaximized());
        EXPECT_FALSE(game->subWindow()->isMinimized());
        EXPECT_EQ(game->size(), QSize(592, 406));
        EXPECT_EQ(activeGame(), game);
        EXPECT_EQ(game->LevelRadioGroup->itemIndex(), 0);
        opened << game;
    }
    // Cascaded: each window further right and further down than the one opened before.
    for (int i = 1; i < opened.size(); ++i) {
        EXPECT_GT(opened[i]->subWindow()->x(), opened[i - 1]->subWindow()->x());
        EXPECT_GT(opened[i]->subWindow()->y(), opened[i - 1]->subWindow()->y());
    }
    EXPECT_EQ(statusText(), "");

    EXPECT_EQ(openNewGame(), nullptr);
    EXPECT_EQ(statusText(), "Max number of windows !");
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 4);
    EXPECT_EQ(activeGame(), opened.last());
}

TEST_F(GameWindowsTest, ANewWindowStartsAtEasyWhateverAnotherWindowChose)
{
    firstGame->LevelRadioGroup->setItemIndex(2);
    TSudokuChild *game = openNewGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->LevelRadioGroup->itemIndex(), 0);
}

TEST_F(GameWindowsTest, WindowsTakeSlotsInOpeningOrderAndTheLookupFindsEachOpenOne)
{
    TSudokuChild *second = openNewGame();
    TSudokuChild *third = openNewGame();
    ASSERT_TRUE(second && third);
    EXPECT_EQ(slotOf(second), 1);
    EXPECT_EQ(slotOf(third), 2);

    closeGame(second);
    EXPECT_TRUE(GameWindows[1].isNull());
    EXPECT_NE(GamePuzzles[1], nullptr);

    TSudokuChild *fourth = openNewGame();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(slotOf(fourth), 3);
    EXPECT_EQ(fourth->windowTitle(), "New Game 3");

    const QList<QPair<TSudokuChild *, int>> expected = {{firstGame, 0}, {third, 2}, {fourth, 3}};
    for (const auto &[game, slot] : expected) {
        SudokuMain->MdiArea->setActiveSubWindow(game->subWindow());
        FindActiveGame();
        EXPECT_EQ(ActiveGameWindow, game);
        EXPECT_EQ(CurrentGame, slot);
    }
}

TEST_F(GameWindowsTest, ClosingWindowsMakesNoRoomForMore)
{
    for (int n = 0; n < 3; ++n)
        ASSERT_NE(openNewGame(), nullptr);
    for (QMdiSubWindow *window : SudokuMain->MdiArea->subWindowList())
        closeGame(qobject_cast<TSudokuChild *>(window->widget()));
    ASSERT_TRUE(SudokuMain->MdiArea->subWindowList().isEmpty());

    tick();
    EXPECT_EQ(openNewGame(), nullptr);
    EXPECT_EQ(statusText(), "Max number of windows !");
    FindActiveGame();
    EXPECT_EQ(ActiveGameWindow, nullptr);
}

// The count of File > New commands is 16 bits wide; at its limit it must stay there, not
// wrap round to a negative count that lets more windows in.
TEST_F(GameWindowsTest, TheNewCommandCountStopsAtItsLimit)
{
    NewGameCount = std::numeric_limits<int16_t>::max() - 1;
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(openNewGame(), nullptr);
        EXPECT_EQ(statusText(), "Max number of windows !");
        EXPECT_EQ(NewGameCount, std::numeric_limits<int16_t>::max());
    }
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 1);
    EXPECT_EQ(GameCount, 0);
}

TEST_F(GameWindowsTest, WindowCreationRefusesASlotPastTheTable)
{
    while (GameCount < MaxGameSlots - 1)
        new TSudokuChild(SudokuMain->MdiArea);
    const int windows = SudokuMain->MdiArea->subWindowList().size();
    EXPECT_THROW(new TSudokuChild(SudokuMain->MdiArea), std::length_error);
    EXPECT_EQ(GameCount, MaxGameSlots - 1);
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), windows);
    for (int slot = 0; slot < MaxGameSlots; ++slot)
        EXPECT_FALSE(GameWindows[slot].isNull()) << slot;
}

TEST_F(GameWindowsTest, TileStacksTheWindowsFullWidth)
{
    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    SudokuMain->Tile1->trigger();
    const QRect top = firstGame->subWindow()->geometry();
    const QRect bottom = second->subWindow()->geometry();
    EXPECT_EQ(top.width(), SudokuMain->MdiArea->viewport()->width());
    EXPECT_EQ(bottom.width(), top.width());
    EXPECT_LT(top.y(), bottom.y());
}

TEST_F(GameWindowsTest, ArrangeAllLeavesWindowsThatAreNotMinimizedInPlace)
{
    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    const QRect first = firstGame->subWindow()->geometry();
    const QRect other = second->subWindow()->geometry();
    SudokuMain->ArrangeAll1->trigger();
    EXPECT_EQ(firstGame->subWindow()->geometry(), first);
    EXPECT_EQ(second->subWindow()->geometry(), other);
}

TEST_F(GameWindowsTest, ExitClosesTheFrameWithoutAQuestion)
{
    ASSERT_NE(openNewGame(), nullptr);
    SudokuMain->Exit1->trigger();
    EXPECT_FALSE(SudokuMain->isVisible());
}
