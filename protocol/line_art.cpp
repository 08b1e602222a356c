#include "protocol/line_art.h"

namespace orvik::protocol {

void PackBitonal(std::span<const uint8_t> grey, std::span<uint8_t> out) {
  const size_t bytes = (grey.size() + 7) / 8;
  for (size_t i = 0; i < bytes; ++i) {
    uint8_t byte = 0;
    for (size_t bit = 0; bit < 8; ++bit) {
      const size_t pixel = 8 * i + bit;
      const bool dark = pixel < grey.size() && grey[pixel] < 128;
      byte = static_cast<uint8_t>((byte << 1) | (dark ? 1 : 0));
    }
    out[i] = byte;
  }
}

}  // namespace orvik::protocol
