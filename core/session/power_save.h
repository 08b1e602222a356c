#pragma once
// The power-save time of the settings block (block 7) as the main window edits it.

#include <cstdint>
#include <span>

#include "core/link/current_blocks.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"
#include "protocol/settings_fields.h"

namespace orvik::session {

// The accepted range of the power-save minutes box.
inline constexpr int32_t kMinPowerSaveMinutes =
    protocol::settings_fields::kPowerSaveSeconds.entry->min;
inline constexpr int32_t kMaxPowerSaveMinutes =
    protocol::settings_fields::kPowerSaveSeconds.entry->max;

// PowerSaveSeconds in whole minutes, truncating toward zero (119 seconds show as 1 minute).
int32_t PowerSaveMinutes(std::span<const uint8_t, protocol::block::kSettingsLength> block);

// Writes `minutes` into the block as Apply does: above kMaxPowerSaveMinutes it becomes that
// maximum; above 1 it sets PowerSaveSeconds = minutes x 60, otherwise the stored seconds stay.
// PowerSaveOn becomes 1 in every case, and the block checksum (its last word) is brought up to
// date.
void SetPowerSave(std::span<uint8_t, protocol::block::kSettingsLength> block, int32_t minutes);

// The main window's Apply of the power-save time, for the dialog application and orvik-cli alike:
// the program's one current copy of block 7 (so that what the pages changed is kept) is read
// again first when it did not arrive whole; when that fails too, message 137 is shown and
// nothing is sent. A damaged copy (whole, its checksum wrong) is refused with
// link::kDamagedSettingsRefusal: writing one value would seal the damage as valid. Otherwise the
// minutes go in as SetPowerSave writes them and the whole block is sent through the verified
// write.
enum class PowerSaveWrite {
  kSent,
  kNotRead,      // the block never arrived whole: message 137 was shown, nothing was sent
  kDamaged,      // the block is damaged: the refusal was shown, nothing was sent
  kWriteFailed,  // the write did not verify (no message yet): see `check`
};
struct PowerSaveResult {
  PowerSaveWrite write = PowerSaveWrite::kNotRead;
  link::WriteCheck check = link::WriteCheck::kRefused;  // how the write ended
};
PowerSaveResult ApplyPowerSave(link::CurrentBlocks& current, operators::IOperatorInterface& ui,
                               int32_t minutes);

}  // namespace orvik::session
