#pragma once
// The interpolation formula written out pixel by pixel, as plainly as it reads, for checking the
// production interpolator byte for byte and as the benchmark's baseline. No tables, no reuse:
// every output byte is computed from the two source lines on its own.

#include <cmath>
#include <cstdint>
#include <vector>

namespace orvik::usb::testing {

class ReferenceInterpolator {
 public:
  ReferenceInterpolator(int32_t width, double sx, double sy, int32_t depth)
      : width_(width),
        sx_(sx),
        sy_(sy),
        channels_(depth / 8),
        n_(static_cast<int32_t>(width * sx + 0.5)),
        a_(static_cast<size_t>(width * channels_) + 8, 0),
        b_(a_.size(), 0) {}

  uint8_t* NextLineBuffer() {
    uint8_t* buffer = toggle_ == 0 ? a_.data() : b_.data();
    toggle_ = 1 - toggle_;
    return buffer;
  }
  int32_t SourceLineBytes() const { return width_ * channels_; }
  int32_t OutputLineBytes() const { return n_ * channels_; }
  double carry() const { return carry_; }

  int32_t Interpolate(uint8_t* out, int32_t& pending, int32_t most) {
    const double t = sy_ + carry_;
    const int32_t end = static_cast<int32_t>(t + 0.0001);
    const int32_t start = pending;
    int32_t stop;
    if (start + most < end) {
      stop = start + most;
      pending = stop;
    } else {
      stop = end;
      carry_ = t - end;
      pending = 0;
    }
    // The buffer handed out last holds the newer line.
    const uint8_t* lines[2] = {toggle_ == 1 ? b_.data() : a_.data(),
                               toggle_ == 1 ? a_.data() : b_.data()};
    for (int32_t y = start; y < stop; ++y) {
      const double fy = y / sy_;
      int32_t y0 = static_cast<int32_t>(std::floor(fy));
      const double ay = fy - y0;
      int32_t y1 = y0 + 1;
      y0 = Clamp(y0, 0, 1);
      y1 = Clamp(y1, 0, 1);
      const uint8_t* p = lines[y0];
      const uint8_t* q = lines[y1];
      uint8_t* row = out + static_cast<size_t>(y - start) * OutputLineBytes();
      for (int32_t i = 0; i < n_; ++i) {
        const double fx = i / sx_;
        int32_t x0 = static_cast<int32_t>(std::floor(fx));
        const double ax = fx - x0;
        int32_t x1 = x0 + 1;
        x0 = Clamp(x0, 0, width_ - 1);
        x1 = Clamp(x1, 0, width_ - 1);
        for (int32_t k = 0; k < channels_; ++k) {
          const double value =
              (p[x0 * channels_ + k] * (1 - ax) + p[x1 * channels_ + k] * ax) * (1 - ay) +
              (q[x0 * channels_ + k] * (1 - ax) + q[x1 * channels_ + k] * ax) * ay;
          row[i * channels_ + k] = static_cast<uint8_t>(static_cast<int32_t>(value));
        }
      }
    }
    return (stop - start) * OutputLineBytes();
  }

 private:
  static int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

  int32_t width_;
  double sx_;
  double sy_;
  int32_t channels_;
  int32_t n_;
  double carry_ = 0.0;
  int toggle_ = 0;
  std::vector<uint8_t> a_;
  std::vector<uint8_t> b_;
};

}  // namespace orvik::usb::testing
