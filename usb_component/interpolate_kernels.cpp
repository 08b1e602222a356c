/*
 * Turns source bytes into interpolated output bytes in two passes: a horizontal pass that blends
 * two picked samples per output sample, and a vertical pass that blends two such rows or truncates
 * one. The public functions at the end choose a kernel by the caller's ceiling and, above SSE2, by
 * what the processor reports. Horizontal kernels finish all their blocks themselves. Vertical
 * kernels handle only whole groups of 16 or 32 samples and return the index they reached, from
 * which the scalar loop in the public function carries on. The only state kept between calls is
 * the cached processor checks.
 */
#include "usb_component/interpolate_kernels.h"

// x86-64 always has SSE2; SSSE3 and AVX2 are used where the processor reports them.
#if defined(__x86_64__)
#include <immintrin.h>
#define ORVIK_X86 1
#endif

namespace orvik::usb::interpolate {
namespace {

#if defined(ORVIK_X86)
// Only the ceiling is tested; the comparison, here and in the checks below, relies on
// InstructionSet being declared in rising order.
bool HasSse2(InstructionSet ceiling) { return ceiling >= InstructionSet::kSse2; }

// The processor is asked once, on the first call, and the answer is kept in the static. The
// ceiling is compared on each call because callers may pass different ones.
bool HasShuffle(InstructionSet ceiling) {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has && ceiling >= InstructionSet::kSsse3;
}

bool HasAvx2(InstructionSet ceiling) {
  static const bool has = __builtin_cpu_supports("avx2");
  return has && ceiling >= InstructionSet::kAvx2;
}

// Only the foundation set (avx512f) is checked, so the kernels behind this test must not use
// instructions from other AVX-512 extensions. Their 256-bit steps are covered, since avx512f
// implies AVX2.
bool HasAvx512(InstructionSet ceiling) {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has && ceiling >= InstructionSet::kAvx512;
}

// Unaligned load of 16 bytes. It serves source bytes at arbitrary offsets as well as the pattern
// arrays, whose types promise no 16-byte alignment.
__m128i LoadBytes(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

// The two picked sample vectors of one block, zero-extended to 16 bits.
__attribute__((target("ssse3"))) inline void Pick(const uint8_t* src, const ShuffleBlock& block,
                                                  const ShufflePattern& p, __m128i& v0,
                                                  __m128i& v1) {
  // All 16 bytes are read even if the pattern picks few of them. The shuffle then fills each
  // 16-bit lane from an index pair: with pick0 starting 3, 0x80, lane 0 becomes source byte base +
  // 3 with a zero high byte.
  const __m128i s = LoadBytes(src + block.base);
  v0 = _mm_shuffle_epi8(s, LoadBytes(p.pick0));
  v1 = _mm_shuffle_epi8(s, LoadBytes(p.pick1));
}

// Works wholly in 16-bit lanes. The two weights of a lane add up to 2^h, so the sum is at most
// 255·2^h, which fits 16 bits up to h = 8 (255·256 = 65280). The low half of a product is the same
// for signed and unsigned factors, so the signed multiply does no harm above 32767.
__attribute__((target("ssse3"))) void HorizontalFixedSsse3(const uint8_t* src,
                                                           const ShuffleBlock* blocks, size_t count,
                                                           const ShufflePattern* patterns,
                                                           uint16_t* h) {
  for (size_t b = 0; b < count; ++b, h += 8) {
    const ShufflePattern& p = patterns[blocks[b].pattern];
    __m128i v0, v1;
    Pick(src, blocks[b], p, v0, v1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(h),
                     _mm_add_epi16(_mm_mullo_epi16(v0, LoadBytes(p.weight0)),
                                   _mm_mullo_epi16(v1, LoadBytes(p.weight1))));
  }
}

// Widens the eight picked samples of a block in steps, 16 to 32 bits and then to double, and
// blends them two at a time.
__attribute__((target("ssse3"))) void HorizontalDoubleSsse3(const uint8_t* src,
                                                            const ShuffleBlock* blocks,
                                                            size_t count,
                                                            const ShufflePattern* patterns,
                                                            const double* w, double* h) {
  const __m128i zero = _mm_setzero_si128();
  const __m128d one = _mm_set1_pd(1.0);
  // Weights advance with the output here, eight per block, because they belong to the output
  // position. The fixed path takes its weights from the pattern instead.
  for (size_t b = 0; b < count; ++b, w += 8, h += 8) {
    __m128i v0, v1;
    Pick(src, blocks[b], patterns[blocks[b].pattern], v0, v1);
    // Interleaving with zero widens unsigned 16-bit lanes to 32 bits: a[0] holds samples 0 to 3
    // and a[1] samples 4 to 7.
    const __m128i a[2] = {_mm_unpacklo_epi16(v0, zero), _mm_unpackhi_epi16(v0, zero)};
    const __m128i c[2] = {_mm_unpacklo_epi16(v1, zero), _mm_unpackhi_epi16(v1, zero)};
    for (int k = 0; k < 4; ++k) {
      // The conversion to double reads only the two low 32-bit lanes, so odd steps shift the upper
      // pair down first. For k = 3 that is samples 6 and 7 out of a[1], stored at h + 6.
      const __m128i ak = k % 2 ? _mm_srli_si128(a[k / 2], 8) : a[k / 2];
      const __m128i ck = k % 2 ? _mm_srli_si128(c[k / 2], 8) : c[k / 2];
      _mm_storeu_pd(
          h + 2 * k,
          _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(ak), _mm_sub_pd(one, _mm_loadu_pd(w + 2 * k))),
                     _mm_mul_pd(_mm_cvtepi32_pd(ck), _mm_loadu_pd(w + 2 * k))));
    }
  }
}

// Same blend as the SSSE3 form with four doubles per step, so each block takes two steps.
__attribute__((target("avx2"))) void HorizontalDoubleAvx2(const uint8_t* src,
                                                          const ShuffleBlock* blocks, size_t count,
                                                          const ShufflePattern* patterns,
                                                          const double* w, double* h) {
  const __m256d one = _mm256_set1_pd(1.0);
  for (size_t b = 0; b < count; ++b, w += 8, h += 8) {
    const ShufflePattern& p = patterns[blocks[b].pattern];
    const __m128i s = LoadBytes(src + blocks[b].base);
    const __m256i v0 = _mm256_cvtepu16_epi32(_mm_shuffle_epi8(s, LoadBytes(p.pick0)));
    const __m256i v1 = _mm256_cvtepu16_epi32(_mm_shuffle_epi8(s, LoadBytes(p.pick1)));
    for (int k = 0; k < 2; ++k) {
      // The conversion takes four integers from a 128-bit register: k = 0 uses lanes 0 to 3, k = 1
      // extracts lanes 4 to 7.
      const __m128i a = k ? _mm256_extracti128_si256(v0, 1) : _mm256_castsi256_si128(v0);
      const __m128i c = k ? _mm256_extracti128_si256(v1, 1) : _mm256_castsi256_si128(v1);
      _mm256_storeu_pd(
          h + 4 * k,
          _mm256_add_pd(
              _mm256_mul_pd(_mm256_cvtepi32_pd(a), _mm256_sub_pd(one, _mm256_loadu_pd(w + 4 * k))),
              _mm256_mul_pd(_mm256_cvtepi32_pd(c), _mm256_loadu_pd(w + 4 * k))));
    }
  }
}

// One register holds all eight doubles of a block, so there is no inner loop.
__attribute__((target("avx512f"))) void HorizontalDoubleAvx512(const uint8_t* src,
                                                               const ShuffleBlock* blocks,
                                                               size_t count,
                                                               const ShufflePattern* patterns,
                                                               const double* w, double* h) {
  const __m512d one = _mm512_set1_pd(1.0);
  for (size_t b = 0; b < count; ++b, w += 8, h += 8) {
    const ShufflePattern& p = patterns[blocks[b].pattern];
    const __m128i s = LoadBytes(src + blocks[b].base);
    // The mask 0xFF keeps all eight lanes, so the zeroing form yields the same values as an
    // unmasked conversion.
    const __m512d a = _mm512_maskz_cvtepi32_pd(
        0xFF, _mm256_cvtepu16_epi32(_mm_shuffle_epi8(s, LoadBytes(p.pick0))));
    const __m512d c = _mm512_maskz_cvtepi32_pd(
        0xFF, _mm256_cvtepu16_epi32(_mm_shuffle_epi8(s, LoadBytes(p.pick1))));
    const __m512d w1 = _mm512_loadu_pd(w);
    _mm512_storeu_pd(h,
                     _mm512_add_pd(_mm512_mul_pd(a, _mm512_sub_pd(one, w1)), _mm512_mul_pd(c, w1)));
  }
}

// Four truncated values of hp·w0 + hq·w1 from `at`, as 32-bit integers.
__attribute__((target("avx2"))) inline __m128i FourAvx2(const double* hp, const double* hq,
                                                        __m256d w0, __m256d w1) {
  // The conversion with truncation drops the fraction whatever rounding mode is set, as the
  // integer cast in the scalar loops does.
  return _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(hp), w0),
                                           _mm256_mul_pd(_mm256_loadu_pd(hq), w1)));
}

