/*
 * Keeps the editable copies of the two settings blocks in step with the scanner. A block enters
 * through Keep, directly or from Read, which sets the known flag; callers edit the copy in place,
 * and Send seals and writes it whole. A failed write clears the flag, so Send then refuses until a
 * block is kept again.
 */
#include "core/link/current_blocks.h"

#include <algorithm>

#include "core/commands/checksum.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/translatable.h"

namespace orvik::link {

bool CurrentBlocks::ReadSettings() {
  std::array<uint8_t, kSettingsBlockLength> read{};
  return link_.ReadSettingsBlock(read) && KeepSettings(read);
}

bool CurrentBlocks::ReadCalibration() {
  std::array<uint8_t, kCalibrationBlockLength> read{};
  return link_.ReadCalibrationBlock(read) && KeepCalibration(read);
}

bool CurrentBlocks::KeepSettings(std::span<const uint8_t, kSettingsBlockLength> block) {
  if (!commands::BlockCrcValid(block.data(), static_cast<int32_t>(block.size()))) return false;
  std::ranges::copy(block, settings_.begin());
  settings_known_ = true;
  return true;
}

bool CurrentBlocks::KeepCalibration(std::span<const uint8_t, kCalibrationBlockLength> block) {
  if (!commands::BlockCrcValid(block.data(), static_cast<int32_t>(block.size()))) return false;
  std::ranges::copy(block, calibration_.begin());
  calibration_known_ = true;
  return true;
}

bool CurrentBlocks::SendSettings(operators::IPauseService& pauses) {
  if (!settings_known_) return false;
  // Edits made through Settings() leave the stored checksum out of date, so it is renewed just
  // before the write: bytes 0 to 507 are summed and the result goes into 508 to 511.
  SealBlock(settings_);
  if (!link_.WriteBlock(settings_, kSettingsBlockId)) {
    // What the scanner holds now is not known: the next user reads it again.
    settings_known_ = false;
    return false;
  }
  pauses.Pause(protocol::block::kAfterWriteMs,
               ORVIK_TRANSLATE_NOOP("FixedText", "Storing the settings block"));
  return true;
}

bool CurrentBlocks::SendCalibration(operators::IPauseService& pauses) {
  if (!calibration_known_) return false;
  SealBlock(calibration_);
  if (!link_.WriteBlock(calibration_, kCalibrationBlockId)) {
    calibration_known_ = false;
    return false;
  }
  pauses.Pause(protocol::block::kAfterWriteMs,
               ORVIK_TRANSLATE_NOOP("FixedText", "Storing the calibration block"));
  return true;
}

// Any id other than the calibration block's gets the settings text.
std::string_view SendFailureText(int32_t block_id) {
  return block_id == kCalibrationBlockId ? kCalibrationBlockFailureText : kSettingsBlockFailureText;
}

}  // namespace orvik::link
