/*
 * Exercises the life of game windows inside the frame's MDI area: opening, closing, activating,
 * minimizing, arranging and scrolling them by menu actions, keys and mouse clicks. Windows occupy
 * slots in global tables, and the tests read those tables and their counters directly to see what
 * opening and closing leaves behind. Visibility is judged by mapping a point into the viewport or
 * frame and asking which widget lies on top there. Scroll bars and focus can settle later through
 * events, so those checks wait for the condition.
 */
#include "FrameFixture.h"

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>
#include <stdexcept>

using GameWindowsTest = FrameFixture;

namespace {

// Lets a closed window's deferred deletion happen.
void closeGame(TSudokuChild *game)
{
    // Closing merely schedules the deletion. Sending the DeferredDelete events carries it out at
    // once, so the slot tables can be checked on the next line. The game pointer must not be used
    // afterwards.
    game->subWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(GameWindowsTest, FileNewOpensThreeCascadedWindowsAndThenRefuses)
{
    QList<TSudokuChild *> opened;
    for (int n = 1; n <= 3; ++n) {
        TSudokuChild *game = openNewGame();
        // Fatal, since the lines below dereference the game.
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
        // Compared with the window opened just before, so the offset has to grow at each step and
        // not merely differ from the first.
        EXPECT_GT(opened[i]->subWindow()->x(), opened[i - 1]->subWindow()->x());
        EXPECT_GT(opened[i]->subWindow()->y(), opened[i - 1]->subWindow()->y());
    }
    EXPECT_EQ(statusText(), "");

    // The first game and three from File > New make four windows. The next command returns no
    // game, reports the limit and leaves the newest window active.
    EXPECT_EQ(openNewGame(), nullptr);
    EXPECT_EQ(statusText(), "Max number of windows !");
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 4);
    EXPECT_EQ(activeGame(), opened.last());
}

TEST_F(GameWindowsTest, ANewWindowStartsAtEasyWhateverAnotherWindowChose)
{
    // Another level is chosen in the old window first, so a level shared between windows would
    // show up in the new one.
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

    // Closing empties slot 1 but does not move later windows down: the third game is still
    // expected in slot 2 below.
    closeGame(second);
    EXPECT_TRUE(GameWindows[1].isNull());
    EXPECT_EQ(GamePuzzles[1], nullptr);
    EXPECT_EQ(GameCells[2][7][1], nullptr);

    TSudokuChild *fourth = openNewGame();
    ASSERT_NE(fourth, nullptr);
    // The freed slot 1 is not used again. The caption counts File > New commands, so this third
    // one is "New Game 3", although four windows have been created with the first game.
    EXPECT_EQ(slotOf(fourth), 3);
    EXPECT_EQ(fourth->windowTitle(), "New Game 3");

    const QList<QPair<TSudokuChild *, int>> expected = {{firstGame, 0}, {third, 2}, {fourth, 3}};
    for (const auto &[game, slot] : expected) {
        SudokuMain->MdiArea->setActiveSubWindow(game->subWindow());
        // Copies the MDI area's active window into the globals ActiveGameWindow and CurrentGame.
        // It has to run after each switch, before they are compared.
        FindActiveGame();
        EXPECT_EQ(ActiveGameWindow, game);
        EXPECT_EQ(CurrentGame, slot);
    }
}

TEST_F(GameWindowsTest, ClosingWindowsMakesNoRoomForMore)
{
    // Uses up the three File > New commands that are allowed.
    for (int n = 0; n < 3; ++n)
        ASSERT_NE(openNewGame(), nullptr);
    // subWindowList returns a list of its own, so windows can be closed and deleted while the loop
    // runs over it.
    for (QMdiSubWindow *window : SudokuMain->MdiArea->subWindowList())
        closeGame(gameOf(window));
    ASSERT_TRUE(SudokuMain->MdiArea->subWindowList().isEmpty());

    // Lets the clock tick once with no game window left to serve.
    tick();
    EXPECT_EQ(openNewGame(), nullptr);
    EXPECT_EQ(statusText(), "Max number of windows !");
    // With no window open the lookup has to clear the pointer and not keep the last game, which
    // has been deleted.
    FindActiveGame();
    EXPECT_EQ(ActiveGameWindow, nullptr);
}

// The count of File > New commands is 16 bits wide; at its limit it must stay there, not
// wrap round to a negative count that lets more windows in.
TEST_F(GameWindowsTest, TheNewCommandCountStopsAtItsLimit)
{
    // Starts at 32766. The first refused command raises the count to 32767, and the next two have
    // to leave it there.
    NewGameCount = std::numeric_limits<int16_t>::max() - 1;
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(openNewGame(), nullptr);
        EXPECT_EQ(statusText(), "Max number of windows !");
        EXPECT_EQ(NewGameCount, std::numeric_limits<int16_t>::max());
    }
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 1);
    // GameCount is one less than the number of games created, so 0 means that just the first game
    // exists.
    EXPECT_EQ(GameCount, 0);
}

