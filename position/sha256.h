#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 (FIPS 180-4), our own: a public draw is checked with `sha256sum` on any
// system, so the program must hash as it does on both builds, and no crypto library
// comes with the Windows build. Only ever used on public inputs, so it makes no attempt
// to hide its timing.
namespace Generate {

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();
  // Takes more of the message; may be called any number of times before Finish.
  void Add(std::string_view bytes);
  // The digest of all that was added. The object is spent after it.
  Digest Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t used_ = 0;      // bytes waiting in block_
  std::uint64_t length_ = 0;  // bytes added in all
};

// The digest of `bytes` in lowercase hexadecimal, as `sha256sum` prints it.
std::string Sha256Hex(std::string_view bytes);
std::string HexOf(const Sha256::Digest& digest);

}  // namespace Generate
