#pragma once

#include "Logic.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <istream>
#include <string>

// The puzzle commands of the command line, for puzzle makers and scripts. Each writes its
// answers to standard output, one line each, and what it cannot answer to standard error
// with the number of the line it came from; each returns the exit status.

// Runs command on the puzzles of file, or of standard input when file is empty or "-". A
// puzzle is the first field of its line, up to a tab, blanks around it ignored; a line
// longer than 1024 characters is refused without being kept.
int readPuzzles(const QString &file, const std::function<int(std::istream &)> &command);

// Each puzzle's solution (the puzzle itself when it has none), a tab and 0, 1 or many.
int solvePuzzles(std::istream &input);
// count new puzzles at level 0 (easy), 1 (medium) or 2 (hard).
int generatePuzzles(int count, int16_t level);
// Each puzzle, a tab, its rating on scale with one decimal, a tab and its hardest technique;
// with withPearlAndDiamond, a tab and the pearl and diamond ratings after them.
int ratePuzzles(std::istream &input, bool withPearlAndDiamond, logic::Scale scale);
// The steps that solve the first puzzle (or candidate grid) of input with the techniques of
// scale; with a technique name, only the next step of that technique, if there is one.
int explainPuzzle(std::istream &input, const std::string &technique, logic::Scale scale);

// Whether name is a technique's name as --technique takes it.
bool isTechniqueName(const QString &name);
