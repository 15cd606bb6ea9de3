#pragma once

#include "Logic.h"

#include <optional>
#include <string_view>

// Every option of the command line, declared once, without Qt: the command line's module
// builds its parser from this table, and the plain commands read the arguments they answer
// by it.

// What the program is asked to do.
enum class Command { Game, Help, Version, Solve, Generate, Rate, Explain };

// A set of commands, one bit each.
using Commands = unsigned;
constexpr Commands only(Command command) { return 1u << static_cast<unsigned>(command); }

struct CommandLineOption {
    enum class Kind {
        // Chooses what the program does; two different ones cannot be used together.
        Command,
        // Shows the help, whatever else is asked.
        Help,
        // Sets how a command works; without one of its commands it is refused.
        Setting,
        // The file of puzzles, an argument without dashes.
        File,
        // Qt's own, which the application object takes out of the arguments itself.
        Qt,
    };

    Kind kind;
    // Written after two dashes, or after one, as the command line's module also takes it.
    const char *name;
    // Another name, written after one dash; nullptr for none.
    const char *shortName;
    // What the value is called; nullptr for an option that takes none.
    const char *value;
    // A command: the one it chooses. A setting or the file: the commands it goes with.
    Commands commands;
    // A setting that cannot be used together with this one; nullptr for none.
    const char *excludes;
    // Whether the plain commands answer it, written the plain way.
    bool plain;
};

inline constexpr CommandLineOption CommandLineOptions[] = {
    {CommandLineOption::Kind::Help, "help", "h", nullptr, only(Command::Help), nullptr, false},
    {CommandLineOption::Kind::Command, "version", nullptr, nullptr, only(Command::Version),
     nullptr, true},
    {CommandLineOption::Kind::Command, "solve", nullptr, nullptr, only(Command::Solve), nullptr,
     true},
    {CommandLineOption::Kind::Command, "generate", nullptr, "N", only(Command::Generate), nullptr,
     false},
    {CommandLineOption::Kind::Command, "rate", nullptr, nullptr, only(Command::Rate), nullptr,
     true},
    {CommandLineOption::Kind::Command, "explain", nullptr, nullptr, only(Command::Explain),
     nullptr, false},
    // A setting is checked against its commands in this order, so that the first wrong one
    // is the one told.
    {CommandLineOption::Kind::Setting, "level", nullptr, "LEVEL", only(Command::Generate),
     nullptr, false},
    {CommandLineOption::Kind::Setting, "technique", nullptr, "NAME", only(Command::Explain),
     nullptr, false},
    {CommandLineOption::Kind::Setting, "rating", nullptr, "LOW-HIGH", only(Command::Generate),
     "level", false},
    {CommandLineOption::Kind::Setting, "max-tries", nullptr, "N", only(Command::Generate),
     "level", false},
    {CommandLineOption::Kind::Setting, "pearl-diamond", nullptr, nullptr, only(Command::Rate),
     nullptr, true},
    {CommandLineOption::Kind::Setting, "techniques", nullptr, "SET",
     only(Command::Rate) | only(Command::Explain), nullptr, true},
    // Both paths answer how a batch is worked through; the plain one stays free of Qt.
    {CommandLineOption::Kind::Setting, "jobs", nullptr, "N",
     only(Command::Solve) | only(Command::Rate) | only(Command::Generate), nullptr, true},
    {CommandLineOption::Kind::Setting, "progress", nullptr, nullptr,
     only(Command::Solve) | only(Command::Rate) | only(Command::Generate), nullptr, true},
    {CommandLineOption::Kind::File, "FILE", nullptr, nullptr,
     only(Command::Solve) | only(Command::Rate) | only(Command::Explain), nullptr, true},
    // The session manager restarts the program with -session, and -platform or -style
    // choose the display and the look.
    {CommandLineOption::Kind::Qt, "platform", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "platformpluginpath", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "platformtheme", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "plugin", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "qwindowgeometry", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "qwindowicon", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "qwindowtitle", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "session", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "display", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "geometry", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "style", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "stylesheet", nullptr, "VALUE", 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "reverse", nullptr, nullptr, 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "widgetcount", nullptr, nullptr, 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "nograb", nullptr, nullptr, 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "dograb", nullptr, nullptr, 0, nullptr, false},
    {CommandLineOption::Kind::Qt, "sync", nullptr, nullptr, 0, nullptr, false},
};

// The option of that kind named name; nullptr when there is none.
const CommandLineOption *findOption(CommandLineOption::Kind kind, std::string_view name);
// The command a command's option chooses.
Command chosenCommand(const CommandLineOption &option);
// Whether option goes with command.
bool goesWith(const CommandLineOption &option, Command command);
// The number of threads --jobs names: a whole number from 1 to 1024; nothing for anything else.
std::optional<int> readJobs(std::string_view text);
// The set of techniques --techniques names: classic or extended; nothing for another name.
std::optional<logic::Scale> readTechniqueSet(std::string_view name);
