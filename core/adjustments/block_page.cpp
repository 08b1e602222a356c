/*
 * Guards a page's work on two scanner blocks, remembering which were read whole and how the last
 * write ended. ReadBlocks sets the flags that SettingsReady and CalibrationReady test, and these
 * must pass before a Send method is used. The Send methods record the block and outcome that
 * TellWriteFailure reports.
 */
#include "core/adjustments/block_page.h"

#include <array>

#include "core/operator/string_table.h"

namespace orvik::adjustments {
namespace {

// Serves both blocks when there is no link. Settings() returns its first kSettingsLength bytes, so
// that length must not exceed kCalibrationLength.
constexpr std::array<uint8_t, protocol::block::kCalibrationLength> kNoBlock{};

}  // namespace

bool BlockPage::ReadBlocks(PageBlocks blocks) {
  // Cleared before the link test, so that without a link both blocks count as not read.
  settings_ok_ = calibration_ok_ = false;
  if (link_ == nullptr) return false;
  const bool calibration = blocks == PageBlocks::kSettingsAndCalibration;
  settings_ok_ = link_->Current().ReadSettings();
  if (calibration) calibration_ok_ = link_->Current().ReadCalibration();
  return settings_ok_ && (!calibration || calibration_ok_);
}

bool BlockPage::SettingsReady() {
  write_failed_ = false;
  // settings_ok_ becomes true only after a read through a link, so testing it first keeps a null
  // link_ from being used.
  if (!settings_ok_ || (!link_->Current().SettingsKnown() && !link_->Current().ReadSettings())) {
    ui_.ShowMessage(operators::ids::kUsbReadFailure);
    return false;
  }
  if (link_->Current().SettingsDamaged()) {
    ui_.ShowText(link::kDamagedSettingsRefusal);
    return false;
  }
  return true;
}

bool BlockPage::CalibrationReady() {
  write_failed_ = false;
  // As for the settings, the flag is tested before link_ is used, and a new read happens only when
  // the copy is not known.
  if (calibration_ok_ &&
      (link_->Current().CalibrationKnown() || link_->Current().ReadCalibration())) {
    return true;
  }
  ui_.ShowMessage(operators::ids::kUsbReadFailure);
  return false;
}

bool BlockPage::SendSettings() {
  last_block_ = protocol::block::kSettings;
  last_write_ = link_->Current().SendSettings(ui_.Pauses());
  write_failed_ = last_write_ != link::WriteCheck::kVerified;
  return !write_failed_;
}

bool BlockPage::SendCalibration() {
  last_block_ = protocol::block::kCalibration;
  last_write_ = link_->Current().SendCalibration(ui_.Pauses());
  write_failed_ = last_write_ != link::WriteCheck::kVerified;
  return !write_failed_;
}

void BlockPage::TellWriteFailure() {
  if (write_failed_) link::TellWriteFailure(ui_, last_write_, last_block_);
}

bool BlockPage::SettingsDamaged() const {
  return link_ != nullptr && link_->Current().SettingsDamaged();
}

bool BlockPage::CalibrationDamaged() const {
  return link_ != nullptr && link_->Current().CalibrationDamaged();
}

std::span<const uint8_t, protocol::block::kSettingsLength> BlockPage::Settings() const {
  if (link_ == nullptr) return std::span(kNoBlock).first<protocol::block::kSettingsLength>();
  return link_->Current().Settings();
}

std::span<const uint8_t, protocol::block::kCalibrationLength> BlockPage::Calibration() const {
  if (link_ == nullptr) return kNoBlock;
  return link_->Current().Calibration();
}

}  // namespace orvik::adjustments
