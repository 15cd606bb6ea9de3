#pragma once

#include "ConsoleOutput.h"
#include "PuzzleText.h"

#include <QString>

#include <string>
#include <vector>

// What the command line's module writes to a terminal, in the player's language.

// The text translated by the catalogues, its %1, %2... replaced by the arguments.
std::string inPlayersLanguage(const CatalogueText &text, const std::vector<std::string> &arguments);

// Why a line holds no puzzle, worded by the game.
std::string readingErrorInPlayersLanguage(const PuzzleText::Error &error);

void printOutput(const QString &text);
void printError(const QString &message);
