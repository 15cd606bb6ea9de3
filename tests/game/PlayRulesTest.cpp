/*
 * Checks the rules of play, each of which takes a game state and returns the next one, from
 * dealing a puzzle and typing digits to help, checking, solving and notes. Most tests start from
 * one sample puzzle with a known solution, edit single cells, call a rule and compare the result
 * with that solution or with the state passed in. Some rules return a bare state; others return an
 * Outcome that adds a verdict, counts or the cells revealed. Two things recur: cells holds what
 * the player sees, while puzzle.board holds the digits that count as settled.
 */
#include "PlayRules.h"

#include "GameStateSamples.h"
#include "engine/SeedSource.h"
#include "logic/Logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using CellKind = GameState::CellKind;
using PlayRules::Verdict;

// Cells of the sample puzzle: 2 is open (solution 4), 0 holds the given 5.
constexpr int OpenCell = 2;
constexpr int GivenCell = 0;

// Starts from a default state, so nothing of an earlier game is carried over.
GameState freshGame() { return PlayRules::freshGame(GameState(), puzzleOf(SamplePuzzle, SampleSolution)); }

// Every open cell holds its solution digit, typed.
GameState everyCellTyped()
{
    GameState state = freshGame();
    // Givens are written over with the digit they already hold. The kinds do not change and
    // puzzle.board is not touched, so the other cells are still open.
    for (int cell = 0; cell < 81; ++cell)
        state.cells[cell].digit = SampleSolution[cell];
    return state;
}

int givensOf(const GameState &state)
{
    return int(
        std::count_if(state.cells.begin(), state.cells.end(),
                      [](const GameState::Cell &cell) { return cell.kind == CellKind::Given; }));
}

// Digit d sits in bit d - 1, so the digits 1, 2 and 4 make 1 + 2 + 8 = 11.
uint16_t bit(int digit) { return static_cast<uint16_t>(1u << (digit - 1)); }

} // namespace

TEST(PlayRulesTest, AFreshGameShowsItsGivensAndOffersThePlayCommands)
{
    GameState current;
    // The chosen level is the one thing set before the call, and it must pass over into the new
    // game.
    current.level = Level::Hard;
    const GameState state = PlayRules::freshGame(current, puzzleOf(SamplePuzzle, SampleSolution));
    EXPECT_EQ(state.cells[GivenCell].kind, CellKind::Given);
    EXPECT_EQ(state.cells[GivenCell].digit, 5);
    EXPECT_EQ(state.cells[OpenCell].kind, CellKind::Open);
    EXPECT_EQ(state.cells[OpenCell].digit, 0);
    EXPECT_EQ(state.level, Level::Hard);
    EXPECT_TRUE(state.helpEnabled && state.checkEnabled && state.solutionEnabled);
    EXPECT_FALSE(state.enterEnabled || state.solveEnabled);
}

TEST(PlayRulesTest, NewDealsAPuzzleAtTheChosenLevel)
{
    GameState current = freshGame();
    current.level = Level::Medium;
    const GameState state = PlayRules::newGame(current);
    EXPECT_EQ(state.dealtLevel, Level::Medium);
    int givens = 0;
    for (int cell = 0; cell < 81; ++cell) {
        // The comparison adds 1 for each given.
        givens += state.cells[cell].kind == CellKind::Given;
        EXPECT_EQ(state.cells[cell].digit, state.puzzle.board[cell]);
    }
    // No puzzle with a single solution has fewer than 17 givens.
    EXPECT_GT(givens, 16);
}

