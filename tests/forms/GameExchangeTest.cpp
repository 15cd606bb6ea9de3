#include "BoardView.h"
#include "FrameFixture.h"
#include "GameFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first puzzle of the top95 collection, which has exactly one solution.
const QByteArray KnownPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The givens a window shows, as a puzzle line.
QByteArray givensShown(const TSudokuChild *game)
{
    QByteArray line;
    for (int index = 0; index < 81; ++index) {
        const DigitCell *cell = cellAt(game, index);
        line += cell->isReadOnly() && cell->fontColor() == QColor(Qt::red) ? cell->text().toLatin1()
                                                                           : QByteArray(".");
    }
    return line;
}

QByteArray asSdk(const QByteArray &line)
{
    QByteArray text;
    for (int row = 0; row < 9; ++row)
        text += line.mid(row * 9, 9) + '\n';
    return text;
}

} // namespace

// File dialogs and message boxes are modal: a test answers them as a player would, through
// their widgets, while the command waits for them.
class GameExchangeTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        FrameFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Runs a command, choosing the file in its dialog; returns the text of the message box
    // it showed, if any.
    QString run(QAction *command, const QString &fileName = QString(),
                const QString &nameFilter = QString())
    {
        QString message;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                if (!nameFilter.isEmpty())
                    dialog->selectNameFilter(nameFilter);
                typeFileName(dialog, fileName);
                // As the Open or Save button does: the dialog checks the name first.
                static_cast<QDialog *>(dialog)->accept();
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                message = box->text();
                box->accept();
            }
        });
        answerer.start(10);
        command->trigger();
        return message;
    }

    QString pathOf(const QString &name) const { return folder.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(pathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }

    QTemporaryDir folder;
};

TEST_F(GameExchangeTest, CopyPuzzlePutsTheGivensOnTheClipboardAsOneLine)
{
    run(SudokuMain->CopyPuzzle1);
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), givensShown(firstGame));
}

struct PastedText {
    const char *name;
    QString text;
};

void PrintTo(const PastedText &pasted, std::ostream *os) { *os << pasted.name; }

class PastePuzzleTest : public GameExchangeTest, public ::testing::WithParamInterface<PastedText>
{
};

// A puzzle as players copy it from web pages, in rows and boxes with rules between them.
TEST_P(PastePuzzleTest, PasteStartsANewGameOnThePastedGivens)
{
    QTest::keyClick(cellAt(firstGame, 0), '1');
    const QStringList before = boardView(firstGame);
    const int steps = firstGame->history()->count();
    QApplication::clipboard()->setText(GetParam().text);

    EXPECT_EQ(run(SudokuMain->PastePuzzle1), "");

    EXPECT_EQ(givensShown(firstGame), KnownPuzzle);
    for (int index = 0; index < 81; ++index) {
        const DigitCell *cell = cellAt(firstGame, index);
        EXPECT_EQ(cell->isReadOnly(), KnownPuzzle.at(index) != '.');
        if (KnownPuzzle.at(index) == '.') {
            EXPECT_EQ(cell->text(), "");
        }
    }
    EXPECT_EQ(clockReading(firstGame), "00:00:00");
    EXPECT_TRUE(firstGame->ClockRunning());
    // One step, which undo takes back to the game before.
    EXPECT_EQ(firstGame->history()->count(), steps + 1);
    // The game plays on: Check knows the pasted puzzle's solution.
    const Sudoku &puzzle = *GamePuzzles[SlotOfGameWindow(firstGame)];
    for (int index = 0; index < 81; ++index) {
        if (KnownPuzzle.at(index) != '.') {
            EXPECT_EQ(puzzle.solution[index], KnownPuzzle.at(index) - '0');
        }
    }
    SudokuMain->Undo1->trigger();
    EXPECT_EQ(boardView(firstGame), before);
}

