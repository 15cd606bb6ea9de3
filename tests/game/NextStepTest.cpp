/*
 * Checks the advice given to a player on one puzzle whose next step is known beforehand. Helpers
 * bend that puzzle into boards with missing notes, wrong notes or wrong digits, and findNextStep
 * must answer each with the fitting verdict. A second group applies the found step as a move of
 * GameModel and takes it back with one undo. A third finds a step on one state, changes the state
 * and asks stepStillStands whether the step still holds. The case tables carry functions that
 * build the boards, so each test starts from a state of its own.
 */
#include "NextStep.h"
#include "GameModel.h"
#include "GridText.h"
#include "PlayRules.h"
#include "solver/SolutionCount.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The first puzzle of top95 after its first single: its next step is a pointing that takes the
// 7 out of row 2, column 1 and row 2, column 3 (cells 9 and 11).
const GridArray PointingFirst =
    ParseGrid("400000805030000000000700000020000060000080400040010000000603070503201000104000000");
// Cells count from 0 along the rows: row 2, column 1 is 1 * 9 + 0 = 9, and column 3 is 11. The 7s
// in row 3, column 4 and in row 7, column 8 leave box 3 room for its own 7 only in row 2, columns
// 7 and 9, which rules a 7 out of these two cells.
constexpr int SevenAt9 = 9;
constexpr int SevenAt11 = 11;

// Notes and candidates keep digit d in bit d - 1, so 7 is 1 << 6 = 0x40. The digit must be 1 to 9;
// a 0 would shift by a negative count.
uint16_t digitBit(int digit) { return static_cast<uint16_t>(1u << (digit - 1)); }

// Solves the puzzle anew and expects exactly one solution, since only then is there a single right
// digit for each cell to compare with.
GridArray solutionOf(const GridArray &puzzle)
{
    GridArray solution{};
    EXPECT_EQ(countSolutionsOf(puzzle.data(), solution.data()), 1);
    return solution;
}

// The puzzle is built with an empty solution, so the tests take the right digits from solutionOf
// and not from the game.
GameState pointingGame() { return PlayRules::freshGame(GameState(), puzzleOf(PointingFirst, {})); }

// An empty cell, its solution digit and the highest other digit the board allows there (a 9
// has places enough that taking one out leaves no single behind).
struct OpenCellFacts {
    int cell;
    int solutionDigit;
    int otherDigit;
};

// The first empty cell after from that allows a digit beside its solution's.
OpenCellFacts openCellAfter(const GameState &state, int from)
{
    // Always the solution of the unchanged puzzle, whatever digits the state holds by now.
    const GridArray solution = solutionOf(PointingFirst);
    // The search begins at from itself; a caller that needs a later cell passes that cell's number
    // plus one.
    for (int cell = from; cell < 81; ++cell) {
        if (state.cells[cell].digit != 0)
            continue;
        // With candidates 2, 5 and 9 and the solution 5, the mask 0x112 loses 0x10 and becomes
        // 0x102; counting down from 9 then meets 0x100 first and returns 9.
        const uint16_t others = state.candidatesOf(cell) & ~digitBit(solution[cell]);
        for (int digit = 9; digit >= 1; --digit) {
            if (others & digitBit(digit))
                return {cell, solution[cell], digit};
        }
    }
    // Marks the test as failed but lets it run on, since FAIL() cannot be used in a function that
    // returns a value.
    ADD_FAILURE() << "no open cell with a choice after " << from;
    return {};
}

bool isThePointing(const logic::Step &step)
{
    // The size is tested before the entries are read. The order counts as well: cell 9 has to come
    // before cell 11.
    return step.technique == logic::Technique::Pointing && step.eliminations.size() == 2 &&
           step.eliminations[0].cell == SevenAt9 && step.eliminations[1].cell == SevenAt11 &&
           step.eliminations[0].digit == 7 && step.eliminations[1].digit == 7;
}

// One board and the verdict expected for it. The flag pointing is read only where the verdict is a
// step.
struct TutorCase {
    const char *name;
    std::function<GameState()> game;
    NextStep::Verdict verdict;
    // For a step: whether it is the pointing; for missing notes: the first cell named.
    bool pointing = false;
};

std::ostream &operator<<(std::ostream &out, const TutorCase &c) { return out << c.name; }

class TutorTest : public testing::TestWithParam<TutorCase>
{
};

} // namespace

