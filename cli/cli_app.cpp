#include "cli/cli_app.h"

#include <csignal>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <vector>

#include "cli/blocks_command.h"
#include "cli/calibrate_command.h"
#include "cli/checksum_command.h"
#include "cli/cli_command.h"
#include "cli/diagnostics_command.h"
#include "cli/firmware_command.h"
#include "cli/info_command.h"
#include "cli/load_delay_command.h"
#include "cli/motor_speed_command.h"
#include "cli/paper_command.h"
#include "cli/password_command.h"
#include "cli/power_save_command.h"
#include "cli/rewind_command.h"
#include "cli/scan_command.h"
#include "cli/stitch_command.h"
#include "cli/usb_setup_command.h"
#include "core/operator/pause_service.h"
#include "core/operator/terminal_operator.h"
#include "core/operator/terminal_pause_service.h"
#include "core/session/main_window_texts.h"
#include "core/session/virtual_time_scale.h"
#include "platform/clock/system_clock.h"
#include "simulator/scanner_profile.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kSimulateOption = "--simulate";
constexpr const char* kVirtualScannerVariable = "ORVIK_VIRTUAL_SCANNER";

std::vector<std::unique_ptr<CliCommand>> AllCommands() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(std::make_unique<InfoCommand>());
  commands.push_back(std::make_unique<BlocksCommand>());
  commands.push_back(std::make_unique<CalibrateCommand>());
  commands.push_back(std::make_unique<ChecksumCommand>());
  commands.push_back(std::make_unique<PasswordCommand>());
  commands.push_back(std::make_unique<FirmwareCommand>());
  commands.push_back(std::make_unique<PowerSaveCommand>());
  commands.push_back(std::make_unique<DiagnosticsCommand>());
  commands.push_back(std::make_unique<StitchCommand>());
  commands.push_back(std::make_unique<MotorSpeedCommand>());
  commands.push_back(std::make_unique<LoadDelayCommand>());
  commands.push_back(std::make_unique<PaperCommand>());
  commands.push_back(std::make_unique<RewindCommand>());
  commands.push_back(std::make_unique<UsbSetupCommand>());
  commands.push_back(std::make_unique<ScanCommand>());
  return commands;
}

void PrintUsage(std::ostream& out, const std::vector<std::unique_ptr<CliCommand>>& commands) {
  out << "usage: orvik-cli [--simulate[=PROFILE]] [--yes] COMMAND [ARGS...]\n"
         "       orvik-cli help [COMMAND]\n"
         "\n"
         "Service operations on an Orvik scanner from a terminal.\n"
         "\n"
         "Commands:\n";
  for (const auto& command : commands) {
    out << "  " << std::left << std::setw(18) << command->Name() << std::right << command->Summary()
        << '\n';
  }
  out << "\n"
         "Options:\n"
         "  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;\n"
         "                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for\n"
         "                        example model=52,firmware=1.07 (empty: the default scanner)\n"
         "  --yes, -y             answer Yes to every question (and OK to the target prompt);\n"
         "                        without it questions are read from standard input, and\n"
         "                        no input counts as No\n"
         "  --help, -h            show this text; 'orvik-cli help COMMAND' shows a command's\n"
         "  --version             show the utility version\n"
         "\n"
         "Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next\n"
         "safe point, with the outcome of a failed run; the program then exits with status 130\n"
         "or 143. A second one ends the program at once. Output that cannot be written (a full\n"
         "disk, a closed pipe) makes the exit status 1.\n";
}

CliCommand* Find(const std::vector<std::unique_ptr<CliCommand>>& commands, std::string_view name) {
  for (const auto& command : commands) {
    if (command->Name() == name) return command.get();
  }
  return nullptr;
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "a signal";
  }
}

}  // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, CliServices services) {
  const auto commands = AllCommands();
  bool assume_yes = false;
  std::optional<std::string> profile;

  size_t next = 0;
  for (; next < args.size(); ++next) {
    const std::string& arg = args[next];
    if (arg == "--yes" || arg == "-y") {
      assume_yes = true;
    } else if (arg == kSimulateOption) {
      profile = "";
    } else if (arg.starts_with(std::string(kSimulateOption) + "=")) {
      profile = arg.substr(kSimulateOption.size() + 1);
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(out, commands);
      return kExitOk;
    } else if (arg == "--version") {
      out << "orvik-cli " << app::UtilityVersionText() << '\n';
      return kExitOk;
    } else if (arg.starts_with("-")) {
      err << "orvik-cli: unknown option " << arg << "\n\n";
      PrintUsage(err, commands);
      return kExitUsage;
    } else {
      break;
    }
  }
  if (next == args.size()) {
    PrintUsage(err, commands);
    return kExitUsage;
  }

  const std::string& name = args[next];
  const std::span<const std::string> rest = args.subspan(next + 1);
  if (name == "help") {
    if (rest.empty()) {
      PrintUsage(out, commands);
      return kExitOk;
    }
    if (const CliCommand* command = Find(commands, rest[0])) {
      out << command->Help();
      return kExitOk;
    }
    err << "orvik-cli: no command " << rest[0] << '\n';
    return kExitUsage;
  }
  CliCommand* command = Find(commands, name);
  if (command == nullptr) {
    err << "orvik-cli: no command " << name << "\n\n";
    PrintUsage(err, commands);
    return kExitUsage;
  }
  // --yes may also follow the command ("orvik-cli calibrate --yes"); it is taken out of the
  // command's arguments.
  std::vector<std::string> command_args;
  for (const auto& arg : rest) {
    if (arg == "--help" || arg == "-h") {
      out << command->Help();
      return kExitOk;
    }
    if (arg == "--yes" || arg == "-y") {
      assume_yes = true;
    } else {
      command_args.push_back(arg);
    }
  }

  if (profile) {
    std::string error;
    if (!sim::ParseScannerProfile(*profile, &error)) {
      err << "orvik-cli: --simulate: " << error << '\n';
      return kExitUsage;
    }
    // The USB component reads the profile when it opens the scanner.
    ::setenv(kVirtualScannerVariable, profile->c_str(), 1);
  }

  const auto stop_signal = services.stop_signal;
  ui::TerminalPauseService clock_pauses(
      services.clock ? services.clock : clock::SharedSystemClock(), out, services.out_is_terminal,
      [stop_signal] { return stop_signal && stop_signal() != 0; });
  ui::ScaledPauseService pauses(clock_pauses, app::VirtualTimeScale());
  ui::TerminalOperator terminal(in, out, assume_yes, pauses);
  auto make_link = services.make_link;
  if (!make_link) {
    make_link = [](ui::IOperatorInterface& ui) { return std::make_unique<link::ScannerLink>(ui); };
  }
  CliContext context{in,
                     out,
                     err,
                     terminal,
                     std::move(make_link),
                     services.out_is_terminal,
                     app::VirtualTimeScale()};
  const int status = command->Run(context, command_args);
  if (const int signal = stop_signal ? stop_signal() : 0; signal != 0) {
    err << "orvik-cli: stopped by " << SignalName(signal) << '\n';
    return 128 + signal;
  }
  return status;
}

}  // namespace orvik::cli
