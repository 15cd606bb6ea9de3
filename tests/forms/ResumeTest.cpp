#include "FrameFixture.h"
#include "GameFile.h"
#include "GameStateSamples.h"
#include "RemoveTranslations.h"
#include "ResumeStore.h"
#include "Translations.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QTranslator>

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

    // The kept games, without the locks of the ones a window keeps now.
    static QStringList keptFolderEntries()
    {
        return QDir(ResumeStore::defaultFolder())
            .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    }

    static int clockSecondsOf(const GameState &state)
    {
        return (state.clockHours * 60 + state.clockMinutes) * 60 + state.clockSeconds;
    }

    // Opens and closes the File menu, as a player looking for the command does.
    static void lookAtFileMenu()
    {
        SudokuMain->File1->popup(SudokuMain->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(SudokuMain->File1));
        SudokuMain->File1->close();
    }

    // A second copy of the program that has resumed the newest kept game and keeps it;
    // returns the game's file.
    static QString startSecondCopy(QProcess &copy)
    {
        copy.start(QStringLiteral(KEPT_GAME_HOLDER), {ResumeStore::defaultFolder()});
        while (!copy.canReadLine() && copy.waitForReadyRead(10000)) {
        }
        EXPECT_TRUE(copy.canReadLine()) << copy.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(copy.readLine()).trimmed();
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
    // The game that found no room waits for the next run.
    EXPECT_EQ(statusText(), "Max number of windows ! Kept games waiting for a later run: 1");
    EXPECT_FALSE(resumeCommand()->isEnabled());
    EXPECT_EQ(openNewGame(), nullptr);

    crashAndRestart();
    EXPECT_TRUE(resumeCommand()->isEnabled());
}

TEST_F(ResumeTest, TellsInThePlayersLanguageHowManyGamesWait)
{
    playOneDigit(firstGame);
    for (int i = 0; i < 2; ++i)
        playOneDigit(openNewGame());
    crashAndRestart();
    openNewGame();
    openNewGame();

    const QList<QTranslator *> spanish =
        installTranslations(QLocale(QLocale::Spanish, QLocale::Spain));
    ASSERT_FALSE(spanish.isEmpty());
    resumeCommand()->trigger();
    removeTranslations(spanish);
    EXPECT_EQ(statusText(),
              "¡Número máximo de ventanas! 2 partidas guardadas esperan a una próxima ejecución.");
}

TEST_F(ResumeTest, ResumeIsOfferedOnlyWhileAWindowFits)
{
    playOneDigit(firstGame);
    crashAndRestart();
    for (int opened = 1; opened <= 3; ++opened) {
        EXPECT_TRUE(resumeCommand()->isEnabled()) << opened;
        openNewGame();
    }
    EXPECT_FALSE(resumeCommand()->isEnabled());
    // A closed window gives File > New no room back, nor the kept game.
    activeGame()->subWindow()->close();
    letQueueRunEmpty();
    EXPECT_FALSE(resumeCommand()->isEnabled());
}

// What a crash leaves is what is on disk: the clock there is never half a minute behind.
TEST_F(ResumeTest, ARunningClockIsWrittenEveryThirtySeconds)
{
    playOneDigit(firstGame);
    const QString kept = ResumeStore::defaultFolder() + '/' + keptFolderEntries().first();
    for (int second = 1; second <= 90; ++second) {
        tick();
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const GameFile::Reading reading = GameFile::read(file.readAll());
        ASSERT_TRUE(reading.state.has_value()) << reading.error.toStdString();
        EXPECT_LT(clockSecondsOf(firstGame->gameState()) - clockSecondsOf(*reading.state), 30)
            << second;
    }
}

TEST_F(ResumeTest, ASecondCopyLeavesTheGamesOfTheFirstUntilItCrashes)
{
    const int played = playOneDigit(firstGame);
    const GameState before = firstGame->gameState();
    crashAndRestart();

    QProcess secondCopy;
    const QString held = startSecondCopy(secondCopy);
    ASSERT_FALSE(held.isEmpty());
    lookAtFileMenu();
    EXPECT_FALSE(resumeCommand()->isEnabled());
    // This copy's own games come and go beside it.
    playOneDigit(firstGame);
    firstGame->subWindow()->close();
    letQueueRunEmpty();
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_FALSE(resumeCommand()->isEnabled());

    secondCopy.kill();
    ASSERT_TRUE(secondCopy.waitForFinished(10000));
    lookAtFileMenu();
    ASSERT_TRUE(resumeCommand()->isEnabled());
    resumeCommand()->trigger();
    TSudokuChild *resumed = activeGame();
    ASSERT_NE(resumed, nullptr);
    expectSameGame(resumed->gameState(), before);
    EXPECT_EQ(cell(resumed, played / 9, played % 9)->text().toInt(), before.cells[played].digit);
    // Taken over: a third copy finds it kept.
    QLockFile thirdCopy(held + ResumeStore::LockSuffix);
    EXPECT_FALSE(thirdCopy.tryLock(0));

    resumed->subWindow()->close();
    letQueueRunEmpty();
    EXPECT_FALSE(QFile::exists(held));
    EXPECT_FALSE(QFile::exists(held + ResumeStore::LockSuffix));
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

// Reading a link to /dev/zero would fill the memory: it is set aside unread, as Open Game
// refuses it.
TEST_F(ResumeTest, ALinkToADeviceAmongTheKeptGamesIsMovedAsideAndReported)
{
    const QString link = ResumeStore::defaultFolder() + "/link.json";
    ASSERT_TRUE(QDir().mkpath(ResumeStore::defaultFolder()));
    ASSERT_TRUE(QFile::link("/dev/zero", link));
    crashAndRestart();

    resumeCommand()->trigger();
    auto *report = SudokuMain->findChild<QMessageBox *>(QStringLiteral("UnreadableKeptGames"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->informativeText(),
              QDir::toNativeSeparators(link + ResumeStore::AsideSuffix) +
                  ": It is not a regular file but a pipe, a device or a socket.");
    report->close();
    EXPECT_EQ(SudokuMain->MdiArea->subWindowList().size(), 1);
    EXPECT_FALSE(resumeCommand()->isEnabled());
    EXPECT_TRUE(QFileInfo(link + ResumeStore::AsideSuffix).isSymLink());
}

} // namespace
