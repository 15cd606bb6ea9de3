#include "PuzzleText.h"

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

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// How many bytes the UTF-8 character that starts with lead takes; 0 when none starts with it.
std::size_t utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0x80)
        return 1;
    if (byte >= 0xc2 && byte <= 0xdf)
        return 2;
    if (byte >= 0xe0 && byte <= 0xef)
        return 3;
    if (byte >= 0xf0 && byte <= 0xf4)
        return 4;
    return 0;
}

bool isUtf8Character(std::string_view bytes)
{
    if (bytes.empty() || utf8Length(bytes.front()) != bytes.size())
        return false;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (!isContinuationByte(bytes[i]))
            return false;
    }
    return true;
}

// The place of the character at offset in its line, counted in characters from 1.
int positionOf(std::string_view line, std::size_t offset)
{
    int position = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (!isContinuationByte(line[i]))
            ++position;
    }
    return position;
}

Reading failure(const Error &error) { return Reading{std::nullopt, error}; }

Reading failure(ErrorKind kind, int line = 0, int count = 0)
{
    Error error;
    error.kind = kind;
    error.line = line;
    error.count = count;
    return failure(error);
}

// lineIndex counts from 0, and is none for parseLine's single line.
Reading unexpectedCharacter(std::string_view line, std::optional<std::size_t> lineIndex,
                            std::size_t offset)
{
    Error error;
    error.kind = ErrorKind::UnexpectedCharacter;
    error.line = lineIndex ? static_cast<int>(*lineIndex) + 1 : 0;
    error.position = positionOf(line, offset);
    error.character = characterAt(line, offset);
    return failure(error);
}

// A line without the blanks an editor may leave at its end.
std::string_view trimEnd(std::string_view line)
{
    while (!line.empty() && isSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

std::string_view trimStart(std::string_view line)
{
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    return line;
}

bool isCommentOrBlank(std::string_view line)
{
    const std::string_view content = trimStart(line);
    return content.empty() || content.front() == '#';
}

// The cells of lines from the one at index first on, separators and comments skipped; when
// a character is no cell, badCharacter says so.
Reading readLooseCells(const std::vector<std::string_view> &lines, std::size_t first,
                       bool &badCharacter)
{
    badCharacter = false;
    Grid grid{};
    std::size_t cells = 0;
    for (std::size_t index = first; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (isCommentOrBlank(line))
            continue;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (isLooseSeparator(line[i]))
                continue;
            if (!isCell(line[i])) {
                badCharacter = true;
                return unexpectedCharacter(line, index, i);
            }
            if (cells < 81)
                grid[cells] = cellValue(line[i]);
            ++cells;
        }
    }
    if (cells == 0)
        return failure(ErrorKind::NoCells);
    if (cells != 81)
        return failure(ErrorKind::WrongCellCount, 0, static_cast<int>(cells));
    return Reading{grid, Error{}};
}

bool holdsCell(std::string_view line)
{
    for (const char character : line) {
        if (isCell(character))
            return true;
    }
    return false;
}

bool holdsOtherThanCells(std::string_view line)
{
    for (const char character : line) {
        if (!isLooseSeparator(character) && !isCell(character))
            return true;
    }
    return false;
}

} // namespace

Character characterAt(std::string_view text, std::size_t offset)
{
    const std::size_t length = utf8Length(text[offset]);
    const std::string_view character = text.substr(offset, length);
    if (length != 0 && isUtf8Character(character))
        return Character{std::string(character), true};
    // The bytes up to where a character may start again.
    std::size_t end = offset + 1;
    while (end < text.size() && end - offset < 4 && isContinuationByte(text[end]))
        ++end;
    return Character{std::string(text.substr(offset, end - offset)), false};
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    text = withoutByteOrderMark(text);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

std::string_view withoutByteOrderMark(std::string_view line)
{
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    if (line.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        line.remove_prefix(ByteOrderMark.size());
    return line;
}

Reading parseLine(std::string_view line)
{
    const std::string_view cells = trimStart(trimEnd(line));
    if (cells.empty())
        return failure(ErrorKind::EmptyLine);
    const std::size_t start = line.size() - trimStart(line).size();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!isCell(cells[i]))
            return unexpectedCharacter(line, std::nullopt, start + i);
    }
    if (cells.size() != 81)
        return failure(ErrorKind::WrongLineLength, 0, static_cast<int>(cells.size()));
    Grid grid{};
    for (std::size_t i = 0; i < 81; ++i)
        grid[i] = cellValue(cells[i]);
    return Reading{grid, Error{}};
}

Reading parseSdk(std::string_view text)
{
    Grid grid{};
    int rows = 0;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = trimEnd(lines[index]);
        if (line.empty() || line.front() == '#')
            continue;
        const int lineNumber = static_cast<int>(index) + 1;
        if (rows == 9)
            return failure(ErrorKind::TooManyRows, lineNumber);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (!isCell(line[i]))
                return unexpectedCharacter(line, index, i);
        }
        if (line.size() != 9)
            return failure(ErrorKind::WrongRowLength, lineNumber, static_cast<int>(line.size()));
        for (std::size_t column = 0; column < 9; ++column)
            grid[rows * 9 + column] = cellValue(line[column]);
        ++rows;
    }
    if (rows == 0)
        return failure(ErrorKind::NoRows);
    if (rows < 9)
        return failure(ErrorKind::TooFewRows, 0, rows);
    return Reading{grid, Error{}};
}

Reading parseLoose(std::string_view text)
{
    const std::vector<std::string_view> lines = splitLines(text);
    std::size_t first = 0;
    while (first < lines.size() && isCommentOrBlank(lines[first]))
        ++first;
    bool badCharacter = false;
    const Reading reading = readLooseCells(lines, first, badCharacter);
    if (reading.grid || first == lines.size() || !holdsOtherThanCells(lines[first]))
        return reading;
    // A title above the cells ("Puzzle 12, hard") is told from a mistyped first row by what
    // follows it, a whole grid or a wrong character further on, or by holding no cell at all.
    Reading untitled = readLooseCells(lines, first + 1, badCharacter);
    return untitled.grid || badCharacter || !holdsCell(lines[first]) ? untitled : reading;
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