TEST_P(TutorTest, ReasonsFromTheCandidatesThePlayerSees)
{
    const GameState state = GetParam().game();
    const NextStep next = findNextStep(state);
    // Stops here on a wrong verdict, since the checks below read the part of the answer that
    // belongs to the expected one.
    ASSERT_EQ(next.verdict, GetParam().verdict);
    if (next.verdict == NextStep::Verdict::MissingNotes) {
        const GridArray solution = solutionOf(PointingFirst);
        for (const logic::Placement &note : next.missingNotes) {
            // A note is missing when the cell's solution digit is not among its notes, so a named
            // digit must be right and must be absent.
            EXPECT_EQ(note.digit, solution[note.cell]);
            EXPECT_FALSE(state.cells[note.cell].notes & digitBit(note.digit)) << note.cell;
        }
        // Without this, an empty list would pass, as the loop above would check nothing.
        EXPECT_FALSE(next.missingNotes.empty());
    }
    if (next.verdict != NextStep::Verdict::Step)
        return;
    EXPECT_EQ(isThePointing(next.step), GetParam().pointing);
    // The step changes something on screen: every candidate it takes out is still shown.
    const logic::CandidateGrid grid = candidateGridOf(state);
    for (const logic::Elimination &elimination : next.step.eliminations) {
        EXPECT_TRUE(grid.has(elimination.cell, elimination.digit)) << elimination.cell;
        // A cell with no notes at all shows the board's candidates, so 0 is accepted here. Once a
        // cell has notes, the eliminated digit has to be among them.
        const uint16_t notes = state.cells[elimination.cell].notes;
        EXPECT_TRUE(notes == 0 || (notes & digitBit(elimination.digit))) << elimination.cell;
    }
    // A step may place digits too, and those may go only into cells that are still empty.
    for (const logic::Placement &placement : next.step.placements)
        EXPECT_EQ(state.cells[placement.cell].digit, 0) << placement.cell;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, TutorTest,
    testing::Values(TutorCase{"WithoutNotesTheBoardsCandidates", pointingGame,
                              NextStep::Verdict::Step, true},
                    TutorCase{"FilledInCandidatesAlike",
                              [] { return PlayRules::fillInCandidates(pointingGame()); },
                              NextStep::Verdict::Step, true},
                    TutorCase{"NotesThatAlreadyLackThePointingsEliminations",
                              [] {
                                  GameState state = PlayRules::fillInCandidates(pointingGame());
                                  // With both 7s gone from the notes, the pointing has nothing
                                  // left to take out, so a different step must be found.
                                  state.cells[SevenAt9].notes &= ~digitBit(7);
                                  state.cells[SevenAt11].notes &= ~digitBit(7);
                                  return state;
                              },
                              NextStep::Verdict::Step, false},
                    TutorCase{"NotesInOneCellOnlyLackingOneElimination",
                              [] {
                                  GameState state = pointingGame();
                                  // Only one of the two eliminations is left to make.
                                  // isThePointing asks for both, so it must say no, whichever step
                                  // is found.
                                  state.cells[SevenAt9].notes =
                                      state.candidatesOf(SevenAt9) & ~digitBit(7);
                                  return state;
                              },
                              NextStep::Verdict::Step, false},
                    TutorCase{"NotesThatRemovedANeededCandidate",
                              [] {
                                  GameState state = PlayRules::fillInCandidates(pointingGame());
                                  const OpenCellFacts open = openCellAfter(state, 0);
                                  // The cell's other notes stay, but the digit it needs is gone;
                                  // reasoning from such notes would lead astray, so the notes are
                                  // reported instead of a step.
                                  state.cells[open.cell].notes &= ~digitBit(open.solutionDigit);
                                  return state;
                              },
                              NextStep::Verdict::MissingNotes},
                    TutorCase{"ACellWhoseOnlyNoteIsWrong",
                              [] {
                                  GameState state = pointingGame();
                                  const OpenCellFacts open = openCellAfter(state, 40);
                                  // The other cells have no notes and so cannot lack one; this
                                  // cell's single note leaves out its solution digit.
                                  state.cells[open.cell].notes = digitBit(open.otherDigit);
                                  return state;
                              },
                              NextStep::Verdict::MissingNotes},
                    TutorCase{"AWrongDigitBeforeMissingNotes",
                              [] {
                                  GameState state = PlayRules::fillInCandidates(pointingGame());
                                  const OpenCellFacts open = openCellAfter(state, 0);
                                  state.cells[open.cell].notes &= ~digitBit(open.solutionDigit);
                                  // Starts one cell further on, so the wrong digit lands in
                                  // another cell and the missing note stays in place. The board
                                  // then has both troubles, and the digit must be reported first.
                                  const OpenCellFacts typed = openCellAfter(state, open.cell + 1);
                                  state.cells[typed.cell].digit =
                                      static_cast<int16_t>(typed.otherDigit);
                                  return state;
                              },
                              NextStep::Verdict::WrongDigits}),
    [](const testing::TestParamInfo<TutorCase> &info) { return std::string(info.param.name); });

