#include "data/name_marks.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace addrlist {
namespace {

#if defined(__SSE2__)
// A bit for every byte of the 16 at bytes that is a name mark.
std::uint32_t markBits(const char* bytes) {
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const auto isAtMost = [&](int code) { return _mm_cmpeq_epi8(_mm_min_epu8(b, _mm_set1_epi8(static_cast<char>(code))), b); };
  const auto isAtLeast = [&](int code) { return _mm_cmpeq_epi8(_mm_max_epu8(b, _mm_set1_epi8(static_cast<char>(code))), b); };
  const auto is = [&](int code) { return _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(code))); };
  const __m128i marks = _mm_or_si128(_mm_or_si128(isAtMost(12), _mm_or_si128(is(60), is(61))), isAtLeast(166));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_andnot_si128(is(225), marks)));
}
#endif

}  // namespace

FirstTwoMarks findFirstTwoMarksOneByOne(std::string_view key) {
  FirstTwoMarks marks;
  for (std::size_t k = 0; k < key.size() && marks.count < 2; ++k) {
    if (kDecodedNameMark[static_cast<unsigned char>(key[k])] != 0) marks.at[marks.count++] = k;
  }
  return marks;
}

FirstTwoMarks findFirstTwoMarks(std::string_view key) {
#if defined(__SSE2__)
  if (key.size() >= 16 && key.size() <= 32) {
    // Two blocks that overlap cover the key: the second one ends with it.
    const std::uint32_t bits = markBits(key.data()) | markBits(key.data() + key.size() - 16) << (key.size() - 16);
    FirstTwoMarks marks;
    if (bits == 0) return marks;
    marks.at[0] = static_cast<std::size_t>(std::countr_zero(bits));
    marks.count = 1;
    const std::uint32_t rest = bits & (bits - 1);
    if (rest == 0) return marks;
    marks.at[1] = static_cast<std::size_t>(std::countr_zero(rest));
    marks.count = 2;
    return marks;
  }
#endif
  return findFirstTwoMarksOneByOne(key);
}

}  // namespace addrlist
