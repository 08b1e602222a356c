/*
 * Turns the column sums of captures into sealed correction blocks, and supplies the tone tables
 * and the image memory the captures need. The PixelCorrectionTable carries the state from step to
 * step: StoreBlack must come before StoreGain for the same channels, because a gain is computed
 * against the stored black word. FinishTable then changes the table from measuring units and scan
 * order to the form that is sent, so it has to follow the last StoreGain and precede the block
 * builders, which only read the table.
 */
#include "core/calibration/calibration_tables.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/link/scanner_blocks.h"
#include "protocol/correction_plane.h"

namespace orvik::calibration {

using protocol::correction::kEntryBytes;
using protocol::correction::kFrameMargin;
using protocol::correction::kFrameValues;
using protocol::correction::kPlaneBytes;
using protocol::correction::kPlaneEntries;
using protocol::correction::PackEntry;
using protocol::correction::PlaneEntrySource;
using protocol::correction::PlaneSource;

uint8_t ToneEntry(ToneContent content, size_t i) {
  // Spreads the whole 12-bit range over 8 bits: entry 4095 gives 255.
  if (content == ToneContent::kLinear) return static_cast<uint8_t>(i / 16);
  // Eight times steeper than the linear table, so dark levels keep three more bits: raw 160 gives
  // 80 here and 10 there. Entry 511 gives 255; from 512 on the output drops to 0 rather than
  // staying at 255.
  return i < 512 ? static_cast<uint8_t>(i / 2) : 0;
}

void FillToneTable(ToneContent content, std::span<uint8_t> buffer) {
  // A buffer too short for one table and its checksum is left as it was, unsealed.
  if (buffer.size() < protocol::block::kToneEntries + 4) return;
  // The buffer's size alone decides the number of channels: (12292 - 4) / 4096 = 3 for block 10,
  // and 1 for the 4100 bytes of block 11.
  const size_t tables = (buffer.size() - 4) / protocol::block::kToneEntries;
  for (size_t t = 0; t < tables; ++t) {
    for (size_t i = 0; i < protocol::block::kToneEntries; ++i)
      buffer[t * protocol::block::kToneEntries + i] = ToneEntry(content, i);
  }
  // Sealing comes last, since the checksum covers the entries just written.
  link::SealBlock(buffer.first(tables * protocol::block::kToneEntries + 4));
}

// ---- Image buffer ------------------------------------------------------------------------------

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

// Rounds up to whole 2 MiB pages: 1 byte takes 2 MiB, and 2 MiB + 1 byte takes 4 MiB.
size_t MappedLength(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

// munmap needs the mapping's length, so the deleter carries the rounded length, which can be
// larger than the size that bytes() reports.
void ImageBuffer::Free::operator()(uint8_t* p) const { ::munmap(p, length); }

ImageBuffer::ImageBuffer(size_t bytes) : data_(nullptr, Free{0}) {
  if (bytes == 0) return;
  // Fresh anonymous pages read as zero and cost nothing until first touched, so the part of the
  // buffer no capture fills is never made. Aligned to 2 MiB and marked for huge pages, the
  // first touch of a capture costs one fault per 2 MiB instead of one per 4 KiB.
  const size_t length = MappedLength(bytes);
  // The extra 2 MiB guarantees that an aligned run of `length` bytes lies somewhere inside,
  // wherever the system places the mapping.
  void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // size_ is still 0 here, so empty() tells the caller that no memory was had.
  if (mapped == MAP_FAILED) return;
  auto* start = static_cast<uint8_t*>(mapped);
  auto* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(start) + kHugePage - 1) &
                                             ~(uintptr_t{kHugePage} - 1));
  // Give back the slack before and after the aligned part.
  if (aligned > start) ::munmap(start, static_cast<size_t>(aligned - start));
  // Head and tail slack add up to exactly 2 MiB: with a start already aligned, there is no head
  // and the tail is the full 2 MiB.
  const size_t tail = static_cast<size_t>((start + length + kHugePage) - (aligned + length));
  if (tail > 0) ::munmap(aligned + length, tail);
  ::madvise(aligned, length, MADV_HUGEPAGE);  // a hint: without it, small pages
  data_ = std::unique_ptr<uint8_t, Free>(aligned, Free{length});
  size_ = bytes;
}

// ---- Formulas ----------------------------------------------------------------------------------

