// The storm's clicks travel as window-system events, so each one lands on whatever the screen
// shows at its place and activates windows as a real click does; the real pointer stays put.
#define QTEST_QPA_MOUSE_HANDLING

#include "FixedRandomness.h"
#include "FrameFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int EventsPerRun = 5000;
// Far beyond any command's time: a storm event that has not come back by then has hung.
constexpr auto HangLimit = std::chrono::seconds(120);

// OVELIN_STORM_SEED=<n> runs the storm with that seed alone, to replay a reported run.
std::vector<uint32_t> stormSeeds()
{
    if (const char *chosen = std::getenv("OVELIN_STORM_SEED"))
        return {static_cast<uint32_t>(std::strtoul(chosen, nullptr, 10))};
    return {20240611u, 7u};
}

const QStringList ProgramMessages = {
    "Not valid !",
    "Board OK !",
    "Board not valid !",
    "Congratulations !",
    "There's no solution !",
    "Unique Solution !",
    "One of many solutions !",
    "Max number of windows !",
    "Be patient. It can take several seconds !",
    "Select level for a new game",
    "Start a new game",
    "Get extra numbers",
    "Show all possibles numbers for each box at this moment",
    "Check if my answers are correct",
    "Show me the solution",
    "Load and solve any Sudoku",
    "Erase board ",
    "Find a solution for loaded game",
    "Enter data",
    "Game Timer",
};

bool isProgramText(const QString &text)
{
    // A cell's candidate list after Possibilities, such as "1,4,7,".
    static const QRegularExpression candidates(
        QStringLiteral("^(1,)?(2,)?(3,)?(4,)?(5,)?(6,)?(7,)?(8,)?(9,)?$"));
    return text.isEmpty() || ProgramMessages.contains(text) || candidates.match(text).hasMatch();
}

bool showsAtMostOneDigit(const QString &text)
{
    return text.isEmpty() || (text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'9');
}

// Texts of more than one character, for pastes and drops.
const QStringList LongTexts = {"12", "345", "7a", "a7", "99", " 5", "5 ", "1\n2",
                               QString::fromUtf8("\u0663\u0664"), QString::fromUtf8("\uff11\uff12"),
                               "0", "123456789"};
// Typed characters outside ASCII: an accented letter, an Arabic-Indic and a full-width digit.
const QStringList ForeignCharacters = {QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00df"),
                                       QString::fromUtf8("\u0663"), QString::fromUtf8("\uff15"),
                                       QString::fromUtf8("\u20ac"), QString::fromUtf8("\u65e5")};
const Qt::Key PlainKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,    Qt::Key_Backtab,
                             Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                             Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Space,
                             Qt::Key_Home,      Qt::Key_End};

// What the storm knows of one game window it has seen open.
struct WatchedGame {
    QPointer<TSudokuChild> game;
    QPointer<QMdiSubWindow> window;
    int16_t slot = -1;
    // A command that may change the board (New, Help, Check, Erase, Enter) ran in this event.
    bool boardCommand = false;
    std::array<int16_t, 81> board{};
    // The cells the player cannot change and the digits they show.
    std::array<int16_t, 81> fixedDigits{};

    bool isClosed() const { return window.isNull() || window->isHidden(); }
};

// Ends the process when the storm stops answering, telling which seed and event hung.
class HangWatch
{
public:
    HangWatch()
        : watcher([this] { watch(); })
    {
    }

    ~HangWatch()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        watcher.join();
    }

    void eventStarts(const std::string &where)
    {
        std::lock_guard<std::mutex> lock(mutex);
        current = where;
        ++events;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stopping) {
            const uint64_t seen = events;
            if (wake.wait_for(lock, HangLimit, [&] { return stopping || events != seen; }))
                continue;
            std::fprintf(stderr, "The program stopped answering at %s\n", current.c_str());
            std::abort();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::string current;
    uint64_t events = 0;
    bool stopping = false;
    std::thread watcher;
};

} // namespace

