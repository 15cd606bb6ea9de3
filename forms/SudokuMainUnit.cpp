#include "SudokuMainUnit.h"

#include "DesignedLook.h"
#include "GameFiles.h"
#include "GameTable.h"
#include "GameWindowOf.h"
#include "KeepingCommands.h"
#include "NewByDifficultyCommand.h"
#include "NoteCommands.h"
#include "PuzzleExchange.h"
#include "StepCommands.h"
#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "TimeInWords.h"
#include "platform/Guarded.h"
#include "platform/HintRouter.h"
#include "platform/MdiArrange.h"
#include "platform/MdiClient.h"
#include "platform/MenuAccessible.h"
#include "platform/MessageNotification.h"
#include "platform/NameOnlyIconProvider.h"
#include "platform/StatusAnnouncement.h"

#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include <limits>

TSudokuMain *SudokuMain = nullptr;

TSudokuMain::TSudokuMain(QWidget *parent)
    : QMainWindow(parent), Timer1(new QTimer(this)), undoGroup(new QUndoGroup(this))
{
    setupUi(this);
    installMenuAccessibility();
    new MdiClient(MdiArea);
    setDesignedLook();
    addGameCommands();
    connectMenu();
    addStepCommands();
    new NoteCommands(this, Game1);
    new KeepingCommands(this, Game1);

    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TSudokuMain::Timer1Timer);
    Timer1->start();

    FormCreate();
}

TSudokuChild *TSudokuMain::createGameWindow()
{
    auto *game = new TSudokuChild(MdiArea);
    connect(game, &TSudokuChild::statusMessage, this, &TSudokuMain::setStatusText);
    connect(game, &TSudokuChild::holdStillRequested, this, &TSudokuMain::holdStill);
    connect(game, &TSudokuChild::gameChanged, this, &TSudokuMain::followPlayCommands);
    connect(game, &TSudokuChild::spokenMessage, this, &TSudokuMain::announce);
    undoGroup->addStack(game->history());
    followActiveGame(MdiArea->currentSubWindow());
    emit gameWindowCreated(game);
    return game;
}

// Closing the game windows as the frame goes activates one after another; by then neither the
// frame nor the command sets it owns are ones to follow them.
TSudokuMain::~TSudokuMain()
{
    disconnect(MdiArea, &QMdiArea::subWindowActivated, nullptr, nullptr);
}

void TSudokuMain::setStatusText(const QString &text)
{
    showAnnouncedMessage(SudokuStatusBar, text);
    // Shown at once, also when a long computation follows before the next paint.
    SudokuStatusBar->repaint();
}

QString TSudokuMain::statusText() const { return SudokuStatusBar->currentMessage(); }

void TSudokuMain::holdStill(int milliseconds)
{
    hintRouter->setSuspended(true);
    QEventLoop pause;
    QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
    hintRouter->setSuspended(false);
}

void TSudokuMain::About1Click()
{
    // Made when first asked for: a box the player may never open costs the start-up nothing.
    if (!AboutVelmora)
        AboutVelmora = new TAboutVelmora;
    AboutVelmora->exec();
}

void TSudokuMain::Tile1Click() { tileHorizontally(MdiArea); }

void TSudokuMain::Cascade1Click() { cascade(MdiArea); }

void TSudokuMain::ArrangeAll1Click() { arrangeIcons(MdiArea); }

void TSudokuMain::New1Click()
{
    // The count stops at its limit instead of wrapping round and letting more windows in.
    if (NewGameCount < std::numeric_limits<int16_t>::max())
        ++NewGameCount;
    if (NewGameCount > MaxNewGameWindows) {
        setStatusText(tr("Max number of windows !"));
        return;
    }
    TSudokuChild *game = createGameWindow();
    game->setWindowTitle(tr("New Game %1").arg(NewGameCount));
    game->subWindow()->showNormal();
    // Opened maximized, the window has no normal size of its own yet: it takes the designed
    // one, even where that reaches past the area, which then scrolls.
    game->subWindow()->resize(game->subWindow()->sizeHint());
    cascade(MdiArea);
    MdiArea->setActiveSubWindow(game->subWindow());
}

void TSudokuMain::Exit1Click() { close(); }

void TSudokuMain::Timer1Timer()
{
    TSudokuChild *game = gameOf(MdiArea->currentSubWindow());
    if (game && game->ClockRunning())
        game->AdvanceClock();
}

bool TSudokuMain::event(QEvent *event)
{
    // The message line carries only command results and hints; Qt's own status tips
    // (menus emit empty ones) would wipe a result the player has not read yet.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void TSudokuMain::FormCreate()
{
    hintRouter = new HintRouter(this);
    connect(hintRouter, &HintRouter::hintChanged, this, &TSudokuMain::HintToStatusBar);
}

// A hint follows the pointer; screen readers are told only the results of commands.
void TSudokuMain::HintToStatusBar(const QString &hint) { SudokuStatusBar->showMessage(hint); }

void TSudokuMain::setDesignedLook()
{
    move(321, 111);
    // Smaller, the menu bar would fold and a game window would show little more than its
    // title bar and scroll bars.
    setMinimumSize(320, 240);
    setFont(designedFont(QStringLiteral("MS Sans Serif"), 11));
    SudokuStatusBar->setFont(designedFont(QStringLiteral("Times New Roman"), 16));
    QPalette statusPalette = SudokuStatusBar->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::blue);
    SudokuStatusBar->setPalette(statusPalette);
    SudokuStatusBar->setSizeGripEnabled(true);
}

