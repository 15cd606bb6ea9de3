#pragma once

#include <cstdint>

// Where every new puzzle and every Help draw their seeds from. A program plays fresh games
// each time; a test may fix the sequence to play the same games again.
namespace SeedSource {

// A seed of its own for each call.
uint32_t Next();

// From now on Next gives the sequence that follows from this seed.
void FixSequence(uint32_t seed);
// Back to fresh seeds.
void Release();

} // namespace SeedSource
