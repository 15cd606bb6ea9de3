#include "PuzzleText.h"

#include <cstdio>
#include <vector>

namespace PuzzleText {

namespace {

bool isCell(char character) { return character == '.' || (character >= '0' && character <= '9'); }

int16_t cellValue(char character)
{
    return character == '.' ? 0 : static_cast<int16_t>(character - '0');
}

bool isSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n' ||
           character == '\v' || character == '\f';
}

bool isLooseSeparator(char character)
{
    return isSpace(character) || character == '|' || character == '-' || character == '+';
}

// A printable character is shown as itself; anything else (a control character, a byte of
// binary data or of a multi-byte character) by its value, so the message stays readable.
std::string describeCharacter(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    if (byte > 0x20 && byte < 0x7f)
        return "character '" + std::string(1, character) + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", byte);
    return std::string("byte ") + hex;
}

std::string unexpected(char character, std::size_t position)
{
    return "unexpected " + describeCharacter(character) + " at position " +
           std::to_string(position + 1);
}

Reading failure(std::string error) { return Reading{std::nullopt, std::move(error)}; }

// A line as it comes out of a file: without the carriage return of a DOS line end and the
// blanks an editor may leave at its end.
std::string_view trimEnd(std::string_view line)
{
    while (!line.empty() && isSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

Reading parseLine(std::string_view line)
{
    line = trimEnd(line);
    if (line.empty())
        return failure("line is empty");
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!isCell(line[i]))
            return failure(unexpected(line[i], i));
    }
    if (line.size() != 81)
        return failure("line has " + std::to_string(line.size()) + " characters, expected 81");
    Grid grid{};
    for (std::size_t i = 0; i < 81; ++i)
        grid[i] = cellValue(line[i]);
    return Reading{grid, {}};
}

Reading parseSdk(std::string_view text)
{
    Grid grid{};
    int rows = 0;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string_view line = trimEnd(lines[number - 1]);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "line " + std::to_string(number);
        if (rows == 9)
            return failure(where + ": more than 9 rows");
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (!isCell(line[i]))
                return failure(where + ": " + unexpected(line[i], i));
        }
        if (line.size() != 9)
            return failure(where + " has " + std::to_string(line.size()) +
                           " characters, expected 9");
        for (std::size_t column = 0; column < 9; ++column)
            grid[rows * 9 + column] = cellValue(line[column]);
        ++rows;
    }
    if (rows == 0)
        return failure("no rows");
    if (rows < 9)
        return failure(std::to_string(rows) + " rows, expected 9");
    return Reading{grid, {}};
}

Reading parseLoose(std::string_view text)
{
    Grid grid{};
    std::size_t cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (isLooseSeparator(character))
            continue;
        if (!isCell(character))
            return failure(unexpected(character, i));
        if (cells < 81)
            grid[cells] = cellValue(character);
        ++cells;
    }
    if (cells == 0)
        return failure("no cells");
    if (cells != 81)
        return failure(std::to_string(cells) + " cells, expected 81");
    return Reading{grid, {}};
}

std::string formatLine(const Grid &grid)
{
    std::string line(81, '.');
    for (std::size_t i = 0; i < 81; ++i) {
        if (grid[i] != 0)
            line[i] = static_cast<char>('0' + grid[i]);
    }
    return line;
}

std::string formatSdk(const Grid &grid)
{
    const std::string line = formatLine(grid);
    std::string text;
    for (std::size_t row = 0; row < 9; ++row)
        text += line.substr(row * 9, 9) + '\n';
    return text;
}

} // namespace PuzzleText
