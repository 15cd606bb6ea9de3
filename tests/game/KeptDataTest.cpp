/*
 * Checks what outlasts one run of the program: unfinished games kept in a folder, and times of
 * finished games kept in the settings. The store tests write through one ResumeStore and read
 * through another on the same temporary folder, so the second object plays the next run or another
 * running copy. Entries that hold no readable game are planted by hand and must come back renamed,
 * with an error text. The time tests pass sample games through BestTimeRecorder, or add seconds to
 * BestTimes directly, and then read the record of a level or band; they share the settings, so
 * these are emptied around each test.
 */
#include "BestTimeRecorder.h"
#include "BestTimes.h"
#include "GameFile.h"
#include "GameStateSamples.h"
#include "ResumeStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so no test sees files that another one left.
class ResumeStoreTest : public ::testing::Test
{
protected:
    // Outlives the stores of a test, which are locals of its body and are gone before the fixture
    // removes the folder.
    QTemporaryDir folder;

    // Keeps a game and sets its file's time back, so that which game is newer rests on the given
    // ages and not on how fast the test writes two files.
    QString keepAged(ResumeStore &store, const GameState &state, int secondsAgo)
    {
        const QString file = store.newGameFile();
        EXPECT_TRUE(store.keep(file, state));
        QFile written(file);
        // ReadWrite leaves the contents as they are, where WriteOnly alone would cut the file to
        // nothing. setFileTime needs the file open.
        written.open(QIODevice::ReadWrite);
        written.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                            QFileDevice::FileModificationTime);
        return file;
    }
};

TEST_F(ResumeStoreTest, GivesBackTheLastGamesNewestFirst)
{
    QString newest;
    {
        // The block ends this store before the next one opens. While it lived, its games would
        // count as being in use and would not be offered.
        ResumeStore lastRun(folder.path());
        EXPECT_FALSE(lastRun.hasLastGames());
        keepAged(lastRun, sampleFreshGame(), 60);
        newest = keepAged(lastRun, samplePlayedGame(), 10);
    }

    ResumeStore thisRun(folder.path());
    ASSERT_TRUE(thisRun.hasLastGames());
    const ResumeStore::Taken first = thisRun.takeLastGame();
    ASSERT_TRUE(first.state.has_value()) << first.error.toStdString();
    EXPECT_EQ(first.file, newest);
    expectSameGame(*first.state, samplePlayedGame());
    const ResumeStore::Taken second = thisRun.takeLastGame();
    ASSERT_TRUE(second.state.has_value());
    expectSameGame(*second.state, sampleFreshGame());
    // Taking a game also takes it off the list, so two games kept allow two takes.
    EXPECT_FALSE(thisRun.hasLastGames());
}

TEST_F(ResumeStoreTest, AGameLetGoIsNotOfferedAgain)
{
    ResumeStore lastRun(folder.path());
    const QString file = keepAged(lastRun, sampleFreshGame(), 5);
    lastRun.forget(file);
    EXPECT_FALSE(QFile::exists(file));
    // A new store is asked because the answer has to come from the folder, not from what the first
    // store remembers.
    EXPECT_FALSE(ResumeStore(folder.path()).hasLastGames());
}

// Two stores on one folder are two running copies of the program.
TEST_F(ResumeStoreTest, LeavesAGameAnotherCopyKeepsAlone)
{
    // Held by pointer so that the test can end the first copy midway with reset().
    auto firstCopy = std::make_unique<ResumeStore>(folder.path());
    const QString file = keepAged(*firstCopy, samplePlayedGame(), 5);
    const QByteArray written = GameFile::write(samplePlayedGame());

    ResumeStore secondCopy(folder.path());
    EXPECT_FALSE(secondCopy.hasLastGames());
    EXPECT_EQ(secondCopy.lastGameCount(), 0);
    EXPECT_FALSE(secondCopy.takeLastGame().state.has_value());
    // Neither writing nor forgetting may touch a file that another store holds: keep() reports
    // failure, and the bytes compared below show that forget() changed nothing.
    EXPECT_FALSE(secondCopy.keep(file, sampleFreshGame()));
    secondCopy.forget(file);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), written);

    // Once the first copy ends, its game is a last game like any other.
    firstCopy.reset();
    // The same store answered 0 above, so the count follows the folder's present state and is not
    // fixed when the store is built.
    EXPECT_EQ(secondCopy.lastGameCount(), 1);
    const ResumeStore::Taken taken = secondCopy.takeLastGame();
    ASSERT_TRUE(taken.state.has_value()) << taken.error.toStdString();
    expectSameGame(*taken.state, samplePlayedGame());
    // A taken game now belongs to the second copy, so a third store must not offer it.
    EXPECT_FALSE(ResumeStore(folder.path()).hasLastGames());
}

