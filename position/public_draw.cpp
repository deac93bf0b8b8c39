/*
 * Hashes a statement's digest, a revealed text and a counter into a 16-bit value, and maps such a
 * value to an arrangement number or rejects it. After a rejection, the next NextValue call hashes
 * a higher counter.
 */
#include "position/public_draw.h"

#include "position/arrangement.h"
#include "position/sha256.h"

namespace Generate {

// Each number has as many accepted values, and a rejection is rarer than 1 in 256.
static_assert(kDrawAccepted % kArrangementCount == 0);
static_assert(kDrawValues - kDrawAccepted < static_cast<std::uint32_t>(kArrangementCount));

std::string DrawInput(std::string_view statement_sha256, std::string_view reveal,
                      std::uint64_t counter) {
  std::string input;
  // 24 covers the counter's 20 digits at most and the three line feeds.
  input.reserve(statement_sha256.size() + reveal.size() + 24);
  input += statement_sha256;
  input += '\n';
  input += reveal;
  input += '\n';
  input += std::to_string(counter);  // digits only, whatever the locale
  input += '\n';
  return input;
}

std::optional<int> NumberOfDrawValue(std::uint32_t value) {
  // The leftover values at the top would favour the lowest numbers.
  if (value >= kDrawAccepted) return std::nullopt;
  return static_cast<int>(value % static_cast<std::uint32_t>(kArrangementCount));
}

std::uint32_t PublicDraw::NextValue() {
  Sha256 hash;
  hash.Add(DrawInput(statement_sha256_, reveal_, counter_++));
  const Sha256::Digest digest = hash.Finish();
  // The first byte is the high one: 01 02 gives 258.
  return static_cast<std::uint32_t>(digest[0]) << 8 | digest[1];
}

}  // namespace Generate
