#include "PuzzleExchange.h"

#include "CellName.h"
#include "ReadingErrors.h"
#include "engine/PuzzleText.h"
#include "solver/Grid.h"
#include "solver/SolutionCount.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using Reading = PuzzleExchange::Reading;

Reading refusal(const QString &error) { return {std::nullopt, error}; }

// Text files hold no zero bytes; a picture or an archive does.
bool isBinary(const QByteArray &contents) { return contents.contains('\0'); }

// The grid the text parser found, tested as a puzzle.
Reading puzzleFrom(const PuzzleText::Reading &parsed)
{
    if (!parsed.grid)
        return refusal(PuzzleExchange::tr("It is not a puzzle of 81 cells, each a digit from 1 "
                                          "to 9, or 0 or . for an empty one (%1).")
                           .arg(ReadingErrors::puzzleText(parsed.error)));
    const GameState::Grid &givens = *parsed.grid;
    for (int index = 0; index < 81; ++index) {
        if (givens[index] != 0 &&
            !Grid::IsAllowed(givens.data(), index / 9, index % 9, givens[index]))
            return refusal(PuzzleExchange::tr("The given %1 at %2 clashes with another one.")
                               .arg(givens[index])
                               .arg(cellName(index)));
    }
    PuzzleExchange::Puzzle puzzle;
    const int count = countSolutionsOf(givens.data(), puzzle.solution.data());
    if (count == 0)
        return refusal(PuzzleExchange::tr("The puzzle has no solution."));
    if (count > 1)
        return refusal(PuzzleExchange::tr("The puzzle has more than one solution."));
    puzzle.givens = givens;
    return {puzzle, QString()};
}

bool isCommentOrBlank(QByteArrayView line)
{
    const QByteArrayView content = line.trimmed();
    return content.isEmpty() || content.startsWith('#');
}

// A puzzle line file may hold more puzzles, one a line; the first one is played.
std::string_view firstLine(std::string_view text)
{
    for (const std::string_view line : PuzzleText::splitLines(text)) {
        if (!isCommentOrBlank(line))
            return line;
    }
    return std::string_view();
}

// Text written in a file's own format, with nothing between the cells; such a file is judged
// by that format's rules, whose messages count the characters of its lines.
bool holdsOnlyCellLines(std::string_view text)
{
    for (const std::string_view line : PuzzleText::splitLines(text)) {
        if (isCommentOrBlank(line))
            continue;
        for (const char character : QByteArrayView(line).trimmed()) {
            if (character != '.' && (character < '0' || character > '9'))
                return false;
        }
    }
    return true;
}

} // namespace

PuzzleExchange::Reading PuzzleExchange::read(const QByteArray &contents, Format format)
{
    const std::string_view text(contents.constData(), static_cast<std::size_t>(contents.size()));
    if (QByteArrayView(PuzzleText::withoutByteOrderMark(text)).trimmed().isEmpty())
        return refusal(tr("The file is empty."));
    if (isBinary(contents))
        return refusal(tr("The file holds binary data, not a puzzle."));
    const PuzzleText::Reading inFormat = format == Format::Line
                                             ? PuzzleText::parseLine(firstLine(text))
                                             : PuzzleText::parseSdk(text);
    if (inFormat.grid)
        return puzzleFrom(inFormat);
    // Any layout Paste Puzzle takes is also taken from a file.
    const PuzzleText::Reading loose = PuzzleText::parseLoose(text);
    return puzzleFrom(loose.grid || !holdsOnlyCellLines(text) ? loose : inFormat);
}

PuzzleExchange::Reading PuzzleExchange::readLoose(const QString &text)
{
    if (text.trimmed().isEmpty())
        return refusal(tr("The clipboard holds no text."));
    return puzzleFrom(PuzzleText::parseLoose(text.toStdString()));
}

QByteArray PuzzleExchange::write(const GameState::Grid &givens, Format format)
{
    if (format == Format::Line)
        return QByteArray::fromStdString(PuzzleText::formatLine(givens) + '\n');
    return QByteArray::fromStdString(PuzzleText::formatSdk(givens));
}

GameState::Grid PuzzleExchange::givensOf(const GameState &state)
{
    GameState::Grid givens{};
    for (int index = 0; index < 81; ++index) {
        if (state.cells[index].kind == GameState::CellKind::Given)
            givens[index] = state.cells[index].digit;
    }
    return givens;
}