// A plain TEST beside the parameterised suite of the same name; that one is registered as
// Notes/TutorTest, so the two do not collide.
TEST(TutorTest, AWrongDigitIsNamedWithItsCell)
{
    GameState state = pointingGame();
    const OpenCellFacts open = openCellAfter(state, 0);
    // The board allows this digit in this cell, so no clash gives it away; it is wrong only
    // against the solution.
    state.cells[open.cell].digit = static_cast<int16_t>(open.otherDigit);
    const NextStep next = findNextStep(state);
    ASSERT_EQ(next.verdict, NextStep::Verdict::WrongDigits);
    EXPECT_EQ(next.wrongCells, std::vector<int>({open.cell}));
}

// Apply Step of an elimination shows the candidates it takes out first; one undo takes the
// notes and the elimination back together.
struct ApplyCase {
    // Used as the test's name by the generator of the suite below, so it may hold no spaces.
    const char *name;
    std::function<GameState()> game;
    // Whether every other empty cell has its candidates as notes afterwards.
    bool everyCellNoted;
};

std::ostream &operator<<(std::ostream &out, const ApplyCase &c) { return out << c.name; }

class ApplyEliminationTest : public testing::TestWithParam<ApplyCase>
{
};

TEST_P(ApplyEliminationTest, TakesTheCandidatesOutOfTheNotesAndUndoesAsOne)
{
    const GameState before = GetParam().game();
    const NextStep next = findNextStep(before);
    ASSERT_EQ(next.verdict, NextStep::Verdict::Step);
    // The checks below name cells 9 and 11 and the digit 7, which means nothing for another step.
    ASSERT_TRUE(isThePointing(next.step));

    GameModel model;
    model.restore(before);
    // The new state goes in as a single move, which is why a single undo is enough further down.
    model.makeMove(PlayRules::applyStep(before, next.step, true), QStringLiteral("Apply Step"));
    const GameState &after = model.state();
    for (int cell : {SevenAt9, SevenAt11}) {
        // The expected notes come from the board's candidates, not from the notes before: a cell
        // that had none first gets its candidates and then loses the 7.
        EXPECT_EQ(after.cells[cell].notes, before.candidatesOf(cell) & ~digitBit(7)) << cell;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (cell == SevenAt9 || cell == SevenAt11 || after.cells[cell].digit != 0)
            continue;
        // On a board without notes the whole board is noted along with the step; where only some
        // other cell had notes, the remaining cells must keep exactly what they had, be it
        // nothing.
        const uint16_t expected =
            GetParam().everyCellNoted ? before.candidatesOf(cell) : before.cells[cell].notes;
        EXPECT_EQ(after.cells[cell].notes, expected) << cell;
    }
    // Made, the step is offered no more.
    const NextStep then = findNextStep(after);
    // A step must still be found on the new state, or the comparison after it would look at an
    // empty one.
    ASSERT_EQ(then.verdict, NextStep::Verdict::Step);
    EXPECT_FALSE(isThePointing(then.step));

    model.history()->undo();
    for (int cell = 0; cell < 81; ++cell)
        EXPECT_EQ(model.state().cells[cell].notes, before.cells[cell].notes) << cell;
    // With the notes back as they were, the search must come to the same pointing again.
    EXPECT_TRUE(isThePointing(findNextStep(model.state()).step));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ApplyEliminationTest,
    testing::Values(ApplyCase{"WithoutNotes", pointingGame, true},
                    ApplyCase{"WithEveryCandidateNoted",
                              [] { return PlayRules::fillInCandidates(pointingGame()); }, true},
                    ApplyCase{"WithNotesElsewhereOnly",
                              [] {
                                  GameState state = pointingGame();
                                  const OpenCellFacts open = openCellAfter(state, 40);
                                  // One noted cell away from the pointing: the player has begun to
                                  // take notes, but the two cells that the step touches have none.
                                  state.cells[open.cell].notes = state.candidatesOf(open.cell);
                                  return state;
                              },
                              false}),
    [](const testing::TestParamInfo<ApplyCase> &info) { return std::string(info.param.name); });