TEST_F(GameWindowsTest, WindowCreationRefusesASlotPastTheTable)
{
    // Builds games directly, past the limit of File > New, until the table is full. The loop ends
    // because the constructor itself advances GameCount.
    while (GameCount < MaxGameSlots - 1)
        new TSudokuChild(SudokuMain->MdiArea);
    // Noted before the failing construction, which must leave no stray window behind.
    const int windows = SudokuMain->MdiArea->subWindowList().size();
    EXPECT_THROW(new TSudokuChild(SudokuMain->MdiArea), std::length_error);
    // The exception has to leave the shared state as it was: cell events still enabled, the count
    // on the last slot and the window list unchanged.
    EXPECT_TRUE(CellEventsEnabled);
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
    // Full width means the tiles lie one above the other, so the y comparison below is enough to
    // tell their order.
    EXPECT_EQ(top.width(), SudokuMain->MdiArea->viewport()->width());
    EXPECT_EQ(bottom.width(), top.width());
    EXPECT_LT(top.y(), bottom.y());
}

TEST_F(GameWindowsTest, ArrangeAllLeavesWindowsThatAreNotMinimizedInPlace)
{
    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    // The rectangles are copies, so they keep the places from before the command.
    const QRect first = firstGame->subWindow()->geometry();
    const QRect other = second->subWindow()->geometry();
    SudokuMain->ArrangeAll1->trigger();
    EXPECT_EQ(firstGame->subWindow()->geometry(), first);
    EXPECT_EQ(second->subWindow()->geometry(), other);
}

// ---- the MDI client's manners ----

namespace {

// Subwindows are placed in the viewport's coordinates, so geometry checks are made against it and
// not against the whole area, which includes the scroll bars.
QWidget *viewport() { return SudokuMain->MdiArea->viewport(); }

// A point of a window's title bar left of its buttons, in its own coordinates.
QPoint titleBarPoint(const QMdiSubWindow *window) { return {40, window->contentsRect().top() / 2}; }

} // namespace

// Both indexes count from the first game at 0. For example, {3, 0, 3} opens three more windows,
// maximizes the first game and then activates the last one opened.
struct CascadeCase {
    int newGames;
    int maximizedBefore; // index of the window maximized before Cascade, -1 for none
    int activeBefore;
};

class CascadeTest : public FrameFixture, public ::testing::WithParamInterface<CascadeCase>
{
};

