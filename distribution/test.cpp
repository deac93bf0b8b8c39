#include "distribution/test.h"

#include <algorithm>
#include <array>
#include <cassert>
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
// - The program's keys are eight letters from K, Q, R, B and N, and four bits per letter
//   tell those five apart, so such a key packs one to one into a 32-bit word (Pack).
//   SlotWords keeps each filled slot's key packed so, at index slot - 1, in the same
//   order as TestPositions: a copy laid out for the vector instructions, which compare
//   eight slots per instruction instead of nine bytes per slot. It is no index: it is
//   scanned in slot order like the strings themselves.
//
// Tally stays exact for every key, not only the program's. Any other key (shorter,
// empty, other bytes) packs to kUnpacked, which no packed key equals: its slot never
// matches a program key, and such a key itself is searched for slot by slot among the
// counted strings.
alignas(64) std::uint32_t SlotWords[kSlots];
static_assert(kSlots % kSearchBlock == 0);
int FilledSlots = 0;
SearchPath ActivePath = BestSearchPath();

// Each packed letter is 1 to 5, never 0 or 15, so no packed key is all ones.
constexpr std::uint32_t kUnpacked = 0xFFFFFFFF;

// By byte value: 1 to 5 for the letters a key of the program holds, 0 for every other
// byte. A table and not a switch: the letters come at random, and a branch per letter
// would be mispredicted about as often as not.
constexpr std::array<std::uint8_t, 256> kLetterValues = [] {
  std::array<std::uint8_t, 256> values{};
  const char letters[] = "KQRBN";
  for (std::uint8_t i = 0; i < 5; ++i) values[static_cast<unsigned char>(letters[i])] = i + 1;
  return values;
}();

// Letter i of an eight-letter key in bits 4i to 4i + 3; kUnpacked for any other key.
std::uint32_t Pack(const ShortString8& key) {
  std::uint32_t word = 0;
  bool packs = key.length == 8;
  for (int i = 0; i < 8; ++i) {
    const std::uint32_t value = kLetterValues[static_cast<unsigned char>(key.text[i])];
    packs &= value != 0;
    word |= value << (4 * i);
  }
  return packs ? word : kUnpacked;
}

// By piece code 1 to 8: the packed value of its row-0 letter, so a drawn position
// packs straight from BackRank without spelling out its key first.
constexpr std::array<std::uint8_t, 9> kCodeValues = [] {
  std::array<std::uint8_t, 9> values{};
  for (Generate::PieceCode code = 1; code <= 8; ++code)
    values[code] =
        kLetterValues[static_cast<unsigned char>(Generate::Letter(Generate::PlainRow, code))];
  return values;
}();
static_assert(std::find(kCodeValues.begin() + 1, kCodeValues.end(), 0) == kCodeValues.end(),
              "every piece's letter packs, so a drawn position always does");

// Pack(PositionKey()) for a drawn position, which has a piece on every file.
std::uint32_t PackedPositionKey() {
  std::uint32_t word = 0;
  for (Generate::FileNumber f = 1; f <= 8; ++f)
    word |= std::uint32_t{kCodeValues[Generate::BackRank[f]]} << (4 * (f - 1));
  return word;
}

// The slot where a search slot by slot from slot 1 stops for this key: the first that
// holds it, else the first empty slot; 0 when all 960 hold other keys.
int FirstStop(const ShortString8& key) {
  assert(FilledSlots == kSlots || TestPositions[FilledSlots + 1].Empty());
  assert(FilledSlots == 0 || !TestPositions[FilledSlots].Empty());
  const std::uint32_t word = Pack(key);
  int slot = 0;
  if (word != kUnpacked) {
    slot = FindWord(ActivePath, SlotWords, FilledSlots, word);
  } else {
    for (int i = 1; i <= FilledSlots && slot == 0; ++i)
      if (TestPositions[i] == key) slot = i;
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
    SlotWords[slot - 1] = Pack(key);
    FilledSlots = slot;
  }
  ++TestCounts[slot];
}

// Tally(PositionKey()), with the key packed straight from the piece codes. A packed key
// that is found is the string's slot (Pack is one to one and the program's keys all
// pack), so the key is spelled out only for a key not in the tally yet: once per slot.
void TallyPosition() {
  const int slot = FindWord(ActivePath, SlotWords, FilledSlots, PackedPositionKey());
  if (slot != 0)
    ++TestCounts[slot];
  else
    Tally(PositionKey());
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
    TallyPosition();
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
