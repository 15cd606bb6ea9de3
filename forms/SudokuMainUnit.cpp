#include "SudokuMainUnit.h"

#include "DesignedLook.h"
#include "GameTable.h"
#include "GameWindowOf.h"
#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "platform/Guarded.h"
#include "platform/HintRouter.h"
#include "platform/MdiArrange.h"
#include "platform/MdiClient.h"
#include "platform/StatusAnnouncement.h"

#include <QEventLoop>
#include <QMdiSubWindow>
#include <QTimer>

#include <limits>

TSudokuMain *SudokuMain = nullptr;

TSudokuMain::TSudokuMain(QWidget *parent) : QMainWindow(parent), Timer1(new QTimer(this))
{
    setupUi(this);
    new MdiClient(MdiArea);
    setDesignedLook();
    connectMenu();

    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TSudokuMain::Timer1Timer);
    Timer1->start();

    FormCreate();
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

void TSudokuMain::About1Click() { AboutVelmora->exec(); }

void TSudokuMain::Tile1Click() { tileHorizontally(MdiArea); }

void TSudokuMain::Cascade1Click() { cascade(MdiArea); }

void TSudokuMain::ArrangeAll1Click() { arrangeIcons(MdiArea); }

void TSudokuMain::New1Click()
{
    // The count stops at its limit instead of wrapping round and letting more windows in.
    if (NewGameCount < std::numeric_limits<int16_t>::max())
        ++NewGameCount;
    if (NewGameCount > 3) {
        setStatusText(tr("Max number of windows !"));
        return;
    }
    auto *game = new TSudokuChild(MdiArea);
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
    if (game && game->ClockRunning)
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

void TSudokuMain::HintToStatusBar(const QString &hint) { setStatusText(hint); }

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
}
