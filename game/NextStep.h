#pragma once

#include "GameState.h"
#include "logic/Logic.h"

#include <vector>

// What a player should do next in a game, judged against the one solution of its givens and
// reasoned from the candidates the player sees.
struct NextStep {
    enum class Verdict {
        // step is the next step: it places a digit or takes out candidates still shown.
        Step,
        // wrongCells holds the cells whose digit differs from the solution.
        WrongDigits,
        // missingNotes holds each cell whose notes lack its solution digit, with that digit.
        MissingNotes,
        Complete,
        NoSolution,
        ManySolutions,
        // Logic found no step from these candidates.
        Stuck,
    };

    Verdict verdict = Verdict::Stuck;
    std::vector<int> wrongCells;
    std::vector<logic::Placement> missingNotes;
    logic::Step step{};
};

// The candidates the player sees: a cell with a digit holds it, a cell with notes its notes
// (those the digits around it still allow), any other cell every digit the board allows.
logic::CandidateGrid candidateGridOf(const GameState &state);

// The next step of the game with the techniques of scale. A wrong digit, then a note the
// solution needs but the player took out, comes before any step.
NextStep findNextStep(const GameState &state, logic::Scale scale = logic::Scale::Classic);

// Whether a step found in foundOn still reads true in now and is still to be made: the
// candidates have only shrunk since, none of the step's conclusions is on the board yet, and
// no digit or note in now goes against the solution.
bool stepStillStands(const logic::Step &step, const GameState &foundOn, const GameState &now);
