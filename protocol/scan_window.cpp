/*
 * Converts a scan window between its seven fields and their 28 wire bytes, assembling each word by
 * shifts so the host's byte order does not matter. Both directions use the same offsets, and
 * neither checks the values.
 */
#include "protocol/scan_window.h"

namespace orvik::protocol {
namespace {

int32_t Field(std::span<const uint8_t, scan_window::kBytes> bytes, size_t at) {
  // Widened to unsigned first: a top byte of 0x80 or more, shifted by 24, would overflow a signed
  // int.
  const uint32_t value =
      static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
      static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
  return static_cast<int32_t>(value);
}

void Store(std::array<uint8_t, scan_window::kBytes>& bytes, size_t at, int32_t field) {
  const auto value = static_cast<uint32_t>(field);
  // Lowest byte first: -2 is stored as FE FF FF FF.
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

ScanWindow ScanWindow::FromBytes(std::span<const uint8_t, scan_window::kBytes> bytes) {
  namespace at = scan_window;
  // Filled by position, so this order must match the member order of ScanWindow.
  return {Field(bytes, at::kWidth),      Field(bytes, at::kLength),
          Field(bytes, at::kXOffset),    Field(bytes, at::kYOffset),
          Field(bytes, at::kResolution), Field(bytes, at::kSecondResolution),
          Field(bytes, at::kMode)};
}

std::array<uint8_t, scan_window::kBytes> ScanWindow::ToBytes() const {
  namespace at = scan_window;
  std::array<uint8_t, scan_window::kBytes> bytes{};
  Store(bytes, at::kWidth, width);
  Store(bytes, at::kLength, length);
  Store(bytes, at::kXOffset, x_offset);
  Store(bytes, at::kYOffset, y_offset);
  Store(bytes, at::kResolution, resolution);
  Store(bytes, at::kSecondResolution, resolution2);
  Store(bytes, at::kMode, mode);
  return bytes;
}

}  // namespace orvik::protocol
