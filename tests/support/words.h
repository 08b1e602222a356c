#pragma once
// Little-endian 32-bit words, as every payload of the scanner protocol carries them.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace orvik::testing {

inline std::vector<uint8_t> Words(std::initializer_list<int32_t> words) {
  std::vector<uint8_t> bytes;
  for (int32_t w : words) {
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i)));
    }
  }
  return bytes;
}

inline uint32_t WordAt(std::span<const uint8_t> b, size_t offset) {
  return b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
         static_cast<uint32_t>(b[offset + 3]) << 24;
}

}  // namespace orvik::testing
