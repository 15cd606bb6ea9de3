#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

class DigitCell;
class ExplanationPanel;
class QAction;
class StepMarks;
struct PuzzleRating;
class TSudokuMain;

// The commands that reason about the active game: explain the next step from the digits on
// its board, and rate its puzzle by the hardest technique it needs. The explanation shows in
// the status bar, where screen readers hear it, and in full in the frame's explanation panel;
// the cells it speaks of are marked on the board.
class StepCommands : public QObject
{
    Q_OBJECT

public:
    explicit StepCommands(TSudokuMain *frame);

    // The menu entries, in their order: explain, rate, and open or close the panel.
    QList<QAction *> menuEntries() const;
    ExplanationPanel *panel() const;

    QAction *ExplainStep1;
    QAction *RatePuzzle1;

private:
    void ExplainStep1Click();
    void RatePuzzle1Click();

    void explain(const QList<DigitCell *> &board, const QString &text, const QList<int> &pattern,
                 const QList<int> &targets);
    static QString wrongDigitsText(const QList<int> &cells, const int16_t board[81]);
    static QString ratingText(const PuzzleRating &rating);

    TSudokuMain *frame;
    ExplanationPanel *explanationPanel;
    StepMarks *marks;
};
