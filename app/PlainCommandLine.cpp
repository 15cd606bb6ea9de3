#include "CatalogueLanguages.h"
#include "CommandLineOptions.h"
#include "ConsoleOutput.h"
#include "Launcher.h"
#include "PuzzleBatch.h"
#include "ReadingErrorsInEnglish.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// The commands scripts call most, answered without Qt, whose loading would cost them more than
// their work: those the table of options marks plain, written the plain way, for a player
// whose language has no catalogue. Anything else is left to the command line's module, which
// knows every way of writing a command line and every language.

namespace {

// A player who may ask for a language with a catalogue is left to the module.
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
            if (std::find(std::begin(CatalogueLanguages), std::end(CatalogueLanguages), code) !=
                std::end(CatalogueLanguages))
                return true;
            const char *next = std::strchr(language, ':');
            language = next ? next + 1 : language + std::strlen(language);
        }
    }
    return false;
}

struct PlainCommand {
    Command command = Command::Version;
    std::string file;
    bool pearlDiamond = false;
    logic::Scale scale = logic::Scale::Classic;
    BatchSettings batch = defaultBatchSettings();
};

// The option of that kind an argument names the plain way, after two dashes, if the plain
// commands answer it; nullptr otherwise.
const CommandLineOption *plainOption(CommandLineOption::Kind kind, const std::string &argument)
{
    if (argument.compare(0, 2, "--") != 0)
        return nullptr;
    const CommandLineOption *option = findOption(kind, std::string_view(argument).substr(2));
    return option && option->plain ? option : nullptr;
}

// Takes a setting's value (nullptr for a setting without one) into command; false when the
// value is wrong, which the module words.
bool applySetting(const CommandLineOption &setting, const char *value, PlainCommand &command)
{
    if (std::strcmp(setting.name, "pearl-diamond") == 0) {
        command.pearlDiamond = true;
        return true;
    }
    if (std::strcmp(setting.name, "progress") == 0) {
        command.batch.progress = true;
        return true;
    }
    if (std::strcmp(setting.name, "jobs") == 0) {
        const std::optional<int> jobs = readJobs(value);
        if (jobs)
            command.batch.jobs = *jobs;
        return jobs.has_value();
    }
    const std::optional<logic::Scale> scale = readTechniqueSet(value);
    if (scale)
        command.scale = *scale;
    return scale.has_value();
}

// The command when it is written the plain way: the command first, then each of its settings
// at most once, a setting's value as the next argument, and at most one file, "-" or a name
// that starts with no dash. Nothing for any other way.
std::optional<PlainCommand> readPlainCommand(int argc, char *argv[])
{
    const CommandLineOption *commandOption = plainOption(CommandLineOption::Kind::Command, argv[1]);
    if (!commandOption)
        return std::nullopt;
    PlainCommand command;
    command.command = chosenCommand(*commandOption);
    const CommandLineOption *fileOption = findOption(CommandLineOption::Kind::File, "FILE");
    const bool takesFile = fileOption->plain && goesWith(*fileOption, command.command);
    bool hasFile = false;
    std::vector<std::string_view> settingsGiven;
    const auto given = [&settingsGiven](const char *name) {
        return name && std::find(settingsGiven.begin(), settingsGiven.end(), name) !=
                           settingsGiven.end();
    };
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const CommandLineOption *setting = plainOption(CommandLineOption::Kind::Setting, argument);
        if (setting && goesWith(*setting, command.command)) {
            if (given(setting->name) || given(setting->excludes))
                return std::nullopt;
            settingsGiven.push_back(setting->name);
            const bool hasValue = setting->value != nullptr;
            if ((hasValue && ++i == argc) ||
                !applySetting(*setting, hasValue ? argv[i] : nullptr, command))
                return std::nullopt;
        } else if (takesFile && !hasFile && !argument.empty() &&
                   (argument == "-" || argument[0] != '-')) {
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
    switch (command.command) {
    case Command::Version:
        printOutput(versionLine());
        return 0;
    case Command::Solve:
        return readPuzzles(command.file, inEnglish, [&command](const PuzzleInput &input) {
            return solvePuzzles(input, command.batch, inEnglish, readingErrorInEnglish);
        });
    case Command::Rate:
        return readPuzzles(command.file, inEnglish, [&command](const PuzzleInput &input) {
            return ratePuzzles(input, command.batch, command.pearlDiamond, command.scale, inEnglish,
                               readingErrorInEnglish);
        });
    case Command::Game:
    case Command::Help:
    case Command::Generate:
    case Command::Explain:
        break;
    }
    return NotAPlainCommand;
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
