#include "ResumeStore.h"

#include "GameFile.h"
#include "GameFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

const QString ResumeStore::AsideSuffix = QStringLiteral(".unreadable");
const QString ResumeStore::LockSuffix = QStringLiteral(".lock");

namespace {

const QString GameFileSuffix = QStringLiteral(".json");

// The first free name of the form file.unreadable, file.unreadable-2, ...
QString asideName(const QString &file)
{
    const QString base = file + ResumeStore::AsideSuffix;
    QString name = base;
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = base + QStringLiteral("-%1").arg(number);
    return name;
}

std::unique_ptr<QLockFile> lockOf(const QString &file)
{
    auto lock = std::make_unique<QLockFile>(file + ResumeStore::LockSuffix);
    // A copy may play a game for hours without writing it, so a lock never goes stale with
    // age: only when the copy that took it is no longer running on this machine, which the
    // lock learns from the process id it holds.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString ResumeStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/kept-games");
}

ResumeStore::ResumeStore(const QString &folder) : m_folder(QDir(folder).absolutePath()) {}

ResumeStore::~ResumeStore() = default;

QString ResumeStore::folder() const { return m_folder; }

QString ResumeStore::newGameFile()
{
    return m_folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
           GameFileSuffix;
}

bool ResumeStore::keep(const QString &file, const GameState &state)
{
    if (!claim(file))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(GameFile::write(state));
    return out.commit();
}

void ResumeStore::forget(const QString &file)
{
    if (!claim(file))
        return;
    QFile::remove(file);
    release(file);
}

int ResumeStore::lastGameCount() const
{
    const QStringList games = othersGames();
    return static_cast<int>(std::count_if(games.begin(), games.end(), &ResumeStore::isFree));
}

bool ResumeStore::hasLastGames() const
{
    const QStringList games = othersGames();
    return std::any_of(games.begin(), games.end(), &ResumeStore::isFree);
}

ResumeStore::Taken ResumeStore::takeLastGame()
{
    for (const QString &file : othersGames()) {
        if (!claim(file))
            continue;
        // The copy that kept it may have let it go since the folder was listed.
        if (!QFileInfo::exists(file)) {
            release(file);
            continue;
        }
        const GameFiles::Contents contents = GameFiles::readContents(file);
        const GameFile::Reading reading = contents.bytes
                                              ? GameFile::read(*contents.bytes)
                                              : GameFile::Reading{std::nullopt, contents.error};
        if (reading.state)
            return {reading.state, file, QString()};
        const QString aside = asideName(file);
        QFile::rename(file, aside);
        release(file);
        return {std::nullopt, aside, reading.error};
    }
    return {};
}

// The folder is listed each time: other copies add games and let theirs go while this one
// runs. Newest first, so that when not all fit in the windows left, the most recent come back.
QStringList ResumeStore::othersGames() const
{
    // Whatever bears a game file's name is a last game, the folder, the pipe or the device
    // as well: taking it back moves it aside with its reason, without reading it.
    const QFileInfoList files = QDir(m_folder).entryInfoList(
        {QLatin1Char('*') + GameFileSuffix}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
        QDir::Time);
    QStringList games;
    for (const QFileInfo &file : files) {
        // A link to nothing holds no game: it is left where it is.
        if (file.exists() && held.count(file.absoluteFilePath()) == 0)
            games << file.absoluteFilePath();
    }
    return games;
}

bool ResumeStore::isFree(const QString &file)
{
    const std::unique_ptr<QLockFile> probe = lockOf(file);
    return probe->tryLock(0);
}

bool ResumeStore::claim(const QString &file)
{
    if (held.count(file) != 0)
        return true;
    QDir().mkpath(m_folder);
    std::unique_ptr<QLockFile> lock = lockOf(file);
    if (!lock->tryLock(0))
        return false;
    held.emplace(file, std::move(lock));
    return true;
}

void ResumeStore::release(const QString &file) { held.erase(file); }