TEST(PlayRulesTest, HelpRevealsOpenCellsWithTheirSolutionAndTakesTheirDigitOutOfPeerNotes)
{
    // Makes the random choice of cells repeatable.
    SeedSource::FixSequence(7);
    GameState current = freshGame();
    for (int cell = 0; cell < 81; ++cell) {
        if (current.cells[cell].kind == CellKind::Open)
            current.cells[cell].notes = 0x1FF;
    }
    const PlayRules::Outcome help = PlayRules::help(current, true);
    // Released before the checks, so that the fixed sequence does not reach the tests that follow.
    SeedSource::Release();

    std::vector<int> revealed;
    for (int cell = 0; cell < 81; ++cell) {
        const GameState::Cell &after = help.state.cells[cell];
        if (after.kind != CellKind::Revealed)
            continue;
        // Gathered in ascending order, so the comparison further down also asks that revealedCells
        // is sorted by cell.
        revealed.push_back(cell);
        EXPECT_EQ(current.cells[cell].kind, CellKind::Open) << cell;
        EXPECT_EQ(after.digit, SampleSolution[cell]) << cell;
        // A revealed digit counts as settled, so it must enter the board as well as the cell.
        EXPECT_EQ(help.state.puzzle.board[cell], SampleSolution[cell]) << cell;
        for (int peer = 0; peer < 81; ++peer) {
            if (arePeers(cell, peer))
                EXPECT_EQ(help.state.cells[peer].notes & bit(SampleSolution[cell]), 0) << peer;
        }
    }
    EXPECT_FALSE(revealed.empty());
    EXPECT_EQ(help.revealedCells, revealed);
    EXPECT_TRUE(help.state.assisted);
}

TEST(PlayRulesTest, PossibilitiesListTheDigitsTheBoardAllows)
{
    GameState current = freshGame();
    const GameState state = PlayRules::possibilities(current);
    // Row 1 holds 5, 3 and 7, column 3 holds 8, and box 1 holds 6 and 9 as well.
    EXPECT_EQ(state.cells[OpenCell].candidates, bit(1) | bit(2) | bit(4));
    // A cell that already holds a digit lists no candidates.
    EXPECT_EQ(state.cells[GivenCell].candidates, 0);
}

TEST(PlayRulesTest, CheckConfirmsCorrectDigitsAndLeavesWrongOnesOpen)
{
    GameState current = freshGame();
    current.cells[OpenCell].digit = 4;
    current.cells[3].digit = 2; // the solution holds 6
    current.cells[5].digit = 8;
    current.cells[5].kind = CellKind::Confirmed;
    // A confirmed digit also stands on the board, so the setup writes both to look like the result
    // of an earlier check.
    current.puzzle.board[5] = 8;
    const PlayRules::Outcome check = PlayRules::check(current);
    EXPECT_EQ(check.verdict, Verdict::None);
    // The digit confirmed earlier is not counted again.
    EXPECT_EQ(check.confirmedDigits, 1);
    // Only the wrong 2 counts. The cells still empty are not unconfirmed digits.
    EXPECT_EQ(check.unconfirmedDigits, 1);
    EXPECT_EQ(check.state.cells[OpenCell].kind, CellKind::Confirmed);
    EXPECT_EQ(check.state.puzzle.board[OpenCell], 4);
    EXPECT_EQ(check.state.cells[3].kind, CellKind::Open);
    // The wrong digit stays visible in its cell but does not get onto the board.
    EXPECT_EQ(check.state.puzzle.board[3], 0);
    EXPECT_TRUE(check.state.clockRunning);
}

TEST(PlayRulesTest, CheckOfAWholeCorrectBoardCompletesTheGame)
{
    // All digits are right and none is confirmed yet, so this one call confirms the rest and ends
    // the game, which also stops the clock.
    const PlayRules::Outcome check = PlayRules::check(everyCellTyped());
    EXPECT_EQ(check.verdict, Verdict::Congratulations);
    EXPECT_TRUE(check.state.isCompletedThroughCheck());
    EXPECT_FALSE(check.state.helpEnabled || check.state.possibilitiesEnabled);
    EXPECT_FALSE(check.state.clockRunning);
}

TEST(PlayRulesTest, SolutionRevealsEveryCellNotOnTheBoardAndReportsTheLastSolve)
{
    // The verdict follows the count of the last solve: 0, 1 or 2, where 2 stands for more than one
    // solution.
    const std::pair<uint16_t, Verdict> cases[] = {
        {0, Verdict::NoSolution}, {1, Verdict::UniqueSolution}, {2, Verdict::ManySolutions}};
    for (const auto &[count, verdict] : cases) {
        GameState current = freshGame();
        // A wrong digit, typed to show that the solution's 4 replaces it.
        current.cells[OpenCell].digit = 9;
        current.lastSolveCount = count;
        const PlayRules::Outcome solution = PlayRules::solution(current);
        EXPECT_EQ(solution.verdict, verdict) << count;
        EXPECT_EQ(solution.state.cells[OpenCell].digit, 4);
        EXPECT_EQ(solution.state.cells[OpenCell].kind, CellKind::Revealed);
        EXPECT_EQ(solution.state.cells[GivenCell].kind, CellKind::Given);
        // Nothing was confirmed before, so each cell that is not a given is revealed, the one with
        // the wrong 9 included.
        EXPECT_EQ(solution.revealedCells.size(), size_t(81 - givensOf(current)));
        EXPECT_TRUE(solution.state.solutionEnabled);
        EXPECT_FALSE(solution.state.clockRunning || solution.state.checkEnabled);
    }
}

