#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A draw that anyone can repeat without this program: the positions follow from a
// statement published before the draw and a public value revealed after it, through
// SHA-256 and a few lines of shell arithmetic (the README's recipe). Candidate k hashes
// three lines, each ending with LF: the statement's SHA-256 in lowercase hex, the
// reveal, and k in decimal (0, 1, 2, ...). The first four hex digits of that digest
// are a value from 0 to 65535; a value from 65280 up is rejected, and any other is the
// position value % 960, since 65280 is 68 * 960 and so each number has 68 values.
// Every candidate uses up its k, rejected or not, and also when the caller refuses
// its number (repeated, excluded), so the recipe needs no state but k.
namespace Generate {

constexpr std::uint32_t kDrawValues = 65536;
constexpr std::uint32_t kDrawAccepted = 65280;

// The bytes hashed for candidate `counter`.
std::string DrawInput(std::string_view statement_sha256, std::string_view reveal,
                      std::uint64_t counter);

// The position number of a 16-bit value, or nothing when the value is rejected.
std::optional<int> NumberOfDrawValue(std::uint32_t value);

class PublicDraw {
 public:
  PublicDraw(std::string statement_sha256, std::string reveal)
      : statement_sha256_(std::move(statement_sha256)), reveal_(std::move(reveal)) {}

  // The value of the next candidate (0 to 65535); uses up its counter.
  std::uint32_t NextValue();
  // The counter the next candidate will use.
  std::uint64_t Counter() const { return counter_; }

 private:
  std::string statement_sha256_;
  std::string reveal_;
  std::uint64_t counter_ = 0;
};

}  // namespace Generate
