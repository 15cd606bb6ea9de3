#include "AccessibilityEventLog.h"
#include "ExplanationPanel.h"
#include "FrameFixture.h"
#include "NextStep.h"
#include "RemoveTranslations.h"
#include "SameDigitHighlight.h"
#include "StepCommands.h"
#include "StepMarks.h"
#include "Translations.h"
#include "logic/Logic.h"
#include "solver/SolutionCount.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>

#include <string>

namespace {

// Its next step is a hidden single: the 7 of box 5 (in the middle) fits only in row 5,
// column 6. No house has one empty cell left, and no box before box 5 has a hidden single.
const char HiddenSingleInBox5[] =
    "956423187178596234243718965395284001824160059617035840782001000561040720439802510";
const char HiddenSingleInBox5Solution[] =
    "956423187178596234243718965395284671824167359617935842782651493561349728439872516";

// The first puzzle of top95 after its first single (the 4 in row 6, column 2): its next step
// is a pointing, which opens the way to a single.
const char PointingFirst[] =
    "400000805030000000000700000020000060000080400040010000000603070503201000104000000";

// The twelfth puzzle of top95: its ninth step is an X-cycle.
const char XCycleNinth[] =
    "060501090100090053900007000040800070000000508081705030000050200000000000076008000";

// The twelfth puzzle of the Sudoku Exchange bank's diabolical file: a WXYZ-wing at 5.5 is the
// hardest step it needs on the extended scale; the classic scale needs a chain at 7.2 instead.
const char WXYZWingHardest[] =
    "007000500000080000900070001025108930003000600009000200000503000700000006010207040";

std::array<int16_t, 81> solutionOf(const char *puzzle)
{
    std::array<int16_t, 81> givens{};
    for (int index = 0; index < 81; ++index)
        givens[index] = static_cast<int16_t>(puzzle[index] - '0');
    std::array<int16_t, 81> solution{};
    EXPECT_EQ(countSolutionsOf(givens.data(), solution.data()), 1);
    return solution;
}

QString accessibleDescription(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

} // namespace

class ExplainStepTest : public FrameFixture
{
protected:
    // The pointer rests where there is no hint, so that only the commands write the status bar.
    void SetUp() override
    {
        FrameFixture::SetUp();
        pointAt(firstGame->Label4);
    }

    DigitCell *cellAt(int index) const { return cell(firstGame, index / 9, index % 9); }

    static ExplanationPanel *panel() { return SudokuMain->findChild<ExplanationPanel *>(); }
    static QAction *menuAction(const char *name)
    {
        return SudokuMain->findChild<QAction *>(QLatin1String(name));
    }

    // Opens the Game menu with the mouse and clicks the entry, as a player would.
    static void chooseFromGameMenu(const char *name)
    {
        auto *game = SudokuMain->findChild<QMenu *>(QStringLiteral("Game1"));
        ASSERT_NE(game, nullptr);
        QMenuBar *bar = SudokuMain->SudokuMainMenu;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(game->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
        // As a real pointer does on its way into the menu, the hint under it is taken up.
        letQueueRunEmpty();
        QAction *entry = menuAction(name);
        ASSERT_NE(entry, nullptr);
        QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(entry).center());
        letQueueRunEmpty();
    }

    static void pressOnFrame(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(SudokuMain->windowHandle(), key, modifiers);
    }
    // The third press of Explain Next Step gives the whole reasoning of the current step.
    static void explainInFull()
    {
        for (int press = 0; press < 3; ++press)
            pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    }

    // Erase, type the puzzle's digits, Enter: the solver panel's way into a game window.
    void enterPuzzle(const char *puzzle) const
    {
        click(firstGame->EraseButton);
        for (int index = 0; index < 81; ++index) {
            if (puzzle[index] != '0')
                typeInto(cellAt(index), puzzle[index]);
        }
        click(firstGame->InputButton);
        // A valid board lets Solve in.
        ASSERT_TRUE(firstGame->SolveButton->isEnabled());
    }

