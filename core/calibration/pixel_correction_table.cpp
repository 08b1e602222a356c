/*
 * Sizes the table for one scan line and maps its entries back to measured pixels.
 */
#include "core/calibration/pixel_correction_table.h"

namespace orvik::calibration {

PixelCorrectionTable::PixelCorrectionTable(int32_t resolution)
    : resolution_(resolution == 1200 ? 1200 : 600),
      entries_(static_cast<size_t>(protocol::sensor::LinePixels(resolution_))),
      clipped_(entries_.size()) {}

size_t PixelCorrectionTable::SensorPixel(size_t index) const {
  if (!finished_) return index;
  const size_t per_camera = pixels_per_camera();
  const size_t camera = index / per_camera;
  if (camera != 1 && camera != 3) return index;
  const size_t first = camera * per_camera;
  // Mirrors within the camera: at 600 dpi, index 5128 gives 10255 and 10255 gives 5128.
  return first + (per_camera - 1 - (index - first));
}

}  // namespace orvik::calibration
