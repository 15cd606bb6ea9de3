#pragma once

#include <optional>

// Answers --help and --version, and refuses what the program does not know, before the
// application object exists, so neither needs a display. Returns the exit code when the
// program is to end without starting the game.
std::optional<int> answerCommandLine(int argc, char *argv[]);