    // The cells whose ground is a mark, by index.
    QList<int> markedCells(const QColor &ground) const
    {
        QList<int> marked;
        for (int index = 0; index < 81; ++index) {
            if (cellAt(index)->palette().color(QPalette::Base) == ground)
                marked << index;
        }
        return marked;
    }
    QList<int> allMarkedCells() const
    {
        return markedCells(StepMarks::PatternGround) + markedCells(StepMarks::TargetGround);
    }
};

TEST_F(ExplainStepTest, TheGameMenuOffersExplainAndRateAndThePanelIsClosedAtStart)
{
    EXPECT_EQ(menuAction("ExplainStep1")->text(), "&Explain Next Step");
    EXPECT_EQ(menuAction("RatePuzzle1")->text(), "Ra&te Puzzle");
    EXPECT_FALSE(menuAction("ExplainStep1")->shortcut().isEmpty());
    EXPECT_FALSE(menuAction("RatePuzzle1")->shortcut().isEmpty());
    EXPECT_FALSE(panel()->isVisible());
}

// The frame grows to hold the panel, so the game window keeps its room and every button stays
// in view; closing the panel gives the room back.
TEST_F(ExplainStepTest, ThePanelOpensBelowTheGamesWithoutTakingTheirRoom)
{
    const QSize area = SudokuMain->MdiArea->size();
    const QSize frame = SudokuMain->size();
    explainInFull();
    ASSERT_TRUE(QTest::qWaitFor([] { return panel()->isVisible(); }));
    letQueueRunEmpty();
    EXPECT_EQ(SudokuMain->MdiArea->size(), area);
    EXPECT_GT(panel()->height(), 50);
    EXPECT_GE(panel()->geometry().top(), SudokuMain->MdiArea->geometry().bottom());

    chooseFromGameMenu("ExplanationPanel1");
    EXPECT_FALSE(panel()->isVisible());
    letQueueRunEmpty();
    EXPECT_EQ(SudokuMain->size(), frame);
}

// Near the bottom of the screen the frame grows only to the screen's edge; the games give the
// rest of the room. The panel opens tall enough for a chain of ten links.
TEST_F(ExplainStepTest, ThePanelNeverPushesTheFrameOffTheScreen)
{
    const QRect screen = SudokuMain->screen()->availableGeometry();
    SudokuMain->move(SudokuMain->x(), screen.bottom() - SudokuMain->frameGeometry().height() - 20);
    letQueueRunEmpty();
    const int areaHeight = SudokuMain->MdiArea->height();
    chooseFromGameMenu("ExplanationPanel1");
    ASSERT_TRUE(QTest::qWaitFor([] { return panel()->isVisible(); }));
    letQueueRunEmpty();
    EXPECT_LE(SudokuMain->frameGeometry().bottom(), screen.bottom());
    EXPECT_LT(SudokuMain->MdiArea->height(), areaHeight);
    auto *text = panel()->findChild<QPlainTextEdit *>(QStringLiteral("ExplanationText"));
    ASSERT_NE(text, nullptr);
    EXPECT_GE(text->viewport()->height(), 11 * text->fontMetrics().lineSpacing());
}

TEST_F(ExplainStepTest, AHiddenSingleIsExplainedInThePanelAndMarkedOnTheBoard)
{
    enterPuzzle(HiddenSingleInBox5);
    chooseFromGameMenu("ExplainStep1");
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);

    const QString sentence = "Hidden Single: In box 5 the 7 fits only in row 5, column 6.";
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->explanation(), sentence);
    EXPECT_EQ(statusText(), sentence);
    EXPECT_EQ(markedCells(StepMarks::TargetGround), QList<int>({4 * 9 + 5}));
    EXPECT_EQ(accessibleDescription(cellAt(4 * 9 + 5)), "empty, marked as the target");
    // The designed colours of the digits stay.
    EXPECT_EQ(cellAt(0)->fontColor(), QColor(Qt::red));
    EXPECT_EQ(accessibleDescription(cellAt(0)), "given");
}

