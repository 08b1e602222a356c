#include "usb_component/interpolate_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>

#include "usb_component/interpolate_kernels.h"

namespace orvik::usb {
namespace {

using interpolate::ShuffleBlock;
using interpolate::ShufflePattern;

// The integer path works in 16-bit lanes: a sample (at most 255) times both weights' scales
// must stay below 2^16, so the two shifts together may be at most 8.
constexpr int kMaxShift = 8;

// Lines per interval and pixels per line must stay far inside int32 arithmetic.
constexpr double kMaxScale = 1 << 30;

// Line buffers carry this many bytes beyond the line: the shuffle pass loads 16 at a time.
constexpr size_t kLineSlack = 32;

// Smallest k (up to max_shift) for which w · 2^k is a whole number, or -1.
int DyadicShift(double w, int max_shift) {
  for (int k = 0; k <= max_shift; ++k) {
    const double scaled = std::ldexp(w, k);
    if (scaled == std::floor(scaled)) return k;
  }
  return -1;
}

}  // namespace

std::unique_ptr<CInterpolateData> CInterpolateData::Create(
    int32_t width, double sx, double sy, int32_t depth,
    interpolate::InstructionSet ceiling) noexcept {
  if (width <= 0 || (depth != kGreyDepth && depth != kColourDepth)) return nullptr;
  if (!(sx > 0.0 && sx < kMaxScale) || !(sy > 0.0 && sy < kMaxScale)) return nullptr;
  const int32_t channels = depth / 8;
  const double n = std::trunc(static_cast<double>(width) * sx + 0.5);
  if (n < 1.0 || n * channels > std::numeric_limits<int32_t>::max()) return nullptr;
  if (static_cast<int64_t>(width) * channels + static_cast<int64_t>(kLineSlack) >
      std::numeric_limits<int32_t>::max())
    return nullptr;
  try {
    std::unique_ptr<CInterpolateData> made(new CInterpolateData(width, sx, sy, depth, ceiling));
    made->BuildTables();
    return made;
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const std::length_error&) {
    return nullptr;
  }
}

CInterpolateData::CInterpolateData(int32_t width, double sx, double sy, int32_t depth,
                                   interpolate::InstructionSet ceiling)
    : width_(width), sx_(sx), sy_(sy), channels_(depth / 8), ceiling_(ceiling) {
  output_width_ = static_cast<int32_t>(static_cast<double>(width) * sx + 0.5);
  source_line_bytes_ = width * channels_;
  output_line_bytes_ = output_width_ * channels_;
}

CInterpolateData::~CInterpolateData() = default;

void CInterpolateData::BuildTables() {
  const size_t line_size = static_cast<size_t>(source_line_bytes_) + kLineSlack;
  line_[0].assign(line_size, 0);
  line_[1].assign(line_size, 0);

  const size_t n = static_cast<size_t>(output_width_);
  offset0_.resize(n);
  offset1_.resize(n);
  std::vector<double> ax(n);
  int shift = 0;
  const double last = static_cast<double>(width_ - 1);
  for (size_t i = 0; i < n; ++i) {
    const double fx = static_cast<double>(i) / sx_;
    const double x0 = std::floor(fx);
    ax[i] = fx - x0;
    offset0_[i] = static_cast<int32_t>(std::clamp(x0, 0.0, last)) * channels_;
    offset1_[i] = static_cast<int32_t>(std::clamp(x0 + 1.0, 0.0, last)) * channels_;
    if (shift >= 0) {
      const int k = DyadicShift(ax[i], kMaxShift);
      shift = k < 0 ? -1 : std::max(shift, k);
    }
  }
  h_shift_ = shift;

  const size_t samples = static_cast<size_t>(output_line_bytes_);
  if (h_shift_ >= 0) {
    weight_fixed_.resize(n);
    for (size_t i = 0; i < n; ++i)
      weight_fixed_[i] = static_cast<uint16_t>(std::ldexp(ax[i], h_shift_));
    horizontal_fixed_[0].resize(samples);
    horizontal_fixed_[1].resize(samples);
    BuildShuffleTables();
  } else {
    weight0_.resize(n);
    weight1_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      weight0_[i] = 1.0 - ax[i];
      weight1_[i] = ax[i];
    }
    horizontal_[0].resize(samples);
    horizontal_[1].resize(samples);
    BuildShuffleTables();
  }
}

