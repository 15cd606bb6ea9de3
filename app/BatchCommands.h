#pragma once

#include "Logic.h"

#include <QString>

#include <cstdint>
#include <istream>
#include <string>

// The puzzle commands of the command line that need Qt, for puzzle makers and scripts; solving
// and rating, which do not, are in PuzzleBatch. Each writes its answers to standard output,
// one line each, and what it cannot answer to standard error with the number of the line it
// came from; each returns the exit status.

// count new puzzles at level 0 (easy), 1 (medium) or 2 (hard), made on jobs threads.
int generatePuzzles(int count, int16_t level, int jobs);
// The steps that solve the first puzzle (or candidate grid) of input with the techniques of
// scale, worded as the game words them; with a technique name, only the next step of that
// technique, if there is one. One without exactly one solution is refused, saying which.
int explainPuzzle(std::istream &input, const std::string &technique, logic::Scale scale);

// Whether name is a technique's name as --technique takes it.
bool isTechniqueName(const QString &name);
