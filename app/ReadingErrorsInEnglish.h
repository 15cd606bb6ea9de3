#pragma once

#include "PuzzleText.h"

#include <string>

// Why a line holds no puzzle, worded without Qt for a player whose language has no catalogue:
// the source texts of the game's wording (ReadingErrors), which its test holds to them.
std::string readingErrorInEnglish(const PuzzleText::Error &error);