TEST(PlayRulesTest, EnterTakesTheDigitsAsGivensOrReopensAClashingBoard)
{
    GameState typed = PlayRules::erase(freshGame());
    EXPECT_EQ(typed.cells[GivenCell].digit, 0);
    EXPECT_TRUE(typed.enterEnabled);
    EXPECT_FALSE(typed.clockVisible || typed.solveEnabled);

    typed.cells[0].digit = 5;
    // Cell 10 is row 2, column 2. It shares box 1 with the 5 in cell 0, but the digits differ, so
    // the board is valid.
    typed.cells[10].digit = 7;
    const PlayRules::Outcome valid = PlayRules::enter(typed);
    EXPECT_EQ(valid.verdict, Verdict::BoardOk);
    EXPECT_EQ(valid.state.cells[10].kind, CellKind::Given);
    EXPECT_EQ(valid.state.puzzle.board[10], 7);
    EXPECT_TRUE(valid.state.solveEnabled);

    // A second 5 in row 1 clashes with the one in cell 0.
    typed.cells[1].digit = 5;
    const PlayRules::Outcome clash = PlayRules::enter(typed);
    EXPECT_EQ(clash.verdict, Verdict::BoardNotValid);
    // The 7 takes no part in the clash, yet its cell is open again too: the whole board goes back
    // to being typed.
    EXPECT_EQ(clash.state.cells[10].kind, CellKind::Open);
    EXPECT_FALSE(clash.state.solveEnabled);
}

TEST(PlayRulesTest, SolveCountsTheSolutionsOfTheEnteredBoard)
{
    GameState board = PlayRules::erase(freshGame());
    for (int cell = 0; cell < 8; ++cell)
        board.cells[cell].digit = static_cast<int16_t>(cell + 1);
    // Cell 44 is row 5, column 9. Row 1 has only the 9 left for its last cell, and column 9
    // already holds it. No two digits clash, so enter accepts the board and only solving shows
    // that it has no solution.
    board.cells[44].digit = 9; // with 1 to 8 in row 1, row 1, column 9 can take no digit
    const GameState unsolvable = PlayRules::solve(PlayRules::enter(board).state);
    EXPECT_EQ(unsolvable.lastSolveCount, 0);

    const GameState many = PlayRules::solve(PlayRules::enter(PlayRules::erase(board)).state);
    EXPECT_GT(many.lastSolveCount, 1);
    // With many solutions, one of them is still stored in the puzzle.
    EXPECT_NE(many.puzzle.solution[0], 0);
}

// One entry typed into a cell, with the verdict and the digit that the cell must hold afterwards.
struct TypedCase {
    const char *what;
    int cell;
    int16_t typed;
    // Tells an emptied cell from text that is not a digit; both arrive with the digit 0.
    bool emptied;
    Verdict verdict;
    int16_t digitAfter;
};

std::ostream &operator<<(std::ostream &out, const TypedCase &c) { return out << c.what; }

class TypeDigitTest : public ::testing::TestWithParam<TypedCase>
{
};

TEST_P(TypeDigitTest, TestsTheDigitAgainstTheBoard)
{
    const TypedCase c = GetParam();
    GameState current = freshGame();
    current.cells[3].digit = 4; // typed, not on the board: 4 in row 1 clashes with no given
    // The last argument is false, so peers' notes are left alone.
    const PlayRules::Outcome entry = PlayRules::typeDigit(current, c.cell, c.typed, c.emptied, false);
    EXPECT_EQ(entry.verdict, c.verdict);
    EXPECT_EQ(entry.state.cells[c.cell].digit, c.digitAfter);
}

