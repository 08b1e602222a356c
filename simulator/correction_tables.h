#pragma once
// The per-element correction the scanner applies to a page scan: a black level and a gain for
// every sensor pixel, channel and grey, taken from the correction blocks the host uploads:
// blocks 3 (colour) and 4 (grey) for scans at 600 dpi and below, 12 and 13 for 1200 dpi.
//
// Block layout (as the host calibration packs it): planes of 25920 entries of 3 bytes, black
// in bits 0-11 and gain in bits 12-23. Plane entry k is entry (s * 1728 + d) of camera m's
// frame, m = k % 5, s = (k / 5) % 3, d = k / 15; frame entries 28 to 5155 are the camera's 5128
// pixels, the rest margins. Cameras 1 and 3 are stored in reverse pixel order. Block 3 holds
// the planes of channels 0, 1, 2; block 4 the grey plane; blocks 12 and 13 an even and an odd
// plane for each (a 1200-dpi camera's pixels 0, 2, 4, ... and 1, 3, 5, ... of its reversed
// order). Every block ends in its four checksum bytes.
//
// A corrected sample is (raw - black) * gain / 1024 (0 to 4095): a gain of 1024 is a factor of
// one. The scanner takes a pixel as unmeasured when its entry holds black 0 (a black level above
// what the calibration passes), gain 0 or 4095 (no response: the gain ran out), or a gain more
// than 15 % away from the median of its eight nearest measured neighbours (what is left of a
// zero or negative white-minus-black span once cut to 12 bits); it reads such a pixel from its
// nearest measured neighbour instead.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvik::sim {

struct CorrectionEntry {
  uint16_t black = 0;
  uint16_t gain = 1024;
  bool measured = true;  // see above; set when the block is taken
  bool usable() const { return measured; }
};

class CorrectionTables {
 public:
  static constexpr uint32_t kColour600Block = 3;
  static constexpr uint32_t kGrey600Block = 4;
  static constexpr uint32_t kColour1200Block = 12;
  static constexpr uint32_t kGrey1200Block = 13;

  // Takes a stored block with a verified checksum; false (and nothing kept) when `id` is not a
  // correction block or `bytes` is not its size.
  bool Take(uint32_t id, std::span<const uint8_t> bytes);

  // The entries of the sensor pixels at `resolution` for `channel` (0-2, 3 grey): 25640 for
  // 600 dpi and below (pixel p reads element 2p), 51280 for 1200 dpi; empty when the scanner
  // holds no such table.
  std::span<const CorrectionEntry> For(int32_t resolution, int channel) const;

 private:
  // [channel 0-3] per pixel; empty until its block arrives.
  std::vector<CorrectionEntry> at600_[4];
  std::vector<CorrectionEntry> at1200_[4];
};

}  // namespace orvik::sim
