#include "Houses.h"
#include "Logic.h"

#include <cctype>

namespace logic {

namespace {

constexpr uint16_t AllDigits = 0x1FF;

std::string cellName(int cell)
{
    return "row " + std::to_string(cell / 9 + 1) + ", column " + std::to_string(cell % 9 + 1);
}

// Frame lines and bars that printed candidate grids carry around their groups.
bool isFrame(std::string_view token)
{
    for (char ch : token)
        if (std::string_view("|+-=.:'*").find(ch) == std::string_view::npos)
            return false;
    return true;
}

} // namespace

CandidateGrid CandidateGrid::fromPuzzle(const int16_t puzzle[81])
{
    CandidateGrid grid;
    for (int cell = 0; cell < 81; ++cell)
        grid.cells[cell] = AllDigits;
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] >= 1 && puzzle[cell] <= 9)
            grid.place(cell, puzzle[cell]);
    return grid;
}

std::optional<CandidateGrid> CandidateGrid::parse(std::string_view text, std::string &error)
{
    CandidateGrid grid;
    int count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        if (isFrame(token))
            continue;
        if (count == 81) {
            error = "more than 81 groups of candidates";
            return std::nullopt;
        }
        uint16_t digits = 0;
        for (char ch : token) {
            if (ch < '1' || ch > '9') {
                error = "group " + std::to_string(count + 1) + " (" + cellName(count) + ") has '" +
                        std::string(1, ch) + "', not a digit 1 to 9";
                return std::nullopt;
            }
            const uint16_t bit = 1 << (ch - '1');
            if (digits & bit) {
                error = "group " + std::to_string(count + 1) + " (" + cellName(count) +
                        ") repeats the digit " + std::string(1, ch);
                return std::nullopt;
            }
            digits |= bit;
        }
        grid.cells[count++] = digits;
    }
    if (count < 81) {
        error = "only " + std::to_string(count) + " groups of candidates, 81 are needed";
        return std::nullopt;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (houses::bitCount(grid.cells[cell]) != 1)
            continue;
        const int digit = houses::firstDigit(grid.cells[cell]);
        for (int peer : houses::tables.peers[cell]) {
            if (grid.cells[peer] == grid.cells[cell]) {
                error = "the digit " + std::to_string(digit) + " is placed twice, at " +
                        cellName(peer < cell ? peer : cell) + " and " +
                        cellName(peer < cell ? cell : peer);
                return std::nullopt;
            }
        }
    }
    // Only the groups as written are placed digits: a group left with one candidate by the
    // placing stays an open cell.
    int givens[81], givenCount = 0;
    for (int cell = 0; cell < 81; ++cell)
        if (houses::bitCount(grid.cells[cell]) == 1)
            givens[givenCount++] = cell;
    for (int i = 0; i < givenCount; ++i)
        grid.place(givens[i], houses::firstDigit(grid.cells[givens[i]]));
    return grid;
}

int CandidateGrid::digit(int cell) const
{
    return placed[cell] ? houses::firstDigit(cells[cell]) : 0;
}

void CandidateGrid::place(int cell, int digit)
{
    const uint16_t bit = 1 << (digit - 1);
    cells[cell] = bit;
    placed[cell] = true;
    for (int peer : houses::tables.peers[cell])
        cells[peer] &= ~bit;
}

void CandidateGrid::eliminate(int cell, int digit) { cells[cell] &= ~(1 << (digit - 1)); }

bool CandidateGrid::solved() const
{
    for (bool p : placed)
        if (!p)
            return false;
    return true;
}

} // namespace logic
