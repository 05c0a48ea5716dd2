#pragma once
// Sixteen bytes of text compared at once (with SSE2 where the machine has it): markup is
// dense and its parts short, so the scanners look at a whole block before byte by byte.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaro {

class XmlBlock16 {
 public:
  static constexpr size_t kSize = 16;

  // The kSize bytes from `bytes` on, which must all be readable.
  explicit XmlBlock16(const char* bytes)
#if defined(__SSE2__)
      : bytes_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))) {
  }
#else
      : bytes_(bytes) {
  }
#endif

  // Bit i is set when byte i is `c`.
  uint32_t Equal(char c) const {
#if defined(__SSE2__)
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(c))));
#else
    uint32_t bits = 0;
    for (size_t i = 0; i < kSize; ++i) bits |= static_cast<uint32_t>(bytes_[i] == c) << i;
    return bits;
#endif
  }

  // Bit i is set when byte i is a blank, tab, line feed or carriage return.
  uint32_t Spaces() const {
#if defined(__SSE2__)
    const __m128i blankOrTab = _mm_or_si128(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(' ')),
                                            _mm_cmpeq_epi8(bytes_, _mm_set1_epi8('\t')));
    const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8('\n')),
                                         _mm_cmpeq_epi8(bytes_, _mm_set1_epi8('\r')));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(blankOrTab, lineEnd)));
#else
    return Equal(' ') | Equal('\t') | Equal('\n') | Equal('\r');
#endif
  }

 private:
#if defined(__SSE2__)
  __m128i bytes_;
#else
  const char* bytes_;
#endif
};

}  // namespace tessaro
