#include "ConsoleOutput.h"

#include "ProgramVersion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

const char ConsoleProgramName[] = "ovelin-sudoku";

// Each %n is replaced once, by its argument as it is: a file name holding "%2" stays as typed.
std::string inEnglish(const CatalogueText &text, const std::vector<std::string> &arguments)
{
    std::string message;
    for (const char *c = text.source; *c != '\0'; ++c) {
        const size_t argument = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? c[1] - '1' : SIZE_MAX;
        if (argument < arguments.size()) {
            message += arguments[argument];
            ++c;
        } else {
            message += *c;
        }
    }
    return message;
}

std::string versionLine()
{
    return std::string(ConsoleProgramName) + ' ' + ProgramVersion + '\n';
}

void printOutput(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void printError(const std::string &message)
{
    const std::string line = std::string(ConsoleProgramName) + ": " + message + '\n';
    std::fputs(line.c_str(), stderr);
}

bool finishOutput(const Wording &wording)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    // An error met by an earlier flush leaves no errno behind; the stream only knows it failed.
    const std::string reason = std::strerror(errno != 0 ? errno : EIO);
    printError(wording(CATALOGUE_TEXT("ConsoleText", "cannot write the output: %1"), {reason}));
    return false;
}

bool outputFailed() { return std::ferror(stdout) != 0; }
