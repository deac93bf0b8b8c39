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

int FindScalar(const SlotWord* words, int filled, SlotWord word) {
  int i = 0;
  while (i < filled && words[i] != word) ++i;
  return i < filled ? i + 1 : 0;
}

#if defined(QUORVALE_X86_SEARCH)
// Both vector loops take a whole block of 32 slots per step, whether or not all of them
// are filled: the last block may reach past `filled`, so a hit is only taken when its
// slot is a filled one. A hit past `filled` means no filled slot matched, since the
// blocks are searched in order and the first hit in a block is its lowest slot.
//
// A step packs its compares' results down to one byte per slot, so one mask gives both
// the test for a hit and, where there is one, the first slot: a step costs its loads
// and compares, one pack per two compares and a single branch, and which compare of the
// step hit (as random as the slot) never decides a branch of its own. Blocks of 32
// measured faster than blocks of 16 or 64: fewer steps than the one, fewer slots compared
// past the hit than the other.
constexpr int kStep = 32;
static_assert(kSearchBlock == kStep, "a table holds whole steps");

// Eight slots per compare, four compares per step.
__attribute__((target("sse2"), always_inline)) inline __m128i Equal8(const __m128i* octet,
                                                                     __m128i wanted) {
  return _mm_cmpeq_epi16(_mm_loadu_si128(octet), wanted);
}

__attribute__((target("sse2"))) int FindSse2(const SlotWord* words, int filled, SlotWord word) {
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(word));
  for (int base = 0; base < filled; base += kStep) {
    const __m128i* octets = reinterpret_cast<const __m128i*>(words + base);
    const __m128i low = _mm_packs_epi16(Equal8(octets + 0, wanted), Equal8(octets + 1, wanted));
    const __m128i high = _mm_packs_epi16(Equal8(octets + 2, wanted), Equal8(octets + 3, wanted));
    const std::uint32_t matches = static_cast<std::uint32_t>(_mm_movemask_epi8(low)) |
                                  static_cast<std::uint32_t>(_mm_movemask_epi8(high)) << 16;
    if (matches == 0) continue;
    const int slot = base + __builtin_ctz(matches) + 1;
    return slot <= filled ? slot : 0;
  }
  return 0;
}

// Sixteen slots per compare, two compares per step.
__attribute__((target("avx2"), always_inline)) inline __m256i Equal16(const __m256i* sixteen,
                                                                      __m256i wanted) {
  return _mm256_cmpeq_epi16(_mm256_loadu_si256(sixteen), wanted);
}

// The 256-bit pack works within each 128-bit half, so its bytes stand in the order of
// slots 0-7, 16-23, 8-15, 24-31. Whether any is set does not care; only the step that
// hits puts the quarters back in slot order to find the first.
__attribute__((target("avx2"))) int FindAvx2(const SlotWord* words, int filled, SlotWord word) {
  const __m256i wanted = _mm256_set1_epi16(static_cast<short>(word));
  for (int base = 0; base < filled; base += kStep) {
    const __m256i* sixteens = reinterpret_cast<const __m256i*>(words + base);
    const __m256i packed =
        _mm256_packs_epi16(Equal16(sixteens + 0, wanted), Equal16(sixteens + 1, wanted));
    if (_mm256_movemask_epi8(packed) == 0) continue;
    const std::uint32_t matches =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_permute4x64_epi64(packed, 0xD8)));
    const int slot = base + __builtin_ctz(matches) + 1;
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

int FindWord(SearchPath path, const SlotWord* words, int filled, SlotWord word) {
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
