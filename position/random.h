#pragma once

#include <cstdint>

// The program's only pseudo-random source: a linear congruential generator (state *
// 134775813 + 1 mod 2^32, result the high half of state * n). It is small and fully
// determined by its 32-bit state, so a seed always yields the same draws and tests can
// check draws worked out by hand. Only NewPosition draws from it.
namespace Generate {

// While a script is installed, RandomBelow asks it instead of the generator. This lets
// tests feed NewPosition chosen draws, and see the bounds it asks for, through the
// very code path the program runs. Pass nullptr to go back to the generator.
using DrawScript = std::int32_t (*)(std::int32_t bound, void* context);
void ScriptDraws(DrawScript script, void* context);

// The source's state, in the header so that a draw is inlined where it is made: a draw
// is a multiply and an add, less than the call that made it, and a position takes five.
// Read and written only through the functions of this header.
namespace random_source {
inline std::uint32_t state = 0;
inline DrawScript script = nullptr;
inline void* script_context = nullptr;
}  // namespace random_source

// A uniform integer in [0, n) for n >= 1; advances the state.
inline std::int32_t RandomBelow(std::int32_t n) {
  using namespace random_source;
  if (script != nullptr) [[unlikely]]
    return script(n, script_context);
  state = state * 134775813u + 1u;
  return static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(n)) >> 32);
}

// Sets the state to the UTC time of day in milliseconds since midnight.
void SeedFromClock();

inline std::uint32_t RandomState() {
  return random_source::state;
}
inline void SetRandomState(std::uint32_t state) {
  random_source::state = state;
}

}  // namespace Generate
