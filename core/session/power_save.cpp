#include "core/session/power_save.h"

#include <algorithm>

#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"

namespace orvik::app {

int32_t PowerSaveMinutes(std::span<const uint8_t, link::kSettingsBlockLength> block) {
  return link::BlockWord(block, link::settings_block::kPowerSaveSeconds) / 60;
}

void SetPowerSave(std::span<uint8_t, link::kSettingsBlockLength> block, int32_t minutes) {
  minutes = std::min(minutes, kMaxPowerSaveMinutes);
  if (minutes > 1) link::SetBlockWord(block, link::settings_block::kPowerSaveSeconds, minutes * 60);
  link::SetBlockWord(block, link::settings_block::kPowerSaveOn, 1);
  link::SealBlock(block);
}

bool ApplyPowerSave(link::CurrentBlocks& current, ui::IOperatorInterface& ui, int32_t minutes) {
  // Never send back a copy that did not arrive whole from the scanner.
  if (!current.SettingsKnown() && !current.ReadSettings()) {
    ui.ShowMessage(ui::ids::kUsbReadFailure);
    return false;
  }
  SetPowerSave(current.Settings(), minutes);
  return current.SendSettings(ui.Pauses());
}

}  // namespace orvik::app
