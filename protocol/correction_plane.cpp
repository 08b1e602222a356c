/*
 * Packs and unpacks correction entries and maps plane positions back to camera frames; no state is
 * kept.
 */
#include "protocol/correction_plane.h"

namespace orvik::protocol::correction {

void PackEntry(uint16_t black, uint16_t gain, std::span<uint8_t, kEntryBytes> out) {
  out[0] = static_cast<uint8_t>(black);
  // Bits above 11 are dropped, not clamped: gain 0x1000 packs as 0.
  out[1] = static_cast<uint8_t>(((black >> 8) & 0x0F) | ((gain & 0x0F) << 4));
  out[2] = static_cast<uint8_t>(gain >> 4);
}

Entry UnpackEntry(std::span<const uint8_t, kEntryBytes> bytes) {
  return {static_cast<uint16_t>(bytes[0] | (bytes[1] & 0x0F) << 8),
          static_cast<uint16_t>(bytes[1] >> 4 | bytes[2] << 4)};
}

PlaneSource PlaneEntrySource(size_t k) {
  // Entry 22: camera 2, frame entry 1 * 1728 + 1 = 1729.
  return {static_cast<int>(k % kCameras), (k / kCameras) % 3 * kFrameSegment + k / 15};
}

}  // namespace orvik::protocol::correction