// Returns how many samples were written, always a multiple of 16. For count = 40 it writes 32 and
// returns 32, leaving the last 8 to the caller; below 16 it writes nothing and returns 0.
__attribute__((target("avx2"))) int32_t VerticalDoubleAvx2(uint8_t* row, const double* hp,
                                                           const double* hq, double w0, double w1,
                                                           int32_t count) {
  const __m256d v0 = _mm256_set1_pd(w0);
  const __m256d v1 = _mm256_set1_pd(w1);
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    // These packs work on 128-bit registers, so the samples stay in order and need no permute.
    // Both packs clamp: a value of 256 would be stored as 255, while the scalar cast would wrap it
    // to 0. The forms therefore agree only while results lie in 0 to 255.
    const __m128i lo =
        _mm_packs_epi32(FourAvx2(hp + j, hq + j, v0, v1), FourAvx2(hp + j + 4, hq + j + 4, v0, v1));
    const __m128i hi = _mm_packs_epi32(FourAvx2(hp + j + 8, hq + j + 8, v0, v1),
                                       FourAvx2(hp + j + 12, hq + j + 12, v0, v1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + j), _mm_packus_epi16(lo, hi));
  }
  return j;
}

// Eight truncated values of hp·w0 + hq·w1 as 32-bit integers.
__attribute__((target("avx512f"))) inline __m256i EightAvx512(const double* hp, const double* hq,
                                                              __m512d w0, __m512d w1) {
  return _mm512_maskz_cvttpd_epi32(0xFF, _mm512_add_pd(_mm512_mul_pd(_mm512_loadu_pd(hp), w0),
                                                       _mm512_mul_pd(_mm512_loadu_pd(hq), w1)));
}

