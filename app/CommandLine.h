#pragma once

#include "CommandLineOptions.h"
#include "Logic.h"
#include "PuzzleBatch.h"
#include "RatedGeneration.h"
#include "RatingRange.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks for, read before any application object exists.
struct CommandLine {
    // What is wrong with the command line, worded only once the catalogues are loaded.
    enum class Problem {
        None,
        UnknownOption,
        UnexpectedArgument,
        MissingValue,
        UnwantedValue,
        InvalidCount,
        InvalidLevel,
        InvalidRating,
        InvalidTries,
        UnknownTechnique,
        UnknownTechniqueSet,
        ConflictingOptions,
        OptionWithoutCommand,
        // A setting that goes with --rate or --explain, given without either.
        TechniquesWithoutCommand,
        InvalidJobs,
        // A setting of the batches, given without --solve, --rate or --generate.
        BatchSettingWithoutCommand,
    };

    Command command = Command::Game;
    // The file of puzzles; empty for standard input.
    QString file;
    int count = 0;
    int16_t level = 0;
    // The band of ratings --generate deals in; nothing for a plain level.
    std::optional<RatingRange> rating;
    // The candidates --generate with --rating rates for one puzzle before it gives up.
    uint32_t mostTries = DefaultMostTries;
    QString technique;
    // With --rate, also the pearl and diamond ratings.
    bool pearlDiamond = false;
    // The techniques --rate and --explain use.
    logic::Scale scale = logic::Scale::Classic;
    // How --solve, --rate and --generate work through their puzzles.
    BatchSettings batch = defaultBatchSettings();

    Problem problem = Problem::None;
    // The arguments the problem is about.
    QString culprit;
    QString otherCulprit;
};

// Reads the arguments after the program's name. Qt's own options are let through for the
// application object, which takes them out itself.
CommandLine readCommandLine(const QStringList &arguments);

// Answers everything but the game itself (the help, the version, the puzzle commands and a
// wrong command line) without a display, in the desktop's language. Returns the exit code
// when the program is to end without starting the game.
std::optional<int> answerCommandLine(int argc, char *argv[]);