uint16_t BlackLevel(uint32_t sum, uint32_t lines) {
  // No lines gives level 0 instead of a division by zero.
  if (lines == 0) return 0;
  return static_cast<uint16_t>(std::min<uint32_t>(sum / lines, kMaxBlackAverage));
}

// Example for colour: white average 200 and reference 10 give d = 190 and q = 261120 / 190 = 1374.
// A d from 1 to 63 reaches the 4095 limit for either numerator.
uint16_t GainWord(uint32_t sum, uint32_t lines, int32_t reference, int32_t k) {
  const auto white = static_cast<int32_t>(lines == 0 ? 0 : sum / lines);
  int32_t d = white - reference;
  if (d == 0) d = 1;
  int32_t q = k / d;  // truncates toward zero
  if (q > kMaxGain) q = kMaxGain;
  // The limit above applies only to large positive values; a negative q keeps the low 12 bits of
  // its two's complement form.
  return static_cast<uint16_t>(static_cast<uint32_t>(q) & 0xFFFu);
}

namespace {

constexpr uint8_t kAverageTop = 255;

}  // namespace

void StoreBlack(PixelCorrectionTable& table, ChannelSet channels, std::span<const uint32_t> sums,
                uint32_t lines) {
  auto entries = table.entries();
  auto clipped = table.clipped();
  const size_t n = entries.size();
  if (channels == ChannelSet::kColour) {
    // Colour sums are interleaved, three per pixel. Too few of them leave the table unchanged.
    if (sums.size() < 3 * n) return;
    for (size_t p = 0; p < n; ++p) {
      for (int c = 0; c < 3; ++c) {
        const uint16_t black = BlackLevel(sums[3 * p + c], lines);
        entries[p][pixel_word::kBlack[c]] = black;
        // The average is truncated, so anything below 1 counts as clipped. Bits are only added
        // here, never cleared.
        if (black == 0) clipped[p] |= clip_bit::kBlack[c];
      }
    }
  } else {
    if (sums.size() < n) return;
    for (size_t p = 0; p < n; ++p) {
      const uint16_t black = BlackLevel(sums[p], lines);
      entries[p][pixel_word::kGreyBlack] = black;
      if (black == 0) clipped[p] |= clip_bit::kGreyBlack;
    }
  }
}

void StoreGain(PixelCorrectionTable& table, ChannelSet channels, std::span<const uint32_t> sums,
               uint32_t lines, int reference_shift) {
  auto entries = table.entries();
  auto clipped = table.clipped();
  const size_t n = entries.size();
  const auto white_clipped = [lines](uint32_t sum) {
    // The average is truncated, so with byte samples it reaches 255 only when every line of the
    // column read 255.
    return lines != 0 && sum / lines >= kAverageTop;
  };
  if (channels == ChannelSet::kColour) {
    if (sums.size() < 3 * n) return;
    for (size_t p = 0; p < n; ++p) {
      for (int c = 0; c < 3; ++c) {
        const uint32_t sum = sums[3 * p + c];
        // The shift brings a black level measured through the fine table to the scale of the white
        // capture: 80 >> 3 = 10.
        const int32_t reference = entries[p][pixel_word::kBlack[c]] >> reference_shift;
        entries[p][pixel_word::kGain[c]] = GainWord(sum, lines, reference, kColourGainNumerator);
        if (white_clipped(sum)) clipped[p] |= clip_bit::kWhite[c];
      }
    }
  } else {
    if (sums.size() < n) return;
    for (size_t p = 0; p < n; ++p) {
      // Grey black is measured through the linear table in both procedures, so its reference is
      // used unshifted.
      const int32_t reference = entries[p][pixel_word::kGreyBlack];
      entries[p][pixel_word::kGreyGain] = GainWord(sums[p], lines, reference, kGreyGainNumerator);
      if (white_clipped(sums[p])) clipped[p] |= clip_bit::kGreyWhite;
    }
  }
}

// ---- Finishing and packing ---------------------------------------------------------------------

