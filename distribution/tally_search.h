#pragma once

#include <cstdint>

// The tally's linear search over the filled slots, in four versions of one loop: the
// same slots in the same order from slot 1, only compared one, eight, sixteen or
// thirty-two at a time.
// The version is chosen at run time for the CPU at hand, so one program file runs well
// on old and new machines alike; every version stays callable so the tests can hold each
// one against a plain slot-by-slot loop on whatever machine they run on.
namespace Test {

// A filled slot's key as the search compares it: 16 bits, so that a vector register
// holds twice as many slots as 32-bit words would and a search reads half the bytes.
using SlotWord = std::uint16_t;

enum class SearchPath { Scalar, Sse2, Avx2, Avx512 };

inline constexpr SearchPath kSearchPaths[] = {SearchPath::Scalar, SearchPath::Sse2,
                                              SearchPath::Avx2, SearchPath::Avx512};

// The vector versions compare up to this many slots per step of their loops; a table
// of words holds a whole number of such blocks, so a step never reads past the table.
inline constexpr int kSearchBlock = 64;

const char* SearchPathName(SearchPath path);

// True when this build contains the version and this CPU can execute it.
bool CpuRuns(SearchPath path);

// The fastest version that CpuRuns: AVX-512, else AVX2, else SSE2, else the scalar loop.
SearchPath BestSearchPath();

// The first slot i from 1 to `filled` with words[i - 1] == word, or 0 when there is
// none. `words` holds a multiple of kSearchBlock words, at least `filled`; what stands
// after the filled ones may be read but never decides the result. The path must be one
// that CpuRuns.
int FindWord(SearchPath path, const SlotWord* words, int filled, SlotWord word);

}  // namespace Test