// Eliminations alone place no digit: they are explained on the way to the placement they
// lead to, the eliminations first.
TEST_F(ExplainStepTest, EliminationsAreExplainedOnTheWayToThePlacement)
{
    enterPuzzle(PointingFirst);
    explainInFull();
    EXPECT_EQ(panel()->explanation(),
              "Pointing: In box 3 the 7 fits only in row 2, so the 7 is ruled out in r2c1 and "
              "r2c3.");
    // The 7's places in box 3, and the cells it leaves.
    EXPECT_EQ(markedCells(StepMarks::PatternGround), QList<int>({15, 17}));
    EXPECT_EQ(markedCells(StepMarks::TargetGround), QList<int>({9, 11}));

    // Applied, the step gives way to the next one, one press at a time.
    chooseFromGameMenu("ApplyStep1");
    explainInFull();
    EXPECT_EQ(panel()->explanation(),
              "Direct Pointing: In box 7 the 7 fits only in column 2, so in box 1 it fits only in "
              "row 1, column 3.");
    EXPECT_EQ(markedCells(StepMarks::TargetGround), QList<int>({2}));
    chooseFromGameMenu("ApplyStep1");
    EXPECT_EQ(cellAt(2)->text(), "7");
    EXPECT_EQ(cellAt(2)->origin(), DigitCell::Origin::Revealed);
}

// With the player's notes on the board, the whole step strikes through the notes it rules
// out, until the player's next input ends the marks.
TEST_F(ExplainStepTest, TheWholeStepStrikesTheNotesItRulesOut)
{
    enterPuzzle(PointingFirst);
    chooseFromGameMenu("FillInCandidates1");
    const uint16_t seven = 1 << 6;
    ASSERT_TRUE(cellAt(9)->notes() & seven);
    ASSERT_TRUE(cellAt(11)->notes() & seven);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(cellAt(9)->struckNotes(), 0);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    for (int index = 0; index < 81; ++index) {
        EXPECT_EQ(cellAt(index)->struckNotes(), index == 9 || index == 11 ? seven : 0) << index;
    }
    QTest::mouseClick(cellAt(0), Qt::LeftButton);
    EXPECT_EQ(cellAt(9)->struckNotes(), 0);
    EXPECT_EQ(cellAt(11)->struckNotes(), 0);
}

// The first press says where to look and what kind of step, the second names the technique
// and marks its pattern, the third gives the whole step; every press counts as help.
TEST_F(ExplainStepTest, EachPressSaysMoreOfTheStep)
{
    enterPuzzle(HiddenSingleInBox5);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(panel()->explanation(), "Look at box 5: a digit has only one place");
    EXPECT_TRUE(allMarkedCells().isEmpty());
    EXPECT_TRUE(firstGame->gameState().assisted);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(panel()->explanation(), "Hidden Single: look at the marked cells.");
    EXPECT_FALSE(markedCells(StepMarks::PatternGround).isEmpty());
    EXPECT_TRUE(markedCells(StepMarks::TargetGround).isEmpty());
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(panel()->explanation(),
              "Hidden Single: In box 5 the 7 fits only in row 5, column 6.");
}

// Another game in the window, or another window, leaves no explanation of a board that is
// gone; clicking into the panel to read it keeps the marks.
// Played on with Apply Step until a chain is next, the chain is told a link a line, each
// link with why it follows, and it ends with what it proves.
TEST_F(ExplainStepTest, AChainIsToldLinkByLinkInThePanel)
{
    enterPuzzle(XCycleNinth);
    bool chainNext = false;
    for (int applied = 0; applied < 81 && !chainNext; ++applied) {
        pressOnFrame(Qt::Key_H, Qt::ControlModifier);
        chainNext = panel()->explanation().contains(QStringLiteral("a chain of consequences"));
        if (!chainNext)
            pressOnFrame(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    }
    ASSERT_TRUE(chainNext);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    const QStringList lines = panel()->explanation().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << panel()->explanation().toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral(": If r"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("then r"))) << lines.at(1).toStdString();
    const QRegularExpression linkWithReason(
        QStringLiteral("^(then|so|but also) r\\dc\\d is (not )?\\d \\(.+\\)[,;:]$"));
    for (const QString &line : lines.mid(1, lines.size() - 2))
        EXPECT_TRUE(linkWithReason.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines.last().endsWith(QLatin1Char('.'))) << lines.last().toStdString();

    // Too long for the status bar, the chain is cut there after a whole word.
    const QString whole = panel()->explanation().replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString status = SudokuMain->statusText();
    ASSERT_TRUE(status.endsWith(QChar(0x2026))) << status.toStdString();
    const QString kept = status.chopped(1);
    EXPECT_TRUE(whole.startsWith(kept)) << status.toStdString();
    EXPECT_EQ(whole.at(kept.size()), QLatin1Char(' ')) << status.toStdString();
}