// Sixteen 32-bit values of 0 to 255 as bytes. (The zero-masked forms leave no lane undefined.)
__attribute__((target("avx512f"))) inline void StoreSixteen(uint8_t* row, __m256i lo, __m256i hi) {
  // The cast leaves the upper half of the register undefined; inserting hi at position 1 fills it
  // before anything reads it.
  const __m512i all = _mm512_maskz_inserti64x4(0xFF, _mm512_castsi256_si512(lo), hi, 1);
  // Keeps the low byte of each lane without clamping, so 256 would become 0 here but 255 in the
  // packing kernels. Inputs must already be in range.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm512_maskz_cvtepi32_epi8(0xFFFF, all));
}

// Needs no weights or second row, so it only converts and narrows. Returns the index reached, as
// the other vertical kernels do.
__attribute__((target("avx512f"))) int32_t TruncateDoubleAvx512(uint8_t* row, const double* hp,
                                                                int32_t count) {
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    StoreSixteen(row + j, _mm512_maskz_cvttpd_epi32(0xFF, _mm512_loadu_pd(hp + j)),
                 _mm512_maskz_cvttpd_epi32(0xFF, _mm512_loadu_pd(hp + j + 8)));
  }
  return j;
}

// Steps by 16 although a register holds 8 doubles, because StoreSixteen writes 16 bytes at a time
// and needs two converted halves.
__attribute__((target("avx512f"))) int32_t VerticalDoubleAvx512(uint8_t* row, const double* hp,
                                                                const double* hq, double w0,
                                                                double w1, int32_t count) {
  const __m512d v0 = _mm512_set1_pd(w0);
  const __m512d v1 = _mm512_set1_pd(w1);
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    StoreSixteen(row + j, EightAvx512(hp + j, hq + j, v0, v1),
                 EightAvx512(hp + j + 8, hq + j + 8, v0, v1));
  }
  return j;
}

