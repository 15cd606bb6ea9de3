#pragma once

#include "DifficultyBand.h"
#include "Level.h"
#include "engine/Sudokuclassunit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Everything a game window shows and remembers of its game, as one value: what undo and redo
// restore, what a saved game holds and what resuming brings back.
struct GameState {
    // 81 cells row by row, cell (r, c) at index r * 9 + c, 0 for empty.
    using Grid = std::array<int16_t, 81>;

    // How a cell looks and whether the player may change it.
    enum class CellKind {
        Open,      // black and editable; digit 0, or the player's unconfirmed digit
        Given,     // red and fixed
        Revealed,  // blue and fixed, shown from the solution
        Confirmed, // dark green and fixed, the player's digit found correct
    };
    struct Cell {
        int16_t digit = 0;
        CellKind kind = CellKind::Open;
        // The candidates Possibilities found for the cell, bit d - 1 for digit d, shown as its
        // tooltip; 0 for none.
        uint16_t candidates = 0;
        // The player's notes, bit d - 1 for digit d; shown while the cell holds no digit.
        uint16_t notes = 0;
    };

    // The game's puzzle record: the board (givens, revealed and confirmed digits) and the
    // solution behind it. The game table's slot of the window shows this very record.
    Sudoku puzzle;
    std::array<Cell, 81> cells{};
    // The level chosen in the window's radio group, for the next New.
    Level level = Level::Easy;
    // The level the puzzle on the board was generated at; nothing for a puzzle the player
    // brought (typed in, opened or pasted), which has no place among the best times.
    std::optional<Level> dealtLevel = Level::Easy;
    // The band of ratings the puzzle was dealt in by New by Difficulty, which has no level.
    std::optional<DifficultyBand> dealtBand;
    // How many solutions the puzzle has: 1 after New, the solver's count after Solve; what
    // Solution reports.
    uint16_t lastSolveCount = 1;

    // The clock counts on to its last second and stops there.
    static constexpr int32_t MaxClockHours = 9999;
    int32_t clockHours = 0;
    int32_t clockMinutes = 0;
    int32_t clockSeconds = 0;
    bool clockRunning = true;
    bool clockVisible = true;
    // The seconds the clock shows: the count before the last step within the minute, 0 before
    // the first.
    int32_t shownClockSeconds() const { return clockSeconds > 0 ? clockSeconds - 1 : 0; }

    bool helpEnabled = true;
    bool possibilitiesEnabled = true;
    bool checkEnabled = true;
    bool solutionEnabled = true;
    bool enterEnabled = false;
    bool solveEnabled = false;

    // Help, Solution or an explanation was used in this game, so its time is no record.
    bool assisted = false;

    // Check found every cell right: it turns off itself and Solution and stops the clock.
    bool isCompletedThroughCheck() const
    {
        if (clockRunning || checkEnabled || solutionEnabled)
            return false;
        for (int index = 0; index < 81; ++index) {
            if (puzzle.solution[index] == 0 || cells[index].digit != puzzle.solution[index])
                return false;
        }
        return true;
    }
    // The digits the placement rule still allows in a cell, around every digit shown.
    uint16_t candidatesOf(int cell) const;
    // A digit placed in cell is no longer a note anywhere in its row, column or box.
    void clearNotesAround(int cell, int digit);

    // Nothing is left to play: every cell is fixed, by Check or by Solution. A board erased
    // for the solver, or a puzzle being typed in, is still a game.
    bool isOver() const
    {
        for (const Cell &cell : cells) {
            if (cell.kind == CellKind::Open)
                return false;
        }
        return true;
    }
};

// Two different cells that share a row, a column or a box.
bool arePeers(int a, int b);

// A grid of the puzzle record as a value, and back.
GameState::Grid gridOf(const int16_t grid[81]);
// A puzzle record holding these grids.
Sudoku puzzleOf(const GameState::Grid &board, const GameState::Grid &solution);
// The same board and the same solution.
bool samePuzzle(const Sudoku &a, const Sudoku &b);

// A field of the clock as it shows: at least two digits, "05".
QString clockFieldText(int32_t value);

// Candidates as a cell's tooltip shows them and a game file keeps them: each digit followed
// by a comma, "3,8,".
QString candidateListText(uint16_t candidates);
// The candidates of such a text; nothing for any other text.
std::optional<uint16_t> candidateListMask(const QString &text);
