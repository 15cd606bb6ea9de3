#include "KeepingCommands.h"

#include "SameDigitHighlight.h"
#include "StatisticsBox.h"
#include "SudokuMainUnit.h"
#include "platform/Guarded.h"

#include <QMenu>

KeepingCommands::KeepingCommands(TSudokuMain *frame, QMenu *gameMenu)
    : QObject(frame), frame(frame), highlight(new SameDigitHighlight(this)),
      statistics(new QAction(tr("&Statistics..."), frame)),
      highlightOption(new QAction(tr("&Highlight Same Digits"), frame))
{
    statistics->setObjectName(QStringLiteral("Statistics1"));
    connect(statistics, &QAction::triggered, this, guarded(this, &KeepingCommands::showStatistics));

    highlightOption->setObjectName(QStringLiteral("HighlightSameDigits1"));
    highlightOption->setCheckable(true);
    highlightOption->setChecked(highlight->isOn());
    connect(highlightOption, &QAction::toggled, highlight, &SameDigitHighlight::setOn);

    gameMenu->addSeparator();
    gameMenu->addAction(highlightOption);
    gameMenu->addAction(statistics);
}

QAction *KeepingCommands::statisticsAction() const { return statistics; }

QAction *KeepingCommands::highlightAction() const { return highlightOption; }

void KeepingCommands::showStatistics()
{
    StatisticsBox box(frame);
    box.exec();
}
