#pragma once
// PixelCorrectionTable: what a host calibration measured, one entry per pixel of the scan line
// (25640 at 600 dpi, 51280 at 1200 dpi), before it is packed for the scanner.
//
// Entry, eight unsigned 16-bit words:
//   0 channel 0 black   1 channel 0 gain   2 channel 1 black   3 channel 1 gain
//   4 channel 2 black   5 channel 2 gain   6 grey gain          7 grey black
// A gain of 1024 is a factor of 1 (ten fraction bits); every finished value fits 12 bits.
// Channel k is byte k of each 3-byte colour pixel; grey is the one byte of a grey pixel.
//
// Five cameras lie side by side, camera 0 first; camera m covers pixels m * P to m * P + P - 1
// (P = 5128 at 600 dpi, 10256 at 1200 dpi). Once the table is finished (FinishTable), the black
// words are scaled and cameras 1 and 3 are stored in reverse order, as the scanner wants them;
// SensorPixel maps an index back to the pixel that was measured there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/sensor_geometry.h"

namespace orvik::calibration {

inline constexpr size_t kPixelWords = 8;

// Word numbers of an entry.
namespace pixel_word {
inline constexpr size_t kBlack[3] = {0, 2, 4};
inline constexpr size_t kGain[3] = {1, 3, 5};
inline constexpr size_t kGreyGain = 6;
inline constexpr size_t kGreyBlack = 7;
}  // namespace pixel_word

using PixelEntry = std::array<uint16_t, kPixelWords>;

// Bits of PixelCorrectionTable::clipped(): an average that reached the end of the 8-bit range
// the tone table delivers (black average 0: the raw black lay beyond the table, e.g. above 511
// through the fine black table; white average 255: the pixel saturated).
namespace clip_bit {
inline constexpr uint8_t kBlack[3] = {0x01, 0x02, 0x04};
inline constexpr uint8_t kGreyBlack = 0x08;
inline constexpr uint8_t kWhite[3] = {0x10, 0x20, 0x40};
inline constexpr uint8_t kGreyWhite = 0x80;
}  // namespace clip_bit

class PixelCorrectionTable {
 public:
  // A zeroed table for `resolution` 600 or 1200 dpi (any other value is taken as 600).
  explicit PixelCorrectionTable(int32_t resolution);

  int32_t resolution() const { return resolution_; }
  size_t pixels() const { return entries_.size(); }
  size_t pixels_per_camera() const { return entries_.size() / protocol::sensor::kCameras; }
  int CameraOf(size_t pixel) const { return static_cast<int>(pixel / pixels_per_camera()); }

  std::span<PixelEntry> entries() { return entries_; }
  std::span<const PixelEntry> entries() const { return entries_; }
  // Per pixel, the clip_bit bits of its averages.
  std::span<uint8_t> clipped() { return clipped_; }
  std::span<const uint8_t> clipped() const { return clipped_; }

  // Whether the colour (or grey) captures it was measured from all delivered their whole line
  // count. A table part that is not measured is never uploaded.
  bool colour_measured() const { return colour_measured_; }
  bool grey_measured() const { return grey_measured_; }
  void set_colour_measured(bool measured) { colour_measured_ = measured; }
  void set_grey_measured(bool measured) { grey_measured_ = measured; }

  // True once FinishTable has scaled the black words and reversed cameras 1 and 3.
  bool finished() const { return finished_; }
  void set_finished() { finished_ = true; }
  // The measured pixel whose values entry `index` holds (differs only for cameras 1 and 3 of a
  // finished table).
  size_t SensorPixel(size_t index) const;

 private:
  int32_t resolution_;
  std::vector<PixelEntry> entries_;
  std::vector<uint8_t> clipped_;
  bool colour_measured_ = true;
  bool grey_measured_ = true;
  bool finished_ = false;
};

}  // namespace orvik::calibration
