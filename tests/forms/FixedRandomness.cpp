/*
 * Keeps no state itself: construction fixes the program-wide SeedSource, destruction releases it.
 */
#include "FixedRandomness.h"

#include "engine/SeedSource.h"

FixedRandomness::FixedRandomness(uint32_t seed) { SeedSource::FixSequence(seed); }

FixedRandomness::~FixedRandomness() { SeedSource::Release(); }