TEST_P(CascadeTest, KeepsEveryTitleBarInSightAndTheActiveWindowInFront)
{
    QList<QMdiSubWindow *> windows = {firstGame->subWindow()};
    for (int n = 0; n < GetParam().newGames; ++n) {
        TSudokuChild *game = openNewGame();
        ASSERT_NE(game, nullptr);
        windows << game->subWindow();
    }
    QMdiSubWindow *active = windows[GetParam().activeBefore];
    if (GetParam().maximizedBefore >= 0)
        windows[GetParam().maximizedBefore]->showMaximized();
    // Activated the way a player does it, through its title bar, when it shows one.
    if (active->isMaximized())
        SudokuMain->MdiArea->setActiveSubWindow(active);
    else
        QTest::mouseClick(active, Qt::LeftButton, {}, titleBarPoint(active));
    // Confirms the starting point, because the checks after Cascade are about keeping this window
    // active.
    ASSERT_EQ(SudokuMain->MdiArea->activeSubWindow(), active);
    // A default QSize is invalid and marks a window that was maximized. Its size is not compared
    // later, because Cascade has to shrink it.
    QList<QSize> sizes;
    for (const QMdiSubWindow *window : windows)
        sizes << (window->isMaximized() ? QSize() : window->size());

    SudokuMain->Cascade1->trigger();

    EXPECT_EQ(SudokuMain->MdiArea->activeSubWindow(), active);
    // Stacking order runs from back to front, so the last entry is the window on top.
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList(QMdiArea::StackingOrder).last(), active);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        EXPECT_FALSE(window->isMaximized()) << i;
        if (sizes[i].isValid()) {
            EXPECT_EQ(window->size(), sizes[i]) << i;
        }
        const QPoint title = window->mapTo(viewport(), titleBarPoint(window));
        EXPECT_TRUE(viewport()->rect().contains(title)) << i;
        // childAt returns the topmost child at the point. The title bar is drawn by the subwindow
        // itself, so another result means that something covers it.
        EXPECT_EQ(viewport()->childAt(title), window) << "title bar of window " << i << " hidden";
    }

    // The window furthest back comes to the front through its title bar.
    QMdiSubWindow *back = SudokuMain->MdiArea->subWindowList(QMdiArea::StackingOrder).first();
    // The window is reachable because the loop above has shown its title bar to be uncovered.
    QTest::mouseClick(back, Qt::LeftButton, {}, titleBarPoint(back));
    EXPECT_EQ(SudokuMain->MdiArea->activeSubWindow(), back);
}

INSTANTIATE_TEST_SUITE_P(Windows, CascadeTest,
                         ::testing::Values(CascadeCase{1, -1, 0}, CascadeCase{1, 0, 1},
                                           CascadeCase{3, 2, 2}, CascadeCase{3, 0, 3},
                                           CascadeCase{3, -1, 1}));

TEST_F(GameWindowsTest, ScrollBarsReachEveryButtonOfAWindowLargerThanTheArea)
{
    TSudokuChild *last = nullptr;
    for (int n = 0; n < 3; ++n)
        last = openNewGame();
    ASSERT_NE(last, nullptr);
    QMdiArea *area = SudokuMain->MdiArea;
    // The area updates its scroll bars while events are processed, so the condition is polled
    // instead of tested once.
    EXPECT_TRUE(QTest::qWaitFor([area] {
        return area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible();
    }));

    // With both bars at their maximum the view shows the bottom right corner of the contents.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    for (QWidget *button : {last->NewButton, last->SolutionButton, last->SolveButton}) {
        // The button's top left corner in viewport coordinates together with its full size, so a
        // partly hidden button fails as well.
        const QRect shown(button->mapTo(viewport(), QPoint()), button->size());
        EXPECT_TRUE(viewport()->rect().contains(shown)) << button->objectName().toStdString();
    }
}

TEST_F(GameWindowsTest, MinimizingTheActiveWindowActivatesTheNextOne)
{
    TSudokuChild *second = openNewGame();
    ASSERT_EQ(activeGame(), second);
    // These ticks pass while the second game is active. If they also counted for the first game,
    // its clock would be beyond 00:00:01 below.
    tick(2);
    second->subWindow()->showMinimized();
    EXPECT_EQ(activeGame(), firstGame);
    tick(2);
    EXPECT_EQ(clockReading(firstGame), "00:00:01");

    // The last window that is not minimized stays active when it is minimized too.
    firstGame->subWindow()->showMinimized();
    EXPECT_EQ(activeGame(), firstGame);
}

TEST_F(GameWindowsTest, CtrlF6MovesToTheNextWindowAndCtrlF4ClosesTheActiveOne)
{
    for (int n = 0; n < 2; ++n)
        ASSERT_NE(openNewGame(), nullptr);
    // A QPointer becomes null when its object is deleted, which lets the test see that the closed
    // game is really gone.
    QPointer<TSudokuChild> before = activeGame();
    DigitCell *focused = cell(before, 0, 0);
    focused->setFocus();

    QTest::keyClick(focused, Qt::Key_F6, Qt::ControlModifier);
    QPointer<TSudokuChild> next = activeGame();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, before);

    // Sent to a cell of the window reached by Ctrl+F6, which is now the active one and the one to
    // be closed.
    QTest::keyClick(cell(next, 0, 0), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(next.isNull());
    // Three windows less the closed one leave two, and one of them has to take over as active.
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 2);
    EXPECT_NE(activeGame(), nullptr);
}

