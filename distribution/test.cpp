#include "distribution/test.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/os/locations.h"
#include "platform/os/text_file.h"
#include "position/generate.h"
#include "position/numbering.h"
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
// - The program's keys are Chess960 arrangements, and five places tell one apart from
//   the others: the queen's file, each bishop's among the four files of its colour, and
//   the knights' two files; the three files left read R, K, R. Pack writes those places
//   in 15 bits, one to one, so a key fits a 16-bit SlotWord. SlotWords keeps each filled
//   slot's key packed so, at index slot - 1, in the same order as TestPositions: a copy
//   laid out for the vector instructions, which compare sixteen slots per instruction
//   instead of nine bytes per slot. It is no index: it is scanned in slot order like the
//   strings themselves.
//
// Tally stays exact for every key, not only the program's. Any other key (shorter,
// empty, other bytes, other arrangements of the letters) packs to kUnpacked, which no
// packed key equals: its slot never matches a program key, and such a key itself is
// searched for slot by slot among the counted strings.
alignas(64) SlotWord SlotWords[kSlots];
static_assert(kSlots % kSearchBlock == 0);
int FilledSlots = 0;
SearchPath ActivePath = BestSearchPath();

// Places use 15 bits, so no packed key has all 16 set.
constexpr SlotWord kUnpacked = 0xFFFF;

// Files counted from 0 (a); each bishop by its index among its colour's four files. The
// knights go in as one bit per file, which reads the same whichever knight is named
// first, so packing a drawn position needs no compare of their files.
constexpr SlotWord Places(int queen, int odd_file_bishop, int even_file_bishop, int knight,
                          int other_knight) {
  return static_cast<SlotWord>(queen | odd_file_bishop << 3 | even_file_bishop << 5 |
                               (1 << knight | 1 << other_knight) << 7);
}

// The key's places when it is a Chess960 arrangement, as the program draws them;
// kUnpacked for any other key.
SlotWord Pack(const ShortString8& key) {
  if (Generate::PositionNumber(key.View()) < 0) return kUnpacked;
  int queen = 0, bishops[2] = {0, 0}, knights[2] = {0, 0}, knights_found = 0;
  for (int f = 0; f < 8; ++f) {
    const char letter = key.text[f];
    if (letter == 'Q') queen = f;
    if (letter == 'B') bishops[f % 2] = f / 2;  // [0]: files a, c, e, g; [1]: b, d, f, h
    if (letter == 'N') knights[knights_found++] = f;
  }
  return Places(queen, bishops[0], bishops[1], knights[0], knights[1]);
}

// Pack(PositionKey()) for a drawn position, read off PieceFile without spelling out the
// key. The two bishops stand on files of either colour by their codes.
SlotWord PackedPositionKey() {
  using namespace Generate;
  // Files count from 1, so a shift halves them: no sign to round towards zero.
  return Places(PieceFile[Queen] - 1, (PieceFile[OddBishop] - 1) >> 1,
                (PieceFile[EvenBishop] - 1) >> 1, PieceFile[FirstKnight] - 1,
                PieceFile[SecondKnight] - 1);
}

// The slot where a search slot by slot from slot 1 stops for this key: the first that
// holds it, else the first empty slot; 0 when all 960 hold other keys.
int FirstStop(const ShortString8& key) {
  assert(FilledSlots == kSlots || TestPositions[FilledSlots + 1].Empty());
  assert(FilledSlots == 0 || !TestPositions[FilledSlots].Empty());
  const SlotWord word = Pack(key);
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

// The key of a back rank kept as its eight codes, files a to h.
ShortString8 KeyOfRank(const Generate::PieceCode (&rank)[8]) {
  ShortString8 key;
  for (const Generate::PieceCode code : rank)
    key.Append(Generate::Letter(Generate::PlainRow, code));
  return key;
}

}  // namespace

ShortString8 PositionKey() {
  ShortString8 key;
  if (const auto arrangement = Generate::CurrentArrangement())
    for (const char letter : arrangement->Letters()) key.Append(letter);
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

// Tally(PositionKey()), with the key packed straight from the piece files. A packed key
// that is found is the string's slot (Pack is one to one and the program's keys all
// pack), so the key is spelled out only for a key not in the tally yet: once per slot.
void TallyPosition() {
  const SlotWord word = PackedPositionKey();
  assert(word == Pack(PositionKey()));
  const int slot = FindWord(ActivePath, SlotWords, FilledSlots, word);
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

// The same draws and the same counts, in the same order, as NewPosition and then
// TallyPosition 960000 times, but each position is drawn before the one before it is
// counted. A search ends where its key is, at a step as random as the key, so the
// processor guesses its end wrong and drops the work it had begun after it: with the next
// draw begun before the search, that work is the draw, which then runs beside the search
// instead of after it. The position counted is kept as its packed key and its back rank,
// which spells it when it is new to the tally.
void RunTest() {
  Generate::SeedFromClock();
  Generate::NewPosition();
  for (int i = 1; i <= kDraws; ++i) {
    const SlotWord word = PackedPositionKey();
    Generate::PieceCode rank[8];
    std::memcpy(rank, &Generate::BackRank[1], sizeof rank);
    if (i < kDraws) Generate::NewPosition();
    const int slot = FindWord(ActivePath, SlotWords, FilledSlots, word);
    if (slot != 0) {
      ++TestCounts[slot];
    } else {
      const ShortString8 key = KeyOfRank(rank);
      assert(Pack(key) == word);
      Tally(key);
    }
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
