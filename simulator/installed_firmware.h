#pragma once
// The virtual scanner's firmware version after an installation, by a convention of the virtual
// scanner alone: an installed image pair (block 1 and block 2, each ending in a checksum that
// verifies under either routine) whose second image begins with the text
//   ORVIK-VIRTUAL-FW <major>.<minor>      e.g. "ORVIK-VIRTUAL-FW 1.07"
// runs as that version from the next start (construction, or plugging the scanner in again) on,
// ahead of the profile's "firmware" key. A real scanner takes new firmware at its next power-up
// too, which is why the installer ends by asking for a power cycle.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "protocol/block_ids.h"
#include "simulator/block_store.h"

namespace orvik::sim {

inline constexpr std::string_view kVirtualFirmwareTag = "ORVIK-VIRTUAL-FW ";
inline constexpr uint32_t kFirstImageBlock = protocol::block::kFirmwareImage1;
inline constexpr uint32_t kSecondImageBlock = protocol::block::kFirmwareImage2;

struct FirmwareVersion {
  uint8_t major;
  uint8_t minor;
};

// The version the tag at the start of `image` names; nullopt without a well-formed tag (numbers
// 0 to 255, a digit must not follow the minor).
std::optional<FirmwareVersion> ParseVirtualFirmwareTag(std::span<const uint8_t> image);

// The version of the image pair in `blocks`, as described above; nullopt when there is none.
std::optional<FirmwareVersion> InstalledFirmwareVersion(const BlockStore& blocks);

}  // namespace orvik::sim
