#pragma once
// The range check of the settings block (block 7) and its repair, as the diagnostics run them.
//
// Accepted ranges (inclusive) and what the repair writes:
//   PowerSaveOn          exactly 1       1
//   PowerSaveSeconds     60 to 3600      900, always
//   FrontBackStitch600   each 0 to 64    0, always
//   FrontBackStitch1200  each 0 to 128   0, always
//   RightLeftStitch600   each 0 to 88    0, always
//   RightLeftStitch1200  each 0 to 176   0, always
//   MotorSpeed           70000 to 85000  78500, only when out of range
//   PaperEnd             1000 to 2500    1500, only when out of range
//   PaperStage           500 to 1500     1000, only when out of range
//   LoadDelay            500 to 5000     1000, always
//   SettingsVersion      exactly 2       2 when it was 0, 1 or above 2; a negative one stays
// With a negative version the repair changes no value.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"

namespace orvik::calibration {

// One value of the block outside its accepted range.
struct RangeFault {
  std::string name;  // "PowerSaveSeconds", "RightLeftStitch600[2]", ...
  int32_t value;
  int32_t min;
  int32_t max;
};

// Every value of the table above that lies outside its range, in block order.
std::vector<RangeFault> SettingsRangeFaults(
    std::span<const uint8_t, link::kSettingsBlockLength> block);

// True when the version may be checked at all (it is not 0, 1 or above 2).
bool SettingsVersionUsable(int32_t version);

// Applies the repair of the table to `block` (without the checksum).
void RepairSettings(std::span<uint8_t, link::kSettingsBlockLength> block);

}  // namespace orvik::calibration