QString inRowsAndBoxes(const QByteArray &line)
{
    QString text;
    for (int row = 0; row < 9; ++row) {
        if (row % 3 == 0)
            text += "+-------+-------+-------+\n";
        for (int col = 0; col < 9; ++col) {
            if (col % 3 == 0)
                text += "| ";
            text += QChar(line.at(row * 9 + col) == '.' ? '0' : line.at(row * 9 + col));
            text += ' ';
        }
        text += "|\n";
    }
    return text + "+-------+-------+-------+\n";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastePuzzleTest,
    ::testing::Values(PastedText{"OneLine", QString::fromLatin1(KnownPuzzle)},
                      PastedText{"NineLines", QString::fromLatin1(asSdk(KnownPuzzle))},
                      PastedText{"RowsAndBoxes", inRowsAndBoxes(KnownPuzzle)},
                      PastedText{"SpacedWithZeros",
                                 QString::fromLatin1(KnownPuzzle).replace('.', "0 ")},
                      PastedText{"ByteOrderMarkAndCrEndings",
                                 QChar(QChar::ByteOrderMark) +
                                     QString::fromLatin1(asSdk(KnownPuzzle)).replace('\n', '\r')}),
    [](const auto &info) { return std::string(info.param.name); });

struct BadInput {
    const char *name;
    QByteArray contents;
    // Part of the reason the message must give.
    const char *reason;
};

void PrintTo(const BadInput &input, std::ostream *os) { *os << input.name; }

QByteArray withCell(QByteArray line, int index, char value)
{
    line[index] = value;
    return line;
}

// Givens whose solution is not unique: the top95 puzzle with two of its givens taken away.
const QByteArray TwoSolutions = withCell(withCell(KnownPuzzle, 0, '.'), 6, '.');

// No digit is left for the last cell of the first row, though no givens clash.
QByteArray withoutSolution()
{
    QByteArray line = QByteArray("12345678") + QByteArray(73, '.');
    line[4 * 9 + 8] = '9';
    return line;
}

const BadInput BadPastes[] = {
    {"Empty", "", "no text"},
    {"Blanks", "  \n\t ", "no text"},
    {"ControlBytes", QByteArray("\x01\x02\x03", 3), "81 cells"},
    {"TooShort", KnownPuzzle.left(80), "80 cells"},
    {"TooLong", KnownPuzzle + "1", "82 cells"},
    {"Letters", withCell(KnownPuzzle, 1, 'x'), "a letter x in line 1, position 2"},
    {"FullWidthDigitUnderATitle", "Puzzle 7\n" + QByteArray("\xef\xbc\x94") + KnownPuzzle.mid(1),
     "the character \xef\xbc\x94 in line 2, position 1"},
    {"ClashingGivens", withCell(KnownPuzzle, 1, '4'), "row 1, column"},
    {"NoSolution", withoutSolution(), "no solution"},
    {"TwoSolutions", TwoSolutions, "more than one solution"},
    {"EmptyBoard", QByteArray(81, '.'), "more than one solution"},
};

class BadPasteTest : public GameExchangeTest, public ::testing::WithParamInterface<BadInput>
{
};

