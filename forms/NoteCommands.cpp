#include "NoteCommands.h"

#include "GameTable.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "platform/Guarded.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace {

const QString FollowPlacementsKey = QStringLiteral("Notes/FollowPlacements");

} // namespace

NoteCommands::NoteCommands(TSudokuMain *frame, QMenu *gameMenu)
    : QObject(frame), frame(frame), notesMode(new QAction(tr("N&otes"), frame)),
      fill(new QAction(tr("&Fill In Candidates"), frame)),
      clear(new QAction(tr("C&lear Notes"), frame)),
      followPlacements(new QAction(tr("Remo&ve Notes When Placing"), frame)),
      notesSign(new QLabel(tr("Notes"), frame))
{
    notesMode->setObjectName(QStringLiteral("Notes1"));
    notesMode->setCheckable(true);
    // Plain letters and digits belong to the cells, where a letter is refused as not valid.
    notesMode->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(notesMode, &QAction::toggled, this, &NoteCommands::setNotesMode);

    fill->setObjectName(QStringLiteral("FillInCandidates1"));
    connect(fill, &QAction::triggered, this, guarded(this, &NoteCommands::fillInCandidates));
    clear->setObjectName(QStringLiteral("ClearNotes1"));
    connect(clear, &QAction::triggered, this, guarded(this, &NoteCommands::clearNotes));

    followPlacements->setObjectName(QStringLiteral("RemoveNotesWhenPlacing1"));
    followPlacements->setCheckable(true);
    NotesFollowPlacements = QSettings().value(FollowPlacementsKey, true).toBool();
    followPlacements->setChecked(NotesFollowPlacements);
    connect(followPlacements, &QAction::toggled, this, [](bool on) {
        NotesFollowPlacements = on;
        QSettings().setValue(FollowPlacementsKey, on);
    });
    frame->announceSwitch(followPlacements);

    notesSign->setObjectName(QStringLiteral("NotesModeSign"));
    notesSign->setAccessibleName(tr("Notes mode"));
    frame->SudokuStatusBar->addPermanentWidget(notesSign);
    notesSign->setVisible(false);
    NotesMode = false;

    gameMenu->addSeparator();
    gameMenu->addActions({notesMode, fill, clear, followPlacements});
    connect(frame->MdiArea, &QMdiArea::subWindowActivated, this, &NoteCommands::followActiveGame);
    followActiveGame();
}

QAction *NoteCommands::notesModeAction() const { return notesMode; }

QAction *NoteCommands::fillAction() const { return fill; }

QAction *NoteCommands::clearAction() const { return clear; }

QAction *NoteCommands::followPlacementsAction() const { return followPlacements; }

void NoteCommands::setNotesMode(bool on)
{
    NotesMode = on;
    notesSign->setVisible(on);
    frame->setStatusText(on ? tr("Notes on: digits toggle notes") : tr("Notes off"));
}

void NoteCommands::fillInCandidates()
{
    if (TSudokuChild *game = frame->activeGame())
        game->fillInCandidates();
}

void NoteCommands::clearNotes()
{
    if (TSudokuChild *game = frame->activeGame())
        game->clearNotes();
}

// The commands on notes wait for a game window.
void NoteCommands::followActiveGame()
{
    const bool any = frame->activeGame() != nullptr;
    fill->setEnabled(any);
    clear->setEnabled(any);
}
