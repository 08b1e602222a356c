#pragma once
// Lengths and layouts of the blocks that travel with a block transfer (announcement {byte count,
// id} with code 111 or 112, then the bytes with code 151 or 150), and the pause the scanner
// needs after a block write. Every block the utility reads ends in a 4-byte BlockCrc over the
// bytes before it.

#include <cstddef>
#include <cstdint>

namespace orvik::protocol::block {

// The announcement: two little-endian words, the byte count, then the block id.
inline constexpr size_t kAnnouncementBytes = 8;

// Word 1 of a code 150 announcement that selects a scan's image data instead of a block.
inline constexpr int32_t kImageDataSelector = 1;

inline constexpr uint32_t kSettingsLength = 512;
inline constexpr uint32_t kCalibrationLength = 1024;
// The longest block the scanner takes (the size of its staging buffer).
inline constexpr uint32_t kMaxLength = 10'485'760;
// The checksum that ends a block.
inline constexpr size_t kChecksumBytes = 4;

// Tone tables (blocks 10 and 11): 4096 one-byte entries a channel, three channels in colour,
// one in grey, each upload followed by the BlockCrc of its table bytes.
inline constexpr size_t kToneEntries = 4096;
inline constexpr uint32_t kColourToneTableLength = 3 * kToneEntries + kChecksumBytes;  // 12292
inline constexpr uint32_t kGreyToneTableLength = kToneEntries + kChecksumBytes;        // 4100

// The pause after a block write, while the scanner stores the block.
inline constexpr int64_t kAfterWriteMs = 2000;

}  // namespace orvik::protocol::block

// Block 23, kCalibrationLength bytes; byte offsets of its 32-bit little-endian words.
namespace orvik::protocol::calibration_block {

// The calibration state words (word n at byte 4 x n), 1 set and 0 cleared. A self-calibration
// sets them all; a host calibration clears kHostStateWords before it measures and sets them when
// it succeeds, and after a failure sets only kCalibrationRunWord of them.
inline constexpr size_t kStateWords[] = {0, 1, 2, 3, 4, 5, 8, 9};
inline constexpr size_t kHostStateWords[] = {0, 1, 2, 3, 8, 9};
inline constexpr size_t kCalibrationRunWord = 8;
// 1 slow, otherwise fast.
inline constexpr size_t kRewindSpeed = 300;
// BlockCrc of bytes 0 to 1019.
inline constexpr size_t kChecksum = 1020;

}  // namespace orvik::protocol::calibration_block