TEST_P(BadPasteTest, IsRefusedWithItsReasonAndTheBoardStays)
{
    QTest::keyClick(cellAt(firstGame, 0), '1');
    const QStringList view = boardView(firstGame);
    const int steps = firstGame->history()->count();
    QApplication::clipboard()->setText(QString::fromUtf8(GetParam().contents));

    const QString message = run(SudokuMain->PastePuzzle1);

    EXPECT_TRUE(message.startsWith("The clipboard holds no puzzle.")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
    EXPECT_EQ(boardView(firstGame), view);
    EXPECT_EQ(firstGame->history()->count(), steps);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadPasteTest, ::testing::ValuesIn(BadPastes),
                         [](const auto &info) { return std::string(info.param.name); });

struct BadFile {
    const char *name;
    const char *fileName;
    QByteArray contents;
    const char *reason;
};

void PrintTo(const BadFile &file, std::ostream *os) { *os << file.name; }

const BadFile BadFiles[] = {
    {"EmptyLine", "empty.txt", "", "The file is empty."},
    {"BinaryLine", "picture.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "binary"},
    {"ShortLine", "short.txt", KnownPuzzle.left(79) + "\n", "79 characters"},
    {"LettersInLine", "letters.txt", withCell(KnownPuzzle, 5, 'z'),
     "a letter z in line 1, position 6"},
    {"ClashingLine", "clash.txt", withCell(KnownPuzzle, 1, '4'), "clashes"},
    {"TwoSolutionsLine", "two.txt", TwoSolutions, "more than one solution"},
    {"TruncatedSdk", "cut.sdk", asSdk(KnownPuzzle).left(50), "rows, expected 9"},
    {"WideSdk", "wide.sdk", asSdk(KnownPuzzle).replace("\n", "1\n"), "expected 9"},
    {"TruncatedGame", "cut.json", "{\"format\": \"Ovelin Sudoku game\", \"vers", "cut short"},
    {"ForeignJson", "other.json", "{\"name\": \"a shopping list\"}", "not a game"},
    {"NewerGame", "newer.json", "{\"format\": \"Ovelin Sudoku game\", \"version\": 99}",
     "newer version"},
    {"BinaryGame", "game.json", QByteArray("\0\1\2\3", 4), "binary"},
    {"InvalidBytes", "latin1.txt", "4\xe9" + KnownPuzzle.mid(2),
     "something that is not text (\\xe9) in line 1, position 2"},
    {"FullWidthDigit", "wide.txt", "\xef\xbc\x94" + KnownPuzzle.mid(1),
     "the character \xef\xbc\x94 in line 1, position 1"},
    {"LetterInSecondRow", "letter.sdk", withCell(asSdk(KnownPuzzle), 10, 'P'),
     "a letter P in line 2, position 1"},
    {"LetterUnderATitle", "titled.txt", "Puzzle 1\n" + withCell(KnownPuzzle, 3, 'P'),
     "a letter P in line 2, position 4"},
    {"FramedGridCutShort", "framed.txt", "| 4 . . | . . . |\n+---+\n", "6 cells, expected 81"},
    {"EmptyBoard", "empty-board.sdk", asSdk(QByteArray(81, '.')), "more than one solution"},
};

class BadFileTest : public GameExchangeTest, public ::testing::WithParamInterface<BadFile>
{
};

TEST_P(BadFileTest, IsRefusedNamingTheFileAndTheReasonAndTheBoardStays)
{
    QTest::keyClick(cellAt(firstGame, 0), '1');
    const QStringList view = boardView(firstGame);
    const QString fileName = writeFile(GetParam().fileName, GetParam().contents);

    const QString message = run(SudokuMain->OpenGame1, fileName);

    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(fileName))) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
    EXPECT_EQ(boardView(firstGame), view);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(BadFiles),
                         [](const auto &info) { return std::string(info.param.name); });

struct PuzzleFormat {
    const char *name;
    const char *fileName;
    QByteArray written;
};

void PrintTo(const PuzzleFormat &format, std::ostream *os) { *os << format.name; }

class PuzzleFileTest : public GameExchangeTest, public ::testing::WithParamInterface<PuzzleFormat>
{
};

