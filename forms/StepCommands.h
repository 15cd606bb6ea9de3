#pragma once

#include "GameState.h"
#include "NextStep.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class DigitCell;
class ExplanationPanel;
class GameModel;
class QAction;
class QMdiSubWindow;
class StepMarks;
struct PuzzleRating;
class TSudokuMain;

// The commands that reason about the active game: explain the next step from the digits and
// the notes on its board, a little more at each press (where to look, then the technique and its
// pattern, then the whole reasoning), apply it, and rate the puzzle by the hardest technique it
// needs, with the classic techniques or, when the player chooses, the extended ones too. The
// explanation shows in the status bar, where screen readers hear it, and in full in the frame's
// explanation panel; the cells it speaks of are marked on the board. A step stays explained while
// the candidates only lose digits and the step is not made; any other change of the board or the
// notes, another game or another window clears the panel.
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
    // What the panel says of one game's board: the step found on it and how much of it has
    // been shown, or, without a step, why there is none or what Apply Step did.
    struct Hint {
        QPointer<GameModel> game;
        GameState foundOn;
        std::optional<logic::Step> step;
        int pressed = 0;
    };

    void ExplainStep1Click();
    void ApplyStep1Click();
    void RatePuzzle1Click();

    bool findHint(GameModel *game, const QList<DigitCell *> &cells);
    // What to say when the board has no next step: a wrong digit, a note the solution needs
    // taken out, a full board, a puzzle without one solution, or no step that logic finds.
    void explainVerdict(const QList<DigitCell *> &cells, const GameState &state,
                        const NextStep &next);
    void switchBetweenGameAndPanel();
    void watchGame(GameModel *game);
    void followBoard(const GameModel *game);
    void forgetHint();
    QString hintText(const logic::Step &step, int pressed) const;
    QString statusLine(const QString &text) const;

    void explain(const QList<DigitCell *> &board, const QString &text, const QList<int> &pattern,
                 const QList<int> &targets, const QHash<int, uint16_t> &struckNotes = {});
    static QString wrongDigitsText(const QList<int> &cells, const GameState &state);
    static QString missingNotesText(const std::vector<logic::Placement> &notes);
    static QString ratingText(const PuzzleRating &rating, logic::Scale scale);

    TSudokuMain *frame;
    ExplanationPanel *explanationPanel;
    StepMarks *marks;
    Hint hint;
    // The game window the panel last spoke of.
    QPointer<QMdiSubWindow> explainedWindow;
};
