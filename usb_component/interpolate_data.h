#pragma once
// Bilinear enlargement of a stream of 600-dpi scan lines to a higher resolution, for 8-bit grey
// and 24-bit colour data.
//
// The interpolator holds the two most recent source lines (the older and the newer) and emits
// the output lines that fall between them. Each call to Interpolate covers one source interval:
// t = sy + carry, and the interval holds trunc(t + 0.0001) output lines; what is left of t is
// carried into the next interval. Output line y of an interval (0 = the older line) and output
// pixel i take, in double precision, with P the older and Q the newer line:
//
//   fy = y / sy, ay = fy - floor(fy);  fx = i / sx, x0 = floor(fx), ax = fx - x0, x1 = x0 + 1
//   (x0 and x1 clamped to 0..width - 1; the line indices floor(fy) and floor(fy) + 1 to 0..1)
//   value = (P[x0]·(1 - ax) + P[x1]·ax)·(1 - ay) + (Q[x0]·(1 - ax) + Q[x1]·ax)·ay
//
// and the output byte is the value truncated toward zero. A colour pixel is three bytes, each
// channel interpolated on its own. The results are those exact double-precision operations, bit
// for bit, at every ratio; faster integer arithmetic is used only where it provably gives the
// same bytes (every weight a multiple of a small power of two, as at 4/3, 8/3 and 4).
//
// Caller's order for one scan window:
//   1. Create the interpolator (this is the only allocation; reads and lines allocate nothing).
//   2. Prime: fill NextLineBuffer() with the first source line.
//   3. For each further source line: fill NextLineBuffer() with it, then call Interpolate with
//      the pending line count. If Interpolate returns with pending nonzero, the output space ran
//      out in mid-interval: call it again with the same pending count and fresh output space
//      before filling another buffer.
// The carry and which buffer is handed out next run on across all reads of the window.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "usb_component/interpolate_kernels.h"

namespace orvik::usb {

class CInterpolateData {
 public:
  static constexpr int32_t kGreyDepth = 8;
  static constexpr int32_t kColourDepth = 24;

  // Makes the interpolator for one window: `width` source pixels per line (above 0), `sx` output
  // pixels per source pixel and `sy` output lines per source line (finite and above 0), `depth`
  // bits per pixel (8 or 24). Both line buffers start zeroed, the carry at 0.
  // Returns null when the arguments describe no window, when an output line would not fit in
  // a signed 32-bit byte count, or when memory for the buffers and tables cannot be had.
  // `ceiling` is the highest instruction set its passes may use (interpolate_kernels.h).
  static std::unique_ptr<CInterpolateData> Create(
      int32_t width, double sx, double sy, int32_t depth,
      interpolate::InstructionSet ceiling = interpolate::InstructionSet::kAvx512) noexcept;

  virtual ~CInterpolateData();
  CInterpolateData(const CInterpolateData&) = delete;
  CInterpolateData& operator=(const CInterpolateData&) = delete;

  // The line buffer the caller fills next (SourceLineBytes() bytes, scanner order). Buffers
  // alternate; once filled, the buffer last handed out holds the newer line and the other
  // one the older line. The span stays valid for the interpolator's life.
  std::span<uint8_t> NextLineBuffer();
  // Hands back the buffer just taken with NextLineBuffer when it could not be filled: the lines
  // held before stay the older and newer ones, and the next NextLineBuffer gives the same
  // buffer again. Only between NextLineBuffer and the Interpolate of that line.
  void ReturnLineBuffer();

  // Bytes of one source line: width for depth 8, 3 × width for depth 24.
  int32_t SourceLineBytes() const { return source_line_bytes_; }
  // Bytes of one output line: n for depth 8, 3 × n for depth 24, n = trunc(width × sx + 0.5).
  int32_t OutputLineBytes() const { return output_line_bytes_; }
  // Output pixels per line (n above).
  int32_t OutputWidth() const { return output_width_; }
  // Fraction of an output line carried into the next source interval.
  double carry() const { return carry_; }

