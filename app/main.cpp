#include "Launcher.h"

// A batch command costs a script little per call: only arguments the plain commands leave to
// the command line's module bring Qt Core in. The game, as started from the desktop's menu,
// comes at once, with nothing loaded before it.
int main(int argc, char *argv[])
{
    if (argc > 1) {
        const int status = runCommandLineModule(argc, argv);
        if (status != StartTheGame)
            return status;
    }
    return startGame(argv);
}