void CInterpolateData::BuildShuffleTables() {
  const size_t blocks = static_cast<size_t>(output_line_bytes_) / 8;
  const bool fixed = h_shift_ >= 0;
  const uint16_t scale = fixed ? static_cast<uint16_t>(1u << h_shift_) : 0;
  if (!fixed) shuffle_weights_.resize(8 * blocks);
  std::map<std::array<uint8_t, sizeof(ShufflePattern)>, uint32_t> known;
  shuffle_blocks_.resize(blocks);
  for (size_t b = 0; b < blocks; ++b) {
    int32_t s0[8];
    int32_t s1[8];
    int32_t base = std::numeric_limits<int32_t>::max();
    int32_t top = 0;
    ShufflePattern pattern{};
    for (size_t l = 0; l < 8; ++l) {
      const size_t j = 8 * b + l;
      const size_t i = j / static_cast<size_t>(channels_);
      const auto c = static_cast<int32_t>(j % static_cast<size_t>(channels_));
      s0[l] = offset0_[i] + c;
      s1[l] = offset1_[i] + c;
      base = std::min({base, s0[l], s1[l]});
      top = std::max({top, s0[l], s1[l]});
      if (fixed) {
        pattern.weight0[l] = static_cast<uint16_t>(scale - weight_fixed_[i]);
        pattern.weight1[l] = weight_fixed_[i];
      } else {
        shuffle_weights_[8 * b + l] = weight1_[i];
      }
    }
    if (top - base >= 16) {
      // Source pixels too far apart for one load (a reduction): the plain loop does it all.
      shuffle_blocks_.clear();
      shuffle_patterns_.clear();
      shuffle_weights_.clear();
      return;
    }
    for (size_t l = 0; l < 8; ++l) {
      pattern.pick0[2 * l] = static_cast<uint8_t>(s0[l] - base);
      pattern.pick1[2 * l] = static_cast<uint8_t>(s1[l] - base);
      pattern.pick0[2 * l + 1] = 0x80;
      pattern.pick1[2 * l + 1] = 0x80;
    }
    std::array<uint8_t, sizeof(ShufflePattern)> key;
    std::memcpy(key.data(), &pattern, sizeof pattern);
    auto [at, added] = known.try_emplace(key, static_cast<uint32_t>(shuffle_patterns_.size()));
    if (added) shuffle_patterns_.push_back(pattern);
    shuffle_blocks_[b] = {base, at->second};
  }
}

std::span<uint8_t> CInterpolateData::NextLineBuffer() {
  const int buffer = toggle_;
  toggle_ = 1 - toggle_;
  horizontal_valid_[buffer] = false;
  return {line_[buffer].data(), static_cast<size_t>(source_line_bytes_)};
}

void CInterpolateData::ReturnLineBuffer() {
  // The returned buffer held the older line, which the next interval no longer needs; its
  // horizontal pass stays invalid because its bytes may have changed.
  toggle_ = 1 - toggle_;
}

void CInterpolateData::MakeHorizontal(int buffer, int32_t from, int32_t to) {
  // Samples [from, to) of the pass; `from` is a multiple of kStripSamples.
  const uint8_t* src = line_[buffer].data();
  const int32_t n = output_width_;
  const int32_t* off0 = offset0_.data();
  const int32_t* off1 = offset1_.data();
  const auto blocks = static_cast<int32_t>(shuffle_blocks_.size());
  const int32_t block_from = std::min(from / 8, blocks);
  const int32_t block_to = std::min(to / 8, blocks);
  // Pixels the blocks do not cover, within the range.
  const int32_t covered = 8 * blocks / channels_;
  const int32_t pixel_from = std::max(covered, from / channels_);
  const int32_t pixel_to = std::min(n, (to + channels_ - 1) / channels_);
  if (h_shift_ >= 0) {
    // P[x0]·(1 - ax) + P[x1]·ax with ax = a / 2^h: the numerator over 2^h, exactly.
    const uint16_t scale = static_cast<uint16_t>(1u << h_shift_);
    const uint16_t* a = weight_fixed_.data();
    uint16_t* h = horizontal_fixed_[buffer].data();
    if (block_to > block_from) {
      interpolate::HorizontalFixed(src, shuffle_blocks_.data() + block_from, block_to - block_from,
                                   shuffle_patterns_.data(), h + 8 * block_from, ceiling_);
    }
    if (channels_ == 1) {
      for (int32_t i = pixel_from; i < pixel_to; ++i)
        h[i] = static_cast<uint16_t>(src[off0[i]] * (scale - a[i]) + src[off1[i]] * a[i]);
    } else {
      for (int32_t i = pixel_from; i < pixel_to; ++i) {
        const uint8_t* p0 = src + off0[i];
        const uint8_t* p1 = src + off1[i];
        const int b = scale - a[i];
        const int c = a[i];
        h[3 * i] = static_cast<uint16_t>(p0[0] * b + p1[0] * c);
        h[3 * i + 1] = static_cast<uint16_t>(p0[1] * b + p1[1] * c);
        h[3 * i + 2] = static_cast<uint16_t>(p0[2] * b + p1[2] * c);
      }
    }
  } else {
    const double* w0 = weight0_.data();
    const double* w1 = weight1_.data();
    double* h = horizontal_[buffer].data();
    if (block_to > block_from) {
      interpolate::HorizontalDouble(
          src, shuffle_blocks_.data() + block_from, block_to - block_from, shuffle_patterns_.data(),
          shuffle_weights_.data() + 8 * block_from, h + 8 * block_from, ceiling_);
    }
    if (channels_ == 1) {
      for (int32_t i = pixel_from; i < pixel_to; ++i)
        h[i] =
            static_cast<double>(src[off0[i]]) * w0[i] + static_cast<double>(src[off1[i]]) * w1[i];
    } else {
      for (int32_t i = pixel_from; i < pixel_to; ++i) {
        const uint8_t* p0 = src + off0[i];
        const uint8_t* p1 = src + off1[i];
        for (int k = 0; k < 3; ++k)
          h[3 * i + k] = static_cast<double>(p0[k]) * w0[i] + static_cast<double>(p1[k]) * w1[i];
      }
    }
  }
}

