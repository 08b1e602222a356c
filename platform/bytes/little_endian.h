#pragma once
// Little-endian words, as every payload, block and frame of the scanner protocol carries them.
// The one place that reads and writes them; callers check that offset + size lies within the
// span (the spans' own bounds are checked in debug builds only).

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvik::bytes {

inline uint16_t LoadLe16(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline uint32_t LoadLe32(std::span<const uint8_t> bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
  return value;
}

inline int32_t LoadLeInt32(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<int32_t>(LoadLe32(bytes, offset));
}

inline void StoreLe16(std::span<uint8_t> bytes, size_t offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

inline void StoreLe32(std::span<uint8_t> bytes, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void StoreLeInt32(std::span<uint8_t> bytes, size_t offset, int32_t value) {
  StoreLe32(bytes, offset, static_cast<uint32_t>(value));
}

}  // namespace orvik::bytes
