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

int FindScalar(const std::uint32_t* words, int filled, std::uint32_t word) {
  int i = 0;
  while (i < filled && words[i] != word) ++i;
  return i < filled ? i + 1 : 0;
}

#if defined(QUORVALE_X86_SEARCH)
// Both vector loops take a whole block of slots per step, whether or not all of them
// are filled: the last block may reach past `filled`, so a hit is only taken when its
// slot is a filled one. A hit past `filled` means no filled slot matched, since the
// blocks are searched in order and the first hit in a block is its lowest slot.

// Four slots per compare, sixteen per step. Packing the four compares' results down to
// one byte per slot keeps them in slot order, so one mask gives the step's first hit.
__attribute__((target("sse2"))) int FindSse2(const std::uint32_t* words, int filled,
                                             std::uint32_t word) {
  constexpr int kStep = 16;
  static_assert(kSearchBlock % kStep == 0);
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(word));
  for (int base = 0; base < filled; base += kStep) {
    const __m128i* quads = reinterpret_cast<const __m128i*>(words + base);
    const __m128i q0 = _mm_cmpeq_epi32(_mm_loadu_si128(quads + 0), wanted);
    const __m128i q1 = _mm_cmpeq_epi32(_mm_loadu_si128(quads + 1), wanted);
    const __m128i q2 = _mm_cmpeq_epi32(_mm_loadu_si128(quads + 2), wanted);
    const __m128i q3 = _mm_cmpeq_epi32(_mm_loadu_si128(quads + 3), wanted);
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(q0, q1), _mm_packs_epi32(q2, q3));
    const int matches = _mm_movemask_epi8(bytes);
    if (matches != 0) {
      const int slot = base + __builtin_ctz(static_cast<unsigned>(matches)) + 1;
      return slot <= filled ? slot : 0;
    }
  }
  return 0;
}

// Eight slots per compare, 64 per step. The step's eight compares are merged into one
// test, so a step without a match (all but the last of a search) costs eight compares
// with their loads, seven ORs and one branch. Only the step that hits compares again,
// to find the slot.
__attribute__((target("avx2"), always_inline)) inline __m256i Equal8(const __m256i* octet,
                                                                     __m256i wanted) {
  return _mm256_cmpeq_epi32(_mm256_loadu_si256(octet), wanted);
}

// One bit per slot of a step, in slot order, put together without branches: which of
// the eight compares hit is as random as the slot, and a mispredicted branch here would
// cost as much as several steps of the loop. It compares anew, out of line, so the loop
// keeps nothing but its running OR in registers (a 32-bit build has only eight).
__attribute__((target("avx2"), noinline)) std::uint64_t StepMatches(const __m256i* octets,
                                                                    std::uint32_t word) {
  const __m256i wanted = _mm256_set1_epi32(static_cast<int>(word));
  std::uint64_t matches = 0;
  for (int j = 0; j < 8; ++j)
    matches |= std::uint64_t(static_cast<std::uint32_t>(
                   _mm256_movemask_ps(_mm256_castsi256_ps(Equal8(octets + j, wanted)))))
               << (8 * j);
  return matches;
}

__attribute__((target("avx2"))) int FindAvx2(const std::uint32_t* words, int filled,
                                             std::uint32_t word) {
  constexpr int kStep = 64;
  static_assert(kSearchBlock % kStep == 0);
  const __m256i wanted = _mm256_set1_epi32(static_cast<int>(word));
  for (int base = 0; base < filled; base += kStep) {
    const __m256i* octets = reinterpret_cast<const __m256i*>(words + base);
    const __m256i any0 = _mm256_or_si256(Equal8(octets + 0, wanted), Equal8(octets + 1, wanted));
    const __m256i any1 = _mm256_or_si256(Equal8(octets + 2, wanted), Equal8(octets + 3, wanted));
    const __m256i any2 = _mm256_or_si256(Equal8(octets + 4, wanted), Equal8(octets + 5, wanted));
    const __m256i any3 = _mm256_or_si256(Equal8(octets + 6, wanted), Equal8(octets + 7, wanted));
    const __m256i any = _mm256_or_si256(_mm256_or_si256(any0, any1), _mm256_or_si256(any2, any3));
    if (_mm256_testz_si256(any, any)) continue;
    const int slot = base + __builtin_ctzll(StepMatches(octets, word)) + 1;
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

int FindWord(SearchPath path, const std::uint32_t* words, int filled, std::uint32_t word) {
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
