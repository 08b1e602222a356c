#pragma once
// The two settings blocks the utility reads from the scanner, described once.
//
// SettingsBlock, block 7, 512 bytes: its fields are the table of protocol/settings_fields.h.
// CalibrationBlock, block 23: protocol/block_layouts.h.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/commands/checksum.h"
#include "platform/bytes/little_endian.h"
#include "protocol/block_layouts.h"
#include "protocol/settings_fields.h"

namespace orvik::link {

namespace calibration_block = protocol::calibration_block;
namespace settings_block = protocol::settings_block;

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
