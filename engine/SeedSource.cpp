#include "SeedSource.h"

#include <chrono>
#include <random>

namespace {

bool fixed = false;
std::mt19937 sequence;

} // namespace

namespace SeedSource {

// Generation takes milliseconds, so a seed from the clock in whole seconds would deal the
// same puzzle twice in a row; the random device and the fine clock together do not.
uint32_t Next()
{
    if (fixed)
        return static_cast<uint32_t>(sequence());
    std::random_device device;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return device() ^ static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
}

void FixSequence(uint32_t seed)
{
    sequence.seed(seed);
    fixed = true;
}

void Release() { fixed = false; }

} // namespace SeedSource
