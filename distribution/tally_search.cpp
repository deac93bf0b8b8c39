#include "distribution/tally_search.h"

#include <cassert>

// The vector versions are compiled for their instruction set function by function
// (target attributes), not for the whole build, so the program still starts on a CPU
// without them and picks the scalar loop there.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QUORVALE_X86_SEARCH 1
#include <immintrin.h>
#endif

namespace Test {
namespace {

int FindScalar(const std::uint64_t* words, int filled, std::uint64_t word) {
  for (int i = 0; i < filled; ++i)
    if (words[i] == word) return i + 1;
  return 0;
}

#if defined(QUORVALE_X86_SEARCH)
// Both vector loops take a whole block of slots per step, whether or not all of them
// are filled: the last block may reach past `filled`, so a hit is only taken when its
// slot is a filled one. A hit past `filled` means no filled slot matched, since the
// blocks are searched in order and the first hit in a block is its lowest slot.

// The key word in every 64-bit lane, built from its two 32-bit halves. A 32-bit build
// holds the word in two registers and passes it as two 32-bit stores; loading it back
// into a vector register in one 64-bit load (what _mm_set1_epi64x compiles to there)
// would read across both stores and wait for them to reach the cache, once per search.
__attribute__((target("sse2"), always_inline)) inline __m128i WordInLanesSse2(std::uint64_t word) {
  const int low = static_cast<int>(static_cast<std::uint32_t>(word));
  const int high = static_cast<int>(static_cast<std::uint32_t>(word >> 32));
  return _mm_set_epi32(high, low, high, low);
}
__attribute__((target("avx2"), always_inline)) inline __m256i WordInLanesAvx2(std::uint64_t word) {
  const int low = static_cast<int>(static_cast<std::uint32_t>(word));
  const int high = static_cast<int>(static_cast<std::uint32_t>(word >> 32));
  return _mm256_broadcastq_epi64(_mm_insert_epi32(_mm_cvtsi32_si128(low), high, 1));
}

// SSE2 has no 64-bit compare, so each slot is two 32-bit compares. Packing sixteen
// slots' 32 results down to one byte each gives one bit per half in slot order; a slot
// matches when both of its bits are set.
__attribute__((target("sse2"))) int FindSse2(const std::uint64_t* words, int filled,
                                             std::uint64_t word) {
  constexpr int kStep = 16;
  static_assert(kSearchBlock % kStep == 0);
  const __m128i wanted = WordInLanesSse2(word);
  for (int base = 0; base < filled; base += kStep) {
    // Pair j is slots base + 2j + 1 and base + 2j + 2, as four 32-bit halves.
    const __m128i* pairs = reinterpret_cast<const __m128i*>(words + base);
    const __m128i h0 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 0), wanted);
    const __m128i h1 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 1), wanted);
    const __m128i h2 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 2), wanted);
    const __m128i h3 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 3), wanted);
    const __m128i low8 = _mm_packs_epi16(_mm_packs_epi32(h0, h1), _mm_packs_epi32(h2, h3));
    const __m128i h4 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 4), wanted);
    const __m128i h5 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 5), wanted);
    const __m128i h6 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 6), wanted);
    const __m128i h7 = _mm_cmpeq_epi32(_mm_loadu_si128(pairs + 7), wanted);
    const __m128i high8 = _mm_packs_epi16(_mm_packs_epi32(h4, h5), _mm_packs_epi32(h6, h7));
    const std::uint32_t bits = static_cast<std::uint32_t>(_mm_movemask_epi8(low8)) |
                               static_cast<std::uint32_t>(_mm_movemask_epi8(high8)) << 16;
    const std::uint32_t matches = bits & (bits >> 1) & 0x55555555u;
    if (matches != 0) {
      const int slot = base + __builtin_ctz(matches) / 2 + 1;
      return slot <= filled ? slot : 0;
    }
  }
  return 0;
}

