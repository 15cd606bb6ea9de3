#include "BatchCommands.h"

#include "ConsoleText.h"
#include "ExactSolver.h"
#include "Grid.h"
#include "Logic.h"
#include "PuzzleText.h"
#include "StepExplanation.h"
#include "Sudokuclassunit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>

namespace {

using Puzzle = PuzzleText::Grid;
// What keeps a puzzle from being answered, in the player's language; nothing when it was.
using Refusal = std::optional<QString>;

void reportLine(int number, const QString &reason)
{
    printError(QCoreApplication::translate("BatchCommands", "line %1: %2").arg(number).arg(reason));
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

// A line longer than this holds no puzzle, and is not kept in memory to be told so.
constexpr std::size_t LongestLine = 1024;
// A candidate grid printed with its frame takes 13 lines; more is something else.
constexpr int MostCandidateGridLines = 20;

enum class LineRead { Line, TooLong, End };

// Reads the next line of input into line, without its line break. A line longer than
// LongestLine is given up at once; with skipRest its rest is read past without being kept,
// so that the line after it can be read.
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

QString tooLongText()
{
    return QCoreApplication::translate("BatchCommands", "the line is longer than %1 characters")
        .arg(LongestLine);
}

// What the commands print can be read back: a puzzle is the first field of its line, and the
// rating or count after a tab is not part of it.
std::string_view firstField(std::string_view line) { return line.substr(0, line.find('\t')); }

// Calls answer with the puzzle of each line of input; blank lines are skipped. A line that
// is not a puzzle, or whose puzzle answer refuses, is reported with its reason and the
// other lines are still answered. Returns 1 when any line was reported.
int answerEachPuzzle(std::istream &input, const std::function<Refusal(const Puzzle &)> &answer)
{
    int status = 0;
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = readLine(input, line, true);
        if (read == LineRead::End)
            break;
        if (read == LineRead::TooLong) {
            reportLine(number, tooLongText());
            status = 1;
            continue;
        }
        if (isBlank(line))
            continue;
        const PuzzleText::Reading reading = PuzzleText::parseLine(firstField(line));
        const Refusal refusal =
            reading.grid ? answer(*reading.grid) : QString::fromStdString(reading.error);
        if (refusal) {
            reportLine(number, *refusal);
            status = 1;
        }
    }
    return status;
}

// The number of solutions, 2 standing for any number above one, and in solution the first
// one found. Clashing givens have none; the exact solver assumes they do not clash.
int countSolutions(const Puzzle &puzzle, Puzzle &solution)
{
    if (Grid::HasClash(puzzle.data()))
        return 0;
    int16_t solutions[2][81];
    const int count = ExactSolver::CountSolutions(puzzle.data(), 2, solutions);
    if (count > 0)
        std::copy(std::begin(solutions[0]), std::end(solutions[0]), solution.begin());
    return count;
}

const char *countWord(int count) { return count == 0 ? "0" : count == 1 ? "1" : "many"; }

// One decimal with a point, whatever the locale says.
std::string formatRating(double rating)
{
    const long tenths = std::lround(rating * 10);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

// Rows and columns counted from 1, as players name cells: r5c6.
std::string cellName(int cell)
{
    return 'r' + std::to_string(cell / 9 + 1) + 'c' + std::to_string(cell % 9 + 1);
}

std::string placementsText(const std::vector<logic::Placement> &placements)
{
    std::string text;
    for (const logic::Placement &placement : placements)
        text += (text.empty() ? "" : " ") + cellName(placement.cell) + '=' +
                std::to_string(placement.digit);
    return text;
}

std::string eliminationsText(const std::vector<logic::Elimination> &eliminations)
{
    std::string text;
    for (const logic::Elimination &elimination : eliminations)
        text += (text.empty() ? "" : " ") + cellName(elimination.cell) + "<>" +
                std::to_string(elimination.digit);
    return text;
}

// The reasoning as the game words it, in the player's language; a chain's links, one a line
// there, follow each other on the step's one line.
void printStep(const logic::Step &step)
{
    printOutput(logic::techniqueName(step.technique) + '\t' + placementsText(step.placements) +
                '\t' + eliminationsText(step.eliminations) + '\t');
    printOutput(StepExplanation::reasoning(step).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                QLatin1Char('\n'));
}

// A grid to explain, with whether it is known to have one solution, so that the uniqueness
// techniques may be used.
struct GridToExplain {
    logic::CandidateGrid grid;
    bool unique = false;
};

std::optional<GridToExplain> explainedPuzzle(const Puzzle &puzzle, int lineNumber)
{
    Puzzle solution{};
    const int count = countSolutions(puzzle, solution);
    if (count == 0) {
        reportLine(lineNumber,
                   QCoreApplication::translate("BatchCommands", "the puzzle has no solution"));
        return std::nullopt;
    }
    return GridToExplain{logic::CandidateGrid::fromPuzzle(puzzle.data()), count == 1};
}

// A puzzle line has none of the blanks and frame characters that set a candidate grid's
// groups apart.
bool looksLikeCandidateGrid(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last + 1 - first).find_first_of(" \t|+") != std::string_view::npos;
}

// The first puzzle of input: a line of 81 characters, or else a candidate grid over the
// lines up to a blank one. Nothing after it is read.
std::optional<GridToExplain> readFirstPuzzle(std::istream &input)
{
    int number = 1;
    std::string line;
    for (;; ++number) {
        const LineRead read = readLine(input, line, false);
        if (read == LineRead::End) {
            printError(QCoreApplication::translate("BatchCommands", "no puzzle in the input"));
            return std::nullopt;
        }
        if (read == LineRead::TooLong) {
            reportLine(number, tooLongText());
            return std::nullopt;
        }
        if (!isBlank(line))
            break;
    }
    const PuzzleText::Reading reading = PuzzleText::parseLine(firstField(line));
    if (reading.grid)
        return explainedPuzzle(*reading.grid, number);
    std::string text = line;
    std::string next;
    for (int lines = 1; lines < MostCandidateGridLines &&
                        readLine(input, next, false) == LineRead::Line && !isBlank(next);
         ++lines)
        text += '\n' + next;
    std::string error;
    if (const std::optional<logic::CandidateGrid> grid = logic::CandidateGrid::parse(text, error))
        // The swap argument of uniqueness techniques needs only that the grid itself has one
        // solution.
        return GridToExplain{*grid, logic::hasOneSolution(*grid)};
    if (looksLikeCandidateGrid(line))
        printError(QCoreApplication::translate("BatchCommands", "not a candidate grid: %1")
                       .arg(QString::fromStdString(error)));
    else
        reportLine(number, QString::fromStdString(reading.error));
    return std::nullopt;
}

// Every step of the path; a grid that logic cannot finish (one without a single solution)
// is said to be so after its steps.
int explainSteps(const GridToExplain &start, logic::Scale scale)
{
    const logic::SolvePath path = logic::solve(start.grid, start.unique, scale);
    for (const logic::Step &step : path.steps)
        printStep(step);
    if (path.solved)
        return 0;
    printError(
        QCoreApplication::translate("BatchCommands", "logic alone does not solve the puzzle"));
    return 1;
}

} // namespace

