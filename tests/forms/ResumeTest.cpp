#include "FrameFixture.h"
#include "GameStateSamples.h"
#include "ResumeStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace {

// Games that live on past the end of the program, however it ends, and come back in the next.
class ResumeTest : public FrameFixture
{
protected:
    static QAction *resumeCommand()
    {
        return SudokuMain->findChild<QAction *>(QStringLiteral("ResumeLastGames1"));
    }

    // The program ends without a close event or anything else that would let it save: what a
    // crash leaves behind is what was written before. The next run then starts as usual.
    void crashAndRestart()
    {
        delete AboutVelmora;
        AboutVelmora = nullptr;
        delete SudokuMain;
        SudokuMain = nullptr;
        restart();
    }

    void restart()
    {
        ResetGameTable();
        SudokuMain = new TSudokuMain;
        SudokuMain->Timer1->stop();
        firstGame = SudokuMain->createGameWindow();
        AboutVelmora = new TAboutVelmora;
        SudokuMain->show();
        SudokuMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(SudokuMain));
    }

    // Types an allowed digit into the game's first open cell; returns the cell's index.
    static int playOneDigit(TSudokuChild *game)
    {
        const int open = openCells(game).first();
        int16_t digit = 1;
        while (!puzzleOf(game)->IsAllowed(static_cast<int16_t>(open / 9),
                                          static_cast<int16_t>(open % 9), digit))
            ++digit;
        typeInto(cell(game, open / 9, open % 9), static_cast<char>('0' + digit));
        return open;
    }

    static QStringList keptFolderEntries()
    {
        return QDir(ResumeStore::defaultFolder()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(ResumeTest, AGameSurvivesACrashWithItsClock)
{
    EXPECT_FALSE(resumeCommand()->isEnabled());
    tick(8);
    const int played = playOneDigit(firstGame);
    const GameState before = firstGame->gameState();

    crashAndRestart();
    EXPECT_EQ(firstGame->windowTitle(), "Game");
    ASSERT_TRUE(resumeCommand()->isEnabled());
    resumeCommand()->trigger();

    TSudokuChild *resumed = activeGame();
    ASSERT_NE(resumed, firstGame.data());
    EXPECT_EQ(resumed->windowTitle(), "Resumed Game 1");
    expectSameGame(resumed->gameState(), before);
    EXPECT_EQ(clockReading(resumed), "00:00:07");
    EXPECT_EQ(cell(resumed, played / 9, played % 9)->text().toInt(), before.cells[played].digit);
    EXPECT_FALSE(resumeCommand()->isEnabled());
    EXPECT_EQ(NewGameCount, 1);
}

TEST_F(ResumeTest, ExitKeepsTheClockAsItStoodAtTheEnd)
{
    playOneDigit(firstGame);
    tick(12);
    SudokuMain->Exit1->trigger();
    EXPECT_FALSE(SudokuMain->isVisible());

    crashAndRestart();
    resumeCommand()->trigger();
    EXPECT_EQ(clockReading(activeGame()), "00:00:11");
}

TEST_F(ResumeTest, AResumedGameGoesOnBeingKept)
{
    playOneDigit(firstGame);
    crashAndRestart();
    resumeCommand()->trigger();
    TSudokuChild *resumed = activeGame();
    playOneDigit(resumed);
    const GameState later = resumed->gameState();

    crashAndRestart();
    resumeCommand()->trigger();
    expectSameGame(activeGame()->gameState(), later);
    EXPECT_EQ(keptFolderEntries().size(), 1);
}

TEST_F(ResumeTest, ResumedWindowsCountAsFileNewAgainstTheWindowLimit)
{
    playOneDigit(firstGame);
    for (int i = 0; i < 2; ++i)
        playOneDigit(openNewGame());
    crashAndRestart();
    openNewGame();

    resumeCommand()->trigger();
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 4);
    EXPECT_EQ(activeGame()->windowTitle(), "Resumed Game 3");
    EXPECT_EQ(statusText(), "Max number of windows !");
    // The game that found no room waits for the next run.
    EXPECT_TRUE(resumeCommand()->isEnabled());
    EXPECT_EQ(openNewGame(), nullptr);
}

TEST_F(ResumeTest, NoGameIsKeptOfAClosedWindowAFinishedGameOrAnUntouchedOne)
{
    playOneDigit(firstGame);
    TSudokuChild *finished = openNewGame();
    playOneDigit(finished);
    // The cascaded window reaches past the frame, so its button is pressed without the pointer.
    finished->SolutionButton->click();
    openNewGame();
    firstGame->subWindow()->close();
    letQueueRunEmpty();

    crashAndRestart();
    EXPECT_FALSE(resumeCommand()->isEnabled());
    EXPECT_TRUE(keptFolderEntries().isEmpty());
}

TEST_F(ResumeTest, ADamagedKeptGameIsMovedAsideAndReportedOnce)
{
    playOneDigit(firstGame);
    crashAndRestart();
    const QString kept = ResumeStore::defaultFolder() + '/' + keptFolderEntries().first();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray damaged = file.readAll().left(500);
    file.resize(0);
    file.write(damaged);
    file.close();

    resumeCommand()->trigger();
    auto *report = SudokuMain->findChild<QMessageBox *>(QStringLiteral("UnreadableKeptGames"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->informativeText(), QDir::toNativeSeparators(kept + ResumeStore::AsideSuffix) +
                                             ": The file is cut short.");
    report->close();
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 1);
    EXPECT_FALSE(resumeCommand()->isEnabled());

    QFile aside(kept + ResumeStore::AsideSuffix);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    EXPECT_FALSE(QFile::exists(kept));

    crashAndRestart();
    EXPECT_FALSE(resumeCommand()->isEnabled());
}

} // namespace
