#include "gui/pages/scanner_copy.h"

#include "core/link/current_blocks.h"

namespace orvik::gui::pages {

bool ReadSettingsAgain(link::ScannerLink* link) {
  if (link == nullptr) return false;
  link::CurrentBlocks& current = link->Current();
  return current.SettingsKnown() || current.ReadSettings();
}

bool ReadCalibrationAgain(link::ScannerLink* link) {
  if (link == nullptr) return false;
  link::CurrentBlocks& current = link->Current();
  return current.CalibrationKnown() || current.ReadCalibration();
}

}  // namespace orvik::gui::pages