// Eight values of trunc(hp·c0 + hq·c1) from 16-bit numerators.
__attribute__((target("avx512f"))) inline __m256i EightFromFixedAvx512(const uint16_t* hp,
                                                                       const uint16_t* hq,
                                                                       __m512d c0, __m512d c1) {
  // Zero extension keeps numerators above 32767 positive through the signed conversion, and every
  // 16-bit value is exact as a double.
  const __m512d p = _mm512_maskz_cvtepi32_pd(
      0xFF, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hp))));
  const __m512d q = _mm512_maskz_cvtepi32_pd(
      0xFF, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hq))));
  return _mm512_maskz_cvttpd_epi32(0xFF, _mm512_add_pd(_mm512_mul_pd(p, c0), _mm512_mul_pd(q, c1)));
}

// Reads rows of 16-bit numerators, the type HorizontalFixed writes, and converts them as it goes,
// so no row of doubles is needed.
__attribute__((target("avx512f"))) int32_t VerticalFixedToDoubleAvx512(uint8_t* row,
                                                                       const uint16_t* hp,
                                                                       const uint16_t* hq,
                                                                       double scale, double w0,
                                                                       double w1, int32_t count) {
  // As VerticalFixedToDoubleAvx2: the power-of-two scale folds into the weights exactly.
  const __m512d v0 = _mm512_set1_pd(scale * w0);
  const __m512d v1 = _mm512_set1_pd(scale * w1);
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    StoreSixteen(row + j, EightFromFixedAvx512(hp + j, hq + j, v0, v1),
                 EightFromFixedAvx512(hp + j + 8, hq + j + 8, v0, v1));
  }
  return j;
}

// Two truncated values of hp·w0 + hq·w1 as 32-bit integers in the low half.
inline __m128i TwoSse2(const double* hp, const double* hq, __m128d w0, __m128d w1) {
  // The conversion puts its two integers in the low half and zeroes the upper half, which is why
  // FourSse2 has to join two results.
  return _mm_cvttpd_epi32(
      _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(hp), w0), _mm_mul_pd(_mm_loadu_pd(hq), w1)));
}

// Joins the low halves of two results, so samples 0 to 3 end up in order.
inline __m128i FourSse2(const double* hp, const double* hq, __m128d w0, __m128d w1) {
  return _mm_unpacklo_epi64(TwoSse2(hp, hq, w0, w1), TwoSse2(hp + 2, hq + 2, w0, w1));
}

// Uses nothing beyond SSE2, so it also serves a ceiling of kSsse3. The packs have the same 0 to
// 255 requirement as in the AVX2 form.
int32_t VerticalDoubleSse2(uint8_t* row, const double* hp, const double* hq, double w0, double w1,
                           int32_t count) {
  const __m128d v0 = _mm_set1_pd(w0);
  const __m128d v1 = _mm_set1_pd(w1);
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    const __m128i lo =
        _mm_packs_epi32(FourSse2(hp + j, hq + j, v0, v1), FourSse2(hp + j + 4, hq + j + 4, v0, v1));
    const __m128i hi = _mm_packs_epi32(FourSse2(hp + j + 8, hq + j + 8, v0, v1),
                                       FourSse2(hp + j + 12, hq + j + 12, v0, v1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + j), _mm_packus_epi16(lo, hi));
  }
  return j;
}

