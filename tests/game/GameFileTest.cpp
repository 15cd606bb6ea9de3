/*
 * Checks that GameFile reads back what it writes and refuses damaged files with an exact message.
 * Most bad files start as the JSON of the played sample game with one thing changed, so that the
 * message can be traced to that change; a few are raw bytes that are no game at all. The
 * round-trip tests send sample states through write and read and compare the results. The
 * remaining tests edit a written game to pin down what read recounts, what it accepts as absent
 * and which format numbers are in use.
 */
#include "GameFile.h"
#include "GameStateSamples.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Takes the object from GameFile::write instead of spelling out the fields here, so the samples
// follow the writer. Each call builds a new object, and a change made in one case cannot reach
// another.
QJsonObject sampleObject()
{
    return QJsonDocument::fromJson(GameFile::write(samplePlayedGame())).object();
}

QByteArray bytesOf(const QJsonObject &object) { return QJsonDocument(object).toJson(); }

// The sample game with one change made to its JSON object.
QByteArray sampleWith(const std::function<void(QJsonObject &)> &change)
{
    QJsonObject object = sampleObject();
    change(object);
    return bytesOf(object);
}

// Changes one cell, with the index counted from 0 row by row. QJsonArray and QJsonObject hand out
// copies, so the changed cell has to be put back into the array and the array back into the game;
// without both steps the change would be lost.
QByteArray sampleWithCell(int index, const std::function<void(QJsonObject &)> &change)
{
    return sampleWith([&](QJsonObject &game) {
        QJsonArray cells = game.value("cells").toArray();
        QJsonObject cell = cells.at(index).toObject();
        change(cell);
        cells.replace(index, cell);
        game.insert("cells", cells);
    });
}

// Sets one field of a nested object, such as "hours" in "clock", and leaves its other fields
// alone. The inner object is a copy too and must be inserted again.
QByteArray sampleWithInner(const char *object, const char *key, const QJsonValue &value)
{
    return sampleWith([&](QJsonObject &game) {
        QJsonObject inner = game.value(object).toObject();
        inner.insert(key, value);
        game.insert(object, inner);
    });
}

// Returns the named 81-character grid of the sample with one character replaced; the caller still
// has to insert it into the game. Index 10 is the second cell of the second row, which the
// messages call row 2, column 2.
QString gridWith(const char *key, int index, QChar digit)
{
    QString grid = sampleObject().value(key).toString();
    grid[index] = digit;
    return grid;
}

