#include "position/random.h"

#include <chrono>

namespace Generate {

void SeedFromClock() {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  // The epoch starts at midnight UTC and days are 86400000 ms long in system_clock
  // time, so the remainder is the time of day.
  random_source::state = static_cast<std::uint32_t>(since_epoch.count() % 86'400'000);
}

void ScriptDraws(DrawScript s, void* context) {
  random_source::script = s;
  random_source::script_context = context;
}

}  // namespace Generate
