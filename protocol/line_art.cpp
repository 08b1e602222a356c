#include "protocol/line_art.h"

namespace orvik::protocol {
namespace {

uint64_t LoadEight(std::span<const uint8_t> bytes, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value |= uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

}  // namespace

void PackBitonal(std::span<const uint8_t> grey, std::span<uint8_t> out) {
  // Eight pixels at a time: a pixel is dark when its top bit is clear; the multiplication
  // gathers the eight dark bits into the top byte, the first pixel highest.
  const size_t whole = grey.size() / 8;
  for (size_t i = 0; i < whole; ++i) {
    const uint64_t eight = LoadEight(grey, 8 * i);
    const uint64_t dark = (~eight >> 7) & 0x0101010101010101u;
    out[i] = static_cast<uint8_t>((dark * 0x8040201008040201u) >> 56);
  }
  if (whole * 8 < grey.size()) {
    uint8_t byte = 0;
    for (size_t pixel = whole * 8; pixel < whole * 8 + 8; ++pixel) {
      const bool dark = pixel < grey.size() && grey[pixel] < 128;
      byte = static_cast<uint8_t>((byte << 1) | (dark ? 1 : 0));
    }
    out[whole] = byte;
  }
}

}  // namespace orvik::protocol