// Thousands of random player actions over the real widgets of up to four game windows, with
// the program's promises checked after each one. A run starts a fresh program whenever the
// player has closed every game window or the frame itself.
class EventStormTest : public FrameFixture, public ::testing::WithParamInterface<uint32_t>
{
protected:
    void SetUp() override
    {
        randomness = std::make_unique<FixedRandomness>(GetParam());
        chooser.seed(GetParam());
        // The storm answers the file dialogs itself, so they must be Qt's own.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        FrameFixture::SetUp();
        ASSERT_TRUE(fileFolder.isValid());
        boxCloser = new QTimer(qApp);
        QObject::connect(boxCloser, &QTimer::timeout, boxCloser, [this] { closeModalBox(); });
        boxCloser->start(10);
    }

    void TearDown() override
    {
        delete boxCloser;
        FrameFixture::TearDown();
        randomness.reset();
    }

    void runStorm();

private:
    void restartProgram();
    void watchNewGames();
    void watch(TSudokuChild *game);
    void noteCommand(WatchedGame *watched, const char *what, bool changesBoard);
    void noteCellChange(WatchedGame *watched, const DigitCell *cell);
    void violation(const QString &what);
    void closeModalBox();

    void playOneEvent();
    void clickButton();
    void clickLevel();
    void clickCell();
    void pressKey();
    void typeAlong();
    void paste();
    void drop();
    void useMenu();
    void undoOrRedo();
    void pastePuzzle();
    void saveOrOpen();
    void useTitleBar();
    void useSystemMenu();

    void snapshot();
    void checkInvariants();
    void letProgramAnswer();

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chooser); }
    bool chance(int percent) { return pick(100) < percent; }
    WatchedGame *pickOpenGame();
    WatchedGame *watchedActiveGame();
    DigitCell *pickCell(const TSudokuChild *game);
    static int cellIndex(const TSudokuChild *game, const QWidget *widget);

    static void clickAt(QWidget *widget, QPoint pos = QPoint(),
                        Qt::MouseButton button = Qt::LeftButton);
    void chooseFromMenu(QMenu *menu, QAction *action);
    void sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {});

    std::unique_ptr<FixedRandomness> randomness;
    std::mt19937 chooser;
    QTimer *boxCloser = nullptr;
    // Where Save Game As and Open Game keep and find their files, and the one the next file
    // dialog is to choose.
    QTemporaryDir fileFolder;
    QString chosenFile;
    std::vector<std::unique_ptr<WatchedGame>> games;
    int eventIndex = 0;
    QString eventText;
    QStringList violations;
};

void EventStormTest::runStorm()
{
    HangWatch hangWatch;
    watchNewGames();
    for (eventIndex = 0; eventIndex < EventsPerRun; ++eventIndex) {
        snapshot();
        eventText.clear();
        hangWatch.eventStarts("seed " + std::to_string(GetParam()) + ", event " +
                              std::to_string(eventIndex));
        playOneEvent();
        letProgramAnswer();
        watchNewGames();
        checkInvariants();
        if (!violations.isEmpty()) {
            ADD_FAILURE() << "Storm seed " << GetParam() << " (replay with OVELIN_STORM_SEED="
                          << GetParam() << "), event " << eventIndex << ": "
                          << eventText.toStdString() << "\n  "
                          << violations.join("\n  ").toStdString();
            return;
        }
        const bool noGameLeft =
            std::none_of(games.begin(), games.end(), [](const auto &g) { return !g->isClosed(); });
        if (!SudokuMain->isVisible() || noGameLeft)
            restartProgram();
    }
}

void EventStormTest::restartProgram()
{
    games.clear();
    FrameFixture::TearDown();
    FrameFixture::SetUp();
    watchNewGames();
}

void EventStormTest::watchNewGames()
{
    for (QMdiSubWindow *window : SudokuMain->MdiArea->subWindowList()) {
        auto *game = gameOf(window);
        const bool known = std::any_of(games.begin(), games.end(),
                                       [game](const auto &g) { return g->game == game; });
        if (game && !known)
            watch(game);
    }
}

