#pragma once

#include "logic/Logic.h"

// Which techniques the game rates and explains with: Sudoku Explainer's own (the classic
// scale), or with them the patterns of Sukaku Explainer's default set (the extended scale).
// The classic scale until the player chooses the other; the choice is remembered from run to
// run.
namespace TechniqueScale {

logic::Scale chosen();
void choose(logic::Scale scale);

} // namespace TechniqueScale
