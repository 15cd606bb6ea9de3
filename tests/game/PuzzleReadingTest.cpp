/*
 * Checks how puzzle text is read from a line file, an SDK file or a paste, and how reading errors
 * are worded for a player. Each Input carries raw bytes and a route; readBy turns the route into a
 * PuzzleExchange call, and the test looks either at the puzzle's cells or at the error. The
 * wording tests further down do no reading: they build error values by hand and compare the whole
 * text that ReadingErrors gives for them.
 */
#include "PuzzleExchange.h"
#include "ReadingErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One solution; its first cell is the given 4.
const QByteArray Puzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// The UTF-8 signature some editors put before the text. It must count neither as a cell nor as a
// position in an error.
const QByteArray ByteOrderMark = "\xef\xbb\xbf";

// Cuts the line into nine rows and ends each with lineEnd. Past the end of the line mid gives an
// empty array, so a part of 27 cells becomes three full rows and six blank lines, which the reader
// then has to pass over.
QByteArray sdkRows(const QByteArray &line, const QByteArray &lineEnd)
{
    QByteArray text;
    for (int row = 0; row < 9; ++row)
        text += line.mid(row * 9, 9) + lineEnd;
    return text;
}

enum class Route { LineFile, SdkFile, Paste };

struct Input {
    const char *name;
    Route route;
    QByteArray contents;
    // The reason the refusal gives, or empty when the puzzle is read.
    QString reason;
};

// googletest finds this by its name and argument type and prints the case name on a failure, not
// the bytes of the struct.
void PrintTo(const Input &input, std::ostream *out) { *out << input.name; }

PuzzleExchange::Reading readBy(Route route, const QByteArray &contents)
{
    switch (route) {
    case Route::LineFile:
        return PuzzleExchange::read(contents, PuzzleExchange::Format::Line);
    case Route::SdkFile:
        return PuzzleExchange::read(contents, PuzzleExchange::Format::Sdk);
    case Route::Paste:
        return PuzzleExchange::readLoose(QString::fromUtf8(contents));
    }
    // The switch has no default, so a compiler can warn about a Route without a case; this return
    // covers a value outside the enumerators.
    return {};
}

class PuzzleReading : public testing::TestWithParam<Input>
{
};

// Open and Paste read text as editors write it, and name what is wrong in what they do not.
TEST_P(PuzzleReading, TakesTextAsEditorsWriteIt)
{
    const PuzzleExchange::Reading reading = readBy(GetParam().route, GetParam().contents);
    if (GetParam().reason.isEmpty()) {
        // ASSERT leaves the test at once, so the lines below do not dereference an empty puzzle.
        ASSERT_TRUE(reading.puzzle) << reading.error.toStdString();
        // A mark or heading taken for a cell would shift the grid and move the 4 out of cell 0.
        EXPECT_EQ(reading.puzzle->givens[0], 4);
        EXPECT_EQ(reading.puzzle->givens[80], 0);
        return;
    }
    EXPECT_FALSE(reading.puzzle);
    // The reason need only be part of the error, so the text around it may change freely.
    EXPECT_TRUE(reading.error.contains(GetParam().reason)) << reading.error.toStdString();
}

