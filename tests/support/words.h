#pragma once
// Little-endian 32-bit words, as every payload of the scanner protocol carries them:
// Words({20, 7}) -> 14 00 00 00 07 00 00 00. Each value is taken modulo 2^32, so signed and
// unsigned words mix in one list.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/bytes/little_endian.h"

namespace orvik::testing {

inline std::vector<uint8_t> Words(std::initializer_list<int64_t> words) {
  std::vector<uint8_t> bytes(4 * words.size());
  size_t offset = 0;
  for (int64_t w : words) {
    orvik::bytes::StoreLe32(bytes, offset, static_cast<uint32_t>(w));
    offset += 4;
  }
  return bytes;
}

inline uint32_t WordAt(std::span<const uint8_t> b, size_t offset) {
  return orvik::bytes::LoadLe32(b, offset);
}

}  // namespace orvik::testing
