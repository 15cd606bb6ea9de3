#include "ReadingErrorsInEnglish.h"
#include "ReadingErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PuzzleText::ErrorKind;

struct ErrorCase {
    const char *name;
    PuzzleText::Error error;
};

void PrintTo(const ErrorCase &errorCase, std::ostream *out) { *out << errorCase.name; }

PuzzleText::Error refusal(ErrorKind kind, int line, int count)
{
    PuzzleText::Error error;
    error.kind = kind;
    error.line = line;
    error.count = count;
    return error;
}

PuzzleText::Error unexpected(int line, const std::string &bytes, bool isText = true)
{
    PuzzleText::Error error = refusal(ErrorKind::UnexpectedCharacter, line, 0);
    error.position = 12;
    error.character = {bytes, isText};
    return error;
}

class ReadingErrorsInEnglish : public testing::TestWithParam<ErrorCase>
{
};

// The commands answered without Qt say what the game says to a player without a catalogue.
TEST_P(ReadingErrorsInEnglish, AreTheSourceTextsOfTheGamesWording)
{
    EXPECT_EQ(readingErrorInEnglish(GetParam().error),
              ReadingErrors::puzzleText(GetParam().error).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadingErrorsInEnglish,
    testing::Values(ErrorCase{"EmptyLine", refusal(ErrorKind::EmptyLine, 0, 0)},
                    ErrorCase{"LetterInALine", unexpected(0, "q")},
                    ErrorCase{"LetterInText", unexpected(3, "Q")},
                    ErrorCase{"Space", unexpected(0, " ")}, ErrorCase{"Tab", unexpected(1, "\t")},
                    ErrorCase{"LineBreak", unexpected(0, "\n")},
                    ErrorCase{"CarriageReturn", unexpected(0, "\r")},
                    ErrorCase{"ControlCharacter", unexpected(2, "\x01")},
                    ErrorCase{"Delete", unexpected(2, "\x7f")},
                    ErrorCase{"Percent", unexpected(2, "%")},
                    ErrorCase{"FullWidthDigit", unexpected(0, "\xef\xbc\x95")},
                    ErrorCase{"InvalidBytes", unexpected(5, "\xe2\x94", false)},
                    ErrorCase{"WrongLineLength", refusal(ErrorKind::WrongLineLength, 0, 80)},
                    ErrorCase{"WrongRowLength", refusal(ErrorKind::WrongRowLength, 4, 10)},
                    ErrorCase{"NoRows", refusal(ErrorKind::NoRows, 0, 0)},
                    ErrorCase{"TooManyRows", refusal(ErrorKind::TooManyRows, 11, 0)},
                    ErrorCase{"TooFewRows", refusal(ErrorKind::TooFewRows, 0, 8)},
                    ErrorCase{"NoCells", refusal(ErrorKind::NoCells, 0, 0)},
                    ErrorCase{"WrongCellCount", refusal(ErrorKind::WrongCellCount, 0, 83)}),
    [](const testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });

} // namespace
