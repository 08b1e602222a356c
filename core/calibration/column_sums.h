#pragma once
// Column sums of a capture, every byte read once, in the fastest form the processor offers.

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvik::calibration {

// Column sums of `lines` lines of `line_bytes` bytes at the start of `image`: sums[j] is set to
// the sum over the lines of byte j of each line. For a colour capture byte 3p + k is channel k of
// pixel p; for grey byte p is pixel p. `sums` must hold line_bytes words and `image` lines *
// line_bytes bytes (lines <= 16843009, so that no sum can overflow); otherwise nothing is done.
// One pass over the bytes with the first of ColumnSumKernels().
void SumColumns(std::span<const uint8_t> image, size_t line_bytes, size_t lines,
                std::span<uint32_t> sums);

// One form of the loop: adds byte j of each of `lines` lines to sums[j]. Every form gives the
// same sums.
struct ColumnSumKernel {
  const char* name;  // "avx2", "sse2" or "plain"
  void (*add)(const uint8_t* image, size_t line_bytes, size_t lines, uint32_t* sums);
};
// The forms this processor runs, fastest first (the one SumColumns takes); the last is the plain
// loop, which every processor runs.
std::span<const ColumnSumKernel> ColumnSumKernels();

}  // namespace orvik::calibration
