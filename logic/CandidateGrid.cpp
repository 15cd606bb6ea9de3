#include "Houses.h"
#include "Logic.h"

#include <algorithm>
#include <cctype>

namespace logic {

namespace {

constexpr uint16_t AllDigits = 0x1FF;

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// The bytes of the character that starts at offset: its lead byte and the continuation
// bytes after it.
std::string characterAt(std::string_view text, std::size_t offset)
{
    std::size_t end = offset + 1;
    while (end < text.size() && end - offset < 4 && isContinuationByte(text[end]))
        ++end;
    return std::string(text.substr(offset, end - offset));
}

CandidateGridError failure(CandidateGridError::Kind kind, int cell, int digit = 0)
{
    CandidateGridError error;
    error.kind = kind;
    error.cell = cell;
    error.digit = digit;
    return error;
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
    grid.countPlaces();
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] >= 1 && puzzle[cell] <= 9)
            grid.place(cell, puzzle[cell]);
    return grid;
}

std::optional<CandidateGrid> CandidateGrid::parse(std::string_view text, CandidateGridError &error)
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
            error = failure(CandidateGridError::Kind::TooManyGroups, 0);
            return std::nullopt;
        }
        uint16_t digits = 0;
        for (size_t i = 0; i < token.size(); ++i) {
            const char ch = token[i];
            if (ch < '1' || ch > '9') {
                error = failure(CandidateGridError::Kind::NotADigit, count);
                error.character = characterAt(token, i);
                return std::nullopt;
            }
            const uint16_t bit = 1 << (ch - '1');
            if (digits & bit) {
                error = failure(CandidateGridError::Kind::RepeatedDigit, count, ch - '0');
                return std::nullopt;
            }
            digits |= bit;
        }
        grid.cells[count++] = digits;
    }
    if (count < 81) {
        error = failure(CandidateGridError::Kind::TooFewGroups, 0);
        error.count = count;
        return std::nullopt;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (houses::bitCount(grid.cells[cell]) != 1)
            continue;
        const int digit = houses::firstDigit(grid.cells[cell]);
        for (int peer : houses::tables.peers[cell]) {
            if (grid.cells[peer] == grid.cells[cell]) {
                error = failure(CandidateGridError::Kind::DigitPlacedTwice, std::min(peer, cell),
                                digit);
                error.otherCell = std::max(peer, cell);
                return std::nullopt;
            }
        }
    }
    // Only the groups as written are placed digits: a group left with one candidate by the
    // placing stays an open cell.
    grid.countPlaces();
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
    // A placed cell loses its digit only on a grid that contradicts itself.
    return placed[cell] && cells[cell] != 0 ? houses::firstDigit(cells[cell]) : 0;
}

void CandidateGrid::place(int cell, int digit)
{
    const uint16_t bit = 1 << (digit - 1);
    if (!placed[cell])
        leavePlace(cell, cells[cell]);
    cells[cell] = bit;
    placed[cell] = true;
    for (int peer : houses::tables.peers[cell]) {
        if (!(cells[peer] & bit))
            continue;
        cells[peer] &= ~bit;
        if (!placed[peer])
            leavePlace(peer, bit);
    }
}

void CandidateGrid::eliminate(int cell, int digit)
{
    const uint16_t bit = 1 << (digit - 1);
    if (!(cells[cell] & bit))
        return;
    cells[cell] &= ~bit;
    if (!placed[cell])
        leavePlace(cell, bit);
}

void CandidateGrid::countPlaces()
{
    for (int h = 0; h < houses::Count; ++h) {
        for (int d = 0; d < 9; ++d) {
            housePlaces[h][d] = 0;
            for (int k = 0; k < 9; ++k) {
                const int cell = houses::tables.cells[h][k];
                if (!placed[cell] && cells[cell] >> d & 1)
                    housePlaces[h][d] |= 1 << k;
            }
        }
    }
}

// Takes the open cell out of the places of digits in its three houses.
void CandidateGrid::leavePlace(int cell, uint16_t digits)
{
    for (int kind = 0; kind < 3; ++kind) {
        uint16_t *places = housePlaces[houses::tables.of[cell][kind]];
        const uint16_t keep = ~(1 << houses::tables.placeIn[cell][kind]);
        for (int d = 0; d < 9; ++d)
            if (digits >> d & 1)
                places[d] &= keep;
    }
}

bool CandidateGrid::solved() const
{
    for (bool p : placed)
        if (!p)
            return false;
    return true;
}

} // namespace logic
