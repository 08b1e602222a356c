/*
 * Creates the orvik-cli commands and finds one by name. The list owns them and FindCommand only
 * lends a pointer, so the list must stay alive while that pointer is in use.
 */
#include "cli/command_list.h"

#include "cli/blocks_command.h"
#include "cli/calibrate_command.h"
#include "cli/check_calibration_command.h"
#include "cli/checksum_command.h"
#include "cli/diagnostics_command.h"
#include "cli/firmware_command.h"
#include "cli/info_command.h"
#include "cli/password_command.h"
#include "cli/report_command.h"
#include "cli/scan_command.h"
#include "cli/setting_commands.h"
#include "cli/stitch_command.h"
#include "cli/usb_setup_command.h"

namespace orvik::cli {

// The order of the calls is the order of the usage, so a new command goes in where it should be
// listed.
CommandList AllCommands() {
  CommandList commands;
  commands.push_back(std::make_unique<InfoCommand>());
  commands.push_back(std::make_unique<BlocksCommand>());
  commands.push_back(std::make_unique<CalibrateCommand>());
  commands.push_back(std::make_unique<CheckCalibrationCommand>());
  commands.push_back(std::make_unique<ChecksumCommand>());
  commands.push_back(std::make_unique<PasswordCommand>());
  commands.push_back(std::make_unique<FirmwareCommand>());
  commands.push_back(std::make_unique<DiagnosticsCommand>());
  commands.push_back(std::make_unique<StitchCommand>());
  // One call supplies several commands; they are moved because a unique_ptr cannot be copied.
  for (auto& setting : SettingCommands()) commands.push_back(std::move(setting));
  commands.push_back(std::make_unique<UsbSetupCommand>());
  commands.push_back(std::make_unique<ScanCommand>());
  commands.push_back(std::make_unique<ReportCommand>());
  return commands;
}

CliCommand* FindCommand(const CommandList& commands, std::string_view name) {
  for (const auto& command : commands) {
    // The match is exact, and the first command wins if two share a name.
    if (command->Name() == name) return command.get();
  }
  return nullptr;
}

}  // namespace orvik::cli
