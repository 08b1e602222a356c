/*
 * Reads the scanner's blocks through the link and remembers in read_ok_ whether the last read
 * succeeded, which Ready reports to the operator on failure.
 */
#include "utility/pages/block_page.h"

#include <array>

#include "utility/ui/string_table.h"

namespace orvik::pages {
namespace {

// Zero bytes handed out when there is no link, so callers always get a span of full length.
constexpr std::array<uint8_t, link::kCalibrationBlockLength> kNoBlock{};

}  // namespace

bool BlockPage::ReadBlocks(bool settings, bool calibration) {
  read_ok_ = false;
  if (link_ == nullptr) return false;
  bool ok = true;
  if (settings) ok = link_->Current().ReadSettings() && ok;
  // The call stands before "&& ok", so calibration is read even when settings failed.
  if (calibration) ok = link_->Current().ReadCalibration() && ok;
  read_ok_ = ok;
  return ok;
}

bool BlockPage::Ready() {
  if (read_ok_) return true;
  ui_.ShowMessage(ui::ids::kUsbReadFailure);
  return false;
}

std::span<const uint8_t, link::kSettingsBlockLength> BlockPage::Settings() const {
  if (link_ == nullptr) return std::span(kNoBlock).first<link::kSettingsBlockLength>();
  return link_->Current().Settings();
}

std::span<const uint8_t, link::kCalibrationBlockLength> BlockPage::Calibration() const {
  if (link_ == nullptr) return kNoBlock;
  return link_->Current().Calibration();
}

}  // namespace orvik::pages
