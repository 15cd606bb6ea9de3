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

std::optional<int> readJobs(std::string_view text)
{
    // More threads than this would only wait for each other.
    constexpr int MostJobs = 1024;
    int jobs = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        jobs = jobs * 10 + (digit - '0');
        if (jobs > MostJobs)
            return std::nullopt;
    }
    if (jobs < 1)
        return std::nullopt;
    return jobs;
}

std::optional<logic::Scale> readTechniqueSet(std::string_view name)
{
    if (name == "classic")
        return logic::Scale::Classic;
    if (name == "extended")
        return logic::Scale::Extended;
    return std::nullopt;
}
