#include "distribution/test.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/os/locations.h"
#include "platform/os/text_file.h"
#include "position/generate.h"
#include "position/random.h"

namespace Test {

OneBased<ShortString8, kSlots> TestPositions;
OneBased<std::int32_t, kSlots> TestCounts;

namespace {

// The tally is searched linearly from slot 1, in the order the keys first occurred, with
// no hashing and no index. Two facts make that search fast:
//
// - Slots are filled only by Tally, one at a time, always the first empty one, so the
//   filled slots are exactly 1..FilledSlots. A search therefore compares only those
//   against the key, and when none matches, slot FilledSlots + 1 is the first empty
//   slot without being looked at: the comparison with "empty" leaves the inner loop.
// - A key is at most eight letters padded with zero bytes, so its letters fit one
//   64-bit word. SlotWords keeps each filled slot's letters as such a word, at index
//   slot - 1, in the same order as TestPositions: a copy laid out for the vector
//   instructions, which compare four slots per instruction instead of nine bytes per
//   slot. It is no index: it is scanned in slot order like the strings themselves.
//
// The word leaves out the length, so "AB" and "AB\0" would share one. The program's
// keys are always eight letters, but Tally stays exact for every key: a word match is
// confirmed on the counted strings (FirstStop).
alignas(64) std::uint64_t SlotWords[kSlots];
static_assert(kSlots % kSearchBlock == 0);
int FilledSlots = 0;
SearchPath ActivePath = BestSearchPath();

std::uint64_t Word(const ShortString8& key) {
  std::uint64_t word;
  std::memcpy(&word, key.text, sizeof word);
  return word;
}

// The slot where a search slot by slot from slot 1 stops for this key: the first that
// holds it, else the first empty slot; 0 when all 960 hold other keys.
int FirstStop(const ShortString8& key) {
  assert(FilledSlots == kSlots || TestPositions[FilledSlots + 1].Empty());
  assert(FilledSlots == 0 || !TestPositions[FilledSlots].Empty());
  const std::uint64_t word = Word(key);
  int slot = FindWord(ActivePath, SlotWords, FilledSlots, word);
  // The letters match, so the counted strings are equal when the lengths are.
  if (slot != 0 && TestPositions[slot].length != key.length) {
    // Same letters, other length: only a key with zero bytes among its letters. Any
    // later slot holding the key has the same word too, so go on slot by slot.
    do ++slot;
    while (slot <= FilledSlots && TestPositions[slot] != key);
    if (slot > FilledSlots) slot = 0;
  }
  if (slot == 0 && FilledSlots < kSlots) slot = FilledSlots + 1;
  return slot;
}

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
  // The empty slot takes the key. (An empty key leaves it empty, counted but unfilled,
  // just as copying it into the slot would.)
  if (slot > FilledSlots && !key.Empty()) {
    TestPositions[slot] = key;
    SlotWords[slot - 1] = Word(key);
    FilledSlots = slot;
  }
  ++TestCounts[slot];
}

void ClearTally() {
  TestPositions.Fill(ShortString8{});
  TestCounts.Fill(0);
  std::fill(std::begin(SlotWords), std::end(SlotWords), 0);
  FilledSlots = 0;
}

void UseSearchPath(SearchPath path) {
  assert(CpuRuns(path));
  ActivePath = path;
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
