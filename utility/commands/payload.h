#pragma once
// Little-endian words in command payloads, and the one place the command sets call the
// transport.

#include <array>
#include <cstdint>
#include <span>

#include "utility/link/scanner_command.h"

namespace orvik::commands {

inline void StoreWord(std::span<uint8_t> bytes, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t LoadWord(std::span<const uint8_t> bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
  return value;
}

// The words as a payload of 4 * N bytes.
template <typename... Values>
std::array<uint8_t, 4 * sizeof...(Values)> WordPayload(Values... values) {
  std::array<uint8_t, 4 * sizeof...(Values)> bytes{};
  size_t offset = 0;
  ((StoreWord(bytes, offset, static_cast<uint32_t>(values)), offset += 4), ...);
  return bytes;
}

// Sends one escape; false without sending when there is no transport. `actual` may be null when
// the caller does not need the returned count.
inline bool SendEscape(link::IScannerCommand* transport, int32_t code, std::span<const uint8_t> in,
                       std::span<uint8_t> out, uint32_t* actual = nullptr) {
  if (transport == nullptr) return false;
  uint32_t count = 0;
  const bool ok = transport->Escape(code, in.data(), static_cast<uint32_t>(in.size()), out.data(),
                                    static_cast<uint32_t>(out.size()), &count);
  if (actual != nullptr) *actual = count;
  return ok;
}

}  // namespace orvik::commands
