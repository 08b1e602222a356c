// Column sums of a capture. The fast kernels add each line into 16-bit accumulators kept in the
// first-level cache (a strip of columns at a time) and widen them into the 32-bit sums every
// 257 lines, before 255 x 258 could overflow 16 bits. Every byte is read once.

#include <algorithm>
#include <array>
#include <cstring>

#include "utility/calibration/calibration_tables.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORVIK_X86 1
#endif

namespace orvik::calibration {
namespace {

constexpr size_t kLinesPerFlush = 257;  // 257 * 255 = 65535
// A multiple of both 16 and 32, so a full strip is handled by the vector loops alone; only the
// last, narrower strip of a line can leave columns to the scalar loops.
constexpr size_t kStrip = 4096;         // columns per strip: 8 KiB of 16-bit accumulators

using Kernel = void (*)(const uint8_t* image, size_t line_bytes, size_t lines, uint32_t* sums);

// Adds straight into the 32-bit sums, so it needs no flushing. Like the other kernels it adds to
// what is already in sums, which the caller must have cleared.
void PlainKernel(const uint8_t* image, size_t line_bytes, size_t lines, uint32_t* sums) {
  for (size_t l = 0; l < lines; ++l) {
    const uint8_t* line = image + l * line_bytes;
    for (size_t j = 0; j < line_bytes; ++j) sums[j] += line[j];
  }
}

#ifdef ORVIK_X86

// Adds the 16-bit accumulators of a strip into the sums and clears them.
inline void Flush(uint16_t* acc, size_t width, uint32_t* sums) {
  // Clearing matters as much as adding: the next strip reuses the same accumulators from index 0.
  for (size_t j = 0; j < width; ++j) {
    sums[j] += acc[j];
    acc[j] = 0;
  }
}

void Sse2Kernel(const uint8_t* image, size_t line_bytes, size_t lines, uint32_t* sums) {
  alignas(64) std::array<uint16_t, kStrip> acc{};
  const __m128i zero = _mm_setzero_si128();
  for (size_t first_line = 0; first_line < lines; first_line += kLinesPerFlush) {
    // The last group takes what is left: 800 lines run as 257, 257, 257 and 29.
    const size_t group = std::min(kLinesPerFlush, lines - first_line);
    for (size_t x = 0; x < line_bytes; x += kStrip) {
      const size_t width = std::min(kStrip, line_bytes - x);
      // Rounds down to whole 16-byte vectors. A 5000-byte line has strips of 4096 and 904 columns;
      // the second gives 896 here and leaves 8 to the scalar loop.
      const size_t vector_width = width & ~size_t{15};
      for (size_t l = 0; l < group; ++l) {
        const uint8_t* src = image + (first_line + l) * line_bytes + x;
        size_t j = 0;
        for (; j < vector_width; j += 16) {
          const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
          auto* a = reinterpret_cast<__m128i*>(acc.data() + j);
          // Interleaving with zero widens the low 8 bytes to words and the next store takes the
          // high 8, so column order is kept. The aligned load and store rely on acc being aligned
          // and j moving in steps of 16 words.
          _mm_store_si128(a, _mm_add_epi16(_mm_load_si128(a), _mm_unpacklo_epi8(bytes, zero)));
          _mm_store_si128(a + 1,
                          _mm_add_epi16(_mm_load_si128(a + 1), _mm_unpackhi_epi8(bytes, zero)));
        }
        for (; j < width; ++j) acc[j] = static_cast<uint16_t>(acc[j] + src[j]);
      }
      Flush(acc.data(), width, sums + x);
    }
  }
}

// The attribute enables AVX2 for this function alone, so it may run only after the processor check
// in Choose. The grouping and strips match Sse2Kernel, with 32 columns a step.
__attribute__((target("avx2"))) void Avx2Kernel(const uint8_t* image, size_t line_bytes,
                                                size_t lines, uint32_t* sums) {
  alignas(64) std::array<uint16_t, kStrip> acc{};
  for (size_t first_line = 0; first_line < lines; first_line += kLinesPerFlush) {
    const size_t group = std::min(kLinesPerFlush, lines - first_line);
    for (size_t x = 0; x < line_bytes; x += kStrip) {
      const size_t width = std::min(kStrip, line_bytes - x);
      const size_t vector_width = width & ~size_t{31};
      for (size_t l = 0; l < group; ++l) {
        const uint8_t* src = image + (first_line + l) * line_bytes + x;
        size_t j = 0;
        for (; j < vector_width; j += 32) {
          // Each half is loaded and widened separately because this conversion keeps the bytes in
          // order across the whole 256-bit register.
          const __m256i low =
              _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j)));
          const __m256i high =
              _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j + 16)));
          auto* a = reinterpret_cast<__m256i*>(acc.data() + j);
          _mm256_store_si256(a, _mm256_add_epi16(_mm256_load_si256(a), low));
          _mm256_store_si256(a + 1, _mm256_add_epi16(_mm256_load_si256(a + 1), high));
        }
        for (; j < width; ++j) acc[j] = static_cast<uint16_t>(acc[j] + src[j]);
      }
      // Widening in 8-word steps.
      size_t j = 0;
      // The accumulators are aligned for every step of 8 words, but sums belongs to the caller and
      // gets unaligned access.
      for (; j + 8 <= width; j += 8) {
        auto* a = reinterpret_cast<__m128i*>(acc.data() + j);
        auto* s = reinterpret_cast<__m256i*>(sums + x + j);
        _mm256_storeu_si256(
            s, _mm256_add_epi32(_mm256_loadu_si256(s), _mm256_cvtepu16_epi32(_mm_load_si128(a))));
        _mm_store_si128(a, _mm_setzero_si128());
      }
      // Takes the last 0 to 7 columns, which the 8-word loop could not fill.
      Flush(acc.data() + j, width - j, sums + x + j);
    }
  }
}

