#pragma once
// The correction blocks' planes (blocks 3, 4, 12 and 13): 24-bit entries packed back to back,
// black level in bits 0-11 and gain in bits 12-23:
//   byte 0 = black bits 0-7, byte 1 = black bits 8-11 | gain bits 0-3 << 4, byte 2 = gain 4-11.
// A camera's frame is 5184 entries, its 5128 values at 28..5155 with zero margins around. A
// plane is 25920 entries; entry k is frame entry (k / 5 % 3) * 1728 + k / 15 of camera k % 5.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvik::protocol::correction {

inline constexpr size_t kEntryBytes = 3;
inline constexpr size_t kFrameEntries = 5184;
inline constexpr size_t kFrameMargin = 28;
inline constexpr size_t kFrameSegment = 1728;
inline constexpr size_t kCameras = 5;
inline constexpr size_t kPlaneEntries = kCameras * kFrameEntries;         // 25920
inline constexpr size_t kPlaneBytes = kEntryBytes * kPlaneEntries;        // 77760
inline constexpr size_t kFrameValues = kFrameEntries - 2 * kFrameMargin;  // 5128

// Packs one (black, gain) entry, each of 12 bits, into its 3 bytes.
void PackEntry(uint16_t black, uint16_t gain, std::span<uint8_t, kEntryBytes> out);

struct Entry {
  uint16_t black = 0;
  uint16_t gain = 0;
};
Entry UnpackEntry(std::span<const uint8_t, kEntryBytes> bytes);

// Where plane entry k comes from: camera and frame entry.
struct PlaneSource {
  int camera;
  size_t frame_entry;
};
PlaneSource PlaneEntrySource(size_t k);

}  // namespace orvik::protocol::correction