TEST_F(ExplainStepTest, ThePanelIsClearedByANewGameAndKeepsTheMarksWhenClicked)
{
    enterPuzzle(HiddenSingleInBox5);
    explainInFull();
    auto *text = panel()->findChild<QWidget *>(QStringLiteral("ExplanationText"));
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(allMarkedCells().isEmpty());
    // Straight to the text, wherever the frame without a window manager has put the panel.
    auto *view = qobject_cast<QPlainTextEdit *>(text);
    ASSERT_NE(view, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4),
                      view->viewport()->mapToGlobal(QPointF(4, 4)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_FALSE(allMarkedCells().isEmpty());
    for (QPushButton *command : {firstGame->NewButton, firstGame->EraseButton}) {
        explainInFull();
        command->click();
        EXPECT_EQ(panel()->explanation(), "") << command->objectName().toStdString();
        EXPECT_TRUE(allMarkedCells().isEmpty());
        SudokuMain->Undo1->trigger();
        EXPECT_EQ(panel()->explanation(), "");
    }
}

// The player's evening: a pasted puzzle, every candidate noted, two steps applied and a digit
// typed; the next step speaks only of notes still on screen and is not one already made.
TEST_F(ExplainStepTest, TheStepFollowsTheNotesOnScreen)
{
    QApplication::clipboard()->setText(QString::fromLatin1(PointingFirst));
    SudokuMain->PastePuzzle1->trigger();
    chooseFromGameMenu("FillInCandidates1");
    const uint16_t seven = 1 << 6;
    pressOnFrame(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(panel()->explanation().startsWith(QStringLiteral("Applied: In box 3 the 7")))
        << panel()->explanation().toStdString();
    EXPECT_FALSE(cellAt(9)->notes() & seven);
    EXPECT_FALSE(cellAt(11)->notes() & seven);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cellAt(2)->text(), "7");
    const int lastCell = 80;
    ASSERT_EQ(cellAt(lastCell)->text(), "");
    typeInto(cellAt(lastCell), static_cast<char>('0' + solutionOf(PointingFirst)[lastCell]));

    explainInFull();
    const QString explanation = panel()->explanation();
    EXPECT_FALSE(explanation.startsWith(QStringLiteral("Pointing: In box 3 the 7")))
        << explanation.toStdString();
    const QList<int> targets = markedCells(StepMarks::TargetGround);
    ASSERT_FALSE(targets.isEmpty()) << explanation.toStdString();
    for (int index : targets) {
        const DigitCell *target = cellAt(index);
        // A placement goes into an empty cell; an elimination strikes notes that are shown.
        EXPECT_EQ(target->text(), "") << index;
        EXPECT_EQ(target->struckNotes() & ~target->notes(), 0) << index;
    }
    // The same step as the game's own tutor finds in the game the window shows.
    const NextStep next = findNextStep(firstGame->gameState());
    ASSERT_EQ(next.verdict, NextStep::Verdict::Step);
    for (const logic::Elimination &elimination : next.step.eliminations)
        EXPECT_TRUE(cellAt(elimination.cell)->struckNotes() & (1 << (elimination.digit - 1)));
    for (const logic::Placement &placement : next.step.placements)
        EXPECT_TRUE(targets.contains(placement.cell));
}

// Notes that have lost the solution's digit are named before any step.
TEST_F(ExplainStepTest, ANoteTheSolutionNeedsIsNamed)
{
    enterPuzzle(PointingFirst);
    chooseFromGameMenu("FillInCandidates1");
    // Row 5, column 6 holds 2, 5, 6, 7 and 9, and needs the 6.
    const int needing = 4 * 9 + 5;
    QTest::keyClick(cellAt(needing), Qt::Key_6, Qt::ControlModifier);
    ASSERT_EQ(cellAt(needing)->notes(), (1 << 1) | (1 << 4) | (1 << 6) | (1 << 8));
    explainInFull();
    EXPECT_EQ(panel()->explanation(),
              "Your notes rule out the 6 in row 5, column 6, but the solution needs it there.");
    EXPECT_EQ(allMarkedCells(), QList<int>({needing}));
}

// The panel keeps a step while it still holds and is not made, and lets it go otherwise.
TEST_F(ExplainStepTest, ThePanelFollowsUndoRedoAndTyping)
{
    enterPuzzle(PointingFirst);
    explainInFull();
    const QString pointing = panel()->explanation();
    ASSERT_TRUE(pointing.startsWith(QStringLiteral("Pointing:"))) << pointing.toStdString();

    chooseFromGameMenu("ApplyStep1");
    ASSERT_TRUE(panel()->explanation().startsWith(QStringLiteral("Applied:")));
    SudokuMain->Undo1->trigger();
    EXPECT_EQ(panel()->explanation(), "");
    explainInFull();
    EXPECT_EQ(panel()->explanation(), pointing);
    // Made again by Redo, the step is gone.
    SudokuMain->Redo1->trigger();
    EXPECT_EQ(panel()->explanation(), "");
    EXPECT_TRUE(allMarkedCells().isEmpty());

    // Found after the pointing, the next step goes when Undo brings the 7s back.
    explainInFull();
    const QString next = panel()->explanation();
    ASSERT_NE(next, "");
    SudokuMain->Undo1->trigger();
    EXPECT_EQ(panel()->explanation(), "");
    SudokuMain->Redo1->trigger();
    explainInFull();
    ASSERT_EQ(panel()->explanation(), next);

    // A right digit far from the step leaves it standing; a wrong one makes it void.
    const int lastCell = 80;
    const int16_t solution = solutionOf(PointingFirst)[lastCell];
    typeInto(cellAt(lastCell), static_cast<char>('0' + solution));
    EXPECT_EQ(panel()->explanation(), next);
    int16_t wrong = 1;
    while (wrong == solution || !puzzleOf(firstGame)->IsAllowed(8, 8, wrong))
        ++wrong;
    typeInto(cellAt(lastCell), static_cast<char>('0' + wrong));
    EXPECT_EQ(panel()->explanation(), "");
}

TEST_F(ExplainStepTest, TheShortcutExplainsTheDigitsThePlayerTyped)
{
    enterPuzzle(HiddenSingleInBox5);
    // With the 7 typed in, the 3 beside it is the last empty cell of row 5.
    typeInto(cellAt(4 * 9 + 5), '7');
    explainInFull();

    EXPECT_EQ(panel()->explanation(),
              "Full House: In row 5 only row 5, column 7 is empty, so it takes the missing 3.");
    EXPECT_EQ(markedCells(StepMarks::TargetGround), QList<int>({4 * 9 + 6}));
}

enum class NextInput { TypeIntoAGiven, ClickTheBoard, TypeADigit, PressNew };

struct MarkRemoval {
    NextInput input;
    const char *name;
};

std::ostream &operator<<(std::ostream &out, const MarkRemoval &r) { return out << r.name; }

class MarkRemovalTest : public ExplainStepTest, public ::testing::WithParamInterface<MarkRemoval>
{
};

// The marks show the step until the player does something: a key, a click, a changed board.
TEST_P(MarkRemovalTest, TheMarksGoWithThePlayersNextInput)
{
    enterPuzzle(HiddenSingleInBox5);
    explainInFull();
    ASSERT_FALSE(allMarkedCells().isEmpty());
    const QColor ground = cellAt(1)->palette().color(QPalette::Base);

    switch (GetParam().input) {
    case NextInput::TypeIntoAGiven:
        typeInto(cellAt(0), '5');
        ASSERT_EQ(cellAt(0)->text(), "9");
        break;
    case NextInput::ClickTheBoard:
        QTest::mouseClick(firstGame->PanelTablero, Qt::LeftButton, {}, QPoint(2, 2));
        break;
    case NextInput::TypeADigit:
        typeInto(cellAt(4 * 9 + 5), '7');
        break;
    case NextInput::PressNew:
        firstGame->NewButton->animateClick();
        // The button comes up as it is clicked, and the new game is dealt then.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !firstGame->NewButton->isDown(); }));
        break;
    }
    EXPECT_EQ(allMarkedCells(), QList<int>());
    EXPECT_EQ(cellAt(4 * 9 + 5)->palette().color(QPalette::Base), ground);
    EXPECT_FALSE(accessibleDescription(cellAt(4 * 9 + 5)).contains("marked"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, MarkRemovalTest,
                         ::testing::Values(MarkRemoval{NextInput::TypeIntoAGiven, "a key"},
                                           MarkRemoval{NextInput::ClickTheBoard, "a click"},
                                           MarkRemoval{NextInput::TypeADigit, "a digit"},
                                           MarkRemoval{NextInput::PressNew, "a new game"}));

// A keyboard player walks to the marked cell, and hears it is marked, before acting.
TEST_F(ExplainStepTest, MovingBetweenCellsKeepsTheMarks)
{
    enterPuzzle(HiddenSingleInBox5);
    cellAt(4 * 9 + 3)->setFocus();
    explainInFull();
    AccessibilityEventLog log;
    pressOnFrame(Qt::Key_Right);
    pressOnFrame(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), cellAt(4 * 9 + 5));
    EXPECT_EQ(markedCells(StepMarks::TargetGround), QList<int>({4 * 9 + 5}));
    EXPECT_EQ(accessibleDescription(QApplication::focusWidget()), "empty, marked as the target");
}

// The same-digit highlight lights and puts out the grounds of the board as the focus moves;
// the marks of a step stay through it.
TEST_F(ExplainStepTest, TheMarksStayThroughTheSameDigitHighlight)
{
    menuAction("HighlightSameDigits1")->setChecked(true);
    enterPuzzle(PointingFirst);
    explainInFull();
    const QList<int> pattern = markedCells(StepMarks::PatternGround);
    const QList<int> targets = markedCells(StepMarks::TargetGround);
    ASSERT_FALSE(targets.isEmpty());
    int given = 0;
    while (ReadCellDigit(cellAt(given)) == 0)
        ++given;
    cellAt(given)->setFocus();
    letQueueRunEmpty();
    ASSERT_FALSE(markedCells(SameDigitHighlight::Ground).isEmpty());
    cellAt(targets.first())->setFocus();
    letQueueRunEmpty();
    EXPECT_EQ(markedCells(StepMarks::PatternGround), pattern);
    EXPECT_EQ(markedCells(StepMarks::TargetGround), targets);
}

TEST_F(ExplainStepTest, AScreenReaderHearsTheExplanationAndTheMarksComingAndGoing)
{
    enterPuzzle(HiddenSingleInBox5);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    AccessibilityEventLog log;
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(log.namesAt(QAccessible::NameChanged, SudokuMain->SudokuStatusBar)
                    .contains("Hidden Single: In box 5 the 7 fits only in row 5, column 6."));
    DigitCell *target = cellAt(4 * 9 + 5);
    EXPECT_EQ(log.descriptionsAt(QAccessible::DescriptionChanged, target)
                  .value(-1 + log.descriptionsAt(QAccessible::DescriptionChanged, target).size()),
              "empty, marked as the target");

    log.clear();
    typeInto(cellAt(0), '5');
    EXPECT_EQ(log.descriptionsAt(QAccessible::DescriptionChanged, target), QStringList({"empty"}));
}

TEST_F(ExplainStepTest, AWrongDigitIsNamedInsteadOfAStep)
{
    const Sudoku *puzzle = puzzleOf(firstGame);
    // A digit the entry test lets in, though it is not the solution's.
    int wrongCell = -1;
    int16_t wrongDigit = 0;
    for (int index : openCells(firstGame)) {
        for (int16_t digit = 1; digit <= 9 && wrongCell < 0; ++digit) {
            if (digit != puzzle->solution[index] &&
                puzzle->IsAllowed(static_cast<int16_t>(index / 9), static_cast<int16_t>(index % 9),
                                  digit)) {
                wrongCell = index;
                wrongDigit = digit;
            }
        }
        if (wrongCell >= 0)
            break;
    }
    ASSERT_GE(wrongCell, 0);
    typeInto(cellAt(wrongCell), static_cast<char>('0' + wrongDigit));
    ASSERT_EQ(ReadCellDigit(cellAt(wrongCell)), wrongDigit);

    chooseFromGameMenu("ExplainStep1");
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    pressOnFrame(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(panel()->explanation(),
              QStringLiteral("The %1 in row %2, column %3 is not the solution's digit: take it "
                             "out before asking for the next step.")
                  .arg(wrongDigit)
                  .arg(wrongCell / 9 + 1)
                  .arg(wrongCell % 9 + 1));
    EXPECT_EQ(allMarkedCells(), QList<int>({wrongCell}));
}

TEST_F(ExplainStepTest, SeveralWrongDigitsAreAllNamed)
{
    QByteArray board(HiddenSingleInBox5Solution);
    // Two digits of row 7 swapped: the entry test lets both in, and neither is the solution's.
    const int first = 6 * 9 + 3;
    const int second = 6 * 9 + 8;
    std::swap(board[first], board[second]);
    enterPuzzle(HiddenSingleInBox5);
    typeInto(cellAt(first), board[first]);
    typeInto(cellAt(second), board[second]);
    ASSERT_EQ(cellAt(first)->text(), "3");
    ASSERT_EQ(cellAt(second)->text(), "6");

    explainInFull();
    EXPECT_EQ(panel()->explanation(),
              "These digits are not the solution's: the 3 in row 7, column 4; the 6 in row 7, "
              "column 9. Take them out before asking for the next step.");
    EXPECT_EQ(allMarkedCells(), QList<int>({first, second}));
}

TEST_F(ExplainStepTest, AGeneratedGameHasANextStepUntilItsBoardIsFull)
{
    explainInFull();
    const QString explanation = panel()->explanation();
    EXPECT_TRUE(explanation.contains(": ")) << explanation.toStdString();
    ASSERT_EQ(markedCells(StepMarks::TargetGround).size(), 1);
    const int target = markedCells(StepMarks::TargetGround).first();
    const QString placement =
        QStringLiteral("row %1, column %2").arg(target / 9 + 1).arg(target % 9 + 1);
    EXPECT_TRUE(explanation.contains(placement)) << explanation.toStdString();

    click(firstGame->SolutionButton);
    explainInFull();
    EXPECT_EQ(panel()->explanation(), "The board is complete: there is no next step.");
}

TEST_F(ExplainStepTest, APuzzleWithSeveralSolutionsHasNoStepToExplainOrRating)
{
    enterPuzzle(
        "000000000000000000000000000000000000000000000000000000000000000000000000000000001");
    explainInFull();
    EXPECT_EQ(panel()->explanation(),
              "This puzzle has more than one solution, so logic alone cannot settle it.");
    chooseFromGameMenu("RatePuzzle1");
    EXPECT_EQ(panel()->explanation(),
              "This puzzle has more than one solution, so it has no rating.");
}

TEST_F(ExplainStepTest, APuzzleEnteredInTheSolverPanelIsRatedByItsGivens)
{
    enterPuzzle(HiddenSingleInBox5);
    // Digits the player types are no givens and do not change the rating.
    cellAt(4 * 9 + 5)->setFocus();
    typeInto(cellAt(4 * 9 + 5), '7');
    pressOnFrame(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(statusText(), "This puzzle rates 1.2; its hardest technique is Hidden Single.");
}

TEST_F(ExplainStepTest, AGeneratedPuzzleIsRatedByTheStepsItsGivensNeed)
{
    const Sudoku *puzzle = puzzleOf(firstGame);
    const logic::SolvePath path =
        logic::solve(logic::CandidateGrid::fromPuzzle(puzzle->board), true);
    ASSERT_TRUE(path.solved);
    ASSERT_TRUE(path.hardest.has_value());
    // Help reveals digits, which are no givens.
    click(firstGame->HelpButton);

    chooseFromGameMenu("RatePuzzle1");
    static const QRegularExpression rated(
        QStringLiteral("^This puzzle rates (\\d+\\.\\d); its hardest technique is (.+)\\.$"));
    const QRegularExpressionMatch match = rated.match(panel()->explanation());
    ASSERT_TRUE(match.hasMatch()) << panel()->explanation().toStdString();
    EXPECT_EQ(match.captured(1), QString::number(path.rating, 'f', 1));
    EXPECT_FALSE(match.captured(2).isEmpty());
}

// The extended techniques are the player's choice in the Game menu, off at first: then the
// rating says which scale it is on, and the steps explained and applied use them.
TEST_F(ExplainStepTest, TheExtendedTechniquesAreChosenInTheGameMenu)
{
    QAction *choice = menuAction("ExtendedTechniques1");
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isCheckable());
    EXPECT_FALSE(choice->isChecked());
    enterPuzzle(WXYZWingHardest);
    pressOnFrame(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(statusText(), "This puzzle rates 7.2; its hardest technique is XY-Chain.");

    chooseFromGameMenu("ExtendedTechniques1");
    EXPECT_TRUE(choice->isChecked());
    pressOnFrame(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(statusText(), "This puzzle rates 5.5 with the extended techniques; its hardest "
                            "technique is WXYZ-Wing.");
    // The game steps from the digits on the board, which keeps no eliminations: the wing comes
    // later than on the command line's path, but it comes.
    for (int applied = 0;
         applied < 80 && !panel()->explanation().contains("one more than there are cells");
         ++applied)
        pressOnFrame(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(panel()->explanation().startsWith("Applied: The cells"))
        << panel()->explanation().toStdString();
}

// The program as a Spanish-speaking player starts it.
class SpanishExplainStepTest : public ExplainStepTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        translators = installTranslations(QLocale());
        ASSERT_FALSE(translators.isEmpty());
        ExplainStepTest::SetUp();
    }

    void TearDown() override
    {
        ExplainStepTest::TearDown();
        removeTranslations(translators);
        QLocale::setDefault(QLocale::c());
    }

    QList<QTranslator *> translators;
};

TEST_F(SpanishExplainStepTest, TheStepIsWordedInThePlayersLanguage)
{
    enterPuzzle(HiddenSingleInBox5);
    explainInFull();
    EXPECT_EQ(panel()->explanation(),
              QStringLiteral("Único oculto: En el bloque 5, el 7 solo cabe en la fila 5, "
                             "columna 6."));
    EXPECT_EQ(accessibleDescription(cellAt(4 * 9 + 5)),
              QStringLiteral("vacía, marcada como objetivo"));
    pressOnFrame(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(statusText(),
              QStringLiteral("Este sudoku tiene una dificultad de 1,2; su técnica más difícil es "
                             "Único oculto."));
}

TEST_F(SpanishExplainStepTest, AChainIsToldInThePlayersLanguage)
{
    enterPuzzle(XCycleNinth);
    for (int applied = 0; applied < 8; ++applied)
        pressOnFrame(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    explainInFull();
    const QStringList lines = panel()->explanation().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3) << panel()->explanation().toStdString();
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(": Si f5c5 es 2,")))
        << lines.first().toStdString();
    EXPECT_EQ(lines.at(1), QStringLiteral("entonces f5c8 no es 2 (misma fila),"));
    EXPECT_EQ(lines.last(), QStringLiteral("f5c5 no puede ser 2."));
}
