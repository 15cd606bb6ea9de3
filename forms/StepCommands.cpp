#include "StepCommands.h"

#include "CellName.h"
#include "ExplanationPanel.h"
#include "GameModel.h"
#include "GameTable.h"
#include "NextStep.h"
#include "PlayRules.h"
#include "PuzzleRating.h"
#include "StepExplanation.h"
#include "StepMarks.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "TechniqueScale.h"
#include "platform/DigitCell.h"
#include "platform/Guarded.h"

#include <QAction>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include <algorithm>

namespace {

// The active game and its cells, row by row.
struct ActiveBoard {
    GameModel *game = nullptr;
    QList<DigitCell *> cells;
};

bool readActiveBoard(ActiveBoard &board)
{
    FindActiveGame();
    // A window being destroyed has left its slot already.
    if (!ActiveGameWindow || SlotOfGameWindow(ActiveGameWindow) < 0)
        return false;
    board.game = ActiveGameWindow->model();
    for (int index = 0; index < 81; ++index)
        board.cells << GameCells[index / 9][index % 9][CurrentGame];
    return true;
}

bool sameDigitsAndNotes(const GameState &a, const GameState &b)
{
    return std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(),
                      [](const GameState::Cell &x, const GameState::Cell &y) {
                          return x.digit == y.digit && x.notes == y.notes;
                      });
}

} // namespace

StepCommands::StepCommands(TSudokuMain *frame)
    : QObject(frame), ExplainStep1(new QAction(tr("&Explain Next Step"), this)),
      ApplyStep1(new QAction(tr("&Apply Step"), this)),
      RatePuzzle1(new QAction(tr("Ra&te Puzzle"), this)),
      ExtendedTechniques1(new QAction(tr("E&xtended Techniques"), this)), frame(frame),
      explanationPanel(new ExplanationPanel(frame)), marks(new StepMarks(this))
{
    ExplainStep1->setObjectName(QStringLiteral("ExplainStep1"));
    // The board's cells take Ctrl with a letter as a line editor does (Ctrl+E goes to the end).
    ExplainStep1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    RatePuzzle1->setObjectName(QStringLiteral("RatePuzzle1"));
    RatePuzzle1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(ExplainStep1, &QAction::triggered, this,
            guarded(this, &StepCommands::ExplainStep1Click));
    connect(RatePuzzle1, &QAction::triggered, this, guarded(this, &StepCommands::RatePuzzle1Click));
    ExtendedTechniques1->setObjectName(QStringLiteral("ExtendedTechniques1"));
    ExtendedTechniques1->setCheckable(true);
    ExtendedTechniques1->setChecked(TechniqueScale::chosen() == logic::Scale::Extended);
    ExtendedTechniques1->setStatusTip(
        tr("Rate and explain with Sukaku Explainer's patterns too: skyscrapers, kites and other "
           "strong-link chains, and WXYZ- to TUVWXYZ-wings"));
    // The steps found so far came from the other set of techniques.
    connect(ExtendedTechniques1, &QAction::toggled, this, [this](bool on) {
        TechniqueScale::choose(on ? logic::Scale::Extended : logic::Scale::Classic);
        forgetHint();
    });
    frame->announceSwitch(ExtendedTechniques1);
    ApplyStep1->setObjectName(QStringLiteral("ApplyStep1"));
    ApplyStep1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(ApplyStep1, &QAction::triggered, this, guarded(this, &StepCommands::ApplyStep1Click));

    // An explanation speaks of one board: another game, or another window, makes it void.
    connect(frame, &TSudokuMain::gameWindowCreated, this,
            [this](TSudokuChild *game) { watchGame(game->model()); });
    // The area also reports no active window while the focus is in the panel; that is no
    // switch.
    connect(frame->MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window && window != explainedWindow)
            forgetHint();
        if (window)
            explainedWindow = window;
    });

    marks->keepThroughInputTo(explanationPanel);

    // F6 and Shift+F6 go between the game and the panel, whose text a screen reader then
    // reads line by line; the frame takes the keys wherever the focus is.
    auto *switchPanel = new QAction(tr("Between Game and Explanation"), frame);
    switchPanel->setObjectName(QStringLiteral("GameOrPanel1"));
    switchPanel->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    switchPanel->setShortcutContext(Qt::WindowShortcut);
    frame->addAction(switchPanel);
    connect(switchPanel, &QAction::triggered, this, &StepCommands::switchBetweenGameAndPanel);
    // The frame keeps its designed look until the player asks for an explanation.
    frame->addDockWidget(Qt::BottomDockWidgetArea, explanationPanel);
    explanationPanel->hide();
    explanationPanel->toggleViewAction()->setText(tr("Explanation Pa&nel"));
    explanationPanel->toggleViewAction()->setObjectName(QStringLiteral("ExplanationPanel1"));
}

QList<QAction *> StepCommands::menuEntries() const
{
    return {ExplainStep1, ApplyStep1, RatePuzzle1, ExtendedTechniques1,
            explanationPanel->toggleViewAction()};
}

ExplanationPanel *StepCommands::panel() const { return explanationPanel; }

