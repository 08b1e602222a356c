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

  // Block 7 as read; settings_read is false when its read failed or came back short (then the
  // copy holds zeros and must never be written back). A block that arrived whole is the
  // program's current copy, also when its checksum is wrong: settings_damaged, shown as read
  // and marked. Likewise block 23 (calibration_damaged); a failed read of it is a refusal.
  bool settings_read = false;
  bool settings_damaged = false;
  bool calibration_damaged = false;
  std::array<uint8_t, protocol::block::kSettingsLength> settings{};
  std::array<uint8_t, protocol::block::kCalibrationLength> calibration{};

  // The settings block arrived whole and its checksum holds: it may take single-value writes.
  bool SettingsWhole() const { return settings_read && !settings_damaged; }

  // The device information read after the blocks; device_info_read is false when it failed.
  bool device_info_read = false;
  commands::DeviceInfoRecord device_info;

  bool Refused() const { return refusal != 0; }
};

// Connects `link`, refuses an unknown model, reads block 7 (its failure does not stop the
// start-up) and block 23 (its failure does; a damaged block 23, whole with a wrong checksum,
// does not), then reads the device information. A refusal is shown through `ui` with an OK
// button before this returns; checksum failures of the blocks are shown by the link itself.
StartupResult IdentifyScanner(link::ScannerLink& link, operators::IOperatorInterface& ui);

}  // namespace orvik::session