TEST_F(ResumeStoreTest, MovesAnUnreadableFileAsideWithItsReason)
{
    const QString damaged = folder.filePath("damaged.json");
    // The first 300 bytes of a well-formed file, which end before the game does.
    const QByteArray contents = GameFile::write(samplePlayedGame()).left(300);
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(contents);
    // Closing writes out the buffered bytes before the store looks at the file.
    out.close();

    ResumeStore store(folder.path());
    ASSERT_TRUE(store.hasLastGames());
    const ResumeStore::Taken taken = store.takeLastGame();
    EXPECT_FALSE(taken.state.has_value());
    EXPECT_EQ(taken.error.toStdString(), "The file is cut short.");
    EXPECT_EQ(taken.file, damaged + ResumeStore::AsideSuffix);
    EXPECT_FALSE(QFile::exists(damaged));
    QFile aside(taken.file);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // Moving aside keeps the damaged contents byte for byte; only the name changes, and under the
    // new name no store offers the file again.
    EXPECT_EQ(aside.readAll(), contents);
    EXPECT_FALSE(store.hasLastGames());
    EXPECT_FALSE(ResumeStore(folder.path()).hasLastGames());
}

// What no game file is, under a game file's name: reading it would wait for a writer, never
// end or take long.
struct NotAGame {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // Creates the entry at the given path and tells whether that worked.
    std::function<bool(const QString &)> make;
    const char *reason;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const NotAGame &entry, std::ostream *os) { *os << entry.name; }

class NotAGameTest : public ResumeStoreTest, public ::testing::WithParamInterface<NotAGame>
{
};

TEST_P(NotAGameTest, IsMovedAsideUnreadWithItsReasonAndLetGo)
{
    const QString entry = folder.filePath("kept.json");
    ASSERT_TRUE(GetParam().make(entry));

    ResumeStore store(folder.path());
    // The entry counts as a last game until it is taken; only then is it looked at and turned
    // away.
    ASSERT_TRUE(store.hasLastGames());
    const ResumeStore::Taken taken = store.takeLastGame();
    EXPECT_FALSE(taken.state.has_value());
    EXPECT_EQ(taken.error.toStdString(), GetParam().reason);
    EXPECT_EQ(taken.file, entry + ResumeStore::AsideSuffix);
    // exists() follows a link to its target, so isSymLink() is asked as well to be sure that the
    // link itself is gone.
    EXPECT_FALSE(QFileInfo(entry).exists() || QFileInfo(entry).isSymLink());
    EXPECT_TRUE(QFileInfo(taken.file).exists());
    // A lock left behind would outlast the entry it was made for.
    EXPECT_FALSE(QFile::exists(entry + ResumeStore::LockSuffix));
    EXPECT_FALSE(store.hasLastGames());
}

const NotAGame NotAGames[] = {
    {"LinkToADevice", [](const QString &entry) { return QFile::link("/dev/zero", entry); },
     "It is not a regular file but a pipe, a device or a socket."},
    {"NamedPipe",
     [](const QString &entry) { return mkfifo(QFile::encodeName(entry).constData(), 0600) == 0; },
     "It is not a regular file but a pipe, a device or a socket."},
    {"Oversized",
     [](const QString &entry) {
         // Sparse: its size alone must turn it away.
         QFile file(entry);
         // 200 << 20 is 209,715,200 bytes. resize() sets that length without any data being
         // written.
         return file.open(QIODevice::WriteOnly) && file.resize(200 << 20);
     },
     "The file is too large for a game or a puzzle."},
    {"Folder", [](const QString &entry) { return QDir().mkdir(entry); },
     "It is a folder, not a file."},
};

INSTANTIATE_TEST_SUITE_P(Entries, NotAGameTest, ::testing::ValuesIn(NotAGames),
                         [](const auto &info) { return std::string(info.param.name); });

// Each test starts without records; the settings are the test run's own.
class BestTimesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        QSettings().clear();
    }
    // Cleared here too, so that the last test leaves no records behind in the settings.
    void TearDown() override { QSettings().clear(); }
};

