#include "GameKeeper.h"

#include "GameTable.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "platform/MdiArrange.h"

#include <QChildEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <cstdlib>

namespace {

// While a window is being destroyed, with the frame or after its close, its game is gone
// already: its slot in the game table is emptied first.
bool isWhole(const TSudokuChild *game) { return game && SlotOfGameWindow(game) >= 0; }

bool hasRoom() { return NewGameCount < MaxNewGameWindows; }

// A crash loses no more of a running clock than this.
constexpr int ClockKeepInterval = 30;

int clockSecondsOf(const GameState &state)
{
    return (state.clockHours * 60 + state.clockMinutes) * 60 + state.clockSeconds;
}

} // namespace

GameKeeper::GameKeeper(TSudokuMain *frame, const QString &folder)
    : QObject(frame), frame(frame), store(folder)
{
    // A window closed by the player reports its removal to the area's viewport at once,
    // while one destroyed with the frame does not.
    frame->MdiArea->viewport()->installEventFilter(this);
    frame->installEventFilter(this);
    // A clock stands still while its window is not the active one, so its reading is kept
    // then, and once more when the program ends.
    connect(frame->MdiArea, &QMdiArea::subWindowActivated, this, &GameKeeper::keepAll);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &GameKeeper::keepAll);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &GameKeeper::keepAll);
    connect(frame, &TSudokuMain::gameWindowCreated, this, [this](TSudokuChild *game) {
        adopt(game, this->store.newGameFile());
        updateCanResume();
    });
}

bool GameKeeper::canResume() const { return hasRoom() && store.hasLastGames(); }

void GameKeeper::resumeLastGames()
{
    QStringList problems;
    while (hasRoom()) {
        const ResumeStore::Taken taken = store.takeLastGame();
        if (taken.file.isEmpty())
            break;
        if (!taken.state) {
            problems << tr("%1: %2").arg(QDir::toNativeSeparators(taken.file), taken.error);
            continue;
        }
        TSudokuChild *game = openResumedWindow();
        // The window keeps its game in the file it came from.
        Kept &entry = kept[game->subWindow()];
        entry.file = taken.file;
        entry.written = true;
        entry.keptAtSecond = clockSecondsOf(*taken.state);
        game->restoreGameState(*taken.state);
    }
    const int waiting = store.lastGameCount();
    if (waiting > 0)
        frame->setStatusText(TSudokuMain::tr("Max number of windows !") + QLatin1Char(' ') +
                             tr("Kept games waiting for a later run: %n", nullptr, waiting));
    updateCanResume();
    if (!problems.isEmpty())
        reportUnreadable(problems);
}

void GameKeeper::updateCanResume() { emit canResumeChanged(canResume()); }

bool GameKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == frame && event->type() == QEvent::Close) {
        keepAll();
    } else if (event->type() == QEvent::ChildRemoved) {
        // A window the player closes is still whole when it reports its removal; one that is
        // being destroyed, with the frame or after its close, is not.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (qobject_cast<QMdiSubWindow *>(child))
            letGo(child);
    }
    return QObject::eventFilter(watched, event);
}

void GameKeeper::adopt(TSudokuChild *game, const QString &file)
{
    QObject *subWindow = game->subWindow();
    kept.insert(subWindow, {game, file, false});
    connect(game, &TSudokuChild::gameChanged, this, [this, subWindow] { keepGame(subWindow); });
    connect(game->model(), &GameModel::clockAdvanced, this,
            [this, subWindow] { keepClock(subWindow); });
    connect(game->model(), &GameModel::completedThroughCheck, this,
            [this, game] { bestTimes.noteGame(game, game->gameState()); });
}

void GameKeeper::keepGame(QObject *subWindow)
{
    const auto found = kept.find(subWindow);
    if (found == kept.end() || !isWhole(found->game))
        return;
    const GameState &state = found->game->gameState();
    if (state.isOver()) {
        store.forget(found->file);
        found->written = false;
        return;
    }
    write(*found);
}

// Between changes only the clock moves, and the clock only of the active window.
void GameKeeper::keepClock(QObject *subWindow)
{
    const auto found = kept.find(subWindow);
    if (found == kept.end() || !found->written || !isWhole(found->game))
        return;
    const int reading = clockSecondsOf(found->game->gameState());
    if (std::abs(reading - found->keptAtSecond) >= ClockKeepInterval)
        write(*found);
}

void GameKeeper::write(Kept &entry)
{
    const GameState &state = entry.game->gameState();
    entry.written = store.keep(entry.file, state);
    entry.keptAtSecond = clockSecondsOf(state);
}

void GameKeeper::keepAll()
{
    for (auto entry = kept.begin(); entry != kept.end(); ++entry) {
        if (entry->written && isWhole(entry->game))
            write(*entry);
    }
}

void GameKeeper::letGo(QObject *subWindow)
{
    const Kept closed = kept.take(subWindow);
    if (!closed.file.isEmpty())
        store.forget(closed.file);
    updateCanResume();
}

// As File > New opens its windows, with a caption of its own.
TSudokuChild *GameKeeper::openResumedWindow()
{
    ++NewGameCount;
    TSudokuChild *game = frame->createGameWindow();
    game->setWindowTitle(tr("Resumed Game %1").arg(NewGameCount));
    game->subWindow()->showNormal();
    game->subWindow()->resize(game->subWindow()->sizeHint());
    cascade(frame->MdiArea);
    frame->MdiArea->setActiveSubWindow(game->subWindow());
    return game;
}

// Shown once: the files are moved aside, so the next resume does not meet them again.
void GameKeeper::reportUnreadable(const QStringList &problems)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Resume Last Games"),
                                tr("These kept games could not be read. They have been moved "
                                   "aside and are not offered again:"),
                                QMessageBox::Ok, frame);
    box->setObjectName(QStringLiteral("UnreadableKeptGames"));
    box->setInformativeText(problems.join(QLatin1Char('\n')));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
