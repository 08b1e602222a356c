#pragma once
// The scan window, the input of code 100 as the scanner takes it: seven little-endian signed
// 32-bit fields.
//   0 width in pixels        4 length in lines       8 x offset in pixels
//  12 y offset              16 resolution in dpi    20 second resolution
//  24 mode (the low 4 bits select colour, grey, line art, ...)
// Version 1 of the protocol sends a shorter window of its own (five words).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvik::protocol {
namespace scan_window {

inline constexpr size_t kBytes = 28;

inline constexpr size_t kWidth = 0;
inline constexpr size_t kLength = 4;
inline constexpr size_t kXOffset = 8;
inline constexpr size_t kYOffset = 12;
inline constexpr size_t kResolution = 16;
inline constexpr size_t kSecondResolution = 20;
inline constexpr size_t kMode = 24;

}  // namespace scan_window

// The window's fields, and their bytes on the wire.
struct ScanWindow {
  int32_t width = 0;
  int32_t length = 0;
  int32_t x_offset = 0;
  int32_t y_offset = 0;
  int32_t resolution = 0;
  int32_t resolution2 = 0;
  int32_t mode = 0;

  static ScanWindow FromBytes(std::span<const uint8_t, scan_window::kBytes> bytes);
  std::array<uint8_t, scan_window::kBytes> ToBytes() const;
};

}  // namespace orvik::protocol
