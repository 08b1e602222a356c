#pragma once
// The 4,096-entry tone table that maps the scanner's 12-bit samples to 8-bit output.
//
// The arithmetic is fixed step by step (single and double precision exactly where noted in
// tone_table.cpp): the scanner's images depend on every entry, so the result must be bit-exact
// and the project builds with -ffp-contract=off.

#include <array>
#include <cstdint>
#include <optional>

namespace orvik::commands {

inline constexpr int kToneTableSize = 4096;
using ToneTable = std::array<uint8_t, kToneTableSize>;

// Computes the table for black and white points on the 0..255 scale, an offset added to every
// entry above the black point, and gamma. Returns nothing unless black < white and
// 1.0 <= gamma <= 3.0 (a NaN gamma is refused).
std::optional<ToneTable> ComputeToneTable(int32_t offset, int32_t black_point, int32_t white_point,
                                          float gamma);

}  // namespace orvik::commands