void EventStormTest::watch(TSudokuChild *game)
{
    auto watched = std::make_unique<WatchedGame>();
    WatchedGame *w = watched.get();
    w->game = game;
    w->window = game->subWindow();
    w->slot = slotOf(game);
    const Sudoku *puzzle = GamePuzzles[w->slot];
    std::copy(std::begin(puzzle->board), std::end(puzzle->board), w->board.begin());
    games.push_back(std::move(watched));
    // A completed board holds the program still; a storm needs only that it comes back.
    game->CongratulationsPause = 1;

    const QList<QPair<QPushButton *, bool>> buttons = {
        {game->NewButton, true},       {game->HelpButton, true},     {game->PossButton, false},
        {game->CheckButton, true},     {game->SolutionButton, false}, {game->EraseButton, true},
        {game->InputButton, true},     {game->SolveButton, false}};
    for (const auto &[button, changesBoard] : buttons) {
        const QByteArray name = button->objectName().toUtf8();
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, w, name, changesBoard = changesBoard] {
                             noteCommand(w, name.constData(), changesBoard);
                         });
    }
    for (int i = 0; i < game->LevelRadioGroup->items().size(); ++i) {
        QRadioButton *item = game->LevelRadioGroup->item(i);
        QObject::connect(item, &QRadioButton::clicked, item,
                         [this, w] { noteCommand(w, "LevelRadioGroup", false); });
    }
    for (int index = 0; index < 81; ++index) {
        DigitCell *c = cell(game, index / 9, index % 9);
        QObject::connect(c, &DigitCell::changed, c, [this, w, c] { noteCellChange(w, c); });
    }
}

void EventStormTest::noteCommand(WatchedGame *watched, const char *what, bool changesBoard)
{
    if (watched->isClosed())
        violation(QStringLiteral("%1 of a closed window ran").arg(what));
    watched->boardCommand |= changesBoard;
}

void EventStormTest::noteCellChange(WatchedGame *watched, const DigitCell *changed)
{
    if (watched->isClosed())
        violation(QStringLiteral("cell %1 of a closed window changed").arg(changed->objectName()));
}

void EventStormTest::violation(const QString &what)
{
    if (!violations.contains(what))
        violations << what;
}

// The About box waits for its OK; an error box must never appear.
void EventStormTest::closeModalBox()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        typeFileName(dialog, chosenFile);
        // Accepting may ask before replacing a file, in a box this closer must answer: so
        // the dialog is accepted after this call, not within it.
        QMetaObject::invokeMethod(
            dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); }, Qt::QueuedConnection);
    } else if (auto *box = qobject_cast<QMessageBox *>(modal);
               box && box->button(QMessageBox::Yes)) {
        // The file dialog asks before it replaces a file.
        box->button(QMessageBox::Yes)->click();
    } else if (box) {
        // A clipboard text that is no puzzle, a file that holds no game or no puzzle with one
        // solution, and a board without givens saved as a puzzle are refused in a box of
        // their own.
        const bool aboutStormFile = box->text().contains(fileFolder.path());
        const bool refusedInput =
            box->icon() == QMessageBox::Warning &&
            (box->text().startsWith("The clipboard holds no puzzle.") ||
             (aboutStormFile && box->text().contains("cannot be opened")) ||
             (aboutStormFile && box->text().contains("The board has no givens")));
        if (!refusedInput)
            violation(QStringLiteral("an error box showed \"%1\"").arg(box->text()));
        box->button(QMessageBox::Ok)->click();
    } else if (modal == AboutVelmora) {
        clickAt(AboutVelmora->OKButton);
    }
}

void EventStormTest::playOneEvent()
{
    using Event = void (EventStormTest::*)();
    static const QList<QPair<int, Event>> weighted = {
        {12, &EventStormTest::clickButton},   {3, &EventStormTest::clickLevel},
        {12, &EventStormTest::clickCell},     {40, &EventStormTest::pressKey},
        {4, &EventStormTest::paste},          {4, &EventStormTest::drop},
        {3, &EventStormTest::useMenu},        {4, &EventStormTest::useTitleBar},
        {1, &EventStormTest::useSystemMenu},     {6, &EventStormTest::typeAlong},
        {4, &EventStormTest::undoOrRedo},        {2, &EventStormTest::pastePuzzle},
        {1, &EventStormTest::saveOrOpen},
    };
    int total = 0;
    for (const auto &entry : weighted)
        total += entry.first;
    int draw = pick(total);
    for (const auto &[weight, event] : weighted) {
        if (draw < weight) {
            (this->*event)();
            return;
        }
        draw -= weight;
    }
}

WatchedGame *EventStormTest::pickOpenGame()
{
    std::vector<WatchedGame *> open;
    for (const auto &g : games) {
        if (!g->isClosed())
            open.push_back(g.get());
    }
    return open.empty() ? nullptr : open[pick(static_cast<int>(open.size()))];
}

