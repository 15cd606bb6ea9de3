#include "ConsoleOutput.h"
#include "Launcher.h"
#include "PuzzleBatch.h"
#include "ReadingErrorsInEnglish.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

// The commands scripts call most, answered without Qt, whose loading would cost them more than
// their work: the version, solving and rating, written the plain way, for a player whose
// language has no catalogue. Anything else is left to the command line's module, which knows
// every way of writing a command line and every language.

namespace {

// The languages of the catalogues; a player who may ask for one of them is left to the module.
bool mayAskForCatalogue()
{
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value == nullptr)
            continue;
        // LANGUAGE lists several, by preference, separated by colons.
        for (const char *language = value; *language != '\0';) {
            const std::string code{
                static_cast<char>(std::tolower(language[0])),
                language[1] == '\0' ? '\0' : static_cast<char>(std::tolower(language[1]))};
            if (code == "es" || code == "fr" || code == "de")
                return true;
            const char *next = std::strchr(language, ':');
            language = next ? next + 1 : language + std::strlen(language);
        }
    }
    return false;
}

struct PlainCommand {
    enum class Kind { Version, Solve, Rate };
    Kind kind = Kind::Version;
    std::string file;
    bool pearlDiamond = false;
    logic::Scale scale = logic::Scale::Classic;
};

// The command when it is written the plain way: the command first, then each option of its
// own at most once, a set of techniques as the next argument, and at most one file, "-" or a
// name that starts with no dash. Nothing for any other way.
std::optional<PlainCommand> readPlainCommand(int argc, char *argv[])
{
    PlainCommand command;
    const std::string name = argv[1];
    if (name == "--version")
        return argc == 2 ? std::optional<PlainCommand>(command) : std::nullopt;
    if (name != "--solve" && name != "--rate")
        return std::nullopt;
    command.kind = name == "--solve" ? PlainCommand::Kind::Solve : PlainCommand::Kind::Rate;
    const bool rating = command.kind == PlainCommand::Kind::Rate;
    bool hasFile = false;
    bool hasTechniques = false;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (rating && argument == "--pearl-diamond" && !command.pearlDiamond) {
            command.pearlDiamond = true;
        } else if (rating && argument == "--techniques" && !hasTechniques && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "classic") == 0 ||
                    std::strcmp(argv[i + 1], "extended") == 0)) {
            hasTechniques = true;
            command.scale = std::strcmp(argv[++i], "extended") == 0 ? logic::Scale::Extended
                                                                    : logic::Scale::Classic;
        } else if (!hasFile && !argument.empty() && (argument == "-" || argument[0] != '-')) {
            hasFile = true;
            command.file = argument;
        } else {
            return std::nullopt;
        }
    }
    return command;
}

int run(const PlainCommand &command)
{
    switch (command.kind) {
    case PlainCommand::Kind::Version:
        printOutput(std::string(ConsoleProgramName) + ' ' + PROGRAM_VERSION + '\n');
        return 0;
    case PlainCommand::Kind::Solve:
        return readPuzzles(command.file, inEnglish, [](std::istream &input) {
            return solvePuzzles(input, inEnglish, readingErrorInEnglish);
        });
    case PlainCommand::Kind::Rate:
        break;
    }
    return readPuzzles(command.file, inEnglish, [&command](std::istream &input) {
        return ratePuzzles(input, command.pearlDiamond, command.scale, inEnglish,
                           readingErrorInEnglish);
    });
}

} // namespace

// The plain commands' entry, which the program a player starts looks up by this name.
extern "C" __attribute__((visibility("default"))) int runPlainCommandLine(int argc, char *argv[])
{
    if (mayAskForCatalogue())
        return NotAPlainCommand;
    const std::optional<PlainCommand> command = readPlainCommand(argc, argv);
    if (!command)
        return NotAPlainCommand;
    const int status = run(*command);
    return finishOutput(inEnglish) ? status : 1;
}
