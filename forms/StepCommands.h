#pragma once

#include "GameState.h"
#include "NextStep.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class DigitCell;
class ExplanationPanel;
class GameModel;
class QAction;
class QMdiSubWindow;
class StepMarks;
struct PuzzleRating;
class TSudokuMain;

// The commands that reason about the active game: explain the next step from the digits on
// its board, a little more at each press (where to look, then the technique and its pattern,
// then the whole reasoning), apply it, and rate the puzzle by the hardest technique it needs,
// with the classic techniques or, when the player chooses, the extended ones too.
// The explanation shows in the status bar, where screen readers hear it, and in full in the
// frame's explanation panel; the cells it speaks of are marked on the board. Starting another
// game or going to another window clears the panel.
class StepCommands : public QObject
{
    Q_OBJECT

public:
    explicit StepCommands(TSudokuMain *frame);

    // The menu entries, in their order: explain, apply, rate, the choice of techniques, and open
    // or close the panel.
    QList<QAction *> menuEntries() const;
    ExplanationPanel *panel() const;

    QAction *ExplainStep1;
    QAction *ApplyStep1;
    QAction *RatePuzzle1;
    // Checked: rate and explain with the extended scale's techniques too.
    QAction *ExtendedTechniques1;

private:
    // The steps found for one board, and how much of the current one has been shown.
    struct Hint {
        QPointer<GameModel> game;
        std::array<int16_t, 81> digits{};
        std::vector<logic::Step> steps;
        size_t current = 0;
        int pressed = 0;
    };

    void ExplainStep1Click();
    void ApplyStep1Click();
    void RatePuzzle1Click();

    bool findHint(GameModel *game, const QList<DigitCell *> &cells, const int16_t givens[81],
                  const int16_t digits[81]);
    // What to say when the board has no next step: a wrong digit, a full board, a puzzle
    // without one solution, or no step that logic finds.
    void explainVerdict(const QList<DigitCell *> &cells, const int16_t digits[81],
                        const NextStep &next);
    void switchBetweenGameAndPanel();
    void watchGame(GameModel *game);
    void forgetHint();
    bool hintFits(const GameModel *game, const int16_t digits[81]) const;
    QString hintText(const logic::Step &step, int pressed) const;

    void explain(const QList<DigitCell *> &board, const QString &text, const QList<int> &pattern,
                 const QList<int> &targets, const QHash<int, uint16_t> &struckNotes = {});
    static QString wrongDigitsText(const QList<int> &cells, const int16_t board[81]);
    static QString ratingText(const PuzzleRating &rating, logic::Scale scale);

    TSudokuMain *frame;
    ExplanationPanel *explanationPanel;
    StepMarks *marks;
    Hint hint;
    // The game window the panel last spoke of.
    QPointer<QMdiSubWindow> explainedWindow;
};