#endif

struct Chosen {
  Kernel kernel;
  const char* name;
};

Chosen Choose() {
#ifdef ORVIK_X86
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return {Avx2Kernel, "avx2"};
  return {Sse2Kernel, "sse2"};
#else
  return {PlainKernel, "plain"};
#endif
}

// The static local runs the processor check once, on first use, and its initialisation is
// thread-safe.
const Chosen& ChosenKernel() {
  static const Chosen chosen = Choose();
  return chosen;
}

bool Fits(std::span<const uint8_t> image, size_t line_bytes, size_t lines,
          std::span<uint32_t> sums) {
  // 16843009 lines of 255 add up to 4294967295, the largest 32-bit value, so no sum can wrap.
  // Dividing the image size instead of multiplying lines by line_bytes avoids an overflow in the
  // check itself.
  return sums.size() >= line_bytes && lines <= 16843009 &&
         (line_bytes == 0 || image.size() / line_bytes >= lines);
}

}  // namespace

void SumColumns(std::span<const uint8_t> image, size_t line_bytes, size_t lines,
                std::span<uint32_t> sums) {
  if (!Fits(image, line_bytes, lines, sums) || line_bytes == 0) return;
  // The kernels only add, so old sums must go first. With zero lines the result is therefore all
  // zeros, while arguments refused above leave sums untouched; entries past line_bytes are never
  // written.
  std::fill_n(sums.begin(), line_bytes, 0u);
  ChosenKernel().kernel(image.data(), line_bytes, lines, sums.data());
}

// Same checks and same sums as SumColumns, but always through the plain loop, whatever the
// processor supports.
void SumColumnsPlain(std::span<const uint8_t> image, size_t line_bytes, size_t lines,
                     std::span<uint32_t> sums) {
  if (!Fits(image, line_bytes, lines, sums) || line_bytes == 0) return;
  std::fill_n(sums.begin(), line_bytes, 0u);
  PlainKernel(image.data(), line_bytes, lines, sums.data());
}

const char* SumColumnsKernel() { return ChosenKernel().name; }

}  // namespace orvik::calibration
