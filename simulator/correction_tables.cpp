/*
 * Unpacks the scanner's correction blocks into tables with one entry per sensor pixel, then marks
 * which entries can be believed. Take checks id and length before it touches a table, so a refused
 * block leaves the earlier tables as they were. For hands out views of the finished tables.
 */
#include "simulator/correction_tables.h"

#include <algorithm>
#include <cstdlib>

namespace orvik::sim {
namespace {

constexpr int kCameras = 5;
constexpr int kRunPixels = 5128;     // pixels of one camera in one plane
constexpr int kFrameEntries = 5184;  // the run between margins of 28 entries
constexpr int kMargin = 28;
constexpr int kSegment = 1728;
constexpr int kPlaneEntries = kCameras * kFrameEntries;  // 25920
constexpr size_t kPlaneBytes = 3 * kPlaneEntries;        // 77760

// Two 12-bit values share three bytes, low bits first: 0x34 0x12 0xAB gives 0x234 and 0xAB1.
CorrectionEntry EntryAt(std::span<const uint8_t> plane, int k) {
  const uint8_t* b = plane.data() + 3 * k;
  return {static_cast<uint16_t>(b[0] | (b[1] & 0x0F) << 8),
          static_cast<uint16_t>(b[1] >> 4 | b[2] << 4)};
}

// Unpacks one plane into `out` (one entry per sensor pixel at the plane's resolution).
// `stride` and `offset` place the run of camera pixels: 1 and 0 at 600 dpi; 2 and 0 (even) or
// 2 and 1 (odd) at 1200 dpi.
void Unpack(std::span<const uint8_t> plane, int stride, int offset,
            std::vector<CorrectionEntry>& out) {
  const int camera_pixels = kRunPixels * stride;
  for (int k = 0; k < kPlaneEntries; ++k) {
    const int m = k % kCameras;
    // Entries cycle through the five cameras, then through the three segments of a frame. Entry
    // 423 is camera 3, segment 0, position 28: the first one past the margin.
    const int frame = ((k / kCameras) % 3) * kSegment + k / 15;
    if (frame < kMargin || frame >= kMargin + kRunPixels) continue;
    const int stored = (frame - kMargin) * stride + offset;  // position in the stored order
    const bool reversed = m == 1 || m == 3;
    // Cameras 1 and 3 are stored backwards, so their stored position 0 lands on pixel 5127 at 600
    // dpi and 10255 at 1200 dpi.
    const int pixel = reversed ? camera_pixels - 1 - stored : stored;
    out[static_cast<size_t>(m * camera_pixels + pixel)] = EntryAt(plane, k);
  }
}

bool Plausible(const CorrectionEntry& e) { return e.black != 0 && e.gain != 0 && e.gain < 4095; }

void MarkUnmeasured(std::vector<CorrectionEntry>& table) {
  const auto count = static_cast<int64_t>(table.size());
  std::vector<uint16_t> near;
  for (int64_t i = 0; i < count; ++i) {
    CorrectionEntry& e = table[static_cast<size_t>(i)];
    e.measured = Plausible(e);
    if (!e.measured) continue;
    near.clear();
    for (int64_t d = 1; d <= 4; ++d) {
      for (const int64_t j : {i - d, i + d}) {
        // Neighbours are judged by Plausible and not by their measured flag, so the result does
        // not depend on the direction of the loop.
        if (j >= 0 && j < count && Plausible(table[static_cast<size_t>(j)])) {
          near.push_back(table[static_cast<size_t>(j)].gain);
        }
      }
    }
    // With no plausible neighbour to compare with, the entry stays measured.
    if (near.empty()) continue;
    std::nth_element(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(near.size() / 2),
                     near.end());
    const int32_t median = near[near.size() / 2];
    // Within 15 percent of the median, limits included: a median of 2000 accepts gains from 1700
    // to 2300.
    e.measured = std::abs(int32_t{e.gain} - median) * 100 <= 15 * median;
  }
}

}  // namespace

bool CorrectionTables::Take(uint32_t id, std::span<const uint8_t> bytes) {
  const bool colour = id == kColour600Block || id == kColour1200Block;
  const bool at1200 = id == kColour1200Block || id == kGrey1200Block;
  if (!colour && id != kGrey600Block && id != kGrey1200Block) return false;
  const int planes_per_channel = at1200 ? 2 : 1;
  const int channels = colour ? 3 : 1;
  // The 4 bytes after the planes are counted but not unpacked; a colour block at 1200 dpi has 6 *
  // 77760 + 4 = 466564 bytes.
  if (bytes.size() != kPlaneBytes * planes_per_channel * channels + 4) return false;
  const size_t pixels = static_cast<size_t>(kCameras * kRunPixels * planes_per_channel);
  for (int c = 0; c < channels; ++c) {
    auto& table = (at1200 ? at1200_ : at600_)[colour ? c : 3];
    table.assign(pixels, CorrectionEntry{});
    for (int half = 0; half < planes_per_channel; ++half) {
      // A channel's two halves lie next to each other, so channel 1, half 1 is plane 3.
      const auto plane = bytes.subspan(kPlaneBytes * (c * planes_per_channel + half), kPlaneBytes);
      Unpack(plane, planes_per_channel, half, table);
    }
    MarkUnmeasured(table);
  }
  return true;
}

// Resolutions up to 600 share the 600-dpi table, and those between 600 and 1200 get an empty span.
// `channel` is used as the index unchecked: 0 to 2 for colour, 3 for grey. A later Take of the
// same block rewrites the entries the span shows.
std::span<const CorrectionEntry> CorrectionTables::For(int32_t resolution, int channel) const {
  if (resolution == 1200) return at1200_[channel];
  if (resolution >= 1 && resolution <= 600) return at600_[channel];
  return {};
}

}  // namespace orvik::sim
