#pragma once

#include <cstdint>
#include <optional>

// The system's own random source, for a seed that no one can foresee: a seed from the
// clock is the same for two runs started in the same millisecond, and one who knows
// roughly when a run started can try every millisecond of that hour.
namespace platform {

// Four bytes of the system's generator (getrandom on Linux, or /dev/urandom where the
// call is refused; RtlGenRandom on Windows); nothing when the system has none to give.
std::optional<std::uint32_t> SystemRandom32();

}  // namespace platform