WatchedGame *EventStormTest::watchedActiveGame()
{
    TSudokuChild *active = activeGame();
    for (const auto &g : games) {
        if (g->game == active && !g->isClosed())
            return g.get();
    }
    return nullptr;
}

int EventStormTest::cellIndex(const TSudokuChild *game, const QWidget *widget)
{
    for (int index = 0; index < 81; ++index) {
        if (cell(game, index / 9, index % 9) == widget)
            return index;
    }
    return -1;
}

DigitCell *EventStormTest::pickCell(const TSudokuChild *game)
{
    const int index = pick(81);
    return cell(game, index / 9, index % 9);
}

void EventStormTest::clickButton()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    TSudokuChild *game = target->game;
    QPushButton *buttons[] = {game->NewButton,      game->HelpButton,  game->PossButton,
                              game->CheckButton,    game->SolutionButton, game->EraseButton,
                              game->InputButton,    game->SolveButton};
    QPushButton *button = buttons[pick(8)];
    eventText = QStringLiteral("click %1 of %2").arg(button->objectName(), game->windowTitle());
    clickAt(button);
}

void EventStormTest::clickLevel()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    const int level = pick(3);
    eventText = QStringLiteral("click level %1 of %2").arg(level).arg(target->game->windowTitle());
    clickAt(target->game->LevelRadioGroup->item(level));
}

void EventStormTest::clickCell()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    DigitCell *c = pickCell(target->game);
    eventText = QStringLiteral("click %1 of %2").arg(c->objectName(), target->game->windowTitle());
    clickAt(c);
}

// A key goes where the window system sends it: to the window that has the focus.
void EventStormTest::pressKey()
{
    const int kind = pick(10);
    if (kind < 5) {
        // Digits, often the right one for the focused cell, so that boards do get completed.
        char digit = static_cast<char>('0' + pick(10));
        const bool right = chance(60);
        for (const auto &g : games) {
            const int index = g->isClosed() ? -1 : cellIndex(g->game, QApplication::focusWidget());
            if (right && index >= 0)
                digit = static_cast<char>('0' + GamePuzzles[g->slot]->solution[index] % 10);
        }
        sendKey(static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), QString(QLatin1Char(digit)));
    } else if (kind < 6) {
        const char letter = static_cast<char>('a' + pick(26));
        const bool upper = chance(30);
        sendKey(static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')),
                QString(QLatin1Char(upper ? letter - 'a' + 'A' : letter)),
                upper ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind < 7) {
        sendKey(Qt::Key_unknown, ForeignCharacters.at(pick(ForeignCharacters.size())));
    } else if (chance(8)) {
        // The window keys: Ctrl+F6 to the next window, less often Ctrl+F4 to close one.
        sendKey(chance(25) ? Qt::Key_F4 : Qt::Key_F6, QString(), Qt::ControlModifier);
    } else {
        const Qt::Key key = PlainKeys[pick(std::size(PlainKeys))];
        QString text;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        else if (key == Qt::Key_Escape)
            text = QString(QChar(0x1b));
        else if (key == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (key == Qt::Key_Backspace)
            text = QString(QChar(0x08));
        else if (key == Qt::Key_Tab)
            text = QStringLiteral("\t");
        sendKey(key, text, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// A player who knows the answer: from a cell, the right digit into each cell the Tab key
// reaches, so that boards get completed and checked.
void EventStormTest::typeAlong()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    TSudokuChild *game = target->game;
    // Often from the first cell still to fill, as a player going through the board would.
    DigitCell *first = pickCell(game);
    const bool fromFirstOpen = chance(50);
    for (int index = 80; index >= 0 && fromFirstOpen; --index) {
        DigitCell *c = cell(game, index / 9, index % 9);
        if (c->text().isEmpty() && !c->isReadOnly())
            first = c;
    }
    const int cells = 9 + pick(32);
    clickAt(first);
    QString typed;
    for (int step = 0; step < cells; ++step) {
        QWidget *focused = QApplication::focusWidget();
        const int index = cellIndex(game, focused);
        if (index < 0)
            break;
        const int16_t digit = GamePuzzles[target->slot]->solution[index];
        if (digit >= 1 && digit <= 9) {
            sendKey(static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit));
            typed += QString::number(digit);
        }
        sendKey(Qt::Key_Tab, QStringLiteral("\t"));
    }
    const bool check = chance(50);
    if (check)
        clickAt(game->CheckButton);
    eventText = QStringLiteral("type \"%1\" along the cells of %2 from %3%4")
                    .arg(typed, game->windowTitle(), first->objectName(),
                         check ? QStringLiteral(", then click CheckButton") : QString());
}

void EventStormTest::sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = QGuiApplication::focusWindow();
    QWidget *focused = QApplication::focusWidget();
    eventText = QStringLiteral("key %1 \"%2\" to %3")
                    .arg(QKeySequence(key | modifiers).toString(), text,
                         focused ? focused->objectName() : QStringLiteral("no widget"));
    if (!window)
        return;
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
}

void EventStormTest::paste()
{
    const QString text = LongTexts.at(pick(LongTexts.size()));
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(text, QClipboard::Selection);
    const QString shown = QString(text).replace('\n', "\\n");
    switch (pick(3)) {
    case 0:
        sendKey(Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
        break;
    case 1:
        sendKey(Qt::Key_Insert, QString(), Qt::ShiftModifier);
        break;
    default: {
        WatchedGame *target = pickOpenGame();
        if (!target)
            return;
        DigitCell *c = pickCell(target->game);
        eventText = QStringLiteral("middle click on %1 of %2").arg(c->objectName(),
                                                                 target->game->windowTitle());
        clickAt(c, QPoint(), Qt::MiddleButton);
        break;
    }
    }
    eventText += QStringLiteral(", pasting \"%1\"").arg(shown);
}

// A drop from another program: no click comes first, so the window may well be inactive.
void EventStormTest::drop()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    DigitCell *c = pickCell(target->game);
    const QString text = LongTexts.at(pick(LongTexts.size()));
    eventText = QStringLiteral("drop \"%1\" on %2 of %3")
                    .arg(QString(text).replace('\n', "\\n"), c->objectName(),
                         target->game->windowTitle());
    if (!c->isVisible())
        return;
    QMimeData data;
    data.setText(text);
    const QPoint pos = c->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &move);
    if (!move.isAccepted())
        return;
    QDropEvent dropped(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &dropped);
}

