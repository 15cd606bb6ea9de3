/*
 * Turns the program's arguments into a CommandLine value and, unless the game itself is wanted,
 * answers it and yields the exit status. The reading passes share that value: the parser splits
 * the words, then the command, the option values and the rules across the whole line are checked
 * in that order, and the first problem found ends the reading. Which options exist, what values
 * they take and which commands they go with comes from the CommandLineOptions table, so parsing
 * and checking work from the same entries. A problem is kept as a kind plus the offending words
 * and is put into a sentence only later, after any catalogues are installed. The command is then
 * handed to the puzzle functions, and the state of the output has the last say on the exit status.
 */
#include "CommandLine.h"

#include "BatchCommands.h"
#include "ConsoleText.h"
#include "Level.h"
#include "PuzzleBatch.h"
#include "RatedGeneration.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

namespace {

// Gives a table name the dashes a player would type, so messages show rate as --rate.
QString writtenAs(const char *name) { return QStringLiteral("--") + QLatin1String(name); }

// The program's options and Qt's, which the parser lets through for the application object.
// The help text is the program's own, in the catalogues, so the parser gives no descriptions.
void addOptions(QCommandLineParser &parser)
{
    // -platform and -session are written with one dash: such a word is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The table also describes the plain file argument, which is no option; the parser collects it
    // by itself as a positional argument.
    for (const CommandLineOption &option : CommandLineOptions) {
        if (option.kind == CommandLineOption::Kind::File)
            continue;
        // Both spellings belong to one QCommandLineOption, so a later isSet on the long name is
        // also true when the short one was typed.
        QStringList names{QLatin1String(option.name)};
        if (option.shortName)
            names.prepend(QLatin1String(option.shortName));
        // An empty value name is how Qt marks an option without a value. Passing a name here makes
        // the parser demand a value, so the table's value field decides both this and the answer
        // of takesValue.
        parser.addOption(QCommandLineOption(
            names, QString(), option.value ? QLatin1String(option.value) : QString()));
    }
}

// Whether the option the parser knows by name takes a value.
bool takesValue(const QString &name)
{
    // A name that no entry carries runs through the loop and counts as taking no value.
    for (const CommandLineOption &option : CommandLineOptions) {
        if (option.value && name == QLatin1String(option.name))
            return true;
    }
    return false;
}

// The name of an option argument as the parser knows it: without its dashes and its value.
QString optionName(const QString &argument)
{
    // Either one or two dashes are dropped, then everything from the first equals sign on:
    // --level=hard gives level, and -platform gives platform. Without an equals sign, section
    // returns the whole word.
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

bool isOption(const QString &argument)
{
    // A lone dash is a plain argument, since the help lets it stand for standard input. The word
    // -- would pass this test, so findParseProblem stops at it before asking.
    return argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
}

// Words the first argument the parser could not take, as it was written. The parser says
// only that something was wrong; the arguments say where.
void findParseProblem(const QCommandLineParser &parser, const QStringList &arguments,
                      CommandLine &commandLine)
{
    // These names come without dashes or values, which is why each argument goes through
    // optionName before it is looked up here.
    const QStringList unknown = parser.unknownOptionNames();
    // The index is also moved on inside the loop, to step over the value of an option. A
    // range-based loop would take such a value for an argument of its own.
    for (qsizetype position = 0; position < arguments.size(); ++position) {
        const QString &argument = arguments[position];
        // After a bare -- the parser treats all words as plain arguments, so no later word can be
        // the faulty option.
        if (argument == QLatin1String("--"))
            break;
        if (!isOption(argument))
            continue;
        const QString name = optionName(argument);
        const bool hasValue = argument.contains(QLatin1Char('='));
        // This comes before the checks on values, because takesValue is also false for an unknown
        // name: --foo=3 would otherwise be reported as an option that takes no value.
        if (unknown.contains(name)) {
            commandLine.problem = CommandLine::Problem::UnknownOption;
            commandLine.culprit = argument;
            return;
        }
        // Only the option is named here, without what was attached to it: --solve=x is reported as
        // --solve.
        if (!takesValue(name) && hasValue) {
            commandLine.problem = CommandLine::Problem::UnwantedValue;
            commandLine.culprit = argument.section(QLatin1Char('='), 0, 0);
            return;
        }
        // The order of the three tests matters, as the last one moves position. With --level as
        // the only argument, position goes from 0 to 1, which equals the size, so the value is
        // missing. With --level hard it lands on hard, and the loop then goes on behind it. A
        // value that starts with a dash is skipped in the same way and not judged as an option.
        if (takesValue(name) && !hasValue && ++position == arguments.size()) {
            commandLine.problem = CommandLine::Problem::MissingValue;
            commandLine.culprit = argument;
            return;
        }
    }
    // Whatever else the parser may refuse, it is told in its own words.
    commandLine.problem = CommandLine::Problem::UnknownOption;
    commandLine.culprit = parser.errorText();
}

void fail(CommandLine &commandLine, CommandLine::Problem problem, const QString &culprit,
          const QString &otherCulprit = QString())
{
    // All three fields are written each time, so a second call would replace the first problem.
    // Callers therefore stop, or test problem, after a call.
    commandLine.problem = problem;
    commandLine.culprit = culprit;
    commandLine.otherCulprit = otherCulprit;
}

// The command the options choose, refusing two different ones.
void readCommand(const QCommandLineParser &parser, CommandLine &commandLine)
{
    // Stays null when no command option was given; the command then keeps its default,
    // Command::Game.
    const CommandLineOption *chosen = nullptr;
    for (const QString &name : parser.optionNames()) {
        const CommandLineOption *option =
            findOption(CommandLineOption::Kind::Command, name.toStdString());
        // Names that are not commands are passed over here and looked at by the later checks. The
        // same command given twice is no conflict, which relies on findOption returning the same
        // pointer for the same option.
        if (!option || option == chosen)
            continue;
        // The command given first is named first in the message. commandLine.command still holds
        // that first one, but the problem keeps readCommandLine from going further with it.
        if (chosen) {
            fail(commandLine, CommandLine::Problem::ConflictingOptions, writtenAs(chosen->name),
                 writtenAs(option->name));
            return;
        }
        chosen = option;
        commandLine.command = chosenCommand(*option);
    }
}

// The values of --generate, --level, --rating, --max-tries, --technique and --techniques, each
// checked as it was given.
void readValues(const QCommandLineParser &parser, CommandLine &commandLine)
{
    // An option may be repeated, and values returns what each occurrence gave. The last value
    // wins, yet every one has to be valid: --generate 5 --generate 7 asks for 7 puzzles, while
    // --generate 0 --generate 5 is refused for the 0. The same holds for the loops below. With
    // several bad values, the order of these loops, not that of the arguments, decides which is
    // reported.
    for (const QString &value : parser.values(QStringLiteral("generate"))) {
        bool isNumber = false;
        // toInt reports failure through isNumber, both for text that is no number and for one too
        // large for an int. The test below 1 then refuses zero and negative counts.
        commandLine.count = value.toInt(&isNumber);
        if (!isNumber || commandLine.count < 1)
            return fail(commandLine, CommandLine::Problem::InvalidCount, value);
    }
    for (const QString &value : parser.values(QStringLiteral("level"))) {
        const std::optional<Level> level = LevelNames::fromKey(value);
        if (!level)
            return fail(commandLine, CommandLine::Problem::InvalidLevel, value);
        // The index is the number generatePuzzles expects: 0 for easy, 1 for medium, 2 for hard.
        commandLine.level = static_cast<int16_t>(LevelNames::index(*level));
    }
    for (const QString &value : parser.values(QStringLiteral("rating"))) {
        // An empty result doubles as the sign of a bad band. Once set, rating also makes
        // runCommand choose the generator of rated puzzles over the plain one.
        commandLine.rating = readRatingBand(value);
        if (!commandLine.rating)
            return fail(commandLine, CommandLine::Problem::InvalidRating, value);
    }
    for (const QString &value : parser.values(QStringLiteral("max-tries"))) {
        bool isNumber = false;
        // The number is unsigned, so the test below 1 catches just 0, which would leave no
        // candidate to try.
        commandLine.mostTries = value.toUInt(&isNumber);
        if (!isNumber || commandLine.mostTries < 1)
            return fail(commandLine, CommandLine::Problem::InvalidTries, value);
    }
    for (const QString &value : parser.values(QStringLiteral("jobs"))) {
        const std::optional<int> jobs = readJobs(value.toStdString());
        if (!jobs)
            return fail(commandLine, CommandLine::Problem::InvalidJobs, value);
        // Without --jobs the thread count from defaultBatchSettings stays in place.
        commandLine.batch.jobs = *jobs;
    }
    for (const QString &value : parser.values(QStringLiteral("technique"))) {
        // The check and explainPuzzle both look the name up with logic::techniquesNamed, so a name
        // accepted here stands for at least one technique there. The empty default is what tells
        // explainPuzzle to print the whole path.
        if (!isTechniqueName(value))
            return fail(commandLine, CommandLine::Problem::UnknownTechnique, value);
        commandLine.technique = value;
    }
    for (const QString &value : parser.values(QStringLiteral("techniques"))) {
        const std::optional<logic::Scale> scale = readTechniqueSet(value.toStdString());
        if (!scale)
            return fail(commandLine, CommandLine::Problem::UnknownTechniqueSet, value);
        // Without --techniques the scale stays Classic, as the help promises.
        commandLine.scale = *scale;
    }
}

// The one command a setting goes with, or nothing when it goes with several.
const CommandLineOption *onlyCommandOf(const CommandLineOption &setting)
{
    // A setting tied to a single command has the same commands value as that command's own entry,
    // so plain equality finds it. Keep the two in step when editing the table, or checkSetting
    // falls back to one of its broader messages.
    for (const CommandLineOption &option : CommandLineOptions) {
        if (option.kind == CommandLineOption::Kind::Command && option.commands == setting.commands)
            return &option;
    }
    return nullptr;
}

// A setting given without its command, or with a setting it cannot be used with.
void checkSetting(const QCommandLineParser &parser, const CommandLineOption &setting,
                  CommandLine &commandLine)
{
    // The setting fits the command, so the only thing left to refuse is another option it rules
    // out.
    if (goesWith(setting, commandLine.command)) {
        if (setting.excludes && parser.isSet(QLatin1String(setting.excludes)))
            fail(commandLine, CommandLine::Problem::ConflictingOptions,
                 writtenAs(setting.excludes), writtenAs(setting.name));
    } else if (const CommandLineOption *command = onlyCommandOf(setting)) {
        // The narrowest message is tried first. If the test for Explain came before it, a setting
        // that belongs to --explain alone would be said to go with --rate as well.
        fail(commandLine, CommandLine::Problem::OptionWithoutCommand, writtenAs(setting.name),
             writtenAs(command->name));
    } else if (goesWith(setting, Command::Explain)) {
        // Reached only by settings shared among commands; those that include --explain are worded
        // as going with --rate or --explain.
        fail(commandLine, CommandLine::Problem::TechniquesWithoutCommand, writtenAs(setting.name));
    } else {
        // The settings left over are worded as belonging to the batch commands, so a new setting
        // with another mix of commands needs a Problem and a message of its own.
        fail(commandLine, CommandLine::Problem::BatchSettingWithoutCommand,
             writtenAs(setting.name));
    }
}

// What depends on the whole line: the file, and the settings that go with some commands only.
void checkWholeLine(const QCommandLineParser &parser, CommandLine &commandLine)
{
    // The result of findOption is dereferenced at once, so the table has to keep an entry of the
    // File kind named FILE.
    const bool readsPuzzles =
        goesWith(*findOption(CommandLineOption::Kind::File, "FILE"), commandLine.command);
    const QStringList plainArguments = parser.positionalArguments();
    const qsizetype filesAllowed = readsPuzzles ? 1 : 0;
    if (plainArguments.size() > filesAllowed) {
        // filesAllowed is also the index of the first argument too many. With --solve a b one file
        // is allowed and b is reported; where no file is allowed, it is the very first one.
        fail(commandLine, CommandLine::Problem::UnexpectedArgument, plainArguments[filesAllowed]);
        return;
    }
    // Settings are checked in the order of the table, and the loop ends at the first problem so
    // that a later one cannot overwrite it.
    for (const CommandLineOption &option : CommandLineOptions) {
        if (option.kind != CommandLineOption::Kind::Setting ||
            !parser.isSet(QLatin1String(option.name)))
            continue;
        checkSetting(parser, option, commandLine);
        if (commandLine.problem != CommandLine::Problem::None)
            return;
    }
    if (readsPuzzles && !plainArguments.isEmpty())
        commandLine.file = plainArguments.first();
    commandLine.pearlDiamond = parser.isSet(QStringLiteral("pearl-diamond"));
    // Set only when asked for: assigning the result of isSet, as for pearlDiamond, would switch
    // off a default that defaultBatchSettings had turned on.
    if (parser.isSet(QStringLiteral("progress")))
        commandLine.batch.progress = true;
}

QString helpText()
{
    // The whole text is one catalogue entry looked up by its exact English wording, so any change
    // to it, even to the spacing, needs the catalogues updated too. Both markers are filled by a
    // single arg call: %1 with the program's name, %2 with the default number of tries, which
    // keeps the help in step with DefaultMostTries.
    return QCoreApplication::translate(
               "CommandLine", "Usage: %1 [OPTION]... [FILE]\n"
                              "Play Sudoku: new puzzles at three levels, each with one\n"
                              "solution, and a solver for puzzles you type in.\n"
                              "Without options the game opens its window.\n"
                              "\n"
                              "The puzzle commands need no display. They read puzzles from\n"
                              "FILE, or from standard input without it or when it is -, one\n"
                              "per line: 81 characters row by row, a digit for a given, 0 or .\n"
                              "for an empty cell; what follows a tab is ignored.\n"
                              "\n"
                              "  --solve [FILE]     print each puzzle's solution (the puzzle\n"
                              "                     itself when it has none), a tab and its\n"
                              "                     number of solutions: 0, 1 or many\n"
                              "  --generate N       print N new puzzles\n"
                              "  --level LEVEL      the level of --generate: easy (the\n"
                              "                     default), medium or hard\n"
                              "  --rating LOW-HIGH  instead of a level, puzzles rated from\n"
                              "                     LOW to HIGH (6.0-7.9), or LOW and up\n"
                              "                     (8.0-), on the Sudoku Explainer scale\n"
                              "  --max-tries N      with --rating, give up a puzzle after\n"
                              "                     rating N candidates (%2 by default)\n"
                              "  --rate [FILE]      print each puzzle, its rating and its\n"
                              "                     hardest technique, separated by tabs\n"
                              "  --pearl-diamond    with --rate, also print the pearl and\n"
                              "                     diamond ratings (EP and ED)\n"
                              "  --jobs N           the threads --solve, --rate and\n"
                              "                     --generate work on (by default one for\n"
                              "                     each core); the output is in the same\n"
                              "                     order whatever N\n"
                              "  --progress         show how far they have come on standard\n"
                              "                     error, as they do when it is a terminal\n"
                              "  --techniques SET   the techniques of --rate and --explain:\n"
                              "                     classic (the default), Sudoku\n"
                              "                     Explainer's, or extended, Sukaku\n"
                              "                     Explainer's default set\n"
                              "  --explain [FILE]   print the steps that solve the first\n"
                              "                     puzzle: technique, placements,\n"
                              "                     eliminations and why, separated by tabs;\n"
                              "                     the puzzle may also be a candidate grid\n"
                              "  --technique NAME   with --explain, print only the next step\n"
                              "                     of this technique (hidden-single,\n"
                              "                     x-wing, xy-chain, ...)\n"
                              "  -h, --help         show this help and exit\n"
                              "  --version          show the version and exit\n"
                              "\n"
                              "Exit status: 0 when all went well, 1 when a puzzle could not\n"
                              "be answered or the output not written, 2 for a wrong command\n"
                              "line.\n")
        .arg(QLatin1String(ConsoleProgramName), QString::number(DefaultMostTries));
}

QString problemText(const CommandLine &commandLine)
{
    // There is no default branch, so a compiler can warn when a new Problem has no text here. None
    // leaves the switch and gives an empty string.
    switch (commandLine.problem) {
    case CommandLine::Problem::None:
        break;
    case CommandLine::Problem::UnknownOption:
        return QCoreApplication::translate("CommandLine", "unknown option '%1'")
            .arg(commandLine.culprit);
    case CommandLine::Problem::UnexpectedArgument:
        return QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
            .arg(commandLine.culprit);
    case CommandLine::Problem::MissingValue:
        return QCoreApplication::translate("CommandLine", "option '%1' needs a value")
            .arg(commandLine.culprit);
    case CommandLine::Problem::UnwantedValue:
        return QCoreApplication::translate("CommandLine", "option '%1' takes no value")
            .arg(commandLine.culprit);
    case CommandLine::Problem::InvalidCount:
        return QCoreApplication::translate("CommandLine", "'%1' is not a number of puzzles")
            .arg(commandLine.culprit);
    case CommandLine::Problem::InvalidLevel:
        return QCoreApplication::translate("CommandLine",
                                           "unknown level '%1' (easy, medium or hard)")
            .arg(commandLine.culprit);
    case CommandLine::Problem::InvalidRating:
        return QCoreApplication::translate("CommandLine",
                                           "'%1' is not a band of ratings (LOW-HIGH or LOW-, "
                                           "each from 1.0 to 12.0, for example 6.0-7.9 or 8.0-)")
            .arg(commandLine.culprit);
    case CommandLine::Problem::InvalidTries:
        return QCoreApplication::translate("CommandLine", "'%1' is not a number of tries")
            .arg(commandLine.culprit);
    case CommandLine::Problem::UnknownTechnique:
        return QCoreApplication::translate("CommandLine", "unknown technique '%1'")
            .arg(commandLine.culprit);
    case CommandLine::Problem::UnknownTechniqueSet:
        return QCoreApplication::translate("CommandLine",
                                           "unknown set of techniques '%1' (classic or extended)")
            .arg(commandLine.culprit);
    case CommandLine::Problem::ConflictingOptions:
        // Both words go in with one arg call, so a percent sign and digit inside the first is not
        // taken for a marker. The order follows the call to fail: culprit, then otherCulprit.
        return QCoreApplication::translate("CommandLine", "'%1' and '%2' cannot be used together")
            .arg(commandLine.culprit, commandLine.otherCulprit);
    case CommandLine::Problem::OptionWithoutCommand:
        return QCoreApplication::translate("CommandLine", "'%1' goes only with '%2'")
            .arg(commandLine.culprit, commandLine.otherCulprit);
    case CommandLine::Problem::TechniquesWithoutCommand:
        return QCoreApplication::translate("CommandLine",
                                           "'%1' goes only with '--rate' or '--explain'")
            .arg(commandLine.culprit);
    case CommandLine::Problem::InvalidJobs:
        return QCoreApplication::translate("CommandLine",
                                           "'%1' is not a number of jobs (1 to 1024)")
            .arg(commandLine.culprit);
    case CommandLine::Problem::BatchSettingWithoutCommand:
        return QCoreApplication::translate(
                   "CommandLine", "'%1' goes only with '--solve', '--rate' or '--generate'")
            .arg(commandLine.culprit);
    }
    return QString();
}

int refuse(const CommandLine &commandLine)
{
    // The message goes to standard error, leaving standard output empty for scripts that read it.
    printError(problemText(commandLine) + QLatin1Char('\n') +
               QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                   .arg(QLatin1String(ConsoleProgramName)));
    // Status 2 is kept for a wrong command line, as the help states; 1 means that a puzzle could
    // not be answered or the output not written.
    return 2;
}

int runCommand(const CommandLine &commandLine)
{
    // The arguments were decoded with fromLocal8Bit, so this takes the name back to the system's
    // own encoding. An empty name means standard input.
    const std::string file = commandLine.file.toLocal8Bit().toStdString();
    switch (commandLine.command) {
    // Listed to complete the switch: answerCommandLine has returned before this point when the
    // game is wanted.
    case Command::Game:
        break;
    case Command::Help:
        printOutput(helpText());
        return 0;
    case Command::Version:
        printOutput(versionLine());
        return 0;
    case Command::Solve:
        // Solve, Rate and Explain share this shape: readPuzzles supplies the input, and the
        // function passed to it does the work and returns the status. It holds commandLine by
        // reference, so it must not be kept beyond this call.
        return readPuzzles(file, inPlayersLanguage, [&commandLine](const PuzzleInput &input) {
            return solvePuzzles(input, commandLine.batch, inPlayersLanguage,
                                readingErrorInPlayersLanguage);
        });
    case Command::Generate:
        // A band of ratings takes precedence over the level, which is not passed on in that case.
        if (commandLine.rating)
            return generateRatedPuzzles(commandLine.count, *commandLine.rating,
                                        commandLine.mostTries, commandLine.batch);
        // From the batch settings the plain generator needs only the number of threads.
        return generatePuzzles(commandLine.count, commandLine.level, commandLine.batch.jobs);
    case Command::Rate:
        return readPuzzles(file, inPlayersLanguage, [&commandLine](const PuzzleInput &input) {
            return ratePuzzles(input, commandLine.batch, commandLine.pearlDiamond,
                               commandLine.scale, inPlayersLanguage, readingErrorInPlayersLanguage);
        });
    case Command::Explain:
        return readPuzzles(file, inPlayersLanguage, [&commandLine](const PuzzleInput &input) {
            // Gets the raw stream, as explainPuzzle reads just the first puzzle, which may be a
            // candidate grid spread over several lines.
            return explainPuzzle(input.lines, commandLine.technique.toStdString(),
                                 commandLine.scale);
        });
    }
    return 0;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    // Only parse is used, never process: process would print its own messages and end the program
    // on an error, whereas here every problem has to come back as a value.
    QCommandLineParser parser;
    addOptions(parser);
    CommandLine commandLine;
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QLatin1String(ConsoleProgramName)} + arguments)) {
        // Gets the arguments without the program's name put in front, so that it looks only at
        // words the player typed.
        findParseProblem(parser, arguments, commandLine);
        return commandLine;
    }
    // The command has to be known before checkWholeLine, which judges the file and the settings
    // against it. Each pass runs only while no problem is recorded.
    readCommand(parser, commandLine);
    if (commandLine.problem == CommandLine::Problem::None)
        readValues(parser, commandLine);
    if (commandLine.problem == CommandLine::Problem::None)
        checkWholeLine(parser, commandLine);
    // Comes last, so a faulty line is refused even when it asks for help: --help --level huge
    // reports the unknown level.
    if (commandLine.problem == CommandLine::Problem::None && parser.isSet(QStringLiteral("help")))
        commandLine.command = Command::Help;
    return commandLine;
}

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    // Starts at 1 to leave out the program's name, which readCommandLine puts back for the parser.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = readCommandLine(arguments);
    // Both tests are needed: a line the parser refuses, such as --foo, still has the default
    // command Game, and without the second test it would start the game instead of being reported.
    // Returning here, before an application object is made, leaves the game free to create its
    // own, as Qt allows one at a time.
    if (commandLine.command == Command::Game &&
        commandLine.problem == CommandLine::Problem::None)
        return std::nullopt;

    // Only the catalogues need a core application object (which needs no display); in a
    // language without one the command is answered without it, sparing the process a good
    // part of its cost.
    int applicationArgc = argc;
    // Declared outside the block so that the application and its translations last until the
    // answer is written. Qt keeps a reference to the argument count, so applicationArgc is
    // declared first and outlives it.
    std::optional<QCoreApplication> application;
    if (hasTranslations(QLocale())) {
        application.emplace(applicationArgc, argv);
        // Has to come before refuse and runCommand: a text is looked up when translate is called,
        // so whatever is worded earlier stays English.
        installTranslations(QLocale());
    }
    if (commandLine.problem != CommandLine::Problem::None)
        return refuse(commandLine);
    const int status = runCommand(commandLine);
    // Asked only after the command has printed everything. Output that could not be written turns
    // even a status of 0 into 1, so a script does not take a cut-off result for a whole one.
    return finishOutput(inPlayersLanguage) ? status : 1;
}
