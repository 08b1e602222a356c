/*
 * Hashes each input with the line's key and scales the low 16 bits of the hash into the range
 * -amplitude to amplitude. On x86-64 with AVX2 the vector routine takes whole groups of eight and
 * returns the index it reached. The scalar loop goes on from there, so it does the last few
 * values, or the whole row when the vector routine did not run.
 */
#include "simulator/noise_row.h"

#include "simulator/sensor_model.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orvik::sim {
namespace {

#if defined(__x86_64__)
__attribute__((target("avx2"))) size_t NoiseRowAvx2(const uint32_t* inputs, size_t count,
                                                    uint32_t line_key, int32_t amplitude,
                                                    int32_t* noise) {
  const __m256i key = _mm256_set1_epi32(static_cast<int32_t>(line_key));
  const __m256i m1 = _mm256_set1_epi32(static_cast<int32_t>(0x85EBCA6Bu));
  const __m256i m2 = _mm256_set1_epi32(static_cast<int32_t>(0xC2B2AE35u));
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  // With amplitude 3 the span is 7: low bits of 0 give 0 - 3 = -3, and 0xFFFF gives (65535 * 7 >>
  // 16) - 3 = 3.
  const __m256i span = _mm256_set1_epi32(2 * amplitude + 1);
  const __m256i offset = _mm256_set1_epi32(amplitude);
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i h =
        _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(inputs + i)), key);
    h = _mm256_xor_si256(h, _mm256_srli_epi32(h, 16));
    h = _mm256_mullo_epi32(h, m1);
    h = _mm256_xor_si256(h, _mm256_srli_epi32(h, 13));
    h = _mm256_mullo_epi32(h, m2);
    h = _mm256_xor_si256(h, _mm256_srli_epi32(h, 16));
    // (h & 0xFFFF) * span stays below 2^32 for every amplitude up to 32767.
    const __m256i spread =
        _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_and_si256(h, low), span), 16);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(noise + i), _mm256_sub_epi32(spread, offset));
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void NoiseRow(const uint32_t* inputs, size_t count, uint32_t line_key, int32_t amplitude,
              int32_t* noise) {
  size_t i = 0;
#if defined(__x86_64__)
  // An amplitude outside the bound the vector arithmetic relies on leaves i at 0.
  if (HasAvx2() && amplitude >= 0 && amplitude <= 32767) {
    i = NoiseRowAvx2(inputs, count, line_key, amplitude, noise);
  }
#endif
  for (; i < count; ++i) noise[i] = SensorModel::NoiseFromInput(line_key, inputs[i], amplitude);
}

}  // namespace orvik::sim