// Built from Puzzle and ByteOrderMark at start-up, so it must stay below them. The 3 in the
// heading "Puzzle 3" would become the first cell if it were read as one. Removing character 5
// leaves row 1 with 8 cells, and the \xff takes the place of the second cell, so it is reported at
// position 2. The x after the mark is at position 1, which shows that the mark is not counted.
const Input Inputs[] = {
    {"LineAfterByteOrderMark", Route::LineFile, ByteOrderMark + Puzzle + "\r\n", ""},
    {"LineWithCrEnding", Route::LineFile, "# two\r" + Puzzle + "\r" + Puzzle + "\r", ""},
    {"SdkAfterByteOrderMark", Route::SdkFile, ByteOrderMark + sdkRows(Puzzle, "\n"), ""},
    {"SdkWithCrEndings", Route::SdkFile, sdkRows(Puzzle, "\r"), ""},
    {"SdkWithCrLfEndings", Route::SdkFile, sdkRows(Puzzle, "\r\n"), ""},
    {"SdkWithMixedEndings", Route::SdkFile,
     sdkRows(Puzzle.left(27), "\r") + sdkRows(Puzzle.mid(27, 27), "\n") +
         sdkRows(Puzzle.mid(54), "\r\n"),
     ""},
    {"PasteAfterByteOrderMark", Route::Paste, ByteOrderMark + sdkRows(Puzzle, "\r\n"), ""},
    {"PasteWithCrEndings", Route::Paste, "Puzzle 3\r" + sdkRows(Puzzle, "\r"), ""},
    {"OnlyAByteOrderMark", Route::SdkFile, ByteOrderMark + "\r\n", "The file is empty."},
    {"SdkRowShortWithCrEndings", Route::SdkFile, sdkRows(Puzzle, "\r").remove(5, 1),
     "line 1 has 8 characters, expected 9"},
    {"InvalidBytesInLine", Route::LineFile, "4\xff" + Puzzle.mid(2),
     "something that is not text (\\xff) in line 1, position 2"},
    {"LetterAfterByteOrderMark", Route::SdkFile, ByteOrderMark + "x" + sdkRows(Puzzle, "\n"),
     "a letter x in line 1, position 1"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, PuzzleReading, testing::ValuesIn(Inputs),
                         [](const testing::TestParamInfo<Input> &info) {
                             // googletest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(info.param.name);
                         });

// The flag says that the bytes are readable text; the invalid sequence below passes false and is
// shown as hex escapes.
PuzzleText::Character text(const std::string &bytes) { return {bytes, true}; }

TEST(ReadingErrorWording, NamesACharacterAsAPlayerSeesIt)
{
    EXPECT_EQ(ReadingErrors::character(text("P")), "a letter P");
    EXPECT_EQ(ReadingErrors::character(text(" ")), "a space");
    EXPECT_EQ(ReadingErrors::character(text("\t")), "a tab");
    EXPECT_EQ(ReadingErrors::character(text("\n")), "a line break");
    EXPECT_EQ(ReadingErrors::character(text("\r")), "a line break");
    // The length is given because a plain "\0" literal would make an empty string.
    EXPECT_EQ(ReadingErrors::character(text(std::string(1, '\0'))), "a control character");
    EXPECT_EQ(ReadingErrors::character(text("\x7f")), "a control character");
    EXPECT_EQ(ReadingErrors::character(text("%")), "the character %");
    EXPECT_EQ(ReadingErrors::character(text("\xef\xbc\x95")),
              QString::fromUtf8("the character ５"));
    EXPECT_EQ(ReadingErrors::character({"\xe2\x94", false}),
              "something that is not text (\\xe2\\x94)");
}

TEST(ReadingErrorWording, CharactersThatLookLikePlaceholdersStayAsTheyAre)
{
    PuzzleText::Error error;
    error.kind = PuzzleText::ErrorKind::UnexpectedCharacter;
    error.line = 4;
    error.position = 7;
    // A percent sign begins the placeholders of QString::arg, so it must come through unchanged
    // when line and position are filled in.
    error.character = text("%");
    EXPECT_EQ(ReadingErrors::puzzleText(error), "the character % in line 4, position 7");
    error.line = 0;
    EXPECT_EQ(ReadingErrors::puzzleText(error), "the character % at position 7");
}

struct CandidateCase {
    const char *name;
    logic::CandidateGridError error;
    const char *wording;
};

void PrintTo(const CandidateCase &candidateCase, std::ostream *out) { *out << candidateCase.name; }

class CandidateGridErrorWording : public testing::TestWithParam<CandidateCase>
{
};

// Cells are named as everywhere in the game, never by a group's number.
TEST_P(CandidateGridErrorWording, NamesTheCellsAndTheCharacter)
{
    EXPECT_EQ(ReadingErrors::candidateGrid(GetParam().error), GetParam().wording);
}

using Kind = logic::CandidateGridError::Kind;

// The numbers after the kind are the group count, the cell, the second cell and the digit; those a
// kind does not use are 0. Cells count from 0 along the rows: 10 is 1 * 9 + 1, so row 2, column 2,
// and 72 is 8 * 9, so row 9, column 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CandidateGridErrorWording,
    testing::Values(
        CandidateCase{"TooFew",
                      {Kind::TooFewGroups, 80, 0, 0, 0, ""},
                      "only 80 groups of candidates, 81 are needed"},
        CandidateCase{
            "TooMany", {Kind::TooManyGroups, 0, 0, 0, 0, ""}, "more than 81 groups of candidates"},
        CandidateCase{"Letter",
                      {Kind::NotADigit, 0, 10, 0, 0, "x"},
                      "the group at row 2, column 2 has a letter x, not a digit 1 to 9"},
        CandidateCase{"InvalidBytes",
                      {Kind::NotADigit, 0, 80, 0, 0, "\xff"},
                      "the group at row 9, column 9 has something that is not text (\\xff), not "
                      "a digit 1 to 9"},
        CandidateCase{"Repeat",
                      {Kind::RepeatedDigit, 0, 3, 0, 7, ""},
                      "the group at row 1, column 4 repeats the digit 7"},
        CandidateCase{"Clash",
                      {Kind::DigitPlacedTwice, 0, 0, 72, 5, ""},
                      "the digit 5 is placed twice, at row 1, column 1 and at row 9, column 1"}),
    [](const testing::TestParamInfo<CandidateCase> &info) { return std::string(info.param.name); });

} // namespace