// Four slots per 64-bit compare, 32 slots per step. The step's eight compares are merged
// into one test, so a step without a match (all but the last of a search) costs eight
// compares with their loads, seven ORs and one branch. Only the step that hits compares
// again, to find the slot.
__attribute__((target("avx2"), always_inline)) inline __m256i Equal4(const __m256i* quad,
                                                                     __m256i wanted) {
  return _mm256_cmpeq_epi64(_mm256_loadu_si256(quad), wanted);
}

// One bit per slot of a step, in slot order, put together without branches: which of
// the eight compares hit is as random as the slot, and a mispredicted branch here would
// cost as much as several steps of the loop. It compares anew, out of line, so the loop
// keeps nothing but its running OR in registers (a 32-bit build has only eight).
__attribute__((target("avx2"), noinline)) std::uint32_t StepMatches(const __m256i* quads,
                                                                    std::uint64_t word) {
  const __m256i wanted = WordInLanesAvx2(word);
  std::uint32_t matches = 0;
  for (int j = 0; j < 8; ++j)
    matches |= static_cast<std::uint32_t>(
                   _mm256_movemask_pd(_mm256_castsi256_pd(Equal4(quads + j, wanted))))
               << (4 * j);
  return matches;
}

__attribute__((target("avx2"))) int FindAvx2(const std::uint64_t* words, int filled,
                                             std::uint64_t word) {
  constexpr int kStep = 32;
  static_assert(kSearchBlock % kStep == 0);
  const __m256i wanted = WordInLanesAvx2(word);
  for (int base = 0; base < filled; base += kStep) {
    const __m256i* quads = reinterpret_cast<const __m256i*>(words + base);
    const __m256i any0 = _mm256_or_si256(Equal4(quads + 0, wanted), Equal4(quads + 1, wanted));
    const __m256i any1 = _mm256_or_si256(Equal4(quads + 2, wanted), Equal4(quads + 3, wanted));
    const __m256i any2 = _mm256_or_si256(Equal4(quads + 4, wanted), Equal4(quads + 5, wanted));
    const __m256i any3 = _mm256_or_si256(Equal4(quads + 6, wanted), Equal4(quads + 7, wanted));
    const __m256i any = _mm256_or_si256(_mm256_or_si256(any0, any1), _mm256_or_si256(any2, any3));
    if (_mm256_testz_si256(any, any)) continue;
    const int slot = base + __builtin_ctz(StepMatches(quads, word)) + 1;
    return slot <= filled ? slot : 0;
  }
  return 0;
}
#endif

}  // namespace

const char* SearchPathName(SearchPath path) {
  switch (path) {
    case SearchPath::Scalar:
      return "scalar";
    case SearchPath::Sse2:
      return "SSE2";
    case SearchPath::Avx2:
      return "AVX2";
  }
  return "?";
}

bool CpuRuns(SearchPath path) {
  switch (path) {
    case SearchPath::Scalar:
      return true;
#if defined(QUORVALE_X86_SEARCH)
    case SearchPath::Sse2:
      __builtin_cpu_init();  // a static initialiser may ask before the runtime has done it
      return __builtin_cpu_supports("sse2");
    case SearchPath::Avx2:
      // True only when the system also saves the AVX registers on a task switch: GCC's
      // check reads that from XGETBV, not just the CPUID bit.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2");
#else
    case SearchPath::Sse2:
    case SearchPath::Avx2:
      return false;
#endif
  }
  return false;
}

SearchPath BestSearchPath() {
  if (CpuRuns(SearchPath::Avx2)) return SearchPath::Avx2;
  if (CpuRuns(SearchPath::Sse2)) return SearchPath::Sse2;
  return SearchPath::Scalar;
}

int FindWord(SearchPath path, const std::uint64_t* words, int filled, std::uint64_t word) {
  assert(CpuRuns(path));
  switch (path) {
#if defined(QUORVALE_X86_SEARCH)
    case SearchPath::Avx2:
      return FindAvx2(words, filled, word);
    case SearchPath::Sse2:
      return FindSse2(words, filled, word);
#endif
    default:
      return FindScalar(words, filled, word);
  }
}

}  // namespace Test