void EventStormTest::useMenu()
{
    QList<QPair<QMenu *, QAction *>> commands = {
        {SudokuMain->File1, SudokuMain->New1},
        {SudokuMain->Window1, SudokuMain->Tile1},      {SudokuMain->Window1, SudokuMain->Cascade1},
        {SudokuMain->Window1, SudokuMain->ArrangeAll1}, {SudokuMain->Help1, SudokuMain->About1},
    };
    // The frame closes rarely, so that most runs see all four windows at play.
    if (chance(5))
        commands = {{SudokuMain->File1, SudokuMain->Exit1}};
    const auto &[menu, action] = commands.at(pick(commands.size()));
    eventText = QStringLiteral("menu %1").arg(action->text());
    clickAt(SudokuMain->SudokuMainMenu,
            SudokuMain->SudokuMainMenu->actionGeometry(menu->menuAction()).center());
    chooseFromMenu(menu, action);
}

// The history keys, wherever the focus is; they change the active game's board only.
void EventStormTest::undoOrRedo()
{
    if (WatchedGame *active = watchedActiveGame())
        active->boardCommand = true;
    const QList<QKeyCombination> keys = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y,
                                         Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
    const QKeyCombination key = keys.at(pick(keys.size()));
    sendKey(key.key(), QString(), key.keyboardModifiers());
}

// Game > Paste Puzzle with a text that is a puzzle or, more often, is not; a refused text
// leaves the board as it was.
void EventStormTest::pastePuzzle()
{
    static const QStringList texts = {
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
        "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
        "", "12", QString(81, '.'),
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4.....",
        "44....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"};
    const int choice = pick(texts.size());
    QApplication::clipboard()->setText(texts.at(choice));
    if (WatchedGame *active = watchedActiveGame(); active && choice < 2)
        active->boardCommand = true;
    eventText = QStringLiteral("menu Paste Puzzle with \"%1\"").arg(texts.at(choice));
    clickAt(SudokuMain->SudokuMainMenu,
            SudokuMain->SudokuMainMenu->actionGeometry(SudokuMain->Game1->menuAction()).center());
    chooseFromMenu(SudokuMain->Game1, SudokuMain->PastePuzzle1);
}

