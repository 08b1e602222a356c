#pragma once
// The scan line: five cameras side by side, camera 0 first, each of 10256 sensor elements at
// 1200 dpi. At 600 dpi and below a pixel is two elements.

#include <cstdint>

namespace orvik::protocol::sensor {

inline constexpr int32_t kCameras = 5;
inline constexpr int32_t kCameraPixels1200 = 10256;
inline constexpr int32_t kCameraPixels600 = kCameraPixels1200 / 2;    // 5128
inline constexpr int32_t kPixels1200 = kCameras * kCameraPixels1200;  // 51280
inline constexpr int32_t kPixels600 = kCameras * kCameraPixels600;    // 25640

// Pixels of the whole line at a native calibration resolution: 1200 dpi, else 600.
constexpr int32_t LinePixels(int32_t resolution) {
  return resolution == 1200 ? kPixels1200 : kPixels600;
}

}  // namespace orvik::protocol::sensor
