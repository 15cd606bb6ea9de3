#include "Launcher.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// A path relative to the folder of this program's file, whatever link it was started through;
// false when the whole path does not fit.
bool pathFromThisProgram(const char *relative, char (&path)[PATH_MAX])
{
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path))
        return false;
    path[length] = '\0';
    char *folderEnd = std::strrchr(path, '/');
    const size_t folderLength = static_cast<size_t>(folderEnd - path);
    return std::snprintf(folderEnd, sizeof path - folderLength, "/%s", relative) <
           static_cast<int>(sizeof path - folderLength);
}

// No catalogue is loaded here, and these are faults of the installation, not of the player.
int cannotStart(const char *what, const char *path, const char *reason)
{
    std::fprintf(stderr, "ovelin-sudoku: cannot start the %s %s: %s\n", what, path, reason);
    return 127;
}

// dlerror() names the module itself.
int cannotLoad(const char *reason)
{
    std::fprintf(stderr, "ovelin-sudoku: cannot start the command line: %s\n", reason);
    return 127;
}

using Run = int (*)(int, char *[]);

// The entry named entry of the module at path, or nothing, with dlerror() saying why.
Run loadEntry(const char *path, const char *entry)
{
    void *module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    return module ? reinterpret_cast<Run>(dlsym(module, entry)) : nullptr;
}

} // namespace

// The plain commands only spare time: without them, the command line's module answers all.
int runCommandLineModule(int argc, char *argv[])
{
    // Open for writing only, the place fails to be read as a closed input does.
    if (fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF)
        open("/dev/null", O_WRONLY);
    char path[PATH_MAX];
    if (pathFromThisProgram(PLAIN_COMMANDS_MODULE, path)) {
        if (const Run plain = loadEntry(path, "runPlainCommandLine")) {
            const int status = plain(argc, argv);
            if (status != NotAPlainCommand)
                return status;
        }
    }
    if (!pathFromThisProgram(COMMAND_LINE_MODULE, path))
        return cannotStart("command line", COMMAND_LINE_MODULE, "path too long");
    const Run run = loadEntry(path, "runCommandLine");
    if (!run)
        return cannotLoad(dlerror());
    return run(argc, argv);
}

int startGame(char *argv[])
{
    char path[PATH_MAX];
    if (!pathFromThisProgram(GAME_PROGRAM, path))
        return cannotStart("game", GAME_PROGRAM, "path too long");
    execv(path, argv);
    return cannotStart("game", path, std::strerror(errno));
}