TEST_F(GameWindowsTest, TheWindowMenuOffersNoStayOnTop)
{
    const QList<QAction *> items = firstGame->subWindow()->systemMenu()->actions();
    EXPECT_FALSE(items.isEmpty());
    for (const QAction *item : items) {
        // Qt's standard system menu has a checkable "Stay on Top" entry. It is looked for in two
        // ways, by being checkable and by its text.
        EXPECT_FALSE(item->isCheckable()) << item->text().toStdString();
        EXPECT_FALSE(item->text().contains(QStringLiteral("Top"))) << item->text().toStdString();
    }
}

TEST_F(GameWindowsTest, ExitClosesTheFrameWithoutAQuestion)
{
    ASSERT_NE(openNewGame(), nullptr);
    // A modal question would hold this call until it was answered, so the test reaches the next
    // line just when none appears.
    SudokuMain->Exit1->trigger();
    EXPECT_FALSE(SudokuMain->isVisible());
}

struct WindowKey {
    const char *what;
    // Qt reports Tab pressed with Shift as Key_Backtab, which is why the table uses that key for
    // Ctrl+Shift+Tab.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest prints the parameter with this, so a failure names the key combination.
std::ostream &operator<<(std::ostream &out, const WindowKey &c) { return out << c.what; }

class WindowKeyTest : public FrameFixture, public ::testing::WithParamInterface<WindowKey>
{
};

// A minimized window is one stop of the round like any other: it becomes the active
// window and stays an icon, and the next press goes on from there.
TEST_P(WindowKeyTest, GoesRoundEveryWindowTheMinimizedOnesIncluded)
{
    QList<TSudokuChild *> games = {firstGame};
    for (int n = 0; n < 3; ++n)
        games << openNewGame();
    // Two neighbours in opening order become icons, so the round has to get through consecutive
    // minimized windows in either direction.
    games[1]->subWindow()->showMinimized();
    games[2]->subWindow()->showMinimized();
    QTest::mouseClick(games[3]->subWindow(), Qt::LeftButton, {},
                      titleBarPoint(games[3]->subWindow()));
    // The round starts at the last window and must end there too, so the starting point has to be
    // certain.
    ASSERT_EQ(activeGame(), games[3]);

    QList<TSudokuChild *> visited;
    for (int press = 0; press < games.size(); ++press) {
        // The key goes to whatever has the focus after the previous press. A window that took no
        // focus would break the round here.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no focus after press " << press;
        QTest::keyClick(focused, GetParam().key, GetParam().modifiers);
        TSudokuChild *active = activeGame();
        ASSERT_NE(active, nullptr);
        // Four presses for four windows: with no repeats, the presses together have to visit the
        // whole set, whichever direction the key takes.
        EXPECT_FALSE(visited.contains(active)) << "press " << press << " came back too early";
        visited << active;
        const bool wasMinimized = active == games[1] || active == games[2];
        EXPECT_EQ(active->subWindow()->isMinimized(), wasMinimized) << "press " << press;
        // Typing goes to the window the player has reached, never to the one left behind.
        QWidget *focusedNow = QApplication::focusWidget();
        // The focus may rest on the subwindow itself, as with an icon whose contents are hidden,
        // or on a widget inside it.
        EXPECT_TRUE(focusedNow == active->subWindow() ||
                    active->subWindow()->isAncestorOf(focusedNow))
            << "press " << press;
    }
    EXPECT_EQ(visited.last(), games[3]);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeyTest,
                         ::testing::Values(WindowKey{"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier},
                                           WindowKey{"Ctrl+Shift+F6", Qt::Key_F6,
                                                     Qt::ControlModifier | Qt::ShiftModifier},
                                           WindowKey{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
                                           WindowKey{"Ctrl+Shift+Tab", Qt::Key_Backtab,
                                                     Qt::ControlModifier | Qt::ShiftModifier}));

// ---- game windows smaller than their design ----

namespace {

// Climbs from the game to the scroll area around it and returns null if there is none.
QScrollArea *scrollerOf(const TSudokuChild *game)
{
    for (QWidget *w = game->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroller = qobject_cast<QScrollArea *>(w))
            return scroller;
        // Stops at the game's own subwindow, so a scroll area further out is not mistaken for this
        // one.
        if (w == game->subWindow())
            break;
    }
    return nullptr;
}

// Nothing lies over the control: the frame finds it, or a part of it, under its centre.
bool inSight(QWidget *control)
{
    // Tests the centre alone, in frame coordinates, so a control with clipped edges still counts.
    // childAt may return a child of the control, such as a label in a panel, hence the ancestor
    // test.
    const QPoint centre = control->mapTo(SudokuMain, control->rect().center());
    QWidget *found = SudokuMain->childAt(centre);
    return found == control || control->isAncestorOf(found);
}

// Scrolls the game to its far right and bottom end with the scroll bars, as a player drags them.
void scrollToTheEnd(QScrollArea *scroller)
{
    for (QScrollBar *bar : {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
        // A hidden bar means there is nothing to scroll in that direction, and a player could not
        // drag it.
        if (bar->isVisible())
            bar->setValue(bar->maximum());
    }
}

// Drags the scroll bars so that the control's top left corner comes as near to the view's
// top left corner as they go.
void scrollTo(QScrollArea *scroller, QWidget *control)
{
    // The position is measured in the scrolled contents, so it does not depend on how far the view
    // is scrolled now. setValue limits the result to the bar's range, which leaves controls near
    // the end short of the corner but still in view.
    const QPoint place = control->mapTo(scroller->widget(), QPoint());
    scroller->horizontalScrollBar()->setValue(place.x());
    scroller->verticalScrollBar()->setValue(place.y());
}

} // namespace

TEST_F(GameWindowsTest, AWindowAtItsDesignedSizeShowsItWholeWithoutScrollBars)
{
    // Makes the frame large enough for a window of 592 by 406 plus its borders and title bar.
    SudokuMain->resize(1270, 990);
    TSudokuChild *game = openNewGame();
    ASSERT_NE(game, nullptr);
    QScrollArea *scroller = scrollerOf(game);
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([scroller] {
        return !scroller->horizontalScrollBar()->isVisible() &&
               !scroller->verticalScrollBar()->isVisible();
    }));
    // The viewport has exactly the designed size, so neither a scroll bar nor a margin takes space
    // from the game.
    EXPECT_EQ(scroller->viewport()->size(), QSize(592, 406));
    EXPECT_EQ(game->Image1->geometry(), QRect(0, 0, 592, 406));
    EXPECT_TRUE(inSight(game->SolutionButton));
    // The title bars carry the games' captions.
    EXPECT_EQ(game->subWindow()->windowTitle(), "New Game 1");
    EXPECT_EQ(firstGame->subWindow()->windowTitle(), "Game");
}

TEST_F(GameWindowsTest, TiledWindowsScrollToTheirButtons)
{
    // Four tiles share less than 990 pixels of height, so one gets at most 990 / 4 = 247, well
    // below the designed 406, and has to scroll vertically.
    SudokuMain->resize(1270, 990);
    QList<TSudokuChild *> games = {firstGame};
    for (int n = 0; n < 3; ++n)
        games << openNewGame();

    SudokuMain->Tile1->trigger();

    for (int i = 0; i < games.size(); ++i) {
        QScrollArea *scroller = scrollerOf(games[i]);
        ASSERT_NE(scroller, nullptr) << i;
        EXPECT_TRUE(QTest::qWaitFor([scroller] {
            return scroller->verticalScrollBar()->isVisible();
        })) << "window "
            << i << " is cut off without a scroll bar";
        // Checked before scrolling, because finding the button at the end proves something only if
        // it was out of sight at first.
        EXPECT_FALSE(inSight(games[i]->SolutionButton)) << i;
        // The background covers the whole window, not only the designed part.
        EXPECT_TRUE(
            games[i]->Image1->geometry().contains(QRect(QPoint(), scroller->viewport()->size())))
            << i;
        scrollToTheEnd(scroller);
        for (QWidget *button : {games[i]->NewButton, games[i]->SolutionButton}) {
            EXPECT_TRUE(inSight(button))
                << "window " << i << ", " << button->objectName().toStdString();
        }
    }
}

TEST_F(GameWindowsTest, AMaximizedWindowInTheSmallestFrameScrollsToEveryControl)
{
    // The test depends on the first game starting maximized, so that the frame's size decides how
    // much of it shows.
    ASSERT_TRUE(firstGame->subWindow()->isMaximized());
    // Qt raises the request to the frame's minimum size, so this yields the smallest frame a
    // player can get.
    SudokuMain->resize(1, 1);
    QScrollArea *scroller = scrollerOf(firstGame);
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([scroller] {
        return scroller->verticalScrollBar()->isVisible() &&
               scroller->horizontalScrollBar()->isVisible();
    }));

    for (QWidget *control : QList<QWidget *>{firstGame->NewButton, firstGame->SolutionButton,
                                             firstGame->SolveButton, firstGame->PanelCrono}) {
        // The scroll position carries over from one control to the next, so both bars are set anew
        // each time.
        scrollTo(scroller, control);
        EXPECT_TRUE(inSight(control)) << control->objectName().toStdString();
    }
}

TEST_F(GameWindowsTest, TheFrameKeepsRoomForItsMenuStatusBarAndAGameWindow)
{
    SudokuMain->resize(1, 1);
    // Read back after the resize, since the size obtained is the minimum and not the 1 by 1 asked
    // for.
    const QSize smallest = SudokuMain->size();
    EXPECT_GE(smallest.width(), 320);
    EXPECT_GE(smallest.height(), 240);
    // The menu stays on one line.
    EXPECT_EQ(SudokuMain->SudokuMainMenu->height(),
              SudokuMain->SudokuMainMenu->sizeHint().height());
}

// The keyboard player reaches every control too: the focused one scrolls into view.
TEST_F(GameWindowsTest, TheFocusedControlScrollsIntoView)
{
    SudokuMain->resize(1, 1);
    QScrollArea *scroller = scrollerOf(firstGame);
    ASSERT_NE(scroller, nullptr);
    // Gives the focus as the Tab key would. The scrolling may follow later, so the result is
    // awaited.
    firstGame->SolutionButton->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([this] { return inSight(firstGame->SolutionButton); }));
}

