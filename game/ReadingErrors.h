#pragma once

#include "engine/PuzzleText.h"
#include "logic/Logic.h"

#include <QCoreApplication>
#include <QString>

// Why text read from a file, the clipboard or the command line holds no puzzle, worded for
// the player in their language. A character is named as a player sees it ("a letter P", "the
// character ５"), and bytes that are no text are shown escaped (\xe2).
class ReadingErrors
{
    Q_DECLARE_TR_FUNCTIONS(ReadingErrors)

public:
    static QString puzzleText(const PuzzleText::Error &error);
    static QString candidateGrid(const logic::CandidateGridError &error);
    static QString character(const PuzzleText::Character &character);
};
