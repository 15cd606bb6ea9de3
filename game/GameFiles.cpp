#include "GameFiles.h"

#include "GameFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Far more than any game or puzzle file; a larger file is something else.
constexpr qint64 LargestFile = 1 << 20;

enum class Kind { Game, Line, Sdk };

const QString GameEnding = QStringLiteral("json");
const QString LineEnding = QStringLiteral("txt");
const QString SdkEnding = QStringLiteral("sdk");

Kind kindOf(const QString &fileName)
{
    const QString ending = QFileInfo(fileName).suffix().toLower();
    if (ending == LineEnding)
        return Kind::Line;
    if (ending == SdkEnding)
        return Kind::Sdk;
    return Kind::Game;
}

PuzzleExchange::Format puzzleFormatOf(Kind kind)
{
    return kind == Kind::Sdk ? PuzzleExchange::Format::Sdk : PuzzleExchange::Format::Line;
}

} // namespace

GameFiles::Opening GameFiles::open(const QString &fileName)
{
    const Contents contents = readContents(fileName);
    if (!contents.bytes)
        return {std::nullopt, std::nullopt, contents.error};
    const Kind kind = kindOf(fileName);
    if (kind == Kind::Game) {
        const GameFile::Reading reading = GameFile::read(*contents.bytes);
        return {reading.state, std::nullopt, reading.error};
    }
    const PuzzleExchange::Reading reading =
        PuzzleExchange::read(*contents.bytes, puzzleFormatOf(kind));
    return {std::nullopt, reading.puzzle, reading.error};
}

GameFiles::Contents GameFiles::readContents(const QString &fileName)
{
    // Opening a named pipe waits for a writer, a device may never end and a huge file takes
    // long to read: only a regular file is opened at all, and only read within the limit.
    const QFileInfo info(fileName);
    if (info.isDir())
        return {std::nullopt, tr("It is a folder, not a file.")};
    if (info.exists() && !info.isFile())
        return {std::nullopt, tr("It is not a regular file but a pipe, a device or a socket.")};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    if (file.size() > LargestFile)
        return {std::nullopt, tr("The file is too large for a game or a puzzle.")};
    const QByteArray contents = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    return {contents, QString()};
}

std::optional<QString> GameFiles::save(const GameState &state, const QString &fileName)
{
    const Kind kind = kindOf(fileName);
    const GameState::Grid givens = PuzzleExchange::givensOf(state);
    if (kind != Kind::Game && givens == GameState::Grid{})
        return tr("The board has no givens, so there is no puzzle to save. "
                  "Save it as a game instead.");
    const QByteArray contents = kind == Kind::Game
                                    ? GameFile::write(state)
                                    : PuzzleExchange::write(givens, puzzleFormatOf(kind));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(contents) != contents.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

QStringList GameFiles::nameFilters()
{
    return {tr("Games (*.%1)").arg(GameEnding), tr("Puzzles as one line (*.%1)").arg(LineEnding),
            tr("Puzzles as nine lines (*.%1)").arg(SdkEnding)};
}

QStringList GameFiles::openFilters()
{
    return QStringList{
               tr("Games and puzzles (*.%1 *.%2 *.%3)").arg(GameEnding, LineEnding, SdkEnding)} +
           nameFilters();
}

QString GameFiles::withEnding(const QString &fileName, const QString &nameFilter)
{
    const QString ending = QFileInfo(fileName).suffix().toLower();
    if (ending == GameEnding || ending == LineEnding || ending == SdkEnding)
        return fileName;
    const QStringList filters = nameFilters();
    const QString chosen = nameFilter == filters.value(1)   ? LineEnding
                           : nameFilter == filters.value(2) ? SdkEnding
                                                            : GameEnding;
    return fileName + QLatin1Char('.') + chosen;
}
