#pragma once

#include <QObject>

class GameKeeper;
class QAction;
class QMenu;
class SameDigitHighlight;
class TSudokuMain;

// The frame's commands that keep games and records and help the eye: Resume Last Games in the
// File menu, and in the given menu Statistics and the same-digit highlight option.
class KeepingCommands : public QObject
{
    Q_OBJECT

public:
    KeepingCommands(TSudokuMain *frame, QMenu *gameMenu);

    QAction *resumeAction() const;
    QAction *statisticsAction() const;
    QAction *highlightAction() const;

private:
    void showStatistics();

    TSudokuMain *frame;
    GameKeeper *keeper;
    QAction *resume;
    SameDigitHighlight *highlight;
    QAction *statistics;
    QAction *highlightOption;
};