// File > Save Game As into a game, a puzzle line or a .sdk file, or File > Open Game of one of
// those or of a damaged file; what cannot be opened leaves the board as it was.
void EventStormTest::saveOrOpen()
{
    static const QStringList names = {"game.json", "puzzle.txt", "puzzle.sdk", "damaged.json"};
    const QString name = names.at(pick(names.size()));
    chosenFile = fileFolder.filePath(name);
    if (name == "damaged.json") {
        QFile damaged(chosenFile);
        if (damaged.open(QIODevice::WriteOnly))
            damaged.write("{\"format\": \"Ovelin Sudoku game\", \"version\": 1, \"board\": ");
    }
    const bool opening = QFile::exists(chosenFile) && chance(60);
    QAction *command = opening ? SudokuMain->OpenGame1 : SudokuMain->SaveGameAs1;
    if (WatchedGame *active = watchedActiveGame(); active && opening)
        active->boardCommand = true;
    eventText = QStringLiteral("menu %1 \"%2\"").arg(command->text(), name);
    clickAt(SudokuMain->SudokuMainMenu,
            SudokuMain->SudokuMainMenu->actionGeometry(SudokuMain->File1->menuAction()).center());
    chooseFromMenu(SudokuMain->File1, command);
}

void EventStormTest::chooseFromMenu(QMenu *menu, QAction *action)
{
    if (!menu->isVisible()) {
        violation(QStringLiteral("the menu did not open"));
        return;
    }
    clickAt(menu, menu->actionGeometry(action).center());
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Minimize, maximize, restore and close, as drawn on the title bar of a window in normal or
// minimized state, or in the frame's menu bar for the maximized one.
void EventStormTest::useTitleBar()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    QMdiSubWindow *window = target->window;
    QWidget *controller = SudokuMain->SudokuMainMenu->cornerWidget(Qt::TopRightCorner);
    // Closing is the rarest, so that a program lives for hundreds of events.
    const int control = chance(20) ? 0 : 1 + pick(3);
    if (window->isMaximized() && controller && controller->isVisible()) {
        const QStyle::SubControl controls[] = {QStyle::SC_MdiCloseButton, QStyle::SC_MdiMinButton,
                                               QStyle::SC_MdiNormalButton,
                                               QStyle::SC_MdiNormalButton};
        QStyleOptionComplex option;
        option.initFrom(controller);
        option.subControls =
            QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QRect place = controller->style()->subControlRect(QStyle::CC_MdiControls, &option,
                                                               controls[control], controller);
        eventText = QStringLiteral("menu bar control %1 of the maximized %2")
                        .arg(control)
                        .arg(target->game->windowTitle());
        clickAt(controller, place.center());
        return;
    }
    const QStyle::SubControl controls[] = {
        QStyle::SC_TitleBarCloseButton, QStyle::SC_TitleBarMinButton,
        QStyle::SC_TitleBarMaxButton,
        window->isMinimized() ? QStyle::SC_TitleBarNormalButton : QStyle::SC_TitleBarMinButton};
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = window->windowState();
    const int border =
        window->isMinimized() ? 0 : window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    option.rect = QRect(border, border, window->width() - 2 * border, height - border);
    const QRect place = window->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                        controls[control], window);
    eventText = QStringLiteral("title bar control %1 of %2 (%3)")
                    .arg(control)
                    .arg(target->game->windowTitle(),
                         window->isMinimized() ? "minimized" : "normal");
    if (place.isValid())
        clickAt(window, place.center());
}

void EventStormTest::useSystemMenu()
{
    WatchedGame *target = pickOpenGame();
    if (!target)
        return;
    QMdiSubWindow *window = target->window;
    QMenu *menu = window->systemMenu();
    if (!menu)
        return;
    QList<QAction *> choices;
    for (QAction *action : menu->actions()) {
        // Moving and sizing by keyboard would catch every later key.
        const bool keyboardMode =
            action->text().contains("Move") || action->text().contains("Size");
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !keyboardMode)
            choices << action;
    }
    if (choices.isEmpty())
        return;
    QAction *action = choices.at(pick(choices.size()));
    eventText = QStringLiteral("system menu %1 of %2")
                    .arg(action->text(), target->game->windowTitle());
    window->showSystemMenu();
    chooseFromMenu(menu, action);
}