void FinishTable(PixelCorrectionTable& table) {
  // A second pass would scale the black words again and undo the reversal.
  if (table.finished()) return;
  auto entries = table.entries();
  const bool fine = table.resolution() == 1200;
  const uint32_t colour_scale = fine ? 16 : 2;
  for (PixelEntry& e : entries) {
    for (size_t w : pixel_word::kBlack) e[w] = static_cast<uint16_t>(e[w] * colour_scale);
    e[pixel_word::kGreyBlack] = static_cast<uint16_t>(e[pixel_word::kGreyBlack] * 16u);
  }
  // Cameras 1 and 3 look the other way along the line: their pixel j trades places with pixel
  // P - 1 - j (all eight words; colour and grey are reversed alike).
  const size_t per_camera = table.pixels_per_camera();
  // The clip flags are reversed with the entries, so that each flag stays with its pixel.
  for (int camera : {1, 3}) {
    auto first = entries.begin() + static_cast<ptrdiff_t>(camera * per_camera);
    std::reverse(first, first + static_cast<ptrdiff_t>(per_camera));
    auto clip_first = table.clipped().begin() + static_cast<ptrdiff_t>(camera * per_camera);
    std::reverse(clip_first, clip_first + static_cast<ptrdiff_t>(per_camera));
  }
  // At 1200 dpi four pixels of camera 0 carry no correction in colour.
  if (fine) {
    // Camera 0 is not reversed, so these indices mean the same pixels before and after the step
    // above. Words 6 and 7 keep their grey correction.
    for (size_t p : {0, 3, 100, 101}) {
      for (size_t w = 0; w < 6; ++w) entries[p][w] = 0;
    }
  }
  table.set_finished();
}

size_t ColourBlockLength(int32_t resolution) {
  return (resolution == 1200 ? 6 : 3) * kPlaneBytes + 4;
}

size_t GreyBlockLength(int32_t resolution) {
  return (resolution == 1200 ? 2 : 1) * kPlaneBytes + 4;
}

namespace {

// One plane from the words (black_word, gain_word) of every camera's run of 5128 pixels:
// camera m's run is pixels m * P + phase, m * P + phase + stride, ... (stride 1 at 600 dpi, 2 at
// 1200 dpi with phase 0 for the even and 1 for the odd plane).
void BuildPlane(const PixelCorrectionTable& table, size_t black_word, size_t gain_word,
                size_t stride, size_t phase, std::span<uint8_t> out) {
  const auto entries = table.entries();
  const size_t per_camera = table.pixels_per_camera();
  for (size_t k = 0; k < kPlaneEntries; ++k) {
    const PlaneSource source = PlaneEntrySource(k);
    uint16_t black = 0;
    uint16_t gain = 0;
    // Entries in the margins of a frame have no pixel behind them and are packed with black and
    // gain 0.
    if (source.frame_entry >= kFrameMargin && source.frame_entry < kFrameMargin + kFrameValues) {
      const size_t i = source.frame_entry - kFrameMargin;
      // At 1200 dpi, odd plane, camera 2 and i = 5, this is pixel 2 * P + 1 + 2 * 5 = 2 * P + 11.
      const PixelEntry& e = entries[source.camera * per_camera + phase + stride * i];
      black = e[black_word];
      gain = e[gain_word];
    }
    PackEntry(black, gain, out.subspan(kEntryBytes * k).first<kEntryBytes>());
  }
}

}  // namespace

// Expects a table that FinishTable has processed; this is not checked here. The running plane
// index puts both phases of a channel next to each other before the next channel starts.
std::vector<uint8_t> BuildColourBlock(const PixelCorrectionTable& table) {
  const bool fine = table.resolution() == 1200;
  std::vector<uint8_t> block(ColourBlockLength(table.resolution()));
  std::span<uint8_t> out(block);
  size_t plane = 0;
  for (int c = 0; c < 3; ++c) {
    for (size_t phase = 0; phase < (fine ? 2u : 1u); ++phase) {
      BuildPlane(table, pixel_word::kBlack[c], pixel_word::kGain[c], fine ? 2 : 1, phase,
                 out.subspan(plane++ * kPlaneBytes, kPlaneBytes));
    }
  }
  // The checksum covers all planes, so the block is sealed only once the last one is packed.
  link::SealBlock(block);
  return block;
}

std::vector<uint8_t> BuildGreyBlock(const PixelCorrectionTable& table) {
  const bool fine = table.resolution() == 1200;
  std::vector<uint8_t> block(GreyBlockLength(table.resolution()));
  std::span<uint8_t> out(block);
  // Grey has one channel, so the phase is also the plane's position in the block.
  for (size_t phase = 0; phase < (fine ? 2u : 1u); ++phase) {
    BuildPlane(table, pixel_word::kGreyBlack, pixel_word::kGreyGain, fine ? 2 : 1, phase,
               out.subspan(phase * kPlaneBytes, kPlaneBytes));
  }
  link::SealBlock(block);
  return block;
}

}  // namespace orvik::calibration
