#pragma once

#include "GameState.h"
#include "PuzzleExchange.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The files File > Open Game… and File > Save Game As… read and write: a whole game as the
// program's own game file, or its puzzle alone as a line of 81 cells (.txt) or nine lines
// (.sdk), told apart by the file name's ending.
class GameFiles
{
    Q_DECLARE_TR_FUNCTIONS(GameFiles)

public:
    // What a file holds: a saved game, or a puzzle to play as a new game; or why neither.
    struct Opening {
        std::optional<GameState> game;
        std::optional<PuzzleExchange::Puzzle> puzzle;
        QString error;
    };

    // Opens regular files only: a folder, a pipe or a device is refused before it is opened.
    static Opening open(const QString &fileName);
    // A file's whole contents, or why it is not read: only a regular file within the size of
    // any game or puzzle is read at all.
    struct Contents {
        std::optional<QByteArray> bytes;
        QString error;
    };
    static Contents readContents(const QString &fileName);
    // Replaces the file as a whole or leaves it as it was; says why when it cannot, as for
    // a puzzle file of a board without givens.
    static std::optional<QString> save(const GameState &state, const QString &fileName);

    // The kinds of file the save dialog offers, the program's game file first.
    static QStringList nameFilters();
    // The same for the open dialog, which first offers every kind at once.
    static QStringList openFilters();
    // The file name with the ending of the chosen kind, unless it already ends as one kind.
    static QString withEnding(const QString &fileName, const QString &nameFilter);
};