// A puzzle saved from one window opens as the same puzzle in another.
TEST_P(PuzzleFileTest, APuzzleTakesARoundTripThroughItsFormat)
{
    QApplication::clipboard()->setText(QString::fromLatin1(KnownPuzzle));
    run(SudokuMain->PastePuzzle1);
    QTest::keyClick(cellAt(firstGame, 1), '1');
    const QString fileName = pathOf(GetParam().fileName);

    EXPECT_EQ(run(SudokuMain->SaveGameAs1, fileName), "");
    QFile saved(fileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), GetParam().written);

    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(run(SudokuMain->OpenGame1, fileName), "");
    EXPECT_EQ(givensShown(second), KnownPuzzle);
    EXPECT_EQ(cellAt(second, 1)->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, PuzzleFileTest,
                         ::testing::Values(PuzzleFormat{"Line", "puzzle.txt", KnownPuzzle + "\n"},
                                           PuzzleFormat{"Sdk", "puzzle.sdk", asSdk(KnownPuzzle)}),
                         [](const auto &info) { return std::string(info.param.name); });

struct PuzzleLayout {
    const char *name;
    const char *fileName;
    QByteArray contents;
};

void PrintTo(const PuzzleLayout &layout, std::ostream *os) { *os << layout.name; }

class PuzzleLayoutTest : public GameExchangeTest, public ::testing::WithParamInterface<PuzzleLayout>
{
};

// A file may hold the puzzle in any layout Paste Puzzle takes.
TEST_P(PuzzleLayoutTest, OpenPlaysThePuzzleOfTheLayout)
{
    const QString fileName = writeFile(GetParam().fileName, GetParam().contents);
    EXPECT_EQ(run(SudokuMain->OpenGame1, fileName), "");
    EXPECT_EQ(givensShown(firstGame), KnownPuzzle);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PuzzleLayoutTest,
    ::testing::Values(
        PuzzleLayout{"RowsAndBoxesInTxt", "boxes.txt", inRowsAndBoxes(KnownPuzzle).toLatin1()},
        PuzzleLayout{"RowsAndBoxesInSdk", "boxes.sdk", inRowsAndBoxes(KnownPuzzle).toLatin1()},
        PuzzleLayout{"TitleAboveTheGrid", "titled.sdk",
                     "Top 95, number 1\n" + inRowsAndBoxes(KnownPuzzle).toLatin1()},
        PuzzleLayout{"CommentsAboveTheLine", "commented.txt",
                     "# from a web page\n\n" + KnownPuzzle},
        PuzzleLayout{"SpacedWithZeros", "spaced.txt", QByteArray(KnownPuzzle).replace('.', "0 ")},
        PuzzleLayout{"BlanksAroundTheLine", "blanks.txt", "  " + KnownPuzzle + " \r\n"},
        PuzzleLayout{"SeveralLines", "several.txt", KnownPuzzle + "\n" + TwoSolutions + "\n"},
        // As editors write them: a byte-order mark first, lines ended by CR alone.
        PuzzleLayout{"ByteOrderMarkBeforeTheLine", "marked.txt", "\xef\xbb\xbf" + KnownPuzzle},
        PuzzleLayout{"SdkWithByteOrderMarkAndCrLf", "marked.sdk",
                     "\xef\xbb\xbf" + asSdk(KnownPuzzle).replace("\n", "\r\n")},
        PuzzleLayout{"SeveralLinesEndedByCr", "old-mac.txt",
                     "# two\r" + KnownPuzzle + "\r" + TwoSolutions + "\r"}),
    [](const auto &info) { return std::string(info.param.name); });

// A named pipe would keep the window waiting for a writer, and a device may never end: what
// is not a regular file is refused before it is opened.
TEST_F(GameExchangeTest, OpenRefusesWhatIsNotARegularFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.txt"));
    const QString pipe = pathOf("pipe.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString fileName;
        const char *reason;
    } cases[] = {{pathOf("folder.txt"), "a folder"},
                 {pipe, "not a regular file"},
                 {"/dev/zero", "not a regular file"}};
    for (const auto &notAFile : cases) {
        const GameFiles::Opening opening = GameFiles::open(notAFile.fileName);
        EXPECT_FALSE(opening.game || opening.puzzle) << notAFile.fileName.toStdString();
        EXPECT_TRUE(opening.error.contains(notAFile.reason)) << opening.error.toStdString();
    }
    QTest::keyClick(cellAt(firstGame, 0), '1');
    const QStringList view = boardView(firstGame);
    const QString message = run(SudokuMain->OpenGame1, pipe);
    EXPECT_TRUE(message.contains("not a regular file")) << message.toStdString();
    EXPECT_EQ(boardView(firstGame), view);
}

