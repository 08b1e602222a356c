#pragma once
// The range check of the settings block (block 7) and its repair, as the diagnostics run them.
//
// Each field's accepted range and repair are those of the settings field table
// (protocol/settings_fields.h). The repair first makes a version of 0, 1 or above 2 into 2; a
// negative version stays, and then no value is changed.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"

namespace orvik::diagnostics {

// One value of the block outside its accepted range.
struct RangeFault {
  std::string name;  // "PowerSaveSeconds", "RightLeftStitch600[2]", ...
  int32_t value;
  int32_t min;
  int32_t max;
};

// Every value of the table that lies outside its range, in block order.
std::vector<RangeFault> SettingsRangeFaults(
    std::span<const uint8_t, protocol::block::kSettingsLength> block);

// True when the version may be checked at all (it is not 0, 1 or above 2).
bool SettingsVersionUsable(int32_t version);

// Applies the repair of the table to `block` (without the checksum).
void RepairSettings(std::span<uint8_t, protocol::block::kSettingsLength> block);

// For a block whose checksum is wrong: any version but 2 becomes 2, so that RepairSettings
// checks and repairs every value (a negative version would leave them all alone).
void ForceRepairableVersion(std::span<uint8_t, protocol::block::kSettingsLength> block);

}  // namespace orvik::diagnostics