// A step found once stays while the candidates only lose digits and it is not made.
struct StandingCase {
    const char *name;
    // Gets the state on which the step was found and the step itself, and returns the state to
    // judge it against.
    std::function<GameState(const GameState &foundOn, const logic::Step &step)> change;
    bool stands;
};

std::ostream &operator<<(std::ostream &out, const StandingCase &c) { return out << c.name; }

class StepStandingTest : public testing::TestWithParam<StandingCase>
{
};

// Found on the filled-in candidates with one note taken out beside the pointing.
GameState standingGame()
{
    GameState state = PlayRules::fillInCandidates(pointingGame());
    const OpenCellFacts open = openCellAfter(state, 40);
    // The removed note is not the cell's solution digit, so no needed note is missing and the
    // pointing is still the next step. Cell 40 holds a given, so the search ends beyond it.
    state.cells[open.cell].notes &= ~digitBit(open.otherDigit);
    return state;
}

TEST_P(StepStandingTest, KeepsAStepOnlyWhileItHoldsAndIsNotMade)
{
    const GameState foundOn = standingGame();
    const NextStep next = findNextStep(foundOn);
    // Several changes below aim at the pointing's own cells, so the found step has to be the
    // pointing.
    ASSERT_TRUE(isThePointing(next.step));
    const GameState now = GetParam().change(foundOn, next.step);
    // Takes both states, since whether candidates were only lost shows by comparing the two.
    EXPECT_EQ(stepStillStands(next.step, foundOn, now), GetParam().stands);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StepStandingTest,
    testing::Values(StandingCase{"Unchanged",
                                 [](const GameState &s, const logic::Step &) { return s; }, true},
                    StandingCase{"AWrongNoteTakenOutElsewhere",
                                 [](const GameState &s, const logic::Step &) {
                                     GameState now = s;
                                     // Starting at 50 keeps the change away from cells 9 and 11.
                                     const OpenCellFacts open = openCellAfter(now, 50);
                                     now.cells[open.cell].notes &= ~digitBit(open.otherDigit);
                                     return now;
                                 },
                                 true},
                    StandingCase{"ARightDigitTypedElsewhere",
                                 [](const GameState &s, const logic::Step &) {
                                     GameState now = s;
                                     const OpenCellFacts open = openCellAfter(now, 50);
                                     now.cells[open.cell].digit =
                                         static_cast<int16_t>(open.solutionDigit);
                                     // Typing a right digit takes it out of the notes around it.
                                     // Candidates are only lost this way, so the step stands.
                                     now.clearNotesAround(open.cell, open.solutionDigit);
                                     return now;
                                 },
                                 true},
                    StandingCase{"Applied",
                                 [](const GameState &s, const logic::Step &step) {
                                     return PlayRules::applyStep(s, step, true);
                                 },
                                 false},
                    StandingCase{"OneEliminationMadeByHand",
                                 [](const GameState &s, const logic::Step &) {
                                     // The 7 is noted in cell 9, so toggling takes it out. One of
                                     // the two eliminations made by hand is enough to end the
                                     // step.
                                     return PlayRules::toggleNote(s, SevenAt9, 7);
                                 },
                                 false},
                    StandingCase{"AWrongDigitTyped",
                                 [](const GameState &s, const logic::Step &) {
                                     GameState now = s;
                                     const OpenCellFacts open = openCellAfter(now, 50);
                                     now.cells[open.cell].digit =
                                         static_cast<int16_t>(open.otherDigit);
                                     // Fewer candidates do not save a step here: a wrong digit on
                                     // the board ends it.
                                     return now;
                                 },
                                 false},
                    StandingCase{"ANoteTakenOutPutBack",
                                 [](const GameState &s, const logic::Step &) {
                                     // The digits are the same as in standingGame, so the search
                                     // ends at the same cell and digit, and toggling brings back
                                     // the note removed there.
                                     const OpenCellFacts open = openCellAfter(s, 40);
                                     return PlayRules::toggleNote(s, open.cell, open.otherDigit);
                                 },
                                 false},
                    StandingCase{"EveryNoteCleared",
                                 [](const GameState &s, const logic::Step &) {
                                     // Cells without notes count with the board's candidates
                                     // again, so the digit that standingGame took out returns and
                                     // the candidates have grown.
                                     return PlayRules::clearNotes(s);
                                 },
                                 false}),
    [](const testing::TestParamInfo<StandingCase> &info) { return std::string(info.param.name); });