void StepCommands::ExplainStep1Click()
{
    ActiveBoard board;
    if (!readActiveBoard(board) || !findHint(board.game, board.cells))
        return;
    hint.pressed = std::min(hint.pressed + 1, 3);
    const logic::Step &step = *hint.step;
    QList<int> pattern;
    QList<int> targets;
    QHash<int, uint16_t> ruledOut;
    if (hint.pressed >= 2)
        pattern = QList<int>(step.patternCells.begin(), step.patternCells.end());
    if (hint.pressed == 3) {
        for (const logic::Placement &placement : step.placements)
            targets << placement.cell;
        for (const logic::Elimination &elimination : step.eliminations) {
            if (!targets.contains(elimination.cell))
                targets << elimination.cell;
            ruledOut[elimination.cell] |= uint16_t(1u << (elimination.digit - 1));
        }
    }
    board.game->noteHelpUsed();
    explain(board.cells, hintText(step, hint.pressed), pattern, targets, ruledOut);
}

// Writes the current step into the board: its placements as revealed digits, its
// eliminations out of the notes, which a board without notes gets first.
void StepCommands::ApplyStep1Click()
{
    ActiveBoard board;
    if (!readActiveBoard(board) || !findHint(board.game, board.cells))
        return;
    const logic::Step step = *hint.step;
    const GameState state = PlayRules::applyStep(board.game->state(), step, NotesFollowPlacements);
    board.game->noteHelpUsed();
    // The step made, the board no longer fits the explanation: it goes.
    board.game->makeMove(state, tr("Apply Step"));
    explain(board.cells, tr("Applied: %1").arg(StepExplanation::sentence(step)), {}, {});
    hint = Hint();
    hint.game = board.game;
    hint.foundOn = board.game->state();
}

// The step kept for the board, or the one found for it; when there is none, says why.
bool StepCommands::findHint(GameModel *game, const QList<DigitCell *> &cells)
{
    if (hint.game == game && hint.step)
        return true;
    forgetHint();
    const GameState &state = game->state();
    const NextStep next = findNextStep(state, TechniqueScale::chosen());
    if (next.verdict != NextStep::Verdict::Step) {
        explainVerdict(cells, state, next);
        hint.game = game;
        hint.foundOn = state;
        return false;
    }
    hint.game = game;
    hint.foundOn = state;
    hint.step = next.step;
    return true;
}

void StepCommands::explainVerdict(const QList<DigitCell *> &cells, const GameState &state,
                                  const NextStep &next)
{
    switch (next.verdict) {
    case NextStep::Verdict::WrongDigits: {
        const QList<int> wrong(next.wrongCells.begin(), next.wrongCells.end());
        explain(cells, wrongDigitsText(wrong, state), {}, wrong);
        break;
    }
    case NextStep::Verdict::MissingNotes: {
        QList<int> missing;
        for (const logic::Placement &note : next.missingNotes)
            missing << note.cell;
        explain(cells, missingNotesText(next.missingNotes), {}, missing);
        break;
    }
    case NextStep::Verdict::Complete:
        explain(cells, tr("The board is complete: there is no next step."), {}, {});
        break;
    case NextStep::Verdict::NoSolution:
        explain(cells, tr("This puzzle has no solution, so no step follows from it."), {}, {});
        break;
    case NextStep::Verdict::ManySolutions:
        explain(cells,
                tr("This puzzle has more than one solution, so logic alone cannot settle it."), {},
                {});
        break;
    case NextStep::Verdict::Stuck:
    case NextStep::Verdict::Step:
        explain(cells, tr("Logic finds no step from this board."), {}, {});
        break;
    }
}

