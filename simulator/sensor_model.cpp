/*
 * Builds a table of noise-free black and white readings for the whole sensor row and turns its
 * entries into noisy samples on request. Constructing a model fetches that table through a
 * one-entry cache; on a miss the healthy levels are computed first and the defects then written
 * over them. From then on the table is read-only and shared between models. The variation comes
 * from hashing seeds, line, element and channel instead of from a running generator, so a sample
 * does not depend on which samples were taken before it.
 */
#include "simulator/sensor_model.h"

#include <algorithm>
#include <mutex>

namespace orvik::sim {
namespace {

uint32_t Mix(uint32_t h) { return SensorModel::Mix(h); }

// Nesting the mixes makes the argument order count. Mix turns 0 into 0, so the constant added to d
// keeps four zero arguments from hashing to 0.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return Mix(a * 0x9E3779B1u ^ Mix(b * 0x85EBCA77u ^ Mix(c * 0xC2B2AE3Du ^ Mix(d + 0x27D4EB2Fu))));
}

// Uniform integer in [-amplitude, amplitude] from a hash.
int32_t Spread(uint32_t h, int32_t amplitude) {
  // Scales the low 16 bits of the hash onto the span without a division. With amplitude 40 the
  // span is 81: 0 gives -40 and 0xFFFF gives 80 - 40 = 40. The amplitude must not be negative.
  const uint64_t span = 2 * static_cast<uint64_t>(amplitude) + 1;
  return static_cast<int32_t>(((h & 0xFFFFu) * span) >> 16) - amplitude;
}

uint16_t Clamp12(int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 4095)); }

// Per camera: black level and white level; per channel: offsets on top.
constexpr int32_t kCameraBlack[SensorModel::kCameras] = {180, 230, 150, 260, 200};
// With the offsets, falloff and spread used below, healthy black stays within 100 to 312 and
// healthy white within 2630 to 3780, so the two never meet.
constexpr int32_t kCameraWhite[SensorModel::kCameras] = {3400, 3150, 3550, 3300, 3450};
constexpr int32_t kChannelBlack[SensorModel::kChannels] = {0, 12, -10};
constexpr int32_t kChannelWhite[SensorModel::kChannels] = {0, -120, 80};

}  // namespace

SensorModel::SensorModel(uint32_t seed, int32_t noise, SensorDefects defects)
    : seed_(seed), noise_(noise), responses_(ResponsesFor(seed, defects)) {}

std::shared_ptr<const SensorModel::Responses> SensorModel::ResponsesFor(
    uint32_t seed, const SensorDefects& defects) {
  // The last responses are kept; a model of another seed or other defects makes its own.
  static std::mutex mutex;
  static uint32_t last_seed = 0;
  static SensorDefects last_defects;
  static std::shared_ptr<const Responses> last;
  // Held while the table is built too, so a second thread asking for the same seed waits and
  // shares the result.
  std::lock_guard lock(mutex);
  // The check of `last` matters before the first build, when the initial key would already match
  // seed 0 without defects.
  if (last && last_seed == seed && last_defects == defects) return last;

  auto made = std::make_shared<Responses>();
  auto& r = made->values;
  for (auto& area : r) {
    for (auto& channel : area) channel.resize(kElements);
  }
  for (int e = 0; e < kElements; ++e) {
    const int camera = e / kElementsPerCamera;
    // -1 at the camera's first element, +1 at its last.
    const double pos = 2.0 * (e % kElementsPerCamera) / (kElementsPerCamera - 1) - 1.0;
    // Quadratic: 0 at the camera's middle, 62 halfway out, 250 at both ends.
    const auto falloff = static_cast<int32_t>(250.0 * pos * pos);
    int32_t black_sum = 0;
    int32_t white_sum = 0;
    for (int c = 0; c < kChannels; ++c) {
      const int32_t black = kCameraBlack[camera] + kChannelBlack[c] +
                            Spread(Hash(seed, 0xB1AC, static_cast<uint32_t>(e), c), 40);
      const int32_t white = kCameraWhite[camera] + kChannelWhite[c] - falloff +
                            Spread(Hash(seed, 0x3417E, static_cast<uint32_t>(e), c), 150);
      r[0][c][e] = Clamp12(black);
      r[1][c][e] = Clamp12(white);
      black_sum += r[0][c][e];
      white_sum += r[1][c][e];
    }
    r[0][3][e] = static_cast<uint16_t>(black_sum / 3);
    r[1][3][e] = static_cast<uint16_t>(white_sum / 3);
  }
  // Must follow the healthy levels, because a dead element copies its black and a hot one keeps
  // its white.
  PlaceDefects(defects, *made);
  last_seed = seed;
  last_defects = defects;
  last = std::move(made);
  return last;
}

