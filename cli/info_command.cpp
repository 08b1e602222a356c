#include "cli/info_command.h"

#include "cli/scanner_session.h"
#include "core/link/scanner_blocks.h"
#include "core/session/main_window_texts.h"

namespace orvik::cli {

std::string_view InfoCommand::Summary() const {
  return "find the scanner and show its model, firmware and the utility version";
}

std::string_view InfoCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] info\n"
         "\n"
         "Looks for the scanner over every transport (Ethernet first when the connection\n"
         "settings select it), refuses a model the utility does not support, reads the\n"
         "scanner's settings and calibration blocks, and prints the scanner model, the\n"
         "scanner firmware, the utility version and the power save time. When the scanner is\n"
         "missing, unsupported or its calibration block cannot be read, prints the refusal\n"
         "and exits with status 1.\n";
}

int InfoCommand::Run(CliContext& context, std::span<const std::string> args) {
  if (!args.empty()) {
    context.err << Help();
    return kExitUsage;
  }
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;

  const auto& info = session.startup.device_info;
  const bool have_info = session.startup.device_info_read;
  context.out << "Scanner Model            "
              << (have_info ? app::ModelName(info.model_code) : app::ModelName(0)) << '\n'
              << "Scanner Firmware         "
              << (have_info ? app::FirmwareText(info.firmware_version) : std::string()) << '\n'
              << "Utilities                " << app::UtilityVersionText() << '\n';
  if (session.startup.settings_read) {
    const int32_t seconds =
        link::BlockWord(session.startup.settings, link::settings_block::kPowerSaveSeconds);
    context.out << "Power save timer (mins)  " << seconds / 60 << '\n';
  }
  return kExitOk;
}

}  // namespace orvik::cli
