#include "FixedRandomness.h"
#include "FrameFixture.h"
#include "NewByDifficultyBox.h"
#include "PuzzleRating.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QTimer>
#include <QUndoStack>

#include <functional>

using NewByDifficultyTest = FrameFixture;

namespace {

constexpr uint32_t FixedSeed = 77;
constexpr int GentleRow = 0;
constexpr int ExtremeRow = 4;

// Once the band box shows, walks its list with the arrow keys down to the row and presses the
// given key in it.
void answerBandBox(int row, Qt::Key key)
{
    QTimer::singleShot(0, [row, key] {
        auto *box = qobject_cast<NewByDifficultyBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->focusWidget(), box->bandList());
        QTest::keyClick(box->bandList(), Qt::Key_Home);
        for (int down = 0; down < row; ++down)
            QTest::keyClick(box->bandList(), Qt::Key_Down);
        QTest::keyClick(box->bandList(), key);
    });
}

// Presses Escape in the progress box as soon as it shows, before the search can end.
void escapeProgressBox(int triesLeft)
{
    const auto progress = SudokuMain->findChild<QProgressDialog *>(QStringLiteral("DealProgress"));
    if (progress && progress->isVisible())
        QTest::keyClick(progress, Qt::Key_Escape);
    else if (triesLeft > 0)
        QTimer::singleShot(0, [triesLeft] { escapeProgressBox(triesLeft - 1); });
}

// Alt+G opens the Game menu and D chooses New by Difficulty…, without a mouse.
void chooseNewByDifficulty()
{
    QTest::keyClick(SudokuMain, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return SudokuMain->Game1->isVisible(); }));
    QTest::keyClick(SudokuMain->Game1, Qt::Key_D);
}

GameState::Grid givensOf(const GameState &state)
{
    GameState::Grid givens{};
    for (int index = 0; index < 81; ++index) {
        if (state.cells[index].kind == GameState::CellKind::Given)
            givens[index] = state.cells[index].digit;
    }
    return givens;
}

} // namespace

TEST_F(NewByDifficultyTest, DealsAGentlePuzzleAsAStepUndoTakesBack)
{
    const FixedRandomness fixed(FixedSeed);
    const GameState before = firstGame->gameState();
    const int steps = firstGame->history()->count();

    answerBandBox(GentleRow, Qt::Key_Return);
    chooseNewByDifficulty();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstGame->history()->count() == steps + 1; }));

    const GameState &dealt = firstGame->gameState();
    EXPECT_EQ(dealt.dealtBand, DifficultyBand::Gentle);
    EXPECT_FALSE(dealt.dealtLevel);
    EXPECT_TRUE(dealt.clockRunning);
    const GameState::Grid givens = givensOf(dealt);
    const PuzzleRating rating = ratePuzzle(givens.data());
    ASSERT_EQ(rating.verdict, PuzzleRating::Verdict::Rated);
    EXPECT_TRUE(DifficultyBands::range(DifficultyBand::Gentle).contains(rating.rating))
        << rating.rating;
    EXPECT_EQ(firstGame->history()->undoText().toStdString(), "New by Difficulty");

    firstGame->history()->undo();
    EXPECT_EQ(gridOf(firstGame->gameState().puzzle.board), gridOf(before.puzzle.board));
    EXPECT_FALSE(firstGame->gameState().dealtBand);
}

struct CancelCase {
    const char *name;
    // What the player does to the band box, and then to the progress box if one shows.
    Qt::Key bandBoxKey;
    bool escapesSearch;
};

class NewByDifficultyCancelTest : public FrameFixture,
                                  public ::testing::WithParamInterface<CancelCase>
{
};

TEST_P(NewByDifficultyCancelTest, CancelLeavesTheGameAsItWas)
{
    const FixedRandomness fixed(FixedSeed);
    const GameState before = firstGame->gameState();
    const int steps = firstGame->history()->count();

    answerBandBox(ExtremeRow, GetParam().bandBoxKey);
    if (GetParam().escapesSearch)
        QTimer::singleShot(0, [] { escapeProgressBox(100); });
    chooseNewByDifficulty();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));

    EXPECT_EQ(firstGame->history()->count(), steps);
    EXPECT_EQ(gridOf(firstGame->gameState().puzzle.board), gridOf(before.puzzle.board));
    EXPECT_FALSE(firstGame->gameState().dealtBand);
    const auto progress = SudokuMain->findChild<QProgressDialog *>(QStringLiteral("DealProgress"));
    EXPECT_EQ(progress, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cancels, NewByDifficultyCancelTest,
                         ::testing::Values(CancelCase{"TheBandBox", Qt::Key_Escape, false},
                                           CancelCase{"TheSearch", Qt::Key_Return, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The program quitting while the hardest band is searched for ends the search at once: the
// command returns without a puzzle instead of holding the program until one is found.
TEST_F(NewByDifficultyTest, QuittingCancelsTheSearch)
{
    const FixedRandomness fixed(FixedSeed);
    const GameState before = firstGame->gameState();
    const int steps = firstGame->history()->count();

    std::function<void()> quitOnceSearching = [&quitOnceSearching] {
        const auto progress =
            SudokuMain->findChild<QProgressDialog *>(QStringLiteral("DealProgress"));
        if (progress && progress->isVisible())
            QCoreApplication::exit(0);
        else
            QTimer::singleShot(10, quitOnceSearching);
    };
    QTimer::singleShot(0, quitOnceSearching);
    answerBandBox(ExtremeRow, Qt::Key_Return);
    chooseNewByDifficulty();

    // The program quits no further: a loop of the application's own takes back the exit that
    // would end every later loop of the test run at once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    EXPECT_EQ(firstGame->history()->count(), steps);
    EXPECT_EQ(gridOf(firstGame->gameState().puzzle.board), gridOf(before.puzzle.board));
}