// Four values of trunc(hp·c0 + hq·c1) from 16-bit numerators, c = scale·w (see below).
__attribute__((target("avx2"))) inline __m128i FourFromFixedAvx2(const uint16_t* hp,
                                                                 const uint16_t* hq, __m256d c0,
                                                                 __m256d c1) {
  // The 64-bit load reads exactly four numerators. A full 128-bit load would reach past the end of
  // the row in the last group when count is a multiple of 16.
  const __m256d p =
      _mm256_cvtepi32_pd(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(hp))));
  const __m256d q =
      _mm256_cvtepi32_pd(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(hq))));
  return _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(p, c0), _mm256_mul_pd(q, c1)));
}

__attribute__((target("avx2"))) int32_t VerticalFixedToDoubleAvx2(uint8_t* row, const uint16_t* hp,
                                                                  const uint16_t* hq, double scale,
                                                                  double w0, double w1,
                                                                  int32_t count) {
  // scale is a power of two, so (hp·scale)·w and hp·(scale·w) are one rounding of the same
  // exact product: the same double.
  const __m256d v0 = _mm256_set1_pd(scale * w0);
  const __m256d v1 = _mm256_set1_pd(scale * w1);
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    // Each call covers four samples, so four calls at offsets 0, 4, 8 and 12 fill the 16 bytes
    // stored below.
    const __m128i lo = _mm_packs_epi32(FourFromFixedAvx2(hp + j, hq + j, v0, v1),
                                       FourFromFixedAvx2(hp + j + 4, hq + j + 4, v0, v1));
    const __m128i hi = _mm_packs_epi32(FourFromFixedAvx2(hp + j + 8, hq + j + 8, v0, v1),
                                       FourFromFixedAvx2(hp + j + 12, hq + j + 12, v0, v1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + j), _mm_packus_epi16(lo, hi));
  }
  return j;
}

// Everything stays in 16-bit lanes, so the weighted sum must not pass 65535. If the horizontal
// weights add up to 16, b0 = 12, b1 = 4 and shift = 8, the largest sum is 255·16·16 = 65280, which
// fits and shifts down to 255.
__attribute__((target("avx2"))) int32_t VerticalFixedAvx2(uint8_t* row, const uint16_t* hp,
                                                          const uint16_t* hq, uint16_t b0,
                                                          uint16_t b1, int shift, int32_t count) {
  // The cast only satisfies the signed parameter type; the bit pattern of the weight is unchanged.
  const __m256i v0 = _mm256_set1_epi16(static_cast<int16_t>(b0));
  const __m256i v1 = _mm256_set1_epi16(static_cast<int16_t>(b1));
  // The shift instruction takes its count from the low 64 bits of a register, which allows a count
  // known only at run time.
  const __m128i s = _mm_cvtsi32_si128(shift);
  int32_t j = 0;
  // A remainder of up to 31 samples goes straight to the caller's scalar loop; the SSE2 kernel is
  // not tried on it.
  for (; j + 32 <= count; j += 32) {
    // r[0] holds results 0 to 15 and r[1] 16 to 31. Packing them gives quarters in the order r[0]
    // low, r[1] low, r[0] high, r[1] high, and the selector 0xD8 picks quarters 0, 2, 1, 3 to
    // restore the sequence.
    __m256i r[2];
    for (int k = 0; k < 2; ++k) {
      const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hp + j + 16 * k));
      const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hq + j + 16 * k));
      // The shift must be logical: a sum such as 65280 has its top bit set, and an arithmetic
      // shift would smear it as a sign.
      r[k] = _mm256_srl_epi16(
          _mm256_add_epi16(_mm256_mullo_epi16(p, v0), _mm256_mullo_epi16(q, v1)), s);
    }
    // The pack works within 128-bit halves; the permute puts the bytes back in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + j),
                        _mm256_permute4x64_epi64(_mm256_packus_epi16(r[0], r[1]), 0xD8));
  }
  return j;
}

