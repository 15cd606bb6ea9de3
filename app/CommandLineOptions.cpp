#include "CommandLineOptions.h"

const CommandLineOption *findOption(CommandLineOption::Kind kind, std::string_view name)
{
    for (const CommandLineOption &option : CommandLineOptions) {
        if (option.kind == kind && name == option.name)
            return &option;
    }
    return nullptr;
}

Command chosenCommand(const CommandLineOption &option)
{
    unsigned command = 0;
    while ((option.commands >> command) > 1)
        ++command;
    return static_cast<Command>(command);
}

bool goesWith(const CommandLineOption &option, Command command)
{
    return (option.commands & only(command)) != 0;
}

std::optional<logic::Scale> readTechniqueSet(std::string_view name)
{
    if (name == "classic")
        return logic::Scale::Classic;
    if (name == "extended")
        return logic::Scale::Extended;
    return std::nullopt;
}
