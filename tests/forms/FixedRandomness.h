#pragma once

#include <cstdint>

// While a scope of this class lives, the two sources a new puzzle draws its seed from, the
// random device and the system clock, give a sequence that follows from the given seed, so a
// test that plays many puzzles can play the same ones again. The test binary is linked with
// both sources wrapped; outside such a scope they pass through to the real ones.
class FixedRandomness
{
public:
    explicit FixedRandomness(uint32_t seed);
    ~FixedRandomness();

    FixedRandomness(const FixedRandomness &) = delete;
    FixedRandomness &operator=(const FixedRandomness &) = delete;
};