// Same arithmetic and the same 16-bit limit as the AVX2 form, in groups of 16. A 128-bit pack
// keeps the order, so no permute follows.
int32_t VerticalFixedSse2(uint8_t* row, const uint16_t* hp, const uint16_t* hq, uint16_t b0,
                          uint16_t b1, int shift, int32_t count) {
  const __m128i v0 = _mm_set1_epi16(static_cast<int16_t>(b0));
  const __m128i v1 = _mm_set1_epi16(static_cast<int16_t>(b1));
  const __m128i s = _mm_cvtsi32_si128(shift);
  int32_t j = 0;
  for (; j + 16 <= count; j += 16) {
    __m128i r[2];
    for (int k = 0; k < 2; ++k) {
      const __m128i p = LoadBytes(hp + j + 8 * k);
      const __m128i q = LoadBytes(hq + j + 8 * k);
      r[k] = _mm_srl_epi16(_mm_add_epi16(_mm_mullo_epi16(p, v0), _mm_mullo_epi16(q, v1)), s);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + j), _mm_packus_epi16(r[0], r[1]));
  }
  return j;
}
#endif

}  // namespace

// count is in blocks, so h receives 8·count values. Either the vector kernel or the loop does the
// whole job; there is no remainder to share.
void HorizontalFixed(const uint8_t* src, const ShuffleBlock* blocks, size_t count,
                     const ShufflePattern* patterns, uint16_t* h,
                     [[maybe_unused]] InstructionSet ceiling) {
#if defined(ORVIK_X86)
  // This is the highest form for this pass, so ceilings of kAvx2 and kAvx512 end up here too.
  if (HasShuffle(ceiling)) return HorizontalFixedSsse3(src, blocks, count, patterns, h);
#endif
  for (size_t b = 0; b < count; ++b, h += 8) {
    const ShufflePattern& p = patterns[blocks[b].pattern];
    const uint8_t* s = src + blocks[b].base;
    // Only the even entries of the pick arrays are source indices; the odd ones are the zeroing
    // markers for the shuffle. Sample l = 3 reads pick0[6].
    for (int l = 0; l < 8; ++l)
      h[l] = static_cast<uint16_t>(s[p.pick0[2 * l]] * p.weight0[l] +
                                   s[p.pick1[2 * l]] * p.weight1[l]);
  }
}

void HorizontalDouble(const uint8_t* src, const ShuffleBlock* blocks, size_t count,
                      const ShufflePattern* patterns, const double* w, double* h,
                      [[maybe_unused]] InstructionSet ceiling) {
#if defined(ORVIK_X86)
  // Tested from the highest set down, because a processor with AVX-512 passes the lower tests as
  // well and would otherwise stop at a slower form.
  if (HasAvx512(ceiling)) return HorizontalDoubleAvx512(src, blocks, count, patterns, w, h);
  if (HasAvx2(ceiling)) return HorizontalDoubleAvx2(src, blocks, count, patterns, w, h);
  if (HasShuffle(ceiling)) return HorizontalDoubleSsse3(src, blocks, count, patterns, w, h);
#endif
  for (size_t b = 0; b < count; ++b, w += 8, h += 8) {
    const ShufflePattern& p = patterns[blocks[b].pattern];
    const uint8_t* s = src + blocks[b].base;
    // With picked samples 100 and 200 and w[l] = 0.25 this stores 100·0.75 + 200·0.25 = 125.
    for (int l = 0; l < 8; ++l) {
      h[l] = static_cast<double>(s[p.pick0[2 * l]]) * (1.0 - w[l]) +
             static_cast<double>(s[p.pick1[2 * l]]) * w[l];
    }
  }
}

