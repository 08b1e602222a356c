#pragma once
// Line-art data as the scanner sends it: one bit a pixel, eight pixels a byte.

#include <cstdint>
#include <span>

namespace orvik::protocol {

// Packs grey pixels eight to a byte, the first pixel in the most significant bit; a pixel below
// mid-grey (128) is dark and gives a 1 bit, as in the scanner's own line-art data. A last group
// of fewer than eight pixels fills the high bits of one more byte. `out` holds at least
// (grey.size() + 7) / 8 bytes.
void PackBitonal(std::span<const uint8_t> grey, std::span<uint8_t> out);

}  // namespace orvik::protocol
