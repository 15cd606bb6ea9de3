#include "BatchCommands.h"

#include "ConsoleText.h"
#include "Logic.h"
#include "PuzzleBatch.h"
#include "PuzzleText.h"
#include "ReadingErrors.h"
#include "SolutionCount.h"
#include "StepExplanation.h"
#include "Sudokuclassunit.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

using Puzzle = PuzzleText::Grid;

// A candidate grid printed with its frame takes 13 lines; more is something else.
constexpr int MostCandidateGridLines = 20;

void reportLine(int number, const QString &reason)
{
    reportLine(number, reason.toLocal8Bit().toStdString(), inPlayersLanguage);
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

// Logic alone cannot finish a grid without exactly one solution; saying which it lacks tells
// more than the steps that stop short.
bool hasOneSolution(int solutions, const QString &noSolution, int lineNumber)
{
    if (solutions == 1)
        return true;
    reportLine(lineNumber, solutions == 0
                               ? noSolution
                               : QCoreApplication::translate(
                                     "BatchCommands", "the puzzle has more than one solution"));
    return false;
}

std::optional<logic::CandidateGrid> explainedPuzzle(const Puzzle &puzzle, int lineNumber)
{
    if (!hasOneSolution(countSolutionsOf(puzzle.data()),
                        QCoreApplication::translate("BatchCommands", "the puzzle has no solution"),
                        lineNumber))
        return std::nullopt;
    return logic::CandidateGrid::fromPuzzle(puzzle.data());
}

// The swap argument of uniqueness techniques needs only that the grid itself has one
// solution.
std::optional<logic::CandidateGrid> explainedCandidates(const logic::CandidateGrid &grid,
                                                        int lineNumber)
{
    if (!hasOneSolution(
            logic::solutionCount(grid),
            QCoreApplication::translate("BatchCommands", "the candidates leave no solution"),
            lineNumber))
        return std::nullopt;
    return grid;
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
std::optional<logic::CandidateGrid> readFirstPuzzle(std::istream &input)
{
    LineReader lines(input);
    int number = 1;
    std::string line;
    for (;; ++number) {
        const LineRead read = lines.next(line, false);
        if (read == LineRead::End) {
            printError(QCoreApplication::translate("BatchCommands", "no puzzle in the input"));
            return std::nullopt;
        }
        if (read == LineRead::TooLong) {
            reportLine(number, tooLongText(inPlayersLanguage), inPlayersLanguage);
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
    for (int count = 1; count < MostCandidateGridLines &&
                        lines.next(next, false) == LineRead::Line && !isBlank(next);
         ++count)
        text += '\n' + next;
    logic::CandidateGridError error;
    if (const std::optional<logic::CandidateGrid> grid = logic::CandidateGrid::parse(text, error))
        return explainedCandidates(*grid, number);
    if (looksLikeCandidateGrid(line))
        printError(QCoreApplication::translate("BatchCommands", "not a candidate grid: %1")
                       .arg(ReadingErrors::candidateGrid(error)));
    else
        reportLine(number, ReadingErrors::puzzleText(reading.error));
    return std::nullopt;
}

// Every step of the path; a grid that the techniques cannot finish is said to be so after
// its steps.
int explainSteps(const logic::CandidateGrid &start, logic::Scale scale)
{
    const logic::SolvePath path = logic::solve(start, true, scale);
    for (const logic::Step &step : path.steps)
        printStep(step);
    if (path.solved)
        return 0;
    printError(
        QCoreApplication::translate("BatchCommands", "logic alone does not solve the puzzle"));
    return 1;
}

} // namespace

int generatePuzzles(int count, int16_t level, int jobs)
{
    // Each puzzle gets a seed of its own: puzzles seeded by the clock would repeat within
    // a second. New puzzles have no order to keep, so each is printed as soon as it is made,
    // a whole line at a time.
    const InterruptHeldOff interruptHeldOff;
    std::random_device seeds;
    std::mutex sharing;
    int started = 0;
    const auto make = [&] {
        Sudoku sudoku;
        for (;;) {
            uint32_t seed = 0;
            {
                const std::lock_guard<std::mutex> lock(sharing);
                if (started == count || outputFailed() || interruptAsked())
                    return;
                ++started;
                seed = seeds();
            }
            sudoku.Generate(level, seed);
            Puzzle puzzle{};
            std::copy(std::begin(sudoku.board), std::end(sudoku.board), puzzle.begin());
            const std::string line = PuzzleText::formatLine(puzzle) + '\n';
            const std::lock_guard<std::mutex> lock(sharing);
            printOutput(line);
        }
    };
    std::vector<std::thread> helpers;
    for (int job = 1; job < std::min(jobs, count); ++job)
        helpers.emplace_back(make);
    make();
    for (std::thread &helper : helpers)
        helper.join();
    return 0;
}

int explainPuzzle(std::istream &input, const std::string &technique, logic::Scale scale)
{
    // Only a grid of one solution is explained, so the uniqueness techniques hold on it.
    const std::optional<logic::CandidateGrid> start = readFirstPuzzle(input);
    if (!start)
        return 1;
    if (technique.empty())
        return explainSteps(*start, scale);
    const std::optional<logic::Step> step =
        logic::findStep(*start, logic::techniquesNamed(technique), true);
    if (step)
        printStep(*step);
    return 0;
}

bool isTechniqueName(const QString &name)
{
    return !logic::techniquesNamed(name.toStdString()).empty();
}
