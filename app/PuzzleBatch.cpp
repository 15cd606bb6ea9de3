#include "PuzzleBatch.h"

#include "PuzzleRating.h"
#include "SolutionCount.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

using Puzzle = PuzzleText::Grid;
// What keeps a puzzle from being answered, in the player's language; nothing when it was.
using Refusal = std::optional<std::string>;

// Calls answer with the puzzle of each line of input; blank lines are skipped. A line that
// is not a puzzle, or whose puzzle answer refuses, is reported with its reason and the
// other lines are still answered. Returns 1 when any line was reported.
int answerEachPuzzle(std::istream &input, const Wording &wording,
                     const std::function<Refusal(const Puzzle &)> &answer)
{
    int status = 0;
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = readLine(input, line, true);
        if (read == LineRead::End)
            break;
        if (read == LineRead::TooLong) {
            reportLine(number, tooLongText(wording), wording);
            status = 1;
            continue;
        }
        if (isBlank(line))
            continue;
        const PuzzleText::Reading reading = PuzzleText::parseLine(firstField(line));
        const Refusal refusal = reading.grid ? answer(*reading.grid) : reading.error;
        if (refusal) {
            reportLine(number, *refusal, wording);
            status = 1;
        }
    }
    return status;
}

const char *countWord(int count) { return count == 0 ? "0" : count == 1 ? "1" : "many"; }

// One decimal with a point, whatever the locale says.
std::string formatRating(double rating)
{
    const long tenths = std::lround(rating * 10);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

} // namespace

LineRead readLine(std::istream &input, std::string &line, bool skipRest)
{
    line.clear();
    std::streambuf &buffer = *input.rdbuf();
    int character = buffer.sbumpc();
    if (character == std::char_traits<char>::eof())
        return LineRead::End;
    for (; character != std::char_traits<char>::eof() && character != '\n';
         character = buffer.sbumpc()) {
        if (line.size() == LongestLine) {
            while (skipRest && character != std::char_traits<char>::eof() && character != '\n')
                character = buffer.sbumpc();
            return LineRead::TooLong;
        }
        line += static_cast<char>(character);
    }
    return LineRead::Line;
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

std::string_view firstField(std::string_view line) { return line.substr(0, line.find('\t')); }

void reportLine(int number, const std::string &reason, const Wording &wording)
{
    printError(
        wording(CATALOGUE_TEXT("BatchCommands", "line %1: %2"), {std::to_string(number), reason}));
}

std::string tooLongText(const Wording &wording)
{
    return wording(CATALOGUE_TEXT("BatchCommands", "the line is longer than %1 characters"),
                   {std::to_string(LongestLine)});
}

int readPuzzles(const std::string &file, const Wording &wording,
                const std::function<int(std::istream &)> &command)
{
    if (file.empty() || file == "-")
        return command(std::cin);
    std::ifstream input(file, std::ios::binary);
    // A directory opens like a file and then reads as nothing.
    if (!input || std::filesystem::is_directory(file)) {
        const int error = !input ? errno : EISDIR;
        printError(wording(CATALOGUE_TEXT("BatchCommands", "cannot read '%1': %2"),
                           {file, std::strerror(error)}));
        return 1;
    }
    return command(input);
}

int solvePuzzles(std::istream &input, const Wording &wording)
{
    return answerEachPuzzle(input, wording, [](const Puzzle &puzzle) -> Refusal {
        Puzzle solution = puzzle;
        const int count = countSolutionsOf(puzzle.data(), solution.data());
        printOutput(PuzzleText::formatLine(solution) + '\t' + countWord(count) + '\n');
        return std::nullopt;
    });
}

int ratePuzzles(std::istream &input, bool withPearlAndDiamond, logic::Scale scale,
                const Wording &wording)
{
    return answerEachPuzzle(input, wording, [&](const Puzzle &puzzle) -> Refusal {
        const PuzzleRating rating = ratePuzzle(puzzle.data(), scale);
        switch (rating.verdict) {
        case PuzzleRating::Verdict::Rated:
            break;
        case PuzzleRating::Verdict::NoSolution:
            return wording(CATALOGUE_TEXT("BatchCommands", "the puzzle has no solution"), {});
        case PuzzleRating::Verdict::ManySolutions:
            return wording(CATALOGUE_TEXT("BatchCommands", "the puzzle has more than one solution"),
                           {});
        case PuzzleRating::Verdict::Unsolved:
            return wording(CATALOGUE_TEXT("BatchCommands", "logic alone does not solve the puzzle"),
                           {});
        }
        const std::string hardest = rating.hardest ? logic::techniqueName(*rating.hardest) : "";
        std::string line =
            PuzzleText::formatLine(puzzle) + '\t' + formatRating(rating.rating) + '\t' + hardest;
        if (withPearlAndDiamond)
            line += '\t' + formatRating(rating.pearl) + '\t' + formatRating(rating.diamond);
        printOutput(line + '\n');
        return std::nullopt;
    });
}