struct FinishCase {
    const char *name;
    // A function rather than a state, so the sample game is built when the test runs.
    GameState (*state)();
    int recorded;
};

void PrintTo(const FinishCase &finish, std::ostream *os) { *os << finish.name; }

class BestTimeRecorderTest : public BestTimesTest, public ::testing::WithParamInterface<FinishCase>
{
};

// Differs from the clean finished game in this flag alone, so the flag must be what keeps it out
// of the records.
GameState solvedWithHelp()
{
    GameState state = sampleFinishedGame();
    state.assisted = true;
    return state;
}

// Solution leaves its own button on and fills the board in blue.
GameState solutionShown()
{
    GameState state = sampleFinishedGame();
    for (int index = 0; index < 81; ++index) {
        // Givens keep their kind; only the digits that the player had confirmed turn into revealed
        // ones.
        if (state.cells[index].kind == GameState::CellKind::Confirmed)
            state.cells[index].kind = GameState::CellKind::Revealed;
    }
    state.solutionEnabled = true;
    state.assisted = true;
    return state;
}

TEST_P(BestTimeRecorderTest, EntersOnlyCleanGamesCompletedThroughCheck)
{
    BestTimeRecorder recorder;
    QObject window;
    recorder.noteGame(&window, GetParam().state());
    const GameState state = GetParam().state();
    EXPECT_EQ(BestTimes::record(Level::Hard).finished, GetParam().recorded);
}

INSTANTIATE_TEST_SUITE_P(Games, BestTimeRecorderTest,
                         ::testing::Values(FinishCase{"CompletedClean", sampleFinishedGame, 1},
                                           FinishCase{"CompletedAfterHelp", solvedWithHelp, 0},
                                           FinishCase{"SolutionShown", solutionShown, 0},
                                           FinishCase{"InPlay", samplePlayedGame, 0},
                                           FinishCase{"Fresh", sampleFreshGame, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// The game in play stands for an undo and the second finished one for a redo, all under the same
// window. The count must stay at 1.
TEST_F(BestTimesTest, AGameCountsOnceThroughUndoAndRedo)
{
    BestTimeRecorder recorder;
    QObject window;
    recorder.noteGame(&window, sampleFinishedGame());
    recorder.noteGame(&window, samplePlayedGame());
    recorder.noteGame(&window, sampleFinishedGame());
    EXPECT_EQ(BestTimes::record(Level::Hard).finished, 1);
}

TEST_F(BestTimesTest, AGameDealtInABandCountsForThatBandAlone)
{
    BestTimeRecorder recorder;
    QObject window;
    GameState state = sampleFinishedGame();
    // With the level gone, the band is all that tells where the game belongs.
    state.dealtLevel.reset();
    state.dealtBand = DifficultyBand::Tough;
    recorder.noteGame(&window, state);
    EXPECT_EQ(BestTimes::record(DifficultyBand::Tough).finished, 1);
    EXPECT_EQ(BestTimes::record(DifficultyBand::Tough).best, BestTimeRecorder::clockReading(state));
    EXPECT_EQ(BestTimes::record(Level::Hard).finished, 0);
}

TEST_F(BestTimesTest, KeepsTheBestAndTheAverageOfALevel)
{
    BestTimes::add(Level::Medium, 300);
    BestTimes::add(Level::Medium, 200);
    // The sum is 901, and 901 / 3 leaves a remainder of 1, so the average of 300 shows that the
    // fraction is dropped. The best time is the middle entry, neither the first nor the last
    // added.
    BestTimes::add(Level::Medium, 401);
    const BestTimes::Record medium = BestTimes::record(Level::Medium);
    EXPECT_EQ(medium.finished, 3);
    EXPECT_EQ(medium.best, 200);
    EXPECT_EQ(medium.average(), 300);
    EXPECT_EQ(BestTimes::record(Level::Easy).finished, 0);
}

TEST_F(BestTimesTest, TheTimeIsTheClocksReading)
{
    // 101 hours, 2 minutes and 60 steps into the minute read 101:02:59.
    EXPECT_EQ(BestTimeRecorder::clockReading(sampleFinishedGame()), 101 * 3600 + 2 * 60 + 59);
    EXPECT_EQ(BestTimeRecorder::clockReading(sampleFreshGame()), 0);
}

} // namespace
