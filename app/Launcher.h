#pragma once

// The program a player starts holds no Qt: it hands the arguments to the plain commands, a
// module without Qt that answers the commonest ones, then to the command line, a module on Qt
// Core alone, both loaded only when there are arguments, or replaces itself with the game's
// program. All are found from this program's own file, never from the arguments or the
// environment.

// What the command line's module answers when the arguments ask for no command.
constexpr int StartTheGame = -1;
// What the plain commands answer when they leave the arguments to the command line's module.
constexpr int NotAPlainCommand = -2;

// Runs the command the arguments ask for and returns its exit status, or StartTheGame. A
// closed standard input stays one that cannot be read: the first file a module opens would
// otherwise take its place and be read as the input.
int runCommandLineModule(int argc, char *argv[]);

// Replaces this process with the game's program, which takes the same arguments: Qt's own
// options, for its application object. Returns only when the game cannot start, with the
// exit status to end on, after saying why.
int startGame(char *argv[]);