  // Writes output lines of the current interval, starting at line `pending` of it, as whole
  // rows of OutputLineBytes() from the start of `out`; at most `most` lines and never more
  // than `out` holds. When the interval's remaining lines do not all fit, `pending` becomes
  // the next line to write and the carry is unchanged; otherwise the interval is finished:
  // `pending` becomes 0 and the carry takes what is left of the interval. Returns the bytes
  // written (lines × OutputLineBytes()), 0 for `most` 0 or below. A negative `pending` counts
  // as 0.
  int32_t Interpolate(std::span<uint8_t> out, int32_t& pending, int32_t most);

 private:
  CInterpolateData(int32_t width, double sx, double sy, int32_t depth,
                   interpolate::InstructionSet ceiling);
  void BuildTables();
  // The buffer (0 for A, 1 for B) that holds the newer line: the one handed out last.
  int NewerBuffer() const { return toggle_ == 1 ? 0 : 1; }
  // How output line y of the interval is made from the two passes.
  struct LineStep {
    int p = 0, q = 0;         // buffers of the lines y0 and y0 + 1
    double w0 = 0, w1 = 0;    // 1 - ay and ay
    uint16_t b0 = 0, b1 = 0;  // integer path with an exact ay: its weights, and
    int shift = -1;           // the total shift (-1: ay is not exact)
  };
  // Samples per strip: a multiple of 24, so strips begin on whole blocks and pixels.
  static constexpr int32_t kStripSamples = 24 * 128;
  static constexpr int64_t kMaxStripLines = 16;
  void MakeHorizontal(int buffer, int32_t from, int32_t to);
  void BuildShuffleTables();
  LineStep StepOf(int32_t y) const;
  void WriteSamples(uint8_t* row, const LineStep& step, int32_t from, int32_t to);

  const int32_t width_;
  const double sx_;
  const double sy_;
  const int32_t channels_;
  const interpolate::InstructionSet ceiling_;
  double carry_ = 0.0;
  int32_t toggle_ = 0;

  int32_t output_width_ = 0;
  int32_t source_line_bytes_ = 0;
  int32_t output_line_bytes_ = 0;

  // Line buffers A and B, each SourceLineBytes() and some slack for 16-byte loads.
  std::vector<uint8_t> line_[2];

  // Per output pixel: byte offsets of the clamped source pixels x0 and x1.
  std::vector<int32_t> offset0_;
  std::vector<int32_t> offset1_;
  // Per output pixel, double path: the weights 1 - ax and ax as the formula computes them.
  std::vector<double> weight0_;
  std::vector<double> weight1_;
  // Per output pixel, integer path: ax × 2^h_shift_, exact. h_shift_ is -1 when some ax is not
  // a multiple of 2^-kMaxShift, and then only the double path is used.
  std::vector<uint16_t> weight_fixed_;
  int h_shift_ = -1;

  // The horizontal pass in blocks of 8 output samples (see interpolate_kernels.h); empty when
  // a block's source bytes lie too far apart. The double path takes its weights per sample
  // from shuffle_weights_: 8 of ax per block (1 - ax is made from it, the same double).
  using ShuffleBlock = interpolate::ShuffleBlock;
  using ShufflePattern = interpolate::ShufflePattern;
  std::vector<ShuffleBlock> shuffle_blocks_;
  std::vector<ShufflePattern> shuffle_patterns_;
  std::vector<double> shuffle_weights_;

  // The horizontal pass of each line buffer, per output sample: exact numerators over
  // 2^h_shift_ (integer path) or the doubles (double path); valid until the buffer is handed
  // out again. An interval reuses the older line's pass from the interval before.
  std::vector<uint16_t> horizontal_fixed_[2];
  std::vector<double> horizontal_[2];
  bool horizontal_valid_[2] = {false, false};
};

}  // namespace orvik::usb