struct TileWithIconsCase {
    const char *what;
    int maximized; // the window maximized after the others are minimized, -1 for none
    QList<int> minimized;
    // A null point, (0, 0), means not dragged. Otherwise the first index in minimized is the one
    // moved.
    QPoint draggedIcon; // where the player dragged the first icon, if anywhere
};

std::ostream &operator<<(std::ostream &out, const TileWithIconsCase &c) { return out << c.what; }

class TileWithIconsTest : public FrameFixture,
                          public ::testing::WithParamInterface<TileWithIconsCase>
{
};

TEST_P(TileWithIconsTest, LeavesTheRowOfIconsInSight)
{
    QList<TSudokuChild *> games = {firstGame};
    for (int n = 0; n < 3; ++n)
        games << openNewGame();
    // The order matters: an icon has to exist before it can be dragged, and the maximized window
    // comes last so that Tile starts with it in that state.
    for (int i : GetParam().minimized)
        games[i]->subWindow()->showMinimized();
    if (!GetParam().draggedIcon.isNull())
        games[GetParam().minimized.first()]->subWindow()->move(GetParam().draggedIcon);
    if (GetParam().maximized >= 0)
        games[GetParam().maximized]->subWindow()->showMaximized();

    SudokuMain->Tile1->trigger();

    // Starts at the full height and drops to the top of the highest icon, which gives the lower
    // limit for the tiles.
    int iconsTop = viewport()->height();
    for (int i : GetParam().minimized) {
        QMdiSubWindow *icon = games[i]->subWindow();
        EXPECT_TRUE(icon->isMinimized()) << i;
        const QPoint title = icon->mapTo(viewport(), titleBarPoint(icon));
        EXPECT_EQ(viewport()->childAt(title), icon) << "icon " << i << " covered";
        // QRect's bottom() is the last row inside the rectangle, so equal values mean the icon
        // sits flush with the lower edge. A dragged icon must therefore have been put back.
        EXPECT_EQ(icon->geometry().bottom(), viewport()->rect().bottom()) << "icon " << i;
        iconsTop = qMin(iconsTop, icon->y());
    }
    // The tiles share the whole height above the icons, down to a remainder of the division.
    int tiles = 0;
    int tilesBottom = 0;
    for (int i = 0; i < games.size(); ++i) {
        if (GetParam().minimized.contains(i))
            continue;
        const QRect tile = games[i]->subWindow()->geometry();
        // Rows are counted inclusively: iconsTop already belongs to an icon, so a tile may end at
        // iconsTop - 1 at the latest.
        EXPECT_LE(tile.bottom(), iconsTop - 1) << "window " << i;
        EXPECT_EQ(tile.width(), viewport()->width()) << "window " << i;
        tilesBottom = qMax(tilesBottom, tile.bottom());
        ++tiles;
    }
    // Confirms that the loop measured the windows that are not icons, so the last check does not
    // rest on an empty set.
    EXPECT_EQ(tiles, games.size() - GetParam().minimized.size());
    // Whole-number division may lose up to tiles - 1 rows. With iconsTop at 500 and three tiles of
    // 166 rows, the last one ends at row 497, which is just 500 - 3.
    EXPECT_GE(tilesBottom, iconsTop - tiles);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TileWithIconsTest,
    ::testing::Values(TileWithIconsCase{"one icon", -1, {1}, QPoint()},
                      TileWithIconsCase{"two icons under a maximized window", 3, {1, 2}, QPoint()},
                      TileWithIconsCase{"every window but one an icon", -1, {0, 1, 3}, QPoint()},
                      TileWithIconsCase{"an icon dragged to the top", -1, {2}, QPoint(150, 10)},
                      TileWithIconsCase{"icons dragged apart", 0, {1, 3}, QPoint(300, 120)}));
