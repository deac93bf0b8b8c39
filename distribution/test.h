#pragma once

#include <cstdint>

#include "distribution/short_string.h"
#include "distribution/tally_search.h"
#include "position/numbering.h"
#include "position/one_based.h"

// The module Test: measures whether the generator yields each of the 960 arrangements
// equally often, by drawing 960000 positions and reporting the raw count of each.
namespace Test {

inline constexpr int kSlots = Generate::kArrangementCount;
inline constexpr int kDraws = 960000;

// The tally: slot i holds a key and how often it was drawn, slots filled in the order
// keys first occurred. Zero at program load; the program never clears it. Only Tally
// fills slots, and it relies on having filled them all itself (ClearTally).
extern OneBased<ShortString8, kSlots> TestPositions;
extern OneBased<std::int32_t, kSlots> TestCounts;

// The current position's key: its eight plain letters, files a to h.
ShortString8 PositionKey();

// Counts one key: the first slot from 1 that holds it, or else the first empty slot.
// A key meeting neither in all 960 slots is not counted.
void Tally(const ShortString8& key);

// Tally(PositionKey()) for the current position, faster: what RunTest counts each draw by.
void TallyPosition();

// Empties the tally as at program load, for tests and benchmarks that run more than one
// tally in a process. Writing TestPositions directly is fine for WriteReport, but a Tally
// after that needs a ClearTally first.
void ClearTally();

// Makes Tally use this version of its search, which must be one that CpuRuns. The
// program keeps BestSearchPath(); tests and benchmarks pick each version in turn.
void UseSearchPath(SearchPath path);

// Seeds from the clock, draws and tallies 960000 positions, then writes the report.
// A failure of the report file leaves by platform::EInOutError.
void RunTest();

// Writes one line per slot, "KEY :   COUNT" and CR LF, to the report file.
void WriteReport();

}  // namespace Test
