#pragma once
// The mode field of a scan window: its low four bits select what the data is, the bits above
// travel with it unchanged.

#include <cstdint>

namespace orvik::protocol::scan_mode {

inline constexpr uint32_t kSelectorBits = 0xF;

// The selector of a mode field, 0 to 15.
constexpr int32_t Selector(int32_t mode) {
  return static_cast<int32_t>(static_cast<uint32_t>(mode) & kSelectorBits);
}
// `mode` with its selector replaced by `selector` (0 to 15), the upper bits kept.
constexpr int32_t WithSelector(int32_t mode, int32_t selector) {
  return static_cast<int32_t>((static_cast<uint32_t>(mode) & ~kSelectorBits) |
                              (static_cast<uint32_t>(selector) & kSelectorBits));
}

// Selectors of the window the component takes (code 100) and the scanner scans.
inline constexpr int32_t kColour = 0;   // three bytes a pixel
inline constexpr int32_t kGrey = 1;     // one byte a pixel
inline constexpr int32_t kBitonal = 2;  // one bit a pixel
// Colour too; the component sends it as kColour.
inline constexpr int32_t kColourSentAsColour = 4;
// The scanner's processed bitonal data (the component's DirectMode9 path).
inline constexpr int32_t kMode9 = 9;

}  // namespace orvik::protocol::scan_mode
