#include "BestTimeRecorder.h"

#include "BestTimes.h"

#include <algorithm>

void BestTimeRecorder::noteGame(const QObject *window, const GameState &state)
{
    const bool dealt = state.dealtLevel || state.dealtBand;
    if (state.assisted || !dealt || !state.isCompletedThroughCheck())
        return;
    const auto known = entered.constFind(window);
    if (known != entered.cend() && *known == gridOf(state.puzzle.solution))
        return;
    entered.insert(window, gridOf(state.puzzle.solution));
    if (state.dealtLevel)
        BestTimes::add(*state.dealtLevel, clockReading(state));
    else
        BestTimes::add(*state.dealtBand, clockReading(state));
}

// The time the clock shows.
int64_t BestTimeRecorder::clockReading(const GameState &state)
{
    return int64_t{state.clockHours} * 3600 + state.clockMinutes * 60 + state.shownClockSeconds();
}
