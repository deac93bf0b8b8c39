#pragma once

#include <cstdint>

// The program's only pseudo-random source: a linear congruential generator (state *
// 134775813 + 1 mod 2^32, result the high half of state * n). It is small and fully
// determined by its 32-bit state, so a seed always yields the same draws and tests can
// check draws worked out by hand. Only NewPosition draws from it.
namespace Generate {

// A uniform integer in [0, n) for n >= 1; advances the state.
std::int32_t RandomBelow(std::int32_t n);

// Sets the state to the UTC time of day in milliseconds since midnight.
void SeedFromClock();

std::uint32_t RandomState();
void SetRandomState(std::uint32_t state);

// While a script is installed, RandomBelow asks it instead of the generator. This lets
// tests feed NewPosition chosen draws, and see the bounds it asks for, through the
// very code path the program runs. Pass nullptr to go back to the generator.
using DrawScript = std::int32_t (*)(std::int32_t bound, void* context);
void ScriptDraws(DrawScript script, void* context);

}  // namespace Generate
