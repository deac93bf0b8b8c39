#include "distribution/test.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/random.h"
#include "platform/report_path.h"
#include "platform/text_file.h"
#include "position/generate.h"

namespace Test {

OneBased<ShortString8, kSlots> TestPositions;
OneBased<std::int32_t, kSlots> TestCounts;

namespace {

// An exact stop of the search at one slot: the slot holds the key, or it is empty.
bool StopsAt(int slot, const ShortString8& key) {
  return TestPositions[slot] == key || TestPositions[slot].Empty();
}

#if defined(__SSE2__)
// Once all 960 keys are in, a draw compares about 480 slots, 460 million in a test run,
// so the comparison is done sixteen bytes at a time. One unaligned load at slot i's
// text covers that text and the length and first seven letters of slot i + 1; a byte
// passes when it equals the pattern's byte or is zero. Every exact stop passes (an
// empty slot is all zeros), and the rare slot that passes without being one is sorted
// out by StopsAt, so the result is exactly that of comparing slot by slot.
constexpr int kBlock = 8;
static_assert(kSlots % kBlock == 0);

int FirstStop(const ShortString8& key) {
  char pattern[16];
  std::memcpy(pattern, key.text, 8);
  pattern[8] = static_cast<char>(key.length);
  std::memcpy(pattern + 9, key.text, 7);
  const __m128i wanted = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
  const __m128i zero = _mm_setzero_si128();
  const char* bytes = reinterpret_cast<const char*>(TestPositions.data());
  for (int base = 0; base < kSlots; base += kBlock) {
    std::uint64_t passed = 0;  // byte k set to FF when slot base + k passes every byte
    for (int pair = 0; pair < kBlock / 2; ++pair) {
      const char* text = bytes + sizeof(ShortString8) * (base + 2 * pair) + 1;
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      const __m128i ok = _mm_or_si128(_mm_cmpeq_epi8(v, wanted), _mm_cmpeq_epi8(v, zero));
      passed |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(ok)))
                << (16 * pair);
    }
    // Flags the bytes of `passed` that are FF: exact for the lowest, possibly not above
    // it, which StopsAt sorts out.
    const std::uint64_t failed = ~passed;
    std::uint64_t flags = (failed - 0x0101010101010101ull) & ~failed & 0x8080808080808080ull;
    for (; flags != 0; flags &= flags - 1) {
      const int slot = base + (__builtin_ctzll(flags) >> 3) + 1;
      if (StopsAt(slot, key)) return slot;
    }
  }
  return 0;
}
#else
int FirstStop(const ShortString8& key) {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (StopsAt(slot, key)) return slot;
  return 0;
}
#endif

}  // namespace

ShortString8 PositionKey() {
  ShortString8 key;
  for (Generate::FileNumber f = 1; f <= 8; ++f)
    key.Append(Generate::Letter(Generate::PlainRow, Generate::BackRank[f]));
  return key;
}

void Tally(const ShortString8& key) {
  const int slot = FirstStop(key);
  if (slot == 0) return;  // all 960 slots hold other keys
  if (TestPositions[slot].Empty()) TestPositions[slot] = key;
  ++TestCounts[slot];
}

void RunTest() {
  platform::SeedFromClock();
  for (int i = 0; i < kDraws; ++i) {
    Generate::NewPosition();
    Tally(PositionKey());
  }
  WriteReport();
}

void WriteReport() {
  platform::TextFile report(platform::ReportPath());
  report.Rewrite();
  platform::CheckIoResult(report);
  std::string line;
  for (int slot = 1; slot <= kSlots; ++slot) {
    line.assign(TestPositions[slot].View());
    line += " :   ";
    line += std::to_string(TestCounts[slot]);
    report.WriteLine(line);
    platform::CheckIoResult(report);
  }
  report.Close();
  platform::CheckIoResult(report);
}

}  // namespace Test
