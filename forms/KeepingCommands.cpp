#include "KeepingCommands.h"

#include "GameKeeper.h"
#include "SameDigitHighlight.h"
#include "StatisticsBox.h"
#include "SudokuMainUnit.h"
#include "platform/Guarded.h"

#include <QMenu>

KeepingCommands::KeepingCommands(TSudokuMain *frame, QMenu *gameMenu)
    : QObject(frame), frame(frame), keeper(new GameKeeper(frame)),
      resume(new QAction(tr("&Resume Last Games"), frame)), highlight(new SameDigitHighlight(this)),
      statistics(new QAction(tr("&Statistics..."), frame)),
      highlightOption(new QAction(tr("&Highlight Same Digits"), frame))
{
    resume->setObjectName(QStringLiteral("ResumeLastGames1"));
    resume->setEnabled(keeper->canResume());
    connect(resume, &QAction::triggered, this, guarded(keeper, &GameKeeper::resumeLastGames));
    connect(keeper, &GameKeeper::canResumeChanged, resume, &QAction::setEnabled);
    // Another copy of the program may have ended or crashed since: the command is right
    // whenever the player sees it.
    connect(frame->File1, &QMenu::aboutToShow, keeper, &GameKeeper::updateCanResume);
    // Beside New, the other way to a game window.
    const QList<QAction *> fileCommands = frame->File1->actions();
    frame->File1->insertAction(fileCommands.value(fileCommands.indexOf(frame->New1) + 1), resume);

    statistics->setObjectName(QStringLiteral("Statistics1"));
    connect(statistics, &QAction::triggered, this, guarded(this, &KeepingCommands::showStatistics));

    highlightOption->setObjectName(QStringLiteral("HighlightSameDigits1"));
    highlightOption->setCheckable(true);
    highlightOption->setChecked(highlight->isOn());
    connect(highlightOption, &QAction::toggled, highlight, &SameDigitHighlight::setOn);
    frame->announceSwitch(highlightOption);

    gameMenu->addSeparator();
    gameMenu->addAction(highlightOption);
    gameMenu->addAction(statistics);
}

QAction *KeepingCommands::resumeAction() const { return resume; }

QAction *KeepingCommands::statisticsAction() const { return statistics; }

QAction *KeepingCommands::highlightAction() const { return highlightOption; }

void KeepingCommands::showStatistics()
{
    StatisticsBox box(frame);
    box.exec();
}
