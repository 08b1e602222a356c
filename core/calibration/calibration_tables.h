#pragma once
// The pieces both host procedures are built from: tone tables, summation of a capture, the black
// and gain formulas, the finishing of a PixelCorrectionTable and its packing into correction
// blocks.
//
// Tone tables (entry i = 8-bit output for raw 12-bit input i):
//   block 10 ColourToneTable, 12292 bytes: three 4096-byte tables (channels 0, 1, 2), BlockCrc
//            of bytes 0-12287 in 12288-12291
//   block 11 MonoToneTable, 4100 bytes: one table, BlockCrc of bytes 0-4095 in 4096-4099
//   fine black table: i / 2 for i < 512, 0 above; linear table: i / 16
//
// Correction blocks, each a row of planes (entries and planes: protocol/correction_plane.h):
//   block 3  channel 0, 1, 2 planes + BlockCrc                     233284 bytes
//   block 4  grey plane + BlockCrc                                  77764 bytes
//   block 12 channel 0 even, 0 odd, 1 even, 1 odd, 2 even, 2 odd + BlockCrc  466564 bytes
//   block 13 grey even, grey odd + BlockCrc                         155524 bytes
//   (1200 dpi: the even plane takes each camera's pixels 0, 2, ..., the odd plane 1, 3, ...)

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/calibration/column_sums.h"
#include "core/calibration/pixel_correction_table.h"
#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"

namespace orvik::calibration {

// ---- Tone tables -------------------------------------------------------------------------------

enum class ToneContent { kFineBlack, kLinear };

// Output of entry `i` of the content.
uint8_t ToneEntry(ToneContent content, size_t i);

// Fills `buffer` (12292 bytes for block 10, 4100 for block 11) with the content in every channel
// and seals it with its checksum.
void FillToneTable(ToneContent content, std::span<uint8_t> buffer);

// ---- Image buffer ------------------------------------------------------------------------------

// The procedures' capture buffer: zeroed at allocation by the system (fresh anonymous pages), so
// pages that no capture fills are never touched. Empty when the memory could not be had.
class ImageBuffer {
 public:
  explicit ImageBuffer(size_t bytes);
  std::span<uint8_t> bytes() { return {data_.get(), size_}; }
  std::span<const uint8_t> bytes() const { return {data_.get(), size_}; }
  bool empty() const { return size_ == 0; }

 private:
  struct Free {
    size_t length;
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t, Free> data_;
  size_t size_ = 0;
};

// ---- Summation ---------------------------------------------------------------------------------

// ---- Formulas ----------------------------------------------------------------------------------

inline constexpr int32_t kColourGainNumerator = 261120;  // 255 * 1024
inline constexpr int32_t kGreyGainNumerator = 259072;    // 253 * 1024
inline constexpr uint16_t kMaxBlackAverage = 1023;
inline constexpr int32_t kMaxGain = 4095;

// Black level of a pixel from its column sum over `lines` lines: the truncated average,
// limited to 0..1023.
uint16_t BlackLevel(uint32_t sum, uint32_t lines);
// Gain of a pixel: q = K / d with d = white average - reference (d = 1 when 0), truncated toward
// zero, limited above at 4095; the low 12 bits of q.
uint16_t GainWord(uint32_t sum, uint32_t lines, int32_t reference, int32_t k);

// What a capture is summed for.
enum class ChannelSet { kColour, kGrey };

// StoreBlack: black words (0, 2, 4 for colour, 7 for grey) of every pixel from the column sums.
void StoreBlack(PixelCorrectionTable& table, ChannelSet channels, std::span<const uint32_t> sums,
                uint32_t lines);
// StoreGain: gain words (1, 3, 5 for colour, 6 for grey); the reference is the stored black
// word shifted right by `reference_shift` (3 for the colour gain of the 600-dpi procedure,
// which measured black through the fine black table, otherwise 0).
void StoreGain(PixelCorrectionTable& table, ChannelSet channels, std::span<const uint32_t> sums,
               uint32_t lines, int reference_shift);

// ---- Finishing and packing ---------------------------------------------------------------------

// Finishing: colour black words x colour_black_scale (2 at 600 dpi, 16 at 1200 dpi), grey black
// x 16, all as 16-bit values; cameras 1 and 3 reversed; at 1200 dpi words 0-5 of pixels 0, 3,
// 100 and 101 zeroed. Marks the table finished.
void FinishTable(PixelCorrectionTable& table);

// Block sizes.
size_t ColourBlockLength(int32_t resolution);  // 233284 or 466564
size_t GreyBlockLength(int32_t resolution);    // 77764 or 155524

// The colour (block 3 or 12) and grey (block 4 or 13) correction blocks of a finished table,
// checksum included.
std::vector<uint8_t> BuildColourBlock(const PixelCorrectionTable& table);
std::vector<uint8_t> BuildGreyBlock(const PixelCorrectionTable& table);

}  // namespace orvik::calibration
