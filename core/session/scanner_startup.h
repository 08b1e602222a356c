#pragma once
// The scanner part of the main window's start-up, shared by the dialog application and
// orvik-cli: connect, check the model, read both settings blocks, read the device information.

#include <array>
#include <cstdint>

#include "core/commands/command_set.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::session {

struct StartupResult {
  // 0 when the scanner may be used; otherwise the string id of the refusal the operator was
  // shown: 111 no scanner, 112 model not supported, 137 calibration block unreadable. The
  // dialog application ends after such a refusal.
  int refusal = 0;

  // Block 7 as read; settings_read is false when its read commands failed (then the copy holds
  // zeros and must never be written back). settings_whole: read, and its checksum holds; only
  // then is it the program's current copy. Likewise calibration_whole for block 23.
  bool settings_read = false;
  bool settings_whole = false;
  bool calibration_whole = false;
  std::array<uint8_t, link::kSettingsBlockLength> settings{};
  std::array<uint8_t, link::kCalibrationBlockLength> calibration{};

  // The device information read after the blocks; device_info_read is false when it failed.
  bool device_info_read = false;
  commands::DeviceInfoRecord device_info;

  bool Refused() const { return refusal != 0; }
};

// Connects `link`, refuses an unknown model, reads block 7 (its failure does not stop the
// start-up) and block 23 (its failure does), then reads the device information. A refusal is
// shown through `ui` with an OK button before this returns; checksum failures of the blocks are
// shown by the link itself.
StartupResult IdentifyScanner(link::ScannerLink& link, operators::IOperatorInterface& ui);

}  // namespace orvik::session
