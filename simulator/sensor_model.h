#pragma once
// The scanner's sensor row and the calibration target it looks at.
//
// Five cameras side by side, 10256 sensor elements each at 1200 dpi (51280 in all). A pixel at
// 600 dpi or below is read from one element (see ElementFor). Every element has, per colour
// channel, a fixed 12-bit black response (what it reads on the target's black band) and white
// response (what it reads on the white area). Cameras differ in level and gain, elements differ
// a little from their neighbours, and white falls off towards each camera's edges. On top of
// that each sample carries deterministic noise of at most +-noise counts, a function of the
// seed, the scan line, the element and the channel only.
//
// Defective elements (all three channels and grey alike), placed by their own seed:
//   dead: does not respond to light, its white response equals its black response;
//   hot:  a raw black response from 600 to 900 (above what the fine black table passes), white
//         as its neighbours;
//   dim:  a white response below its black response (black 400 to 520, white 120 to 300).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvik::sim {

// Which part of the calibration target lies under the sensor.
enum class TargetArea : uint8_t { kBlackBand, kWhiteArea };

enum class Defect : uint8_t { kNone, kDead, kHot, kDim };

// How many elements of each defect kind, and where: the same seed and counts give the same
// elements. The counts together are at most kElements.
struct SensorDefects {
  int32_t dead = 0;
  int32_t hot = 0;
  int32_t dim = 0;
  uint32_t seed = 1;
  bool operator==(const SensorDefects&) const = default;
};

class SensorModel {
 public:
  static constexpr int kCameras = 5;
  static constexpr int kElementsPerCamera = 10256;
  static constexpr int kElements = kCameras * kElementsPerCamera;  // 51280
  static constexpr int kChannels = 3;
  static constexpr uint16_t kMaxSample = 4095;

  SensorModel(uint32_t seed, int32_t noise, SensorDefects defects = {});

  // Ground truth: the noise-free 12-bit response of `element` (0..kElements-1) in `channel`
  // (0..2), or of its grey sample (GreyResponse: the mean of the three channels, truncated).
  uint16_t Response(TargetArea area, int element, int channel) const;
  uint16_t GreyResponse(TargetArea area, int element) const;

  // The sensor element that pixel `pixel` of a line at `resolution` dpi reads: the pixel itself
  // at 1200 dpi, element 2 * (pixel * 600 / resolution) at 600 dpi and below. -1 when the pixel
  // lies beyond the sensor (such pixels read 0).
  static int ElementFor(int32_t resolution, int64_t pixel);

  // One noisy 12-bit sample of scan line `line`; channel 3 is the grey sample.
  uint16_t Sample(TargetArea area, uint32_t line, int element, int channel) const {
    return SampleWithKey(area, LineKey(line), element, channel);
  }
  // The same in two steps, for producing whole lines: the key depends on the line only.
  uint32_t LineKey(uint32_t line) const;
  uint16_t SampleWithKey(TargetArea area, uint32_t line_key, int element, int channel) const;
  // The noise of that sample alone (0 without noise), for samples of other reflectances.
  int32_t NoiseWithKey(uint32_t line_key, int element, int channel) const {
    return noise_ == 0 ? 0 : NoiseOf(line_key, element, channel, noise_);
  }
  // The noise formula itself, for loops over whole lines: uniform in [-amplitude, amplitude].
  static int32_t NoiseOf(uint32_t line_key, int element, int channel, int32_t amplitude) {
    return NoiseFromInput(line_key, NoiseInput(element, channel), amplitude);
  }
  // The part of the noise's hash that depends on the element and channel alone.
  static uint32_t NoiseInput(int element, int channel) {
    return (static_cast<uint32_t>(element) * 4u + static_cast<uint32_t>(channel)) * 0x9E3779B1u;
  }
  static int32_t NoiseFromInput(uint32_t line_key, uint32_t input, int32_t amplitude) {
    const uint32_t h = Mix(line_key ^ input);
    const uint64_t span = 2 * static_cast<uint64_t>(amplitude) + 1;
    return static_cast<int32_t>(((h & 0xFFFFu) * span) >> 16) - amplitude;
  }
  // The noise-free responses of every element in `channel` (3: grey), kElements of them.
  const uint16_t* ResponseRow(TargetArea area, int channel) const {
    return responses_->values[static_cast<int>(area)][channel].data();
  }
  // A hash finaliser: every bit of the result depends on every bit of `h`.
  static uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
  }

  int32_t noise() const { return noise_; }

  // Ground truth of the defects: what is wrong with `element`.
  Defect DefectOf(int element) const { return responses_->defects[element]; }

 private:
  struct Responses {
    // [area][channel][element]; channel 3 holds the grey responses.
    std::array<std::array<std::vector<uint16_t>, 4>, 2> values;
    std::vector<Defect> defects;  // [element]
  };
  // The responses depend on the seed and the defects alone and never change once made, so
  // models of the same seed share them (a scanner is cheap to make in tests and fuzzing).
  static std::shared_ptr<const Responses> ResponsesFor(uint32_t seed, const SensorDefects& defects);
  static void PlaceDefects(const SensorDefects& defects, Responses& made);

  uint32_t seed_;
  int32_t noise_;
  std::shared_ptr<const Responses> responses_;
};

}  // namespace orvik::sim
