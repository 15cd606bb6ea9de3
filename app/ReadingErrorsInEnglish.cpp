#include "ReadingErrorsInEnglish.h"

#include <cstdio>

namespace {

bool isAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string escaped(const std::string &bytes)
{
    std::string text;
    for (const char byte : bytes) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(byte));
        text += hex;
    }
    return text;
}

std::string characterInEnglish(const PuzzleText::Character &character)
{
    if (!character.isText)
        return "something that is not text (" + escaped(character.bytes) + ')';
    if (character.bytes.size() == 1) {
        const char single = character.bytes.front();
        if (isAsciiLetter(single))
            return std::string("a letter ") + single;
        if (single == ' ')
            return "a space";
        if (single == '\t')
            return "a tab";
        if (single == '\n' || single == '\r')
            return "a line break";
        if (static_cast<unsigned char>(single) < 0x20 || single == 0x7f)
            return "a control character";
    }
    return "the character " + character.bytes;
}

} // namespace

std::string readingErrorInEnglish(const PuzzleText::Error &error)
{
    using Kind = PuzzleText::ErrorKind;
    const std::string count = std::to_string(error.count);
    const std::string line = std::to_string(error.line);
    switch (error.kind) {
    case Kind::EmptyLine:
        return "line is empty";
    case Kind::UnexpectedCharacter:
        if (error.line == 0)
            return characterInEnglish(error.character) + " at position " +
                   std::to_string(error.position);
        return characterInEnglish(error.character) + " in line " + line + ", position " +
               std::to_string(error.position);
    case Kind::WrongLineLength:
        return "line has " + count + " characters, expected 81";
    case Kind::WrongRowLength:
        return "line " + line + " has " + count + " characters, expected 9";
    case Kind::NoRows:
        return "no rows";
    case Kind::TooManyRows:
        return "line " + line + ": more than 9 rows";
    case Kind::TooFewRows:
        return count + " rows, expected 9";
    case Kind::NoCells:
        return "no cells";
    case Kind::WrongCellCount:
        return count + " cells, expected 81";
    }
    return std::string();
}