// One file that read must refuse. Messages count rows and columns from 1 but cells from 0, so
// "cells[2]" and "row 1, column 3" mean the same cell.
struct BadFile {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    // A function, so that the bytes are made when the test runs; the table itself is filled during
    // static initialization, before main.
    std::function<QByteArray()> contents;
    // The whole message, compared character for character; a change of wording in GameFile has to
    // be repeated here.
    QString reason;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its output
// instead of a dump of the object's bytes.
void PrintTo(const BadFile &file, std::ostream *os) { *os << file.name; }

class BadGameFileTest : public ::testing::TestWithParam<BadFile>
{
};

// A refusal has two halves: no state may come back, not even a partial one, and the error must
// name the cause.
TEST_P(BadGameFileTest, IsRefusedWithItsReason)
{
    const GameFile::Reading reading = GameFile::read(GetParam().contents());
    EXPECT_FALSE(reading.state.has_value());
    // Compared as std::string, which GoogleTest prints as readable text when the check fails.
    EXPECT_EQ(reading.error.toStdString(), GetParam().reason.toStdString());
}

// The sample's cell 0 (row 1, column 1) is a given 5, cell 2 is open, cell 4 a given 7 and
// cell 3 in the same row confirmed; see GameStateSamples.h.
const BadFile BadFiles[] = {
    {"Empty", [] { return QByteArray(); }, "The file is empty."},
    {"OnlyBlanks", [] { return QByteArray(" \n\t\n"); }, "The file is empty."},
    {"Binary", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
     "The file holds binary data, not a game."},
    {"NotUtf8", [] { return QByteArray("{\"format\": \"\xff\xfe\"}"); },
     "The file holds binary data, not a game."},
    {"Truncated", [] { return GameFile::write(samplePlayedGame()).left(700); },
     "The file is cut short."},
    {"BrokenJson",
     [] { return QByteArray(R"({"format": "Ovelin Sudoku game", "version": 1,, })"); },
     "The file is damaged at character 47."},
    {"AnArray", [] { return QByteArray("[1, 2, 3]"); }, "The file holds no game."},
    {"ForeignObject", [] { return QByteArray(R"({"name": "shopping list", "items": []})"); },
     "The file is not a game of this program."},
    {"ForeignFormat",
     [] { return sampleWith([](QJsonObject &game) { game.insert("format", "Other Sudoku"); }); },
     "The file is not a game of this program."},
    {"NewerVersion",
     [] { return sampleWith([](QJsonObject &game) { game.insert("version", 3); }); },
     "The file was written by a newer version of the program (format 3); this version reads up "
     "to format 2."},
    {"NotesOutOfOrder",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("notes", "31"); }); },
     "The field \"cells[2].notes\" holds the unknown value \"31\"."},
    {"NoteZero",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("notes", "0"); }); },
     "The field \"cells[2].notes\" holds the unknown value \"0\"."},
    {"NotesOnAGiven",
     [] { return sampleWithCell(0, [](QJsonObject &cell) { cell.insert("notes", "12"); }); },
     "The field \"cells[0].notes\" holds the unknown value \"12\"."},
    {"VersionZero", [] { return sampleWith([](QJsonObject &game) { game.insert("version", 0); }); },
     "The field \"version\" holds 0, outside 1 to 2147483647."},
    {"VersionAsText",
     [] { return sampleWith([](QJsonObject &game) { game.insert("version", "1"); }); },
     "The field \"version\" has the wrong type."},
    {"MissingSolution",
     [] { return sampleWith([](QJsonObject &game) { game.remove("solution"); }); },
     "The field \"solution\" is missing."},
    {"MissingClockField",
     [] {
         // Removing an inner field needs its own steps, as sampleWithInner can only set one. The
         // clock is a copy and has to be inserted again after the removal.
         return sampleWith([](QJsonObject &game) {
             QJsonObject clock = game.value("clock").toObject();
             clock.remove("minutes");
             game.insert("clock", clock);
         });
     },
     "The field \"clock.minutes\" is missing."},
    {"LevelAsNumber", [] { return sampleWith([](QJsonObject &game) { game.insert("level", 2); }); },
     "The field \"level\" has the wrong type."},
    {"UnknownLevel",
     [] { return sampleWith([](QJsonObject &game) { game.insert("level", "expert"); }); },
     "The field \"level\" holds the unknown value \"expert\"."},
    {"CellsAsObject",
     [] { return sampleWith([](QJsonObject &game) { game.insert("cells", QJsonObject()); }); },
     "The field \"cells\" has the wrong type."},
    {"EightyCells",
     [] {
         return sampleWith([](QJsonObject &game) {
             QJsonArray cells = game.value("cells").toArray();
             // Leaves 80 cells. A wrong count here is reported as a wrong type, unlike a grid
             // string of the wrong length, whose message gives the count.
             cells.removeLast();
             game.insert("cells", cells);
         });
     },
     "The field \"cells\" has the wrong type."},
    {"CellAsNumber",
     [] {
         return sampleWith([](QJsonObject &game) {
             QJsonArray cells = game.value("cells").toArray();
             // A bare number stands where an object is expected, and the message must name the
             // cell by its index.
             cells.replace(7, 3);
             game.insert("cells", cells);
         });
     },
     "The field \"cells[7]\" has the wrong type."},
    {"FractionalDigit",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("digit", 1.5); }); },
     "The field \"cells[2].digit\" has the wrong type."},
    {"DigitOutOfRange",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("digit", 12); }); },
     "The field \"cells[2].digit\" holds 12, outside 0 to 9."},
    {"NegativeDigit",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("digit", -1); }); },
     "The field \"cells[2].digit\" holds -1, outside 0 to 9."},
    {"UnknownState",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("state", "pencil"); }); },
     "The field \"cells[2].state\" holds the unknown value \"pencil\"."},
    {"RepeatedCandidate",
     [] { return sampleWithCell(2, [](QJsonObject &cell) { cell.insert("candidates", "1,1,"); }); },
     "The field \"cells[2].candidates\" holds the unknown value \"1,1,\"."},
    {"LetterOnBoard",
     [] {
         return sampleWith(
             [](QJsonObject &game) { game.insert("board", gridWith("board", 10, 'x')); });
     },
     "The field \"board\" holds \"x\" at row 2, column 2, not a digit from 0 to 9."},
    {"ShortSolution",
     [] {
         return sampleWith([](QJsonObject &game) {
             // Drops the last of the 81 characters, so that only the length is wrong and every
             // remaining character is still a digit.
             game.insert("solution", game.value("solution").toString().left(80));
         });
     },
     "The field \"solution\" holds 80 cells instead of 81."},
    {"ClockPastEveryInteger", [] { return sampleWithInner("clock", "hours", 1e300); },
     "The field \"clock.hours\" holds 1e+300, outside 0 to 9999."},
    {"ClockPastItsLastHour", [] { return sampleWithInner("clock", "hours", 10000); },
     "The field \"clock.hours\" holds 10000, outside 0 to 9999."},
    {"UnknownDealtLevel",
     [] { return sampleWith([](QJsonObject &game) { game.insert("dealtLevel", "expert"); }); },
     "The field \"dealtLevel\" holds the unknown value \"expert\"."},
    {"UnknownDealtBand",
     [] { return sampleWith([](QJsonObject &game) { game.insert("dealtBand", "fiendish"); }); },
     "The field \"dealtBand\" holds the unknown value \"fiendish\"."},
    {"DealtBandNotText",
     [] { return sampleWith([](QJsonObject &game) { game.insert("dealtBand", 4); }); },
     "The field \"dealtBand\" has the wrong type."},
    {"SolutionThatDoesNotSolve",
     [] {
         // Two open cells of row 1 swap their digits: the row still agrees, the columns clash.
         return sampleWith([](QJsonObject &game) {
             QString solution = game.value("solution").toString();
             // Cells 6 and 7 also lie in the same box, so the row and the box keep their nine
             // digits. Only columns 7 and 8 now hold a digit twice, which a check of rows or boxes
             // alone would miss.
             std::swap(solution[6], solution[7]);
             game.insert("solution", solution);
         });
     },
     "The solution does not solve the puzzle."},
    {"MinutesOutOfRange", [] { return sampleWithInner("clock", "minutes", 75); },
     "The field \"clock.minutes\" holds 75, outside 0 to 59."},
    {"ButtonAsText", [] { return sampleWithInner("buttons", "check", "yes"); },
     "The field \"buttons.check\" has the wrong type."},
    {"NegativeSolveCount",
     [] { return sampleWith([](QJsonObject &game) { game.insert("solveCount", -3); }); },
     "The field \"solveCount\" holds -3, outside 0 to 65535."},
    {"GivenNotOnBoard",
     [] {
         // The board now calls cell 0 open, while its entry in "cells" still says given 5; the two
         // records of a given must agree.
         return sampleWith(
             [](QJsonObject &game) { game.insert("board", gridWith("board", 0, '0')); });
     },
     "The board does not match its cell at row 1, column 1."},
    {"ClashingGivens",
     [] {
         // Cell 2 becomes a second given 5 in the row of the given 5 at cell 0.
         return sampleWith([](QJsonObject &game) {
             // The board and the cell list change together, otherwise the mismatch of the case
             // above would be reported instead. The solution still has another digit at cell 2, so
             // this message also requires the clash to be found before the solution is compared
             // with the board.
             game.insert("board", gridWith("board", 2, '5'));
             QJsonArray cells = game.value("cells").toArray();
             cells.replace(2, QJsonObject{{"digit", 5}, {"state", "given"}});
             game.insert("cells", cells);
         });
     },
     "The givens at row 1, column 1 and at row 1, column 3 clash."},
    {"SolutionAgainstBoard",
     [] {
         // With 1 in place of the given 5 the grid no longer solves the puzzle either. The
         // expected message therefore fixes the order: the comparison with the board comes before
         // the check that the solution solves it.
         return sampleWith(
             [](QJsonObject &game) { game.insert("solution", gridWith("solution", 0, '1')); });
     },
     "The solution does not match the board at row 1, column 1."},
    {"RevealedDigitNotTheSolution",
     [] {
         // A revealed digit has to be the one the solution holds for that cell. The sample's
         // solution does not have 1 at cell 8, so the claim is refused even though the digit is in
         // range.
         return sampleWithCell(8, [](QJsonObject &cell) {
             cell.insert("state", "revealed");
             cell.insert("digit", 1);
         });
     },
     "The solution does not match the board at row 1, column 9."},
};

