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
// Every vector loop takes a whole block of slots per step, whether or not all of them
// are filled: the last block may reach past `filled`, so a hit is only taken when its
// slot is a filled one. A hit past `filled` means no filled slot matched, since the
// blocks are searched in order and the first hit in a block is its lowest slot.
//
// A step's test for a hit is a single branch on all its compares at once, and which
// compare of the step hit (as random as the slot) never decides a branch of its own:
// only the step that hits works out its first slot, once a search.

// SSE2, eight slots per compare, four compares per step, packed down to one byte per
// slot so that one mask gives both the test and the first slot. 32 slots measured
// faster than 16 or 64: fewer steps than the one, fewer slots past the hit than the other.
constexpr int kSse2Step = 32;

__attribute__((target("sse2"), always_inline)) inline __m128i Equal8(const __m128i* octet,
                                                                     __m128i wanted) {
  return _mm_cmpeq_epi16(_mm_loadu_si128(octet), wanted);
}

__attribute__((target("sse2"))) int FindSse2(const SlotWord* words, int filled, SlotWord word) {
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(word));
  for (int base = 0; base < filled; base += kSse2Step) {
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

// AVX2, sixteen slots per compare, two compares per step, packed as SSE2's are.
constexpr int kAvx2Step = 32;

__attribute__((target("avx2"), always_inline)) inline __m256i Equal16(const __m256i* sixteen,
                                                                      __m256i wanted) {
  return _mm256_cmpeq_epi16(_mm256_loadu_si256(sixteen), wanted);
}

// The 256-bit pack works within each 128-bit half, so its bytes stand in the order of
// slots 0-7, 16-23, 8-15, 24-31. Whether any is set does not care; only the step that
// hits puts the quarters back in slot order to find the first.
__attribute__((target("avx2"))) int FindAvx2(const SlotWord* words, int filled, SlotWord word) {
  const __m256i wanted = _mm256_set1_epi16(static_cast<short>(word));
  for (int base = 0; base < filled; base += kAvx2Step) {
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

// AVX-512 (its byte and word instructions, BW), 32 slots per compare, two compares per
// step. A compare writes one bit a slot into a mask register, so the step's test is
// the two masks ORed and the first slot is read off them: no pack at all.
constexpr int kAvx512Step = 64;

__attribute__((target("avx512f,avx512bw"))) int FindAvx512(const SlotWord* words, int filled,
                                                           SlotWord word) {
  const __m512i wanted = _mm512_set1_epi16(static_cast<short>(word));
  for (int base = 0; base < filled; base += kAvx512Step) {
    const __mmask32 low = _mm512_cmpeq_epi16_mask(_mm512_loadu_si512(words + base), wanted);
    const __mmask32 high = _mm512_cmpeq_epi16_mask(_mm512_loadu_si512(words + base + 32), wanted);
    if ((low | high) == 0) continue;
    const std::uint64_t matches = std::uint64_t{low} | std::uint64_t{high} << 32;
    const int slot = base + __builtin_ctzll(matches) + 1;
    return slot <= filled ? slot : 0;
  }
  return 0;
}

static_assert(kSearchBlock % kSse2Step == 0 && kSearchBlock % kAvx2Step == 0 &&
                  kSearchBlock % kAvx512Step == 0,
              "a table holds whole steps");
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
    case SearchPath::Avx512:
      return "AVX512";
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
    case SearchPath::Avx512:
      // The same for the mask and 512-bit registers.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#else
    case SearchPath::Sse2:
    case SearchPath::Avx2:
    case SearchPath::Avx512:
      return false;
#endif
  }
  return false;
}

SearchPath BestSearchPath() {
  if (CpuRuns(SearchPath::Avx512)) return SearchPath::Avx512;
  if (CpuRuns(SearchPath::Avx2)) return SearchPath::Avx2;
  if (CpuRuns(SearchPath::Sse2)) return SearchPath::Sse2;
  return SearchPath::Scalar;
}

int FindWord(SearchPath path, const SlotWord* words, int filled, SlotWord word) {
  assert(CpuRuns(path));
  switch (path) {
#if defined(QUORVALE_X86_SEARCH)
    case SearchPath::Avx512:
      return FindAvx512(words, filled, word);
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
