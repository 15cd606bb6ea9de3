#pragma once

#include <cstdint>

// While a scope of this class lives, every new puzzle and every Help draw their seeds from a
// sequence that follows from the given seed, so a test that plays many puzzles can play the
// same ones again.
class FixedRandomness
{
public:
    explicit FixedRandomness(uint32_t seed);
    ~FixedRandomness();

    FixedRandomness(const FixedRandomness &) = delete;
    FixedRandomness &operator=(const FixedRandomness &) = delete;
};