// With the windows maximized, the round brings each window up maximized, an icon too, and
// the keys go to its controls.
TEST_F(GameWindowsTest, CtrlF6WithAMaximizedWindowMaximizesTheWindowItReaches)
{
    // Three windows start out as one icon, one maximized and the first game, so the round meets
    // different states on its way.
    QList<TSudokuChild *> games = {firstGame};
    for (int n = 0; n < 2; ++n)
        games << openNewGame();
    games[1]->subWindow()->showMinimized();
    games[2]->subWindow()->showMaximized();
    // As many presses as windows, so the round ends where it began, at games[2].
    for (int press = 0; press < games.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
        TSudokuChild *active = activeGame();
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->subWindow()->isMaximized()) << "press " << press;
        // Stricter than for icons: the focus has to lie inside the game itself, because the
        // subwindow frame alone would not take digits.
        EXPECT_TRUE(active->isAncestorOf(QApplication::focusWidget())) << "press " << press;
    }
    EXPECT_EQ(activeGame(), games[2]);
}

// A player who comes back to a window finds the focus on the cell left there, not on the
// first control of the window.
TEST_F(GameWindowsTest, SwitchingBackReturnsToTheCellLastUsed)
{
    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    second->subWindow()->showMaximized();
    SudokuMain->MdiArea->setActiveSubWindow(firstGame->subWindow());
    cell(firstGame, 3, 4)->setFocus();
    // Without a settled focus here, the return at the end would have no cell to come back to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(firstGame, 3, 4)->hasFocus(); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(activeGame(), second);
    // Uses a different cell in the other window, so a single remembered position shared by both
    // windows would be noticed.
    cell(second, 5, 5)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(second, 5, 5)->hasFocus(); }));

    // With two windows, one press leads to the other window and the next one leads back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(activeGame(), firstGame);
    // On failure the message gives the object name of the widget that holds the focus, or "none"
    // if there is no such widget.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell(firstGame, 3, 4)->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
}