void TSudokuMain::connectMenu()
{
    connect(New1, &QAction::triggered, this, guarded(this, &TSudokuMain::New1Click));
    connect(Exit1, &QAction::triggered, this, guarded(this, &TSudokuMain::Exit1Click));
    connect(Tile1, &QAction::triggered, this, guarded(this, &TSudokuMain::Tile1Click));
    connect(Cascade1, &QAction::triggered, this, guarded(this, &TSudokuMain::Cascade1Click));
    connect(ArrangeAll1, &QAction::triggered, this, guarded(this, &TSudokuMain::ArrangeAll1Click));
    connect(About1, &QAction::triggered, this, guarded(this, &TSudokuMain::About1Click));
    connect(OpenGame1, &QAction::triggered, this, guarded(this, &TSudokuMain::OpenGame1Click));
    connect(SaveGameAs1, &QAction::triggered, this, guarded(this, &TSudokuMain::SaveGameAs1Click));
    connect(CopyPuzzle1, &QAction::triggered, this, guarded(this, &TSudokuMain::CopyPuzzle1Click));
    connect(PastePuzzle1, &QAction::triggered, this,
            guarded(this, &TSudokuMain::PastePuzzle1Click));
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TSudokuMain::followActiveGame);
}

// Beside the designed menus: the file commands in File, and a Game menu between File and
// Window for the commands on the active game.
void TSudokuMain::addGameCommands()
{
    OpenGame1 = new QAction(tr("&Open Game…"), this);
    OpenGame1->setShortcut(QKeySequence::Open);
    SaveGameAs1 = new QAction(tr("&Save Game As…"), this);
    SaveGameAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    File1->insertActions(File1->actions().value(1), {OpenGame1, SaveGameAs1});

    Undo1 = undoGroup->createUndoAction(this, tr("&Undo"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = undoGroup->createRedoAction(this, tr("&Redo"));
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The clock's reading on demand, for a player who does not see it.
    auto *sayTime = new QAction(tr("Time Played"), this);
    sayTime->setObjectName(QStringLiteral("TimePlayed1"));
    sayTime->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(sayTime);
    connect(sayTime, &QAction::triggered, this, [this] {
        if (TSudokuChild *game = activeGame()) {
            const GameState &state = game->gameState();
            setStatusText(tr("Time played: %1")
                              .arg(timeInWords(state.clockHours, state.clockMinutes,
                                               state.shownClockSeconds())));
        }
    });
    CopyPuzzle1 = new QAction(tr("&Copy Puzzle"), this);
    PastePuzzle1 = new QAction(tr("&Paste Puzzle"), this);

    Game1 = new QMenu(tr("&Game"), SudokuMainMenu);
    Game1->setObjectName(QStringLiteral("Game1"));
    Game1->addActions({Undo1, Redo1});
    Game1->addSeparator();
    Game1->addActions({CopyPuzzle1, PastePuzzle1});
    SudokuMainMenu->insertMenu(Window1->menuAction(), Game1);
    addPlayCommands();
    followActiveGame(nullptr);
}

// From the middle of the board the buttons are many Tab presses away. Plain letters and
// digits belong to the cells, and Ctrl with a letter to their line editing: function keys.
void TSudokuMain::addPlayCommands()
{
    GameHelp1 = new QAction(tr("Help: &Get Extra Numbers"), this);
    GameHelp1->setShortcut(QKeySequence(Qt::Key_F2));
    GamePossibilities1 = new QAction(tr("Poss&ibilities"), this);
    GamePossibilities1->setShortcut(QKeySequence(Qt::Key_F3));
    GameCheck1 = new QAction(tr("Chec&k"), this);
    GameCheck1->setShortcut(QKeySequence(Qt::Key_F4));
    GameSolution1 = new QAction(tr("Sho&w Solution"), this);
    GameSolution1->setShortcut(QKeySequence(Qt::Key_F5));
    const QList<std::pair<QAction *, QPushButton *Ui::TSudokuChild::*>> commands = {
        {GameHelp1, &Ui::TSudokuChild::HelpButton},
        {GamePossibilities1, &Ui::TSudokuChild::PossButton},
        {GameCheck1, &Ui::TSudokuChild::CheckButton},
        {GameSolution1, &Ui::TSudokuChild::SolutionButton},
    };
    Game1->addSeparator();
    for (const auto &[command, button] : commands) {
        Game1->addAction(command);
        connect(command, &QAction::triggered, this, [this, button = button] {
            if (TSudokuChild *game = activeGame())
                (game->*button)->click();
        });
    }
}

// The play commands are offered as the active game's buttons are.
void TSudokuMain::followPlayCommands()
{
    const TSudokuChild *game = activeGame();
    const GameState *state = game ? &game->gameState() : nullptr;
    GameHelp1->setEnabled(state && state->helpEnabled);
    GamePossibilities1->setEnabled(state && state->possibilitiesEnabled);
    GameCheck1->setEnabled(state && state->checkEnabled);
    GameSolution1->setEnabled(state && state->solutionEnabled);
}

void TSudokuMain::announce(const QString &message)
{
    auto *notification =
        SudokuStatusBar->findChild<MessageNotification *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification)
        notification = new MessageNotification(SudokuStatusBar);
    notification->announce(message);
}

void TSudokuMain::announceSwitch(QAction *option)
{
    connect(option, &QAction::toggled, this, [this, option](bool on) {
        announce(on ? tr("%1: on").arg(option->iconText()) : tr("%1: off").arg(option->iconText()));
    });
}

// Undo and Redo follow the active game window's history; the commands on a game wait for one.
void TSudokuMain::followActiveGame(QMdiSubWindow *window)
{
    TSudokuChild *game = gameOf(window);
    undoGroup->setActiveStack(game ? game->history() : nullptr);
    for (QAction *command : {OpenGame1, SaveGameAs1, CopyPuzzle1, PastePuzzle1})
        command->setEnabled(game != nullptr);
    followPlayCommands();
}

TSudokuChild *TSudokuMain::activeGame() const { return gameOf(MdiArea->currentSubWindow()); }

// Opens a saved game in the active window, or a puzzle as a new game there.
void TSudokuMain::OpenGame1Click()
{
    TSudokuChild *game = activeGame();
    const QString fileName = chooseFile(QFileDialog::AcceptOpen, tr("Open Game"));
    if (!game || fileName.isEmpty())
        return;
    const GameFiles::Opening opening = GameFiles::open(fileName);
    if (opening.game)
        game->replaceGame(*opening.game, tr("Open Game"));
    else if (opening.puzzle)
        game->playPuzzle(opening.puzzle->givens, opening.puzzle->solution, tr("Open Game"));
    else
        refuse(tr("Open Game"), tr("\"%1\" cannot be opened.\n%2")
                                    .arg(QDir::toNativeSeparators(fileName), opening.error));
}

void TSudokuMain::SaveGameAs1Click()
{
    TSudokuChild *game = activeGame();
    const QString fileName = chooseFile(QFileDialog::AcceptSave, tr("Save Game As"));
    if (!game || fileName.isEmpty())
        return;
    if (const std::optional<QString> error = GameFiles::save(game->gameState(), fileName))
        refuse(tr("Save Game As"),
               tr("\"%1\" cannot be written.\n%2").arg(QDir::toNativeSeparators(fileName), *error));
    else
        announce(tr("Saved as %1").arg(QFileInfo(fileName).fileName()));
}

void TSudokuMain::CopyPuzzle1Click()
{
    TSudokuChild *game = activeGame();
    if (!game)
        return;
    const GameState::Grid givens = PuzzleExchange::givensOf(game->gameState());
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(PuzzleExchange::write(givens, PuzzleExchange::Format::Line).trimmed()));
}

