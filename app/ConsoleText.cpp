#include "ConsoleText.h"

#include "ReadingErrors.h"

#include <QCoreApplication>

std::string inPlayersLanguage(const CatalogueText &text, const std::vector<std::string> &arguments)
{
    QString message = QCoreApplication::translate(text.context, text.source);
    // One call for all arguments, so that an argument holding "%2" stays as it is.
    if (arguments.size() == 1)
        message = message.arg(QString::fromLocal8Bit(arguments[0]));
    else if (arguments.size() == 2)
        message =
            message.arg(QString::fromLocal8Bit(arguments[0]), QString::fromLocal8Bit(arguments[1]));
    else if (arguments.size() == 3)
        message =
            message.arg(QString::fromLocal8Bit(arguments[0]), QString::fromLocal8Bit(arguments[1]),
                        QString::fromLocal8Bit(arguments[2]));
    return message.toLocal8Bit().toStdString();
}

std::string readingErrorInPlayersLanguage(const PuzzleText::Error &error)
{
    return ReadingErrors::puzzleText(error).toLocal8Bit().toStdString();
}

void printOutput(const QString &text) { printOutput(text.toLocal8Bit().toStdString()); }

void printError(const QString &message) { printError(message.toLocal8Bit().toStdString()); }
