#include "GameState.h"

#include <algorithm>
#include <iterator>

bool arePeers(int a, int b)
{
    const int rowA = a / 9, colA = a % 9, rowB = b / 9, colB = b % 9;
    return a != b &&
           (rowA == rowB || colA == colB || (rowA / 3 == rowB / 3 && colA / 3 == colB / 3));
}

uint16_t GameState::candidatesOf(int cell) const
{
    uint16_t allowed = 0x1FF;
    for (int other = 0; other < 81; ++other) {
        if (cells[other].digit != 0 && arePeers(cell, other))
            allowed &= static_cast<uint16_t>(~(1u << (cells[other].digit - 1)));
    }
    return allowed;
}

void GameState::clearNotesAround(int cell, int digit)
{
    for (int other = 0; other < 81; ++other) {
        if (arePeers(cell, other))
            cells[other].notes &= static_cast<uint16_t>(~(1u << (digit - 1)));
    }
}

GameState::Grid gridOf(const int16_t grid[81])
{
    GameState::Grid copy;
    std::copy(grid, grid + 81, copy.begin());
    return copy;
}

Sudoku puzzleOf(const GameState::Grid &board, const GameState::Grid &solution)
{
    Sudoku puzzle;
    std::copy(board.begin(), board.end(), puzzle.board);
    std::copy(solution.begin(), solution.end(), puzzle.solution);
    return puzzle;
}

bool samePuzzle(const Sudoku &a, const Sudoku &b)
{
    return std::equal(std::begin(a.board), std::end(a.board), std::begin(b.board)) &&
           std::equal(std::begin(a.solution), std::end(a.solution), std::begin(b.solution));
}

QString clockFieldText(int32_t value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

QString candidateListText(uint16_t candidates)
{
    QString text;
    for (int digit = 1; digit <= 9; ++digit) {
        if (candidates >> (digit - 1) & 1)
            text += QString::number(digit) + QLatin1Char(',');
    }
    return text;
}

std::optional<uint16_t> candidateListMask(const QString &text)
{
    uint16_t candidates = 0;
    int lastDigit = 0;
    for (qsizetype at = 0; at < text.size(); at += 2) {
        const int digit = text.at(at).unicode() - u'0';
        if (digit <= lastDigit || digit > 9 || at + 1 >= text.size() ||
            text.at(at + 1) != QLatin1Char(','))
            return std::nullopt;
        candidates |= static_cast<uint16_t>(1u << (digit - 1));
        lastDigit = digit;
    }
    return candidates;
}
