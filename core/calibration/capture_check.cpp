/*
 * Guards the gain computation by comparing, for each camera and channel, the white capture's total
 * with the stored black words, and rejects the whole set at the first camera that falls short.
 */
#include "core/calibration/capture_check.h"

namespace orvik::calibration {

bool WhiteClearlyAboveBlack(const PixelCorrectionTable& table, ChannelSet channels,
                            std::span<const uint32_t> white_sums, uint32_t lines,
                            int reference_shift) {
  const auto entries = table.entries();
  const size_t n = entries.size();
  const size_t per_camera = table.pixels_per_camera();
  const bool colour = channels == ChannelSet::kColour;
  const size_t stride = colour ? 3 : 1;
  // Zero lines would divide by zero below, and a short span would be read past its end.
  if (lines == 0 || per_camera == 0 || white_sums.size() < stride * n) return false;
  for (int camera = 0; camera < protocol::sensor::kCameras; ++camera) {
    for (size_t c = 0; c < stride; ++c) {
      const size_t black_word = colour ? pixel_word::kBlack[c] : pixel_word::kGreyBlack;
      int64_t white_total = 0;
      int64_t black_total = 0;
      for (size_t p = camera * per_camera; p < (camera + 1) * per_camera; ++p) {
        white_total += white_sums[stride * p + c] / lines;
        black_total += entries[p][black_word] >> reference_shift;
      }
      // Compared as totals over the camera, so no rounding of the means decides.
      if (white_total - black_total < kMinWhiteAboveBlack * static_cast<int64_t>(per_camera)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace orvik::calibration
