#pragma once
// The two settings blocks the utility reads from the scanner, described once.
//
// SettingsBlock, block 7, 512 bytes; 32-bit signed little-endian words at byte offsets:
//     0 PowerSaveOn            4 PowerSaveSeconds
//    60 FrontBackStitch600  (five words, to 79)    84 FrontBackStitch1200 (five words, to 103)
//   132 RightLeftStitch600  (five words, to 151)  156 RightLeftStitch1200 (five words, to 175)
//   204 MotorSpeed           208 PaperEnd          212 PaperStage          216 LoadDelay
//   224 SettingsVersion      508 BlockCrc of bytes 0 to 507
// CalibrationBlock, block 23: protocol/block_layouts.h.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/commands/checksum.h"
#include "platform/bytes/little_endian.h"
#include "protocol/block_layouts.h"

namespace orvik::link {

namespace settings_block {
inline constexpr size_t kPowerSaveOn = 0;
inline constexpr size_t kPowerSaveSeconds = 4;
inline constexpr size_t kFrontBackStitch600 = 60;
inline constexpr size_t kFrontBackStitch1200 = 84;
inline constexpr size_t kRightLeftStitch600 = 132;
inline constexpr size_t kRightLeftStitch1200 = 156;
inline constexpr size_t kStitchValueCount = 5;
inline constexpr size_t kMotorSpeed = 204;
inline constexpr size_t kPaperEnd = 208;
inline constexpr size_t kPaperStage = 212;
inline constexpr size_t kLoadDelay = 216;
inline constexpr size_t kSettingsVersion = 224;
inline constexpr size_t kChecksum = 508;
}  // namespace settings_block

namespace calibration_block = protocol::calibration_block;

// The signed little-endian word at byte `offset`; offset + 4 must lie within the block.
inline int32_t BlockWord(std::span<const uint8_t> block, size_t offset) {
  return orvik::bytes::LoadLeInt32(block.subspan(offset, 4), 0);
}

inline void SetBlockWord(std::span<uint8_t> block, size_t offset, int32_t value) {
  orvik::bytes::StoreLeInt32(block.subspan(offset, 4), 0, value);
}

// Stores the BlockCrc of all bytes but the last four in the last four (block.size() >= 4).
inline void SealBlock(std::span<uint8_t> block) {
  const size_t payload = block.size() - 4;
  SetBlockWord(
      block, payload,
      static_cast<int32_t>(commands::BlockCrc(block.data(), static_cast<int32_t>(payload))));
}

}  // namespace orvik::link