// A place outside the screen's part of the window gets no click, as with a real pointer.
void EventStormTest::clickAt(QWidget *widget, QPoint pos, Qt::MouseButton button)
{
    const QPoint place = pos.isNull() ? widget->rect().center() : pos;
    QWidget *window = widget->window();
    if (!widget->isVisible() || !window->windowHandle() ||
        !window->rect().contains(widget->mapTo(window, place)))
        return;
    QTest::mouseClick(widget, button, Qt::NoModifier, place);
}

void EventStormTest::snapshot()
{
    for (const auto &g : games) {
        g->boardCommand = false;
        g->fixedDigits.fill(0);
        // A closed window's game has gone with it.
        if (g->isClosed())
            continue;
        const Sudoku *puzzle = GamePuzzles[g->slot];
        std::copy(std::begin(puzzle->board), std::end(puzzle->board), g->board.begin());
        for (int index = 0; index < 81; ++index) {
            const DigitCell *c = cell(g->game, index / 9, index % 9);
            if (c->isReadOnly() && puzzle->board[index] != 0)
                g->fixedDigits[index] = puzzle->board[index];
        }
    }
}

// Lets everything the event set off happen, closed windows go, and checks that a posted
// event still gets through.
void EventStormTest::letProgramAnswer()
{
    bool answered = false;
    QTimer::singleShot(0, qApp, [&answered] { answered = true; });
    letQueueRunEmpty();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letQueueRunEmpty();
    if (!answered)
        violation(QStringLiteral("the program did not answer"));
    // The display has no window manager, so nobody gives the frame its focus back when a
    // dialog or menu closes; a window manager would, and the next click would need it.
    if (SudokuMain->isVisible() && !QApplication::activeModalWidget() &&
        QApplication::activeWindow() != SudokuMain) {
        SudokuMain->activateWindow();
        if (!QTest::qWaitForWindowActive(SudokuMain))
            violation(QStringLiteral("the frame could not be activated"));
    }
    // A click may have opened a window's system menu; the player leaves it with Escape.
    for (int tries = 0; QApplication::activePopupWidget() && tries < 3; ++tries)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        violation(QStringLiteral("a popup stayed open"));
}

void EventStormTest::checkInvariants()
{
    if (!isProgramText(statusText()))
        violation(QStringLiteral("the status bar shows \"%1\"").arg(statusText()));
    for (const auto &g : games) {
        if (g->isClosed()) {
            if (!g->window && GamePuzzles[g->slot])
                violation(
                    QStringLiteral("slot %1 kept the game of its closed window").arg(g->slot));
            continue;
        }
        const Sudoku *puzzle = GamePuzzles[g->slot];
        const bool boardChanged =
            !std::equal(g->board.begin(), g->board.end(), std::begin(puzzle->board));
        if (boardChanged && !g->boardCommand)
            violation(QStringLiteral("the board of slot %1 changed").arg(g->slot));
        for (int index = 0; index < 81; ++index) {
            const DigitCell *c = cell(g->game, index / 9, index % 9);
            const QString where = QStringLiteral("%1 of slot %2").arg(c->objectName()).arg(g->slot);
            if (!showsAtMostOneDigit(c->text()))
                violation(QStringLiteral("%1 shows \"%2\"").arg(where, c->text()));
            if (g->fixedDigits[index] != 0 && !g->boardCommand &&
                c->text() != QString::number(g->fixedDigits[index]))
                violation(QStringLiteral("the fixed %1 changed from %2 to \"%3\"")
                              .arg(where)
                              .arg(g->fixedDigits[index])
                              .arg(c->text()));
            if (c->isReadOnly() && puzzle->board[index] != 0 &&
                c->text() != QString::number(puzzle->board[index]))
                violation(QStringLiteral("the read-only %1 shows \"%2\", its board %3")
                              .arg(where, c->text())
                              .arg(puzzle->board[index]));
        }
    }
}

TEST_P(EventStormTest, KeepsEveryPromiseThroughThousandsOfRandomEvents) { runStorm(); }

INSTANTIATE_TEST_SUITE_P(Seeds, EventStormTest, ::testing::ValuesIn(stormSeeds()),
                         [](const auto &info) { return "Seed" + std::to_string(info.param); });