namespace {

// Which files of a folder anyone opened, since the last time it was asked.
class OpenedFiles
{
public:
    explicit OpenedFiles(const QString &folder) : events(inotify_init1(IN_NONBLOCK))
    {
        EXPECT_GE(inotify_add_watch(events, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    }
    ~OpenedFiles() { ::close(events); }

    QStringList sinceLastAsked()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(events, buffer, sizeof buffer)) > 0) {
            for (const char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // The folder itself, listed, comes without a name.
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int events;
};

// Whoever opens the pipe to read it gets it at once with nothing in it, so that a dialog that
// reads it fails the test instead of hanging it.
class PipeWriter
{
public:
    explicit PipeWriter(const QString &pipe)
        : path(QFile::encodeName(pipe)), writer([this] {
              while (true) {
                  const int end = ::open(path.constData(), O_WRONLY);
                  ::close(end);
                  if (finished)
                      return;
              }
          })
    {}
    ~PipeWriter()
    {
        finished = true;
        const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        writer.join();
        ::close(reader);
    }

private:
    const QByteArray path;
    std::atomic<bool> finished{false};
    std::thread writer;
};

} // namespace

// The dialog's listing would tell each file's type by reading it, on the interface thread,
// where a file under /proc, a named pipe or a stalled network file keeps it waiting for good:
// a listing opens none of the files it lists, and the dialog goes on answering.
TEST_F(GameExchangeTest, TheFileDialogListsAFolderWithoutOpeningItsFiles)
{
    const QString listed = pathOf("listed");
    ASSERT_TRUE(QDir(folder.path()).mkdir("listed"));
    const QString pipe = listed + "/pipe";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const PipeWriter writer(pipe);
    // Without an ending, only its content could tell its type.
    writeFile("listed/notes", KnownPuzzle);
    OpenedFiles opened(listed);

    const QString saved = pathOf("saved.json");
    bool asked = false;
    bool loaded = false;
    QStringList openedWhileListing;
    const QDeadlineTimer bound(std::chrono::seconds(30));
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!asked) {
            asked = true;
            QObject::connect(dialog->findChild<QFileSystemModel *>(),
                             &QFileSystemModel::directoryLoaded, dialog,
                             [&](const QString &path) { loaded |= QDir(path) == QDir(listed); });
            // As a player types the folder's path and presses Enter.
            typeFileName(dialog, listed);
            static_cast<QDialog *>(dialog)->accept();
        } else if (loaded) {
            openedWhileListing = opened.sinceLastAsked();
            typeFileName(dialog, saved);
            static_cast<QDialog *>(dialog)->accept();
        } else if (bound.hasExpired()) {
            ADD_FAILURE() << "the dialog never listed " << listed.toStdString();
            dialog->reject();
        }
    });
    answerer.start(10);
    SudokuMain->SaveGameAs1->trigger();

    EXPECT_TRUE(loaded);
    EXPECT_EQ(openedWhileListing, QStringList());
    EXPECT_TRUE(QFile::exists(saved));
}

class EmptyBoardSaveTest : public GameExchangeTest,
                           public ::testing::WithParamInterface<const char *>
{
};