void TruncateDouble(uint8_t* row, const double* hp, int32_t count,
                    [[maybe_unused]] InstructionSet ceiling) {
  int32_t j = 0;
#if defined(ORVIK_X86)
  // Only AVX-512 has a kernel for this step; under any lower set j stays 0 and the loop does the
  // whole row.
  if (HasAvx512(ceiling)) j = TruncateDoubleAvx512(row, hp, count);
#endif
  // The cast to int32_t drops the fraction, so 254.9 gives 254; the cast to a byte then keeps the
  // low eight bits.
  for (; j < count; ++j) row[j] = static_cast<uint8_t>(static_cast<int32_t>(hp[j]));
}

void VerticalDouble(uint8_t* row, const double* hp, const double* hq, double w0, double w1,
                    int32_t count, [[maybe_unused]] InstructionSet ceiling) {
  // j carries the handover: the chosen kernel returns the first sample it did not write and the
  // scalar loop starts there. If no kernel runs, it starts at 0. Nothing is written for a count of
  // zero.
  int32_t j = 0;
#if defined(ORVIK_X86)
  if (HasAvx512(ceiling)) {
    j = VerticalDoubleAvx512(row, hp, hq, w0, w1, count);
  } else if (HasAvx2(ceiling)) {
    j = VerticalDoubleAvx2(row, hp, hq, w0, w1, count);
  } else if (HasSse2(ceiling)) {
    j = VerticalDoubleSse2(row, hp, hq, w0, w1, count);
  }
#endif
  // Truncation, not rounding: 100 and 103 with both weights 0.5 give 101.5, stored as 101.
  for (; j < count; ++j)
    row[j] = static_cast<uint8_t>(static_cast<int32_t>(hp[j] * w0 + hq[j] * w1));
}

void VerticalFixedToDouble(uint8_t* row, const uint16_t* hp, const uint16_t* hq, double scale,
                           double w0, double w1, int32_t count,
                           [[maybe_unused]] InstructionSet ceiling) {
  int32_t j = 0;
#if defined(ORVIK_X86)
  // There is no SSE2 kernel for this step, so ceilings below kAvx2 run the scalar loop over the
  // whole row.
  if (HasAvx512(ceiling)) {
    j = VerticalFixedToDoubleAvx512(row, hp, hq, scale, w0, w1, count);
  } else if (HasAvx2(ceiling)) {
    j = VerticalFixedToDoubleAvx2(row, hp, hq, scale, w0, w1, count);
  }
#endif
  // The scale is applied to each numerator first. With 1600 and 3200, scale 1/16 and weights 0.75
  // and 0.25, p is 100, q is 200 and the byte is 125.
  for (; j < count; ++j) {
    const double p = static_cast<double>(hp[j]) * scale;
    const double q = static_cast<double>(hq[j]) * scale;
    row[j] = static_cast<uint8_t>(static_cast<int32_t>(p * w0 + q * w1));
  }
}

void VerticalFixed(uint8_t* row, const uint16_t* hp, const uint16_t* hq, uint16_t b0, uint16_t b1,
                   int shift, int32_t count, [[maybe_unused]] InstructionSet ceiling) {
  int32_t j = 0;
#if defined(ORVIK_X86)
  // There is no AVX-512 kernel here; a ceiling of kAvx512 passes this test and uses the AVX2 one.
  if (HasAvx2(ceiling)) {
    j = VerticalFixedAvx2(row, hp, hq, b0, b1, shift, count);
  } else if (HasSse2(ceiling)) {
    j = VerticalFixedSse2(row, hp, hq, b0, b1, shift, count);
  }
#endif
  // The operands are promoted to int, so this sum does not wrap at 2^16 as the 16-bit lanes do.
  // Larger sums would make the tail differ from the vector part of the same row.
  for (; j < count; ++j) row[j] = static_cast<uint8_t>((hp[j] * b0 + hq[j] * b1) >> shift);
}

}  // namespace orvik::usb::interpolate
