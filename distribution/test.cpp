#include "distribution/test.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/os/locations.h"
#include "platform/os/text_file.h"
#include "position/generate.h"
#include "position/random.h"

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
// text covers that text and the length and first seven letters of slot i + 1. A byte
// passes when it equals the pattern's byte or is zero, that is when the smaller of
// (byte xor pattern) and byte is zero; a slot passes when the sum of its eight such
// values is. Every exact stop passes (an empty slot is all zeros), and the rare slot
// that passes without being one is sorted out by StopsAt, so the result is exactly
// that of comparing slot by slot.
constexpr int kBlock = 16;
static_assert(kSlots % kBlock == 0);

int FirstStop(const ShortString8& key) {
  char pattern[16];
  std::memcpy(pattern, key.text, 8);
  pattern[8] = static_cast<char>(key.length);
  std::memcpy(pattern + 9, key.text, 7);
  const __m128i wanted = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
  const __m128i zero = _mm_setzero_si128();
  const char* bytes = reinterpret_cast<const char*>(TestPositions.data());
  const auto pair_sums = [&](int slot) {  // two 64-bit lanes: slot, slot + 1
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + sizeof(ShortString8) * slot + 1));
    return _mm_sad_epu8(_mm_min_epu8(_mm_xor_si128(v, wanted), v), zero);
  };
  // Eight slots' sums as 16-bit words, in slot order (each sum is at most 8 * 255).
  const auto eight_sums = [&](int slot) {
    return _mm_packs_epi32(_mm_packs_epi32(pair_sums(slot), pair_sums(slot + 2)),
                           _mm_packs_epi32(pair_sums(slot + 4), pair_sums(slot + 6)));
  };
  for (int base = 0; base < kSlots; base += kBlock) {
    // One byte per slot, zero exactly where the sum is.
    const __m128i sums = _mm_packs_epi16(eight_sums(base), eight_sums(base + 8));
    unsigned passed = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sums, zero)));
    for (; passed != 0; passed &= passed - 1) {
      const int slot = base + __builtin_ctz(passed) + 1;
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
  Generate::SeedFromClock();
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