// Names each test after its case, as in Files/BadGameFileTest.IsRefusedWithItsReason/Empty; by
// default GoogleTest would only number them.
INSTANTIATE_TEST_SUITE_P(Files, BadGameFileTest, ::testing::ValuesIn(BadFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// A sample state for the round trip, held as a function pointer so that the state is built inside
// the test and not while the cases are registered.
struct StateCase {
    const char *name;
    GameState (*state)();
};

// Shows the case by its name, as for BadFile.
void PrintTo(const StateCase &state, std::ostream *os) { *os << state.name; }

class GameFileRoundTripTest : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(GameFileRoundTripTest, ReadsBackWhatWasWritten)
{
    const GameState written = GetParam().state();
    const GameFile::Reading reading = GameFile::read(GameFile::write(written));
    // Stops with the reader's own message, because the next line dereferences the optional, which
    // must not be empty then.
    ASSERT_TRUE(reading.state.has_value()) << reading.error.toStdString();
    expectSameGame(*reading.state, written);
}

INSTANTIATE_TEST_SUITE_P(States, GameFileRoundTripTest,
                         ::testing::Values(StateCase{"Fresh", sampleFreshGame},
                                           StateCase{"Played", samplePlayedGame},
                                           StateCase{"Finished", sampleFinishedGame},
                                           StateCase{"SolverWithoutSolution", sampleUnsolvableGame},
                                           StateCase{"InvalidEntry", sampleInvalidEntry}),
                         [](const auto &info) { return std::string(info.param.name); });

// The count of solutions comes from the givens, whatever the file claims.
TEST(GameFileTest, RecountsTheSolutions)
{
    QJsonObject game = QJsonDocument::fromJson(GameFile::write(samplePlayedGame())).object();
    // 7 lies within the allowed 0 to 65535, so the file is accepted and the number is simply
    // replaced by the recounted 1. A value outside that range is refused, as in
    // NegativeSolveCount.
    game.insert("solveCount", 7);
    const GameFile::Reading reading = GameFile::read(QJsonDocument(game).toJson());
    ASSERT_TRUE(reading.state) << reading.error.toStdString();
    EXPECT_EQ(reading.state->lastSolveCount, 1);
}

// A game of an older run, without the level its puzzle was dealt at, counts as the
// player's own puzzle.
TEST(GameFileTest, AGameWithoutItsDealtLevelHasNone)
{
    QJsonObject game = QJsonDocument::fromJson(GameFile::write(samplePlayedGame())).object();
    // An absent level is accepted here, while a level that is present but unknown makes read
    // refuse the file, as in UnknownDealtLevel.
    game.remove("dealtLevel");
    const GameFile::Reading reading = GameFile::read(QJsonDocument(game).toJson());
    ASSERT_TRUE(reading.state) << reading.error.toStdString();
    EXPECT_FALSE(reading.state->dealtLevel);
}

// Only a puzzle dealt by New by Difficulty has a band; other games leave the field out.
TEST(GameFileTest, KeepsTheBandAPuzzleWasDealtIn)
{
    GameState dealt = sampleFinishedGame();
    // The state carries a band and no level, so the last check on it shows that reading a band
    // does not bring a level along.
    dealt.dealtLevel.reset();
    dealt.dealtBand = DifficultyBand::Extreme;
    const QByteArray written = GameFile::write(dealt);
    // The file holds the band as a lower-case word; files already saved depend on that spelling.
    EXPECT_EQ(QJsonDocument::fromJson(written).object().value("dealtBand").toString(), "extreme");
    const GameFile::Reading reading = GameFile::read(written);
    ASSERT_TRUE(reading.state) << reading.error.toStdString();
    EXPECT_EQ(reading.state->dealtBand, DifficultyBand::Extreme);
    EXPECT_FALSE(reading.state->dealtLevel);

    // The field must be absent altogether, not present with an empty value.
    const QJsonObject played =
        QJsonDocument::fromJson(GameFile::write(samplePlayedGame())).object();
    EXPECT_FALSE(played.contains("dealtBand"));
}

// Fixes what every written file says about itself. Read refuses any other format text, so changing
// it would shut out games already saved; version 2 is also the highest number read accepts, and 3
// is refused as newer.
TEST(GameFileTest, NamesItsFormatAndVersion)
{
    const QJsonObject game = QJsonDocument::fromJson(GameFile::write(sampleFreshGame())).object();
    EXPECT_EQ(game.value("format").toString(), "Ovelin Sudoku game");
    EXPECT_EQ(game.value("version").toInt(), 2);
}

// A game saved before notes existed opens as it was, without notes.
TEST(GameFileTest, ReadsAFileOfTheFirstFormat)
{
    // The notes are cleared before writing, so that this state is both the source of the file and
    // the expected result.
    GameState withoutNotes = samplePlayedGame();
    for (GameState::Cell &cell : withoutNotes.cells)
        cell.notes = 0;
    QJsonObject game = QJsonDocument::fromJson(GameFile::write(withoutNotes)).object();
    // Only the number is set back; the other fields stay as the current writer makes them.
    game.insert("version", 1);
    const GameFile::Reading reading = GameFile::read(QJsonDocument(game).toJson());
    ASSERT_TRUE(reading.state) << reading.error.toStdString();
    expectSameGame(*reading.state, withoutNotes);
}

} // namespace
