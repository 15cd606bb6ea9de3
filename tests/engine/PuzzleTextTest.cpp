#include "PuzzleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Gtest finds these beside the type they compare and print.
namespace PuzzleText {

bool operator==(const PuzzleText::Error &left, const PuzzleText::Error &right)
{
    return left.kind == right.kind && left.line == right.line && left.position == right.position &&
           left.count == right.count && left.character.bytes == right.character.bytes &&
           left.character.isText == right.character.isText;
}

void PrintTo(const PuzzleText::Error &error, std::ostream *out)
{
    *out << "kind " << static_cast<int>(error.kind) << ", line " << error.line << ", position "
         << error.position << ", count " << error.count << ", character "
         << testing::PrintToString(error.character.bytes)
         << (error.character.isText ? "" : " (not text)");
}

} // namespace PuzzleText

namespace {

// A puzzle with one solution, as a line and cut into rows.
const std::string Puzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string PuzzleWithZeros =
    "400000805030000000000700000020000060000080400000010000000603070500200000104000000";

std::string sdkRows(const std::string &line)
{
    std::string text;
    for (std::size_t row = 0; row < 9; ++row)
        text += line.substr(row * 9, 9) + '\n';
    return text;
}

std::string dosEndings(const std::string &text)
{
    std::string converted;
    for (char character : text)
        converted += character == '\n' ? std::string("\r\n") : std::string(1, character);
    return converted;
}

// The way sites print a board: bars between the boxes, a rule of dashes between the bands.
std::string framedBoard(const std::string &line)
{
    std::string text;
    for (std::size_t row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            text += "------+-------+------\n";
        for (std::size_t column = 0; column < 9; ++column) {
            if (column == 3 || column == 6)
                text += "| ";
            text += line[row * 9 + column];
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

std::string crEndings(const std::string &text)
{
    std::string converted = text;
    std::replace(converted.begin(), converted.end(), '\n', '\r');
    return converted;
}

const std::string ByteOrderMark = "\xef\xbb\xbf";

using PuzzleText::Error;
using PuzzleText::ErrorKind;

Error refusal(ErrorKind kind, int line = 0, int count = 0)
{
    Error error;
    error.kind = kind;
    error.line = line;
    error.count = count;
    return error;
}

// The character bytes at position of line (0 for a single-line format).
Error unexpected(int line, int position, const std::string &bytes, bool isText = true)
{
    Error error = refusal(ErrorKind::UnexpectedCharacter, line);
    error.position = position;
    error.character = {bytes, isText};
    return error;
}

enum class Format { Line, Sdk, Loose };

struct ReadingCase {
    const char *name;
    Format format;
    std::string text;
    // The grid as a line with '.' for empty cells, or empty when the text is refused.
    std::string grid;
    Error error;
};

void PrintTo(const ReadingCase &readingCase, std::ostream *out) { *out << readingCase.name; }

PuzzleText::Reading read(Format format, std::string_view text)
{
    switch (format) {
    case Format::Line:
        return PuzzleText::parseLine(text);
    case Format::Sdk:
        return PuzzleText::parseSdk(text);
    case Format::Loose:
        return PuzzleText::parseLoose(text);
    }
    return {};
}

class PuzzleTextReading : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(PuzzleTextReading, GivesTheGridOrSaysWhyNot)
{
    const ReadingCase &readingCase = GetParam();
    const PuzzleText::Reading reading = read(readingCase.format, readingCase.text);
    if (readingCase.grid.empty()) {
        EXPECT_FALSE(reading.grid.has_value());
        EXPECT_EQ(reading.error, readingCase.error);
    } else {
        ASSERT_TRUE(reading.grid.has_value()) << testing::PrintToString(reading.error);
        EXPECT_EQ(PuzzleText::formatLine(*reading.grid), readingCase.grid);
    }
}

const ReadingCase ReadingCases[] = {
    // One line of 81 characters.
    {"LineWithDots", Format::Line, Puzzle, Puzzle, {}},
    {"LineWithZeros", Format::Line, PuzzleWithZeros, Puzzle, {}},
    {"LineWithDosEnding", Format::Line, Puzzle + "\r\n", Puzzle, {}},
    {"LineWithTrailingBlanks", Format::Line, Puzzle + " \t", Puzzle, {}},
    {"LineEmpty", Format::Line, "", "", refusal(ErrorKind::EmptyLine)},
    {"LineOnlyBlanks", Format::Line, "   \r", "", refusal(ErrorKind::EmptyLine)},
    {"LineTooShort", Format::Line, Puzzle.substr(1), "",
     refusal(ErrorKind::WrongLineLength, 0, 80)},
    {"LineTooLong", Format::Line, Puzzle + "7", "", refusal(ErrorKind::WrongLineLength, 0, 82)},
    {"LineLetter", Format::Line, "4...x" + Puzzle.substr(5), "", unexpected(0, 5, "x")},
    {"LineLetterBeatsLength", Format::Line, "hello", "", unexpected(0, 1, "h")},
    {"LineBlanksAround", Format::Line, " \t" + Puzzle + " ", Puzzle, {}},
    {"LineInnerBlank", Format::Line, " 4.. " + Puzzle.substr(4), "", unexpected(0, 5, " ")},
    {"LineFullWidthDigit", Format::Line, "4.\xef\xbc\x94" + Puzzle.substr(3), "",
     unexpected(0, 3, "\xef\xbc\x94")},
    {"LineAccentedLetter", Format::Line, "\xc3\xa9x" + Puzzle.substr(2), "",
     unexpected(0, 1, "\xc3\xa9")},
    {"LineBinary", Format::Line, std::string("4\0\x01", 3) + Puzzle.substr(3), "",
     unexpected(0, 2, std::string(1, '\0'))},
    {"LineTruncatedCharacter", Format::Line, Puzzle.substr(0, 80) + "\xe2", "",
     unexpected(0, 81, "\xe2", false)},
    {"LineTruncatedCharacterInside", Format::Line, "4\xe2\x94." + Puzzle.substr(2), "",
     unexpected(0, 2, "\xe2\x94", false)},
    {"LineStrayContinuationBytes", Format::Line, "4\x80\x80" + Puzzle.substr(1), "",
     unexpected(0, 2, "\x80\x80", false)},
    {"LineLatin1Letter", Format::Line, "4\xe9" + Puzzle.substr(2), "",
     unexpected(0, 2, "\xe9", false)},
    {"LineTwoPuzzles", Format::Line, Puzzle + "\n" + Puzzle, "", unexpected(0, 82, "\n")},
    {"LineSeparators", Format::Line, "4..|..." + Puzzle.substr(6), "", unexpected(0, 4, "|")},

    // The .sdk format.
    {"SdkPlain", Format::Sdk, sdkRows(Puzzle), Puzzle, {}},
    {"SdkZerosNoFinalLineBreak", Format::Sdk, sdkRows(PuzzleWithZeros).substr(0, 89), Puzzle, {}},
    {"SdkWithComments",
     Format::Sdk,
     "#A Arto Inkala\n#D a classic\n" + sdkRows(Puzzle) + "# end\n",
     Puzzle,
     {}},
    {"SdkDosEndingsAndBlankLines",
     Format::Sdk,
     dosEndings("\n" + sdkRows(Puzzle).insert(30, "\n") + "\n"),
     Puzzle,
     {}},
    {"SdkCrEndings", Format::Sdk, crEndings("#C\n" + sdkRows(Puzzle)), Puzzle, {}},
    {"SdkMixedEndings",
     Format::Sdk,
     sdkRows(Puzzle).replace(9, 1, "\r").replace(19, 1, "\r\n").replace(40, 1, "\r"),
     Puzzle,
     {}},
    {"SdkByteOrderMark", Format::Sdk, ByteOrderMark + sdkRows(Puzzle), Puzzle, {}},
    {"SdkByteOrderMarkBeforeComment",
     Format::Sdk,
     ByteOrderMark + "# x\r\n" + sdkRows(Puzzle),
     Puzzle,
     {}},
    {"SdkCrEndingsRowTooShort", Format::Sdk, crEndings("#C\n4.....8.\n" + sdkRows(Puzzle)), "",
     refusal(ErrorKind::WrongRowLength, 2, 8)},
    {"SdkEmpty", Format::Sdk, "", "", refusal(ErrorKind::NoRows)},
    {"SdkOnlyByteOrderMark", Format::Sdk, ByteOrderMark, "", refusal(ErrorKind::NoRows)},
    {"SdkOnlyComments", Format::Sdk, "# nothing\n#here\n", "", refusal(ErrorKind::NoRows)},
    {"SdkTooFewRows", Format::Sdk, sdkRows(Puzzle).substr(0, 80), "",
     refusal(ErrorKind::TooFewRows, 0, 8)},
    {"SdkTooManyRows", Format::Sdk, "#C\n" + sdkRows(Puzzle) + "123456789\n", "",
     refusal(ErrorKind::TooManyRows, 11)},
    {"SdkShortRow", Format::Sdk, "4.....8.5\n.3.......\n...7....\n" + sdkRows(Puzzle).substr(30),
     "", refusal(ErrorKind::WrongRowLength, 3, 8)},
    {"SdkLetter", Format::Sdk, "# x\n4.....8.5\n.3..Q....\n" + sdkRows(Puzzle).substr(20), "",
     unexpected(3, 5, "Q")},
    {"SdkLetterAfterByteOrderMark", Format::Sdk, ByteOrderMark + "Q" + sdkRows(Puzzle).substr(1),
     "", unexpected(1, 1, "Q")},
    {"SdkWholeLine", Format::Sdk, Puzzle + "\n", "", refusal(ErrorKind::WrongRowLength, 1, 81)},
    {"SdkBinary", Format::Sdk, std::string("\x7f\x45LF\x02\x01", 6), "", unexpected(1, 1, "\x7f")},

    // Loose text copied from a page.
    {"LooseLine", Format::Loose, Puzzle, Puzzle, {}},
    {"LooseFramedBoard", Format::Loose, framedBoard(Puzzle), Puzzle, {}},
    {"LooseRowsWithBlanks", Format::Loose, "  " + sdkRows(PuzzleWithZeros) + "\t\n", Puzzle, {}},
    {"LooseByteOrderMark", Format::Loose, ByteOrderMark + Puzzle, Puzzle, {}},
    {"LooseCrEndingsWithTitle",
     Format::Loose,
     crEndings("Puzzle 12, hard\n" + framedBoard(Puzzle)),
     Puzzle,
     {}},
    {"LooseEmpty", Format::Loose, "", "", refusal(ErrorKind::NoCells)},
    {"LooseOnlySeparators", Format::Loose, "+---+\n|   |\n", "", refusal(ErrorKind::NoCells)},
    {"LooseTooFew", Format::Loose, framedBoard(Puzzle).substr(0, framedBoard(Puzzle).size() - 3),
     "", refusal(ErrorKind::WrongCellCount, 0, 80)},
    {"LooseTooMany", Format::Loose, Puzzle + " 12", "", refusal(ErrorKind::WrongCellCount, 0, 83)},
    {"LooseLetter", Format::Loose, "4 . . x" + Puzzle.substr(4), "", unexpected(1, 7, "x")},
    {"LooseComma", Format::Loose, "4,." + Puzzle.substr(2), "", unexpected(1, 2, ",")},
    {"LooseBoxDrawing", Format::Loose, "\xe2\x94\x82" + Puzzle, "",
     unexpected(1, 1, "\xe2\x94\x82")},
    {"LooseTitleAbove", Format::Loose, "Puzzle 12, hard\n" + framedBoard(Puzzle), Puzzle, {}},
    {"LooseCommentsAbove", Format::Loose, "# from the paper\n#2\n\n" + sdkRows(Puzzle), Puzzle, {}},
    {"LooseMistypedFirstRow", Format::Loose, "P" + sdkRows(Puzzle).substr(1), "",
     unexpected(1, 1, "P")},
    {"LooseFullWidthDigitInSecondRow", Format::Loose,
     sdkRows(Puzzle).substr(0, 11) + "\xef\xbc\x93" + sdkRows(Puzzle).substr(12), "",
     unexpected(2, 2, "\xef\xbc\x93")},
    {"LooseCrEndingsLetterInThirdRow", Format::Loose,
     crEndings(sdkRows(Puzzle).replace(22, 1, "x")), "", unexpected(3, 3, "x")},
    {"LooseTitleAboveMistypedRows", Format::Loose, "Puzzle\n" + Puzzle.substr(0, 80) + "x", "",
     unexpected(2, 81, "x")},
    {"LooseTitleAboveTooFewCells", Format::Loose, "Puzzle\n" + Puzzle.substr(0, 80), "",
     refusal(ErrorKind::WrongCellCount, 0, 80)},
    {"LooseNumberedTitleAboveTooFewCells", Format::Loose, "Puzzle 1\n" + Puzzle.substr(0, 80), "",
     unexpected(1, 1, "P")},
};

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleTextReading, testing::ValuesIn(ReadingCases),
                         [](const testing::TestParamInfo<ReadingCase> &info) {
                             return std::string(info.param.name);
                         });

struct LinesCase {
    const char *name;
    std::string text;
    std::vector<std::string> lines;
};

class PuzzleTextLines : public testing::TestWithParam<LinesCase>
{
};

TEST_P(PuzzleTextLines, EndAtEveryKindOfLineEnd)
{
    const std::vector<std::string_view> lines = PuzzleText::splitLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleTextLines,
    testing::Values(
        LinesCase{"Empty", "", {""}}, LinesCase{"Lf", "a\nb\n", {"a", "b", ""}},
        LinesCase{"CrLf", "a\r\nb", {"a", "b"}}, LinesCase{"CrAlone", "a\rb\r", {"a", "b", ""}},
        LinesCase{"Mixed", "a\r\n\rb\n\nc\r", {"a", "", "b", "", "c", ""}},
        LinesCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        LinesCase{"ByteOrderMark", ByteOrderMark + "a\nb", {"a", "b"}},
        LinesCase{
            "ByteOrderMarkOnlyAtTheStart", "a\n" + ByteOrderMark + "b", {"a", ByteOrderMark + "b"}},
        LinesCase{
            "HalfAByteOrderMark", "\xef\xbb" + std::string("a"), {"\xef\xbb" + std::string("a")}}),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

TEST(PuzzleTextLines, ByteOrderMarkLeavesALineItStartsOnly)
{
    EXPECT_EQ(PuzzleText::withoutByteOrderMark(ByteOrderMark + Puzzle), Puzzle);
    EXPECT_EQ(PuzzleText::withoutByteOrderMark(Puzzle + ByteOrderMark), Puzzle + ByteOrderMark);
    EXPECT_EQ(PuzzleText::withoutByteOrderMark(ByteOrderMark), "");
}

TEST(PuzzleTextWriting, LineAndSdkReadBackToTheSameGrid)
{
    const PuzzleText::Grid grid = *PuzzleText::parseLine(PuzzleWithZeros).grid;
    EXPECT_EQ(PuzzleText::formatLine(grid), Puzzle);
    EXPECT_EQ(PuzzleText::formatSdk(grid), sdkRows(Puzzle));
    EXPECT_EQ(*PuzzleText::parseSdk(PuzzleText::formatSdk(grid)).grid, grid);
    EXPECT_EQ(*PuzzleText::parseLoose(PuzzleText::formatSdk(grid)).grid, grid);
}

TEST(PuzzleTextWriting, EmptyAndFullGrids)
{
    PuzzleText::Grid grid{};
    EXPECT_EQ(PuzzleText::formatLine(grid), std::string(81, '.'));
    for (std::size_t i = 0; i < 81; ++i)
        grid[i] = static_cast<int16_t>((i * 4 + i / 9 + i / 27) % 9 + 1);
    const std::string line = PuzzleText::formatLine(grid);
    EXPECT_EQ(line.find('.'), std::string::npos);
    EXPECT_EQ(*PuzzleText::parseLine(line).grid, grid);
}

} // namespace
