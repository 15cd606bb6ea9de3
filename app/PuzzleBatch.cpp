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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Puzzle = PuzzleText::Grid;
// What keeps a puzzle from being answered, in the player's language; nothing when it was.
using Refusal = std::optional<std::string>;

// Calls answer with the puzzle of each line of input; blank lines are skipped. A line that
// is not a puzzle, or whose puzzle answer refuses, is reported with its reason and the
// other lines are still answered. Returns 1 when any line was reported.
int answerEachPuzzle(std::istream &input, const Wording &wording,
                     const ReadingErrorWording &readingError,
                     const std::function<Refusal(const Puzzle &)> &answer)
{
    int status = 0;
    LineReader lines(input);
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = lines.next(line, true);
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
        const Refusal refusal = reading.grid ? answer(*reading.grid) : readingError(reading.error);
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

LineReader::LineReader(std::istream &input) : buffer(*input.rdbuf()) {}

LineRead LineReader::next(std::string &line, bool skipRest)
{
    line.clear();
    int character = buffer.sbumpc();
    if (character == std::char_traits<char>::eof())
        return LineRead::End;
    const auto endsLine = [](int c) {
        return c == std::char_traits<char>::eof() || c == '\n' || c == '\r';
    };
    LineRead read = LineRead::Line;
    for (; !endsLine(character); character = buffer.sbumpc()) {
        if (line.size() == LongestLine) {
            while (skipRest && !endsLine(character))
                character = buffer.sbumpc();
            read = LineRead::TooLong;
            break;
        }
        line += static_cast<char>(character);
    }
    if (character == '\r' && buffer.sgetc() == '\n')
        buffer.sbumpc();
    if (first)
        line.erase(0, line.size() - PuzzleText::withoutByteOrderMark(line).size());
    first = false;
    return read;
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
    if (file.empty() || file == "-") {
        // A closed standard input reads as nothing, and a directory too: each is told as a
        // file that cannot be read would be, and not taken for an empty input. The launcher
        // holds the place of a closed one with one open for writing only.
        const int flags = fcntl(STDIN_FILENO, F_GETFL);
        struct stat status;
        const int error = flags == -1                         ? errno
                          : (flags & O_ACCMODE) == O_WRONLY   ? EBADF
                          : fstat(STDIN_FILENO, &status) != 0 ? errno
                          : S_ISDIR(status.st_mode)           ? EISDIR
                                                              : 0;
        if (error != 0) {
            printError(
                wording(CATALOGUE_TEXT("BatchCommands", "cannot read the standard input: %1"),
                        {std::strerror(error)}));
            return 1;
        }
        return command(std::cin);
    }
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

int solvePuzzles(std::istream &input, const Wording &wording,
                 const ReadingErrorWording &readingError)
{
    return answerEachPuzzle(input, wording, readingError, [](const Puzzle &puzzle) -> Refusal {
        Puzzle solution = puzzle;
        const int count = countSolutionsOf(puzzle.data(), solution.data());
        printOutput(PuzzleText::formatLine(solution) + '\t' + countWord(count) + '\n');
        return std::nullopt;
    });
}

int ratePuzzles(std::istream &input, bool withPearlAndDiamond, logic::Scale scale,
                const Wording &wording, const ReadingErrorWording &readingError)
{
    return answerEachPuzzle(input, wording, readingError, [&](const Puzzle &puzzle) -> Refusal {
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
