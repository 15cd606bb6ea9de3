#include "ReadingErrors.h"

#include "CellName.h"

namespace {

bool isAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// \x and two hex digits a byte, as programmers write bytes in text.
QString escaped(const std::string &bytes)
{
    QString text;
    for (const char byte : bytes)
        text +=
            QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
    return text;
}

} // namespace

QString ReadingErrors::character(const PuzzleText::Character &character)
{
    if (!character.isText)
        return tr("something that is not text (%1)").arg(escaped(character.bytes));
    if (character.bytes.size() == 1) {
        const char single = character.bytes.front();
        if (isAsciiLetter(single))
            return tr("a letter %1").arg(QLatin1Char(single));
        if (single == ' ')
            return tr("a space");
        if (single == '\t')
            return tr("a tab");
        if (single == '\n' || single == '\r')
            return tr("a line break");
        if (static_cast<unsigned char>(single) < 0x20 || single == 0x7f)
            return tr("a control character");
    }
    return tr("the character %1").arg(QString::fromStdString(character.bytes));
}

QString ReadingErrors::puzzleText(const PuzzleText::Error &error)
{
    using Kind = PuzzleText::ErrorKind;
    switch (error.kind) {
    case Kind::EmptyLine:
        return tr("line is empty");
    case Kind::UnexpectedCharacter:
        if (error.line == 0)
            return tr("%1 at position %2")
                .arg(character(error.character), QString::number(error.position));
        // One call for all arguments, so that a character such as % stays as it is.
        return tr("%1 in line %2, position %3")
            .arg(character(error.character), QString::number(error.line),
                 QString::number(error.position));
    case Kind::WrongLineLength:
        return tr("line has %1 characters, expected 81").arg(error.count);
    case Kind::WrongRowLength:
        return tr("line %1 has %2 characters, expected 9").arg(error.line).arg(error.count);
    case Kind::NoRows:
        return tr("no rows");
    case Kind::TooManyRows:
        return tr("line %1: more than 9 rows").arg(error.line);
    case Kind::TooFewRows:
        return tr("%1 rows, expected 9").arg(error.count);
    case Kind::NoCells:
        return tr("no cells");
    case Kind::WrongCellCount:
        return tr("%1 cells, expected 81").arg(error.count);
    }
    return QString();
}

QString ReadingErrors::candidateGrid(const logic::CandidateGridError &error)
{
    using Kind = logic::CandidateGridError::Kind;
    switch (error.kind) {
    case Kind::TooFewGroups:
        return tr("only %1 groups of candidates, 81 are needed").arg(error.count);
    case Kind::TooManyGroups:
        return tr("more than 81 groups of candidates");
    case Kind::NotADigit:
        return tr("the group at %1 has %2, not a digit 1 to 9")
            .arg(cellName(error.cell), character(PuzzleText::characterAt(error.character, 0)));
    case Kind::RepeatedDigit:
        return tr("the group at %1 repeats the digit %2")
            .arg(cellName(error.cell))
            .arg(error.digit);
    case Kind::DigitPlacedTwice:
        return tr("the digit %1 is placed twice, at %2 and at %3")
            .arg(error.digit)
            .arg(cellName(error.cell), cellName(error.otherCell));
    }
    return QString();
}