// A board without givens holds no puzzle: saving it as one is refused and no file is made,
// nor an old one replaced.
TEST_P(EmptyBoardSaveTest, IsRefusedAndNoFileIsWritten)
{
    firstGame->EraseButton->click();
    const QString fileName = pathOf(GetParam());

    const QString message = run(SudokuMain->SaveGameAs1, fileName);

    EXPECT_TRUE(message.contains("no givens")) << message.toStdString();
    EXPECT_FALSE(QFile::exists(fileName));
    const QString old = writeFile(GetParam(), "kept");
    EXPECT_TRUE(GameFiles::save(GameState{}, old).has_value());
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

INSTANTIATE_TEST_SUITE_P(Formats, EmptyBoardSaveTest, ::testing::Values("empty.txt", "empty.sdk"));

TEST_F(GameExchangeTest, AnEmptyBoardIsStillSavedAsAGame)
{
    firstGame->EraseButton->click();
    EXPECT_EQ(run(SudokuMain->SaveGameAs1, pathOf("empty.json")), "");
    EXPECT_TRUE(QFile::exists(pathOf("empty.json")));
}

// The dialog's choice of kind gives a name without an ending the right one.
TEST_F(GameExchangeTest, TheChosenKindOfFileGivesTheEnding)
{
    const QString nineLines = "Puzzles as nine lines (*.sdk)";
    EXPECT_EQ(run(SudokuMain->SaveGameAs1, pathOf("mine"), nineLines), "");
    EXPECT_TRUE(QFile::exists(pathOf("mine.sdk")));
    EXPECT_EQ(run(SudokuMain->SaveGameAs1, pathOf("game"), "Games (*.json)"), "");
    EXPECT_TRUE(QFile::exists(pathOf("game.json")));
}

// A game in play, with typed, revealed and confirmed digits and candidates, comes back whole
// in another window.
TEST_F(GameExchangeTest, AGameTakesARoundTripThroughItsFile)
{
    const Sudoku &puzzle = *GamePuzzles[SlotOfGameWindow(firstGame)];
    int typed = 0;
    for (int index = 0; index < 81 && typed < 6; ++index) {
        if (puzzle.board[index] == 0) {
            QTest::keyClick(cellAt(firstGame, index),
                            static_cast<char>('0' + puzzle.solution[index]));
            ++typed;
            if (typed == 3)
                firstGame->CheckButton->click();
        }
    }
    firstGame->HelpButton->click();
    firstGame->PossButton->click();
    tick(75);
    const QStringList view = boardView(firstGame);
    const QString clock = clockReading(firstGame);
    const QString fileName = pathOf("game.json");
    EXPECT_EQ(run(SudokuMain->SaveGameAs1, fileName), "");

    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(run(SudokuMain->OpenGame1, fileName), "");

    EXPECT_EQ(boardView(second), view);
    EXPECT_EQ(clockReading(second), clock);
    const Sudoku &opened = *GamePuzzles[SlotOfGameWindow(second)];
    EXPECT_TRUE(
        std::equal(std::begin(opened.board), std::end(opened.board), std::begin(puzzle.board)));
    EXPECT_EQ(second->history()->count(), 1);
}

// Saving where no file can be made says so, and changes nothing.
TEST_F(GameExchangeTest, AFailedSaveSaysSo)
{
    const QStringList view = boardView(firstGame);
    // A folder path that runs through a plain file can be written by nobody, not even root.
    writeFile("plain", "x");
    const QString fileName = pathOf("plain/game.json");
    const QString message = run(SudokuMain->SaveGameAs1, fileName);
    EXPECT_TRUE(message.contains("cannot be written")) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(fileName))) << message.toStdString();
    EXPECT_EQ(boardView(firstGame), view);
}

TEST_F(GameExchangeTest, SavingIntoAFolderWithoutWritePermissionSaysSoAndKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    ASSERT_TRUE(QDir(folder.path()).mkdir("kept"));
    const QString old = writeFile("kept/game.json", "old game");
    QFile::setPermissions(folder.filePath("kept"), QFile::ReadOwner | QFile::ExeOwner);
    const QString message = run(SudokuMain->SaveGameAs1, old);
    QFile::setPermissions(folder.filePath("kept"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(message.contains("cannot be written")) << message.toStdString();
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old game");
}
