// Column sums of a capture, every byte read once.

#include "core/calibration/column_sums.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Set for x86 targets only; other processors compile just the plain loop.
#define ORVIK_X86 1
#endif

namespace orvik::calibration {
namespace {

// Adds to what sums already holds, as every kernel does, so the caller clears the words first.
void PlainKernel(const uint8_t* image, size_t line_bytes, size_t lines, uint32_t* sums) {
  for (size_t l = 0; l < lines; ++l) {
    const uint8_t* line = image + l * line_bytes;
    for (size_t j = 0; j < line_bytes; ++j) sums[j] += line[j];
  }
}

#ifdef ORVIK_X86

// The fast kernels read the lines front to back (every line one sequential stream, which the
// hardware prefetches well), four lines at a time, into 16-bit accumulators as wide as a line
// (at most 300 KiB: second-level cache), and widen them into the 32-bit sums after every group
// of 256 lines (256 * 255 fits 16 bits).
constexpr size_t kGroupLines = 256;

// Zeroing each accumulator as it is read leaves it ready for the next group, which again may add
// up to 256 * 255 = 65280.
void WidenInto(std::span<uint16_t> acc, uint32_t* sums) {
  for (size_t j = 0; j < acc.size(); ++j) {
    sums[j] += acc[j];
    acc[j] = 0;
  }
}

// Takes two lines per pass. Interleaving 16 bytes with zero turns them into two vectors of eight
// 16-bit words, which are added to the accumulators.
void Sse2Kernel(const uint8_t* image, size_t line_bytes, size_t lines, uint32_t* sums) {
  std::vector<uint16_t> acc_storage(line_bytes + 16);
  uint16_t* acc = acc_storage.data();
  // Rounds down to a multiple of 16: a colour line of 76920 bytes gives 76912, and the last 8
  // bytes go through the scalar loop.
  const size_t vector_width = line_bytes & ~size_t{15};
  const __m128i zero = _mm_setzero_si128();
  for (size_t first = 0; first < lines; first += kGroupLines) {
    const size_t group = std::min(kGroupLines, lines - first);
    for (size_t l = 0; l < group; l += 2) {
      const uint8_t* a = image + (first + l) * line_bytes;
      // Null when the group has an odd number of lines, which only the last group can have; the
      // last line is then added alone.
      const uint8_t* b = l + 1 < group ? a + line_bytes : nullptr;
      size_t j = 0;
      for (; j < vector_width; j += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j));
        __m128i lo = _mm_unpacklo_epi8(va, zero);
        __m128i hi = _mm_unpackhi_epi8(va, zero);
        if (b != nullptr) {
          const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + j));
          lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(vb, zero));
          hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(vb, zero));
        }
        auto* p = reinterpret_cast<__m128i*>(acc + j);
        // The low half holds bytes j to j + 7 and the high half j + 8 to j + 15, so the two stores
        // keep column order.
        _mm_storeu_si128(p, _mm_add_epi16(_mm_loadu_si128(p), lo));
        _mm_storeu_si128(p + 1, _mm_add_epi16(_mm_loadu_si128(p + 1), hi));
      }
      for (; j < line_bytes; ++j) {
        acc[j] = static_cast<uint16_t>(acc[j] + a[j] + (b != nullptr ? b[j] : 0));
      }
    }
    WidenInto(std::span(acc, line_bytes), sums);
  }
}