void SensorModel::PlaceDefects(const SensorDefects& defects, Responses& made) {
  made.defects.assign(kElements, Defect::kNone);
  // Summed in 64 bits so that large counts cannot overflow before the cap below.
  const int64_t total = int64_t{defects.dead} + defects.hot + defects.dim;
  if (total <= 0) return;
  // A partial shuffle of the element numbers picks distinct elements: the first `dead` of them
  // die, the next `hot` run hot, the next `dim` are dim.
  std::vector<int> order(kElements);
  for (int e = 0; e < kElements; ++e) order[e] = e;
  const int count = static_cast<int>(std::min<int64_t>(total, kElements));
  for (int i = 0; i < count; ++i) {
    const uint32_t h = Hash(defects.seed, 0xDEFEC7, static_cast<uint32_t>(i), 0);
    // Step i swaps only with positions from i on, so earlier picks stay put and no element is
    // picked twice. The modulus is at least 1, as i stays below kElements.
    const int j = i + static_cast<int>(h % static_cast<uint32_t>(kElements - i));
    std::swap(order[i], order[j]);
  }
  auto& r = made.values;
  for (int i = 0; i < count; ++i) {
    const int e = order[i];
    const uint32_t h = Hash(defects.seed, 0xBAD, static_cast<uint32_t>(e), 1);
    // With dead 2, hot 3 and dim 1, picks 0 and 1 die, 2 to 4 run hot and 5 is dim.
    Defect kind = i < defects.dead                 ? Defect::kDead
                  : i < defects.dead + defects.hot ? Defect::kHot
                                                   : Defect::kDim;
    made.defects[e] = kind;
    int32_t black_sum = 0;
    int32_t white_sum = 0;
    for (int c = 0; c < kChannels; ++c) {
      const uint32_t hc = Mix(h + static_cast<uint32_t>(c));
      uint16_t& black = r[0][c][e];
      uint16_t& white = r[1][c][e];
      switch (kind) {
        case Defect::kDead:
          white = black;
          break;
        case Defect::kHot:
          black = static_cast<uint16_t>(600 + hc % 301);
          break;
        case Defect::kDim:
          black = static_cast<uint16_t>(400 + hc % 121);
          white = static_cast<uint16_t>(120 + (hc >> 8) % 181);
          break;
        case Defect::kNone:
          break;
      }
      black_sum += black;
      white_sum += white;
    }
    // The grey means are made again, since those from the healthy levels no longer fit.
    r[0][3][e] = static_cast<uint16_t>(black_sum / 3);
    r[1][3][e] = static_cast<uint16_t>(white_sum / 3);
  }
}

uint16_t SensorModel::Response(TargetArea area, int element, int channel) const {
  return responses_->values[static_cast<int>(area)][channel][element];
}

uint16_t SensorModel::GreyResponse(TargetArea area, int element) const {
  return responses_->values[static_cast<int>(area)][3][element];
}

int SensorModel::ElementFor(int32_t resolution, int64_t pixel) {
  if (pixel < 0 || resolution <= 0) return -1;
  // Multiplying before dividing keeps resolutions that do not divide 600 in step: at 400 dpi pixel
  // 3 gives 1800 / 400 = 4, so element 8. At 600 dpi pixel 25639 reads element 51278, and the next
  // one is past the end.
  const int64_t element = resolution == 1200 ? pixel : 2 * (pixel * 600 / resolution);
  return element < kElements ? static_cast<int>(element) : -1;
}

uint32_t SensorModel::LineKey(uint32_t line) const { return Hash(seed_, line, 0x5CA7, 0); }

uint16_t SensorModel::SampleWithKey(TargetArea area, uint32_t line_key, int element,
                                    int channel) const {
  // Channel 3 gets noise of its own, so a noisy grey sample is not the mean of the three noisy
  // colour samples.
  const int32_t base = responses_->values[static_cast<int>(area)][channel][element];
  if (noise_ == 0) return static_cast<uint16_t>(base);
  return Clamp12(base + NoiseWithKey(line_key, element, channel));
}

}  // namespace orvik::sim
