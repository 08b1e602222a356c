/*
 * Both functions read into a local buffer and hand it to the link's current copy only after it
 * passes.
 */
#include "utility/pages/whole_block_read.h"

#include <array>

#include "utility/link/checksum.h"
#include "utility/link/current_blocks.h"

namespace orvik::pages {

bool ReadSettingsWhole(link::ScannerLink& link) {
  std::array<uint8_t, link::kSettingsBlockLength> read{};
  // A failed read short-circuits, so the checksum is computed only over a block whose read
  // succeeded.
  if (!link.ReadSettingsBlock(read) || !link::BlockCrcValid(read)) return false;
  link.Current().KeepSettings(read);
  return true;
}

bool ReadCalibrationWhole(link::ScannerLink& link) {
  std::array<uint8_t, link::kCalibrationBlockLength> read{};
  if (!link.ReadCalibrationBlock(read) || !link::BlockCrcValid(read)) return false;
  link.Current().KeepCalibration(read);
  return true;
}

}  // namespace orvik::pages
