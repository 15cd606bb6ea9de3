#pragma once

#include "Logic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A candidate grid written as players exchange them; a text that is none fails the test.
inline logic::CandidateGrid Parse(const std::string &text)
{
    logic::CandidateGridError error;
    const std::optional<logic::CandidateGrid> grid = logic::CandidateGrid::parse(text, error);
    EXPECT_TRUE(grid) << "refused as error " << static_cast<int>(error.kind);
    return grid.value_or(logic::CandidateGrid{});
}

// A cell as the steps name it: "r5c4".
inline std::string Name(int cell)
{
    return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

// What a step proves, for a failure message: "x-wing r1c5<>3 r7c5<>3".
inline std::string Describe(const logic::Step &step)
{
    std::string text = logic::techniqueName(step.technique);
    for (const logic::Placement &p : step.placements)
        text += ' ' + Name(p.cell) + '=' + std::to_string(p.digit);
    for (const logic::Elimination &e : step.eliminations)
        text += ' ' + Name(e.cell) + "<>" + std::to_string(e.digit);
    return text;
}
