#include "position/random.h"

#include <chrono>

namespace Generate {
namespace {

std::uint32_t state = 0;
DrawScript script = nullptr;
void* script_context = nullptr;

}  // namespace

std::int32_t RandomBelow(std::int32_t n) {
  if (script != nullptr) [[unlikely]]
    return script(n, script_context);
  state = state * 134775813u + 1u;
  return static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(n)) >> 32);
}

void SeedFromClock() {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  // The epoch starts at midnight UTC and days are 86400000 ms long in system_clock
  // time, so the remainder is the time of day.
  state = static_cast<std::uint32_t>(since_epoch.count() % 86'400'000);
}

std::uint32_t RandomState() {
  return state;
}
void SetRandomState(std::uint32_t s) {
  state = s;
}

void ScriptDraws(DrawScript s, void* context) {
  script = s;
  script_context = context;
}

}  // namespace Generate