// The target attribute lets this compile without AVX2 enabled for the whole file; it may run only
// where the processor has AVX2.
__attribute__((target("avx2"))) inline __m256i Widen(const uint8_t* p) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Same grouping as the SSE2 form, but each step widens 16 bytes into one 256-bit vector and adds
// four lines (at most 1020 per column) before touching the accumulator.
__attribute__((target("avx2"))) void Avx2Kernel(const uint8_t* image, size_t line_bytes,
                                                size_t lines, uint32_t* sums) {
  std::vector<uint16_t> acc_storage(line_bytes + 16);
  uint16_t* acc = acc_storage.data();
  const size_t vector_width = line_bytes & ~size_t{15};
  for (size_t first = 0; first < lines; first += kGroupLines) {
    const size_t group = std::min(kGroupLines, lines - first);
    size_t l = 0;
    for (; l + 4 <= group; l += 4) {
      const uint8_t* a = image + (first + l) * line_bytes;
      const uint8_t* b = a + line_bytes;
      const uint8_t* c = b + line_bytes;
      const uint8_t* d = c + line_bytes;
      size_t j = 0;
      for (; j < vector_width; j += 16) {
        const __m256i sum4 = _mm256_add_epi16(_mm256_add_epi16(Widen(a + j), Widen(b + j)),
                                              _mm256_add_epi16(Widen(c + j), Widen(d + j)));
        auto* p = reinterpret_cast<__m256i*>(acc + j);
        _mm256_storeu_si256(p, _mm256_add_epi16(_mm256_loadu_si256(p), sum4));
      }
      for (; j < line_bytes; ++j)
        acc[j] = static_cast<uint16_t>(acc[j] + a[j] + b[j] + c[j] + d[j]);
    }
    // One to three lines remain only in the last group, because 256 is a multiple of 4.
    for (; l < group; ++l) {
      const uint8_t* a = image + (first + l) * line_bytes;
      size_t j = 0;
      for (; j < vector_width; j += 16) {
        auto* p = reinterpret_cast<__m256i*>(acc + j);
        _mm256_storeu_si256(p, _mm256_add_epi16(_mm256_loadu_si256(p), Widen(a + j)));
      }
      for (; j < line_bytes; ++j) acc[j] = static_cast<uint16_t>(acc[j] + a[j]);
    }
    // Does WidenInto's work eight columns at a time, clearing included; the fewer than eight
    // columns left over go to WidenInto itself.
    size_t j = 0;
    for (; j + 8 <= line_bytes; j += 8) {
      auto* p = reinterpret_cast<__m128i*>(acc + j);
      auto* s = reinterpret_cast<__m256i*>(sums + j);
      _mm256_storeu_si256(
          s, _mm256_add_epi32(_mm256_loadu_si256(s), _mm256_cvtepu16_epi32(_mm_loadu_si128(p))));
      _mm_storeu_si128(p, _mm_setzero_si128());
    }
    WidenInto(std::span(acc + j, line_bytes - j), sums + j);
  }
}

#endif

// The forms this processor runs, fastest first.
std::vector<ColumnSumKernel> Supported() {
  std::vector<ColumnSumKernel> kernels;
#ifdef ORVIK_X86
  // Fills in the processor data that __builtin_cpu_supports reads, in case this runs before the
  // static constructors.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) kernels.push_back({"avx2", Avx2Kernel});
  kernels.push_back({"sse2", Sse2Kernel});
#endif
  kernels.push_back({"plain", PlainKernel});
  return kernels;
}

bool Fits(std::span<const uint8_t> image, size_t line_bytes, size_t lines,
          std::span<uint32_t> sums) {
  // 16843009 * 255 = 4294967295, the largest 32-bit value. Dividing the image size avoids a
  // product of lines and line_bytes that could overflow, and the zero test before it guards the
  // division.
  return sums.size() >= line_bytes && lines <= 16843009 &&
         (line_bytes == 0 || image.size() / line_bytes >= lines);
}

}  // namespace

std::span<const ColumnSumKernel> ColumnSumKernels() {
  // Built once, on the first call, and never changed, so the returned span stays valid.
  static const std::vector<ColumnSumKernel> kernels = Supported();
  return kernels;
}

void SumColumns(std::span<const uint8_t> image, size_t line_bytes, size_t lines,
                std::span<uint32_t> sums) {
  // A refused call leaves sums as it was.
  if (!Fits(image, line_bytes, lines, sums) || line_bytes == 0) return;
  std::fill_n(sums.begin(), line_bytes, 0u);
  ColumnSumKernels().front().add(image.data(), line_bytes, lines, sums.data());
}

}  // namespace orvik::calibration
