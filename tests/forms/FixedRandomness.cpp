#include "FixedRandomness.h"

#include <chrono>
#include <random>

namespace {

bool fixed = false;
std::mt19937 draws;
std::chrono::system_clock::rep ticks = 0;

} // namespace

// The mangled names of std::random_device::_M_getval() and
// std::chrono::system_clock::now(), which the linker redirects here.
extern "C" {
unsigned int __real__ZNSt13random_device9_M_getvalEv(std::random_device *device);
std::chrono::system_clock::time_point __real__ZNSt6chrono3_V212system_clock3nowEv();

unsigned int __wrap__ZNSt13random_device9_M_getvalEv(std::random_device *device)
{
    if (!fixed)
        return __real__ZNSt13random_device9_M_getvalEv(device);
    return static_cast<unsigned int>(draws());
}

std::chrono::system_clock::time_point __wrap__ZNSt6chrono3_V212system_clock3nowEv()
{
    if (!fixed)
        return __real__ZNSt6chrono3_V212system_clock3nowEv();
    return std::chrono::system_clock::time_point(std::chrono::system_clock::duration(++ticks));
}
}

FixedRandomness::FixedRandomness(uint32_t seed)
{
    draws.seed(seed);
    ticks = 0;
    fixed = true;
}

FixedRandomness::~FixedRandomness() { fixed = false; }
