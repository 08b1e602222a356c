#include "core/session/power_save.h"

#include <algorithm>

#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"

namespace orvik::session {

namespace {
constexpr const protocol::SettingsField& kSeconds = protocol::settings_fields::kPowerSaveSeconds;
}  // namespace

int32_t PowerSaveMinutes(std::span<const uint8_t, protocol::block::kSettingsLength> block) {
  return link::BlockWord(block, kSeconds.offset) / kSeconds.entry_unit;
}

void SetPowerSave(std::span<uint8_t, protocol::block::kSettingsLength> block, int32_t minutes) {
  minutes = std::min(minutes, kMaxPowerSaveMinutes);
  if (minutes > 1) link::SetBlockWord(block, kSeconds.offset, minutes * kSeconds.entry_unit);
  link::SetBlockWord(block, protocol::settings_fields::kPowerSaveOn.offset, 1);
  link::SealBlock(block);
}

PowerSaveResult ApplyPowerSave(link::CurrentBlocks& current, operators::IOperatorInterface& ui,
                               int32_t minutes) {
  // Never send back a copy that did not arrive whole from the scanner.
  if (!current.SettingsKnown() && !current.ReadSettings()) {
    ui.ShowMessage(operators::ids::kUsbReadFailure);
    return {PowerSaveWrite::kNotRead, link::WriteCheck::kRefused};
  }
  if (current.SettingsDamaged()) {
    ui.ShowText(link::kDamagedSettingsRefusal);
    return {PowerSaveWrite::kDamaged, link::WriteCheck::kRefused};
  }
  SetPowerSave(current.Settings(), minutes);
  const link::WriteCheck check = current.SendSettings(ui.Pauses());
  return {
      check == link::WriteCheck::kVerified ? PowerSaveWrite::kSent : PowerSaveWrite::kWriteFailed,
      check};
}

}  // namespace orvik::session
