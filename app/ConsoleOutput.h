#pragma once

#include "CatalogueText.h"

#include <functional>
#include <string>
#include <vector>

// What the batch commands write to a terminal, without Qt.

// The name the program calls itself by in what it writes to a terminal.
extern const char ConsoleProgramName[];

// Words a message in the player's language: the text with %1, %2... replaced by the
// arguments, in their order.
using Wording = std::function<std::string(const CatalogueText &, const std::vector<std::string> &)>;
// The text as written: the wording of a player without a catalogue.
std::string inEnglish(const CatalogueText &text, const std::vector<std::string> &arguments);

// What --version prints: the program's name and version, and a line break.
std::string versionLine();

// Writes text to standard output as it is: the answers scripts read.
void printOutput(const std::string &text);
// Writes one message to standard error, after the program's name, as tools do.
void printError(const std::string &message);
// Writes what is still buffered for standard output. False, with a message, when any of the
// output could not be written (a full disk, a closed pipe).
bool finishOutput(const Wording &wording);
// True once writing to standard output has failed, so that long work can stop early.
bool outputFailed();