int readPuzzles(const QString &file, const std::function<int(std::istream &)> &command)
{
    if (file.isEmpty() || file == QLatin1String("-"))
        return command(std::cin);
    const std::string path = file.toLocal8Bit().toStdString();
    std::ifstream input(path, std::ios::binary);
    // A directory opens like a file and then reads as nothing.
    if (!input || std::filesystem::is_directory(path)) {
        const int error = !input ? errno : EISDIR;
        printError(QCoreApplication::translate("BatchCommands", "cannot read '%1': %2")
                       .arg(file, QString::fromLocal8Bit(std::strerror(error))));
        return 1;
    }
    return command(input);
}

int solvePuzzles(std::istream &input)
{
    return answerEachPuzzle(input, [](const Puzzle &puzzle) -> Refusal {
        Puzzle solution = puzzle;
        const int count = countSolutions(puzzle, solution);
        printOutput(PuzzleText::formatLine(solution) + '\t' + countWord(count) + '\n');
        return std::nullopt;
    });
}

int generatePuzzles(int count, int16_t level)
{
    // Each puzzle gets a seed of its own: puzzles seeded by the clock would repeat within
    // a second.
    std::random_device seeds;
    Sudoku sudoku;
    for (int generated = 0; generated < count && !outputFailed(); ++generated) {
        sudoku.Generate(level, seeds());
        Puzzle puzzle{};
        std::copy(std::begin(sudoku.board), std::end(sudoku.board), puzzle.begin());
        printOutput(PuzzleText::formatLine(puzzle) + '\n');
    }
    return 0;
}

int ratePuzzles(std::istream &input, bool withPearlAndDiamond, logic::Scale scale)
{
    return answerEachPuzzle(input, [withPearlAndDiamond, scale](const Puzzle &puzzle) -> Refusal {
        Puzzle solution{};
        const int count = countSolutions(puzzle, solution);
        if (count == 0)
            return QCoreApplication::translate("BatchCommands", "the puzzle has no solution");
        if (count > 1)
            return QCoreApplication::translate("BatchCommands",
                                               "the puzzle has more than one solution");
        const logic::SolvePath path =
            logic::solve(logic::CandidateGrid::fromPuzzle(puzzle.data()), true, scale);
        if (!path.solved)
            return QCoreApplication::translate("BatchCommands",
                                               "logic alone does not solve the puzzle");
        const std::string hardest = path.hardest ? logic::techniqueName(*path.hardest) : "";
        std::string line =
            PuzzleText::formatLine(puzzle) + '\t' + formatRating(path.rating) + '\t' + hardest;
        if (withPearlAndDiamond)
            line += '\t' + formatRating(path.pearl) + '\t' + formatRating(path.diamond);
        printOutput(line + '\n');
        return std::nullopt;
    });
}

int explainPuzzle(std::istream &input, const std::string &technique, logic::Scale scale)
{
    const std::optional<GridToExplain> start = readFirstPuzzle(input);
    if (!start)
        return 1;
    if (technique.empty())
        return explainSteps(*start, scale);
    const std::optional<logic::Step> step =
        logic::findStep(start->grid, logic::techniquesNamed(technique), start->unique);
    if (step)
        printStep(*step);
    return 0;
}

bool isTechniqueName(const QString &name)
{
    return !logic::techniquesNamed(name.toStdString()).empty();
}
