#include "core/session/scanner_startup.h"

#include "core/link/current_blocks.h"
#include "core/operator/string_table.h"
#include "protocol/model_table.h"

namespace orvik::session {

StartupResult IdentifyScanner(link::ScannerLink& link, operators::IOperatorInterface& ui) {
  StartupResult result;
  const auto refuse = [&](int message) {
    ui.ShowMessage(message);
    result.refusal = message;
    return result;
  };
  if (!link.Connect()) {
    return refuse(link.InUseElsewhere() ? operators::ids::kScannerInUse
                                        : operators::ids::kNoScanner);
  }
  if (!protocol::IsSupportedModelCode(link.ModelCode()))
    return refuse(operators::ids::kScannerNotDetected);

  result.settings_read = link.ReadSettingsBlock(result.settings);
  if (!result.settings_read) result.settings.fill(0);
  if (!link.ReadCalibrationBlock(result.calibration))
    return refuse(operators::ids::kUsbReadFailure);
  // What arrived whole becomes the program's current copy of each block; a block with a wrong
  // checksum (its message has been shown) is kept as read and marked damaged.
  if (result.settings_read) result.settings_damaged = !link.Current().KeepSettings(result.settings);
  result.calibration_damaged = !link.Current().KeepCalibration(result.calibration);

  // Connect has just read the record; only when it could not is the scanner asked again.
  if (link.ConnectDeviceInfo()) {
    result.device_info = *link.ConnectDeviceInfo();
    result.device_info_read = true;
  } else {
    result.device_info_read = link.GetDeviceInfo(result.device_info);
  }
  return result;
}

}  // namespace orvik::session
