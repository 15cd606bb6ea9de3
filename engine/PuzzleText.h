#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Puzzles as text, in the formats players exchange them in. Plain C++, no Qt. Text is taken
// as UTF-8, as editors write it: a byte-order mark before it, and line ends of LF, CRLF or CR
// alone. A refusal is a code with where it happened and the character that is wrong; the game
// words it for the player.
namespace PuzzleText {

using Grid = std::array<int16_t, 81>;

// A character as it stands in the text: the bytes of one UTF-8 character or, where the text
// holds none, the bytes that start no character, which are shown escaped.
struct Character {
    std::string bytes;
    bool isText = true;
};

// The character that starts at offset of text.
Character characterAt(std::string_view text, std::size_t offset);

enum class ErrorKind {
    // parseLine: the line holds nothing.
    EmptyLine,
    // A character that is neither a cell nor, where they are allowed, a separator.
    UnexpectedCharacter,
    // parseLine: the line has count characters, not 81.
    WrongLineLength,
    // parseSdk: the row of line has count characters, not 9.
    WrongRowLength,
    // parseSdk: no row at all, a tenth row at line, or count rows, fewer than 9.
    NoRows,
    TooManyRows,
    TooFewRows,
    // parseLoose: no cell at all, or count cells, not 81.
    NoCells,
    WrongCellCount,
};

// Why text holds no grid. Lines and positions are counted from 1, positions in characters;
// parseLine reads one line and leaves line 0.
struct Error {
    ErrorKind kind = ErrorKind::EmptyLine;
    int line = 0;
    int position = 0;
    int count = 0;
    Character character;
};

// A grid read from text, or the error that says why it is not one.
struct Reading {
    std::optional<Grid> grid;
    Error error;
};

// The lines of text without their line ends (LF, CRLF or CR alone), and without the
// byte-order mark an editor may have written before the first.
std::vector<std::string_view> splitLines(std::string_view text);
// The line without the byte-order mark an editor may have written before it: for the first
// line of a file that is read a line at a time.
std::string_view withoutByteOrderMark(std::string_view line);

// One line of 81 characters, row by row: a digit 1 to 9 for a given, 0 or . for an empty cell.
// Blanks around it are not part of it.
Reading parseLine(std::string_view line);
// The .sdk format: 9 lines of 9 characters (digits, and . or 0 for an empty cell); lines
// starting with # are comments.
Reading parseSdk(std::string_view text);
// Text as players copy it from web pages: the 81 cells in order, with any separators,
// spaces and line breaks between them (| - + and white space are skipped). Lines starting
// with # are comments, and a title line above the cells is passed over.
Reading parseLoose(std::string_view text);

// The 81-character line, . for an empty cell.
std::string formatLine(const Grid &grid);
// Nine lines of nine characters, . for an empty cell, each ending with a line break.
std::string formatSdk(const Grid &grid);

} // namespace PuzzleText
