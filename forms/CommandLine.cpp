#include "CommandLine.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char ProgramName[] = "ovelin-sudoku";

// Qt's own options, which the application object takes out of the arguments itself: the
// session manager restarts the program with -session, and -platform or -style choose the
// display and the look. Qt also accepts them with two dashes.
const QStringList QtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet")};
const QStringList QtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                             QStringLiteral("nograb"), QStringLiteral("dograb"),
                             QStringLiteral("sync")};

QString helpText()
{
    return QCoreApplication::translate("CommandLine",
                                       "Usage: %1 [OPTION]\n"
                                       "Play Sudoku: new puzzles at three levels, each with one\n"
                                       "solution, and a solver for puzzles you type in.\n"
                                       "\n"
                                       "  -h, --help  show this help and exit\n"
                                       "  --version   show the version and exit\n")
        .arg(QLatin1String(ProgramName));
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// How many arguments, the option included, a Qt option takes; 0 when it is not one.
int qtOptionLength(const QString &argument, const QString &next)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return 0;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (QtFlags.contains(name))
        return 1;
    if (QtOptionsWithValue.contains(name.section(QLatin1Char('='), 0, 0)) &&
        name.contains(QLatin1Char('=')))
        return 1;
    if (QtOptionsWithValue.contains(name) && !next.isNull())
        return 2;
    return 0;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            print(stdout, helpText());
            return 0;
        }
        if (argument == QLatin1String("--version")) {
            print(stdout, QStringLiteral("%1 %2\n")
                              .arg(QLatin1String(ProgramName), QLatin1String(PROGRAM_VERSION)));
            return 0;
        }
        const QString next = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        const int length = qtOptionLength(argument, next);
        if (length == 0) {
            print(stderr, QCoreApplication::translate("CommandLine",
                                                      "%1: unknown option '%2'\n"
                                                      "Try '%1 --help' for more information.\n")
                              .arg(QLatin1String(ProgramName), argument));
            return 2;
        }
        i += length - 1;
    }
    return std::nullopt;
}