CInterpolateData::LineStep CInterpolateData::StepOf(int32_t y) const {
  const double fy = static_cast<double>(y) / sy_;
  const double y0 = std::floor(fy);
  const double ay = fy - y0;
  // Line 0 is the older line, line 1 the newer; y0 and y0 + 1 are clamped to 0..1.
  const int newer = NewerBuffer();
  const int older = 1 - newer;
  LineStep step;
  step.p = y0 >= 1.0 ? newer : older;
  step.q = y0 >= 0.0 ? newer : older;
  step.w0 = 1.0 - ay;
  step.w1 = ay;
  if (h_shift_ >= 0) {
    const int v_shift = DyadicShift(ay, kMaxShift - h_shift_);
    if (v_shift >= 0) {
      step.b1 = static_cast<uint16_t>(std::ldexp(ay, v_shift));
      step.b0 = static_cast<uint16_t>((1u << v_shift) - step.b1);
      step.shift = h_shift_ + v_shift;
    }
  }
  return step;
}

void CInterpolateData::WriteSamples(uint8_t* row, const LineStep& step, int32_t from, int32_t to) {
  const int32_t count = to - from;
  if (h_shift_ >= 0) {
    const uint16_t* hp = horizontal_fixed_[step.p].data() + from;
    const uint16_t* hq = horizontal_fixed_[step.q].data() + from;
    if (step.shift >= 0) {
      // Every product and sum of the formula is exact here, so the truncated value is the
      // exact numerator shifted down.
      interpolate::VerticalFixed(row + from, hp, hq, step.b0, step.b1, step.shift, count, ceiling_);
    } else {
      interpolate::VerticalFixedToDouble(row + from, hp, hq, std::ldexp(1.0, -h_shift_), step.w0,
                                         step.w1, count, ceiling_);
    }
  } else if (step.w1 == 0.0) {
    // The first line of an interval: the older line's pass, truncated.
    interpolate::TruncateDouble(row + from, horizontal_[step.p].data() + from, count, ceiling_);
  } else {
    interpolate::VerticalDouble(row + from, horizontal_[step.p].data() + from,
                                horizontal_[step.q].data() + from, step.w0, step.w1, count,
                                ceiling_);
  }
}

int32_t CInterpolateData::Interpolate(std::span<uint8_t> out, int32_t& pending, int32_t most) {
  const double t = sy_ + carry_;
  const auto end = static_cast<int64_t>(t + 0.0001);
  // A negative pending line cannot come from an earlier call; it counts as the interval's start.
  const int64_t start = std::max<int32_t>(pending, 0);
  // Whole rows that fit in `out`, and never more bytes than the result can count.
  const int64_t room =
      static_cast<int64_t>(std::min<size_t>(out.size(), std::numeric_limits<int32_t>::max()) /
                           static_cast<size_t>(output_line_bytes_));
  const int64_t lines_allowed = std::min<int64_t>(std::max<int32_t>(most, 0), room);
  int64_t stop;
  if (start + lines_allowed < end) {
    stop = start + lines_allowed;
    pending = static_cast<int32_t>(stop);
  } else {
    stop = end;
    carry_ = t - static_cast<double>(end);
    pending = 0;
  }
  if (stop <= start) return 0;
  // The lines go out in strips across, each strip of the two horizontal passes made and then
  // used by every line of the call while it is still in the processor's cache.
  std::array<LineStep, kMaxStripLines> steps;
  for (int64_t first = start; first < stop; first += kMaxStripLines) {
    const int64_t last = std::min<int64_t>(stop, first + kMaxStripLines);
    bool needed[2] = {false, false};
    for (int64_t y = first; y < last; ++y) {
      steps[static_cast<size_t>(y - first)] = StepOf(static_cast<int32_t>(y));
      needed[steps[static_cast<size_t>(y - first)].p] = true;
      needed[steps[static_cast<size_t>(y - first)].q] = true;
    }
    bool make[2];
    for (int b = 0; b < 2; ++b) {
      make[b] = needed[b] && !horizontal_valid_[b];
      if (make[b]) horizontal_valid_[b] = true;
    }
    for (int32_t from = 0; from < output_line_bytes_; from += kStripSamples) {
      const int32_t to = std::min(output_line_bytes_, from + kStripSamples);
      for (int b = 0; b < 2; ++b) {
        if (make[b]) MakeHorizontal(b, from, to);
      }
      uint8_t* row = out.data() + (first - start) * output_line_bytes_;
      for (int64_t y = first; y < last; ++y, row += output_line_bytes_)
        WriteSamples(row, steps[static_cast<size_t>(y - first)], from, to);
    }
  }
  return static_cast<int32_t>((stop - start) * output_line_bytes_);
}

}  // namespace orvik::usb