void TSudokuMain::PastePuzzle1Click()
{
    TSudokuChild *game = activeGame();
    if (!game)
        return;
    const PuzzleExchange::Reading reading =
        PuzzleExchange::readLoose(QGuiApplication::clipboard()->text());
    if (reading.puzzle)
        game->playPuzzle(reading.puzzle->givens, reading.puzzle->solution, tr("Paste Puzzle"));
    else
        refuse(tr("Paste Puzzle"), tr("The clipboard holds no puzzle.\n%1").arg(reading.error));
}

QString TSudokuMain::chooseFile(QFileDialog::AcceptMode mode, const QString &caption)
{
    // Outlives the dialog, whose listing asks it until the dialog is gone.
    NameOnlyIconProvider names;
    QFileDialog dialog(this, caption);
    dialog.setIconProvider(&names);
    dialog.setAcceptMode(mode);
    const bool saving = mode == QFileDialog::AcceptSave;
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(saving ? GameFiles::nameFilters() : GameFiles::openFilters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString fileName = dialog.selectedFiles().constFirst();
    return saving ? GameFiles::withEnding(fileName, dialog.selectedNameFilter()) : fileName;
}

// Bad input and failed writes are told in a box of their own: they concern a file or the
// clipboard, not the game on the board, which stays as it was.
void TSudokuMain::refuse(const QString &caption, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, this);
    box.exec();
}

// The commands that reason about the active game, in the Game menu, after New by Difficulty,
// which deals by the same ratings.
void TSudokuMain::addStepCommands()
{
    stepCommands = new StepCommands(this);
    Game1->addSeparator();
    Game1->addAction((new NewByDifficultyCommand(this))->NewByDifficulty1);
    Game1->addActions(stepCommands->menuEntries());
}