void StepCommands::switchBetweenGameAndPanel()
{
    QWidget *text = explanationPanel->widget();
    if (!text->hasFocus()) {
        explanationPanel->show();
        text->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (TSudokuChild *game = frame->activeGame())
        (game->focusWidget() ? game->focusWidget() : game)->setFocus(Qt::ShortcutFocusReason);
}

void StepCommands::watchGame(GameModel *game)
{
    connect(game, &GameModel::gameReplaced, this, [this, game] {
        if (hint.game == game || frame->activeGame() == nullptr ||
            frame->activeGame()->model() == game)
            forgetHint();
    });
    connect(game, &GameModel::shown, this, [this, game] { followBoard(game); });
}

// Typing, notes, Undo, Redo, Help, Check and Solution all show a board: the panel keeps a step
// that still stands on it and lets anything else go.
void StepCommands::followBoard(const GameModel *game)
{
    if (hint.game != game || sameDigitsAndNotes(game->state(), hint.foundOn))
        return;
    if (!hint.step || !stepStillStands(*hint.step, hint.foundOn, game->state()))
        forgetHint();
}

void StepCommands::forgetHint()
{
    hint = Hint();
    marks->clear();
    explanationPanel->clearExplanation();
}

// At the first press where to look and what kind of step, at the second the technique with
// its pattern marked, at the third the whole reasoning.
QString StepCommands::hintText(const logic::Step &step, int pressed) const
{
    const QString technique = StepExplanation::techniqueName(step.technique);
    if (pressed == 1) {
        const QString place = !step.houses.empty() ? StepExplanation::houseName(step.houses.front())
                              : !step.patternCells.empty()
                                  ? StepExplanation::cellList(step.patternCells)
                                  : StepExplanation::cellList({step.placements.empty()
                                                                   ? step.eliminations.front().cell
                                                                   : step.placements.front().cell});
        return tr("Look at %1: %2").arg(place, StepExplanation::kindOfStep(step));
    }
    if (pressed == 2)
        return tr("%1: look at the marked cells.").arg(technique);
    return tr("%1: %2").arg(technique, StepExplanation::reasoning(step));
}

// The rating stays readable in the panel, since the status bar gives way to the hint under
// the pointer.
void StepCommands::RatePuzzle1Click()
{
    ActiveBoard board;
    if (!readActiveBoard(board))
        return;
    const logic::Scale scale = TechniqueScale::chosen();
    // The rating speaks of the givens, which no move changes.
    hint = Hint();
    int16_t givens[81] = {};
    for (int index = 0; index < 81; ++index) {
        const GameState::Cell &cell = board.game->state().cells[index];
        if (cell.kind == GameState::CellKind::Given)
            givens[index] = cell.digit;
    }
    explain(board.cells, ratingText(ratePuzzle(givens, scale), scale), {}, {});
}

QString StepCommands::ratingText(const PuzzleRating &rating, logic::Scale scale)
{
    switch (rating.verdict) {
    case PuzzleRating::Verdict::Rated:
        if (!rating.hardest)
            return tr("This puzzle is already solved: it needs no step.");
        if (scale == logic::Scale::Extended) {
            return tr("This puzzle rates %1 with the extended techniques; its hardest technique "
                      "is %2.")
                .arg(QLocale().toString(rating.rating, 'f', 1),
                     StepExplanation::techniqueName(*rating.hardest));
        }
        return tr("This puzzle rates %1; its hardest technique is %2.")
            .arg(QLocale().toString(rating.rating, 'f', 1),
                 StepExplanation::techniqueName(*rating.hardest));
    case PuzzleRating::Verdict::NoSolution:
        return tr("This puzzle has no solution, so it has no rating.");
    case PuzzleRating::Verdict::ManySolutions:
        return tr("This puzzle has more than one solution, so it has no rating.");
    case PuzzleRating::Verdict::Unsolved:
        break;
    }
    return tr("Logic alone does not solve this puzzle, so it has no rating.");
}

// The status bar holds one line, cut at a word when it is too long; the panel shows the text
// in full, one step a line.
void StepCommands::explain(const QList<DigitCell *> &board, const QString &text,
                           const QList<int> &pattern, const QList<int> &targets,
                           const QHash<int, uint16_t> &struckNotes)
{
    marks->clear();
    explanationPanel->showExplanation(text);
    frame->setStatusText(statusLine(text));
    marks->mark(board, pattern, targets, struckNotes);
}

QString StepCommands::statusLine(const QString &text) const
{
    const QString line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The bar draws its message from 6 pixels in to 12 before its end, or to the first widget it
    // keeps on the right: the size grip, the notes mode's sign.
    const QStatusBar *bar = frame->statusBar();
    int right = bar->width() - 12;
    for (const QWidget *child : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->x() > bar->width() / 2)
            right = std::min(right, child->x());
    }
    const int room = right - 6;
    const QFontMetrics metrics(bar->font());
    if (metrics.horizontalAdvance(line) <= room)
        return line;
    const QString ellipsis = QStringLiteral("\u2026");
    for (qsizetype end = line.lastIndexOf(QLatin1Char(' ')); end > 0;
         end = line.lastIndexOf(QLatin1Char(' '), end - 1)) {
        const QString shown = line.left(end) + ellipsis;
        if (metrics.horizontalAdvance(shown) <= room)
            return shown;
    }
    return ellipsis;
}

QString StepCommands::wrongDigitsText(const QList<int> &cells, const GameState &state)
{
    const auto digitOf = [&state](int cell) { return state.cells[cell].digit; };
    if (cells.size() == 1) {
        return tr("The %1 in %2 is not the solution's digit: take it out before asking for "
                  "the next step.")
            .arg(digitOf(cells.front()))
            .arg(cellName(cells.front()));
    }
    QStringList digits;
    for (int cell : cells)
        digits << tr("the %1 in %2").arg(digitOf(cell)).arg(cellName(cell));
    return tr("These digits are not the solution's: %1. Take them out before asking for the "
              "next step.")
        .arg(digits.join(QStringLiteral("; ")));
}

QString StepCommands::missingNotesText(const std::vector<logic::Placement> &notes)
{
    if (notes.size() == 1) {
        return tr("Your notes rule out the %1 in %2, but the solution needs it there.")
            .arg(notes.front().digit)
            .arg(cellName(notes.front().cell));
    }
    QStringList digits;
    for (const logic::Placement &note : notes)
        digits << tr("the %1 in %2").arg(note.digit).arg(cellName(note.cell));
    return tr("Your notes rule out digits the solution needs: %1.")
        .arg(digits.join(QStringLiteral("; ")));
}