// The first two cases are a pair: a 4 beside the typed 4 is accepted, while a 5 beside the given 5
// is refused and the cell ends up empty. Digits are tested against the board, not against what
// else was typed.
INSTANTIATE_TEST_SUITE_P(
    Entries, TypeDigitTest,
    ::testing::Values(TypedCase{"beside a typed 4 only", OpenCell, 4, false, Verdict::Accepted, 4},
                      TypedCase{"clashing with a given", OpenCell, 5, false, Verdict::NotValid, 0},
                      TypedCase{"not a digit", OpenCell, 0, false, Verdict::NotValid, 0},
                      TypedCase{"emptied", 3, 0, true, Verdict::NotValid, 0},
                      TypedCase{"on a cell of the board", GivenCell, 8, false, Verdict::None, 8}));

TEST(PlayRulesTest, APlacedDigitLeavesTheNotesOfItsPeersWhenAsked)
{
    GameState current = freshGame();
    current.cells[3].notes = bit(4) | bit(2);
    // Cell 80 is row 9, column 9 and shares no row, column or box with cell 2, so its 4 must stay,
    // while cell 3 in the same row loses its 4.
    current.cells[80].notes = bit(4);
    const GameState follows = PlayRules::typeDigit(current, OpenCell, 4, false, true).state;
    EXPECT_EQ(follows.cells[3].notes, bit(2));
    EXPECT_EQ(follows.cells[80].notes, bit(4));
    const GameState stays = PlayRules::typeDigit(current, OpenCell, 4, false, false).state;
    EXPECT_EQ(stays.cells[3].notes, bit(4) | bit(2));
}

TEST(PlayRulesTest, NotesGoOnlyIntoOpenCells)
{
    const GameState current = freshGame();
    // The board does not allow a 3 here, but the note is taken all the same: toggling asks only
    // whether the cell is open.
    EXPECT_EQ(PlayRules::toggleNote(current, OpenCell, 3).cells[OpenCell].notes, bit(3));
    EXPECT_EQ(PlayRules::toggleNote(current, GivenCell, 3).cells[GivenCell].notes, 0);
    const GameState filled = PlayRules::fillInCandidates(current);
    EXPECT_EQ(filled.cells[OpenCell].notes, bit(1) | bit(2) | bit(4));
    EXPECT_EQ(filled.cells[GivenCell].notes, 0);
    EXPECT_EQ(PlayRules::clearNotes(filled).cells[OpenCell].notes, 0);
}

TEST(PlayRulesTest, AnAppliedStepRevealsItsPlacementsAndStrikesItsEliminations)
{
    GameState current = PlayRules::fillInCandidates(freshGame());
    logic::Step step;
    // Built by hand as cell and digit, so the test does not depend on which step a search would
    // find.
    step.placements.push_back({OpenCell, 4});
    step.eliminations.push_back({3, 2});
    const GameState state = PlayRules::applyStep(current, step, true);
    EXPECT_EQ(state.cells[OpenCell].kind, CellKind::Revealed);
    EXPECT_EQ(state.puzzle.board[OpenCell], 4);
    EXPECT_EQ(state.cells[3].notes & bit(2), 0);
    EXPECT_EQ(state.cells[3].notes & bit(4), 0);
}

TEST(CandidateListTest, ReadsOnlyTheListsThatTheGameWrites)
{
    // Each digit is followed by a comma, the last one included, in ascending order: 1 + 8 + 64 =
    // 73 becomes 1,4,7, and back.
    EXPECT_EQ(candidateListText(bit(1) | bit(4) | bit(7)), "1,4,7,");
    EXPECT_EQ(candidateListMask("1,4,7,"), bit(1) | bit(4) | bit(7));
    EXPECT_EQ(candidateListMask(""), 0);
    // Each entry breaks one rule of that form, such as a repeated digit, a wrong order, no closing
    // comma, another separator or a space, and gives no mask at all rather than a partial one.
    for (const char *foreign : {"1,1,", "4,1,", "1,4", "1;4;", "0,", "a,", "1,,", "12,", ",", "1, "})
        EXPECT_EQ(candidateListMask(foreign), std::nullopt) << foreign;
}
