#include "cli/stitch_command.h"

#include <vector>

#include "cli/command_arguments.h"
#include "cli/factory_gate.h"
#include "cli/scanner_session.h"
#include "core/diagnostics/diagnostics.h"
#include "core/operator/string_table.h"
#include "core/pages/manual_stitch.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"

namespace orvik::cli {
namespace {

constexpr const char* kGroupNames[] = {"Right/Left", "Front/Back"};

void PrintSet(std::ostream& out, std::string_view title, const pages::StitchValues& values) {
  out << title;
  for (size_t group = 0; group < 2; ++group) {
    out << "  " << kGroupNames[group];
    for (size_t i = 0; i < 5; ++i) out << ' ' << values[5 * group + i];
  }
  out << '\n';
}

int Show(CliContext& context, pages::ManualStitch& stitch) {
  PrintSet(context.out, "600 dpi ", stitch.Stitch(pages::StitchResolution::k600Dpi));
  PrintSet(context.out, "1200 dpi", stitch.Stitch(pages::StitchResolution::k1200Dpi));
  context.out << "Motor Speed  " << stitch.MotorSpeed() << '\n'
              << "Load Delay   " << stitch.LoadDelay() << " mSec\n";
  return kExitOk;
}

struct SetRequest {
  bool dpi1200 = false;
  std::optional<std::vector<int32_t>> right_left;
  std::optional<std::vector<int32_t>> front_back;
};

std::optional<SetRequest> ParseSet(std::span<const std::string> args) {
  SetRequest request;
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return std::nullopt;
    const std::string& option = args[i];
    const std::string& value = args[i + 1];
    if (option == "--dpi" && (value == "600" || value == "1200")) {
      request.dpi1200 = value == "1200";
    } else if (option == "--right-left" && !request.right_left) {
      request.right_left = ParseIntegerList(value, 5);
      if (!request.right_left) return std::nullopt;
    } else if (option == "--front-back" && !request.front_back) {
      request.front_back = ParseIntegerList(value, 5);
      if (!request.front_back) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!request.right_left && !request.front_back) return std::nullopt;
  return request;
}

int Set(CliContext& context, pages::ManualStitch& stitch, const SetRequest& request) {
  const pages::StitchResolution resolution =
      request.dpi1200 ? pages::StitchResolution::k1200Dpi : pages::StitchResolution::k600Dpi;
  // Groups not given keep the values the scanner holds.
  pages::StitchValues values = stitch.Stitch(resolution);
  for (size_t i = 0; i < 5; ++i) {
    if (request.right_left) values[i] = (*request.right_left)[i];
    if (request.front_back) values[5 + i] = (*request.front_back)[i];
  }
  const auto taken = stitch.SetStitch(values, resolution);
  if (!taken) return kExitFailure;
  bool all_taken = true;
  for (size_t i = 0; i < pages::kStitchBoxCount; ++i) {
    const bool given = i < 5 ? request.right_left.has_value() : request.front_back.has_value();
    if (!given || (*taken)[i]) continue;
    all_taken = false;
    context.out << "Not taken: " << kGroupNames[i / 5] << ' ' << i % 5 + 1 << " = " << values[i]
                << " (values must be below " << pages::StitchLimit(i, resolution) << ")\n";
  }
  PrintSet(context.out, request.dpi1200 ? "1200 dpi" : "600 dpi ", stitch.Stitch(resolution));
  return all_taken ? kExitOk : kExitFailure;
}

int Auto(CliContext& context, link::ScannerLink* link) {
  const auto settings = settings::OpenProgramSettings(settings::kSettingsFileName);
  calibration::DiagnosticsOptions options;
  options.stitch_wait.time_bound_ms = settings::RoutineTimeLimitMs(*settings);
  calibration::SettingsDiagnostics diagnostics(link, context.ui, options);
  return diagnostics.AutoStitch() ? kExitOk : kExitFailure;
}

}  // namespace

std::string_view StitchCommand::Summary() const {
  return "show or set the stitch values, or run the automatic stitch";
}

std::string_view StitchCommand::Help() const {
  static const std::string text =
      std::string(
          "usage: orvik-cli [--simulate[=PROFILE]] stitch show [--password-stdin]\n"
          "       orvik-cli [--simulate[=PROFILE]] stitch set [--dpi 600|1200]\n"
          "                 [--right-left A,B,C,D,E] [--front-back A,B,C,D,E] [--password-stdin]\n"
          "       orvik-cli [--simulate[=PROFILE]] [--yes] stitch auto\n"
          "\n"
          "show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back\n"
          "       values each), the motor speed and the load delay.\n"
          "set    stores the five values of each group given into the set of the resolution\n"
          "       (600 dpi when --dpi is left out) and sends the settings block, as \"Set "
          "Stitch\"\n"
          "       does. A value is taken only when below the limit of its set: Right/Left 100 at\n"
          "       600 dpi and 200 at 1200 dpi, Front/Back 32 and 64; values at or above it are\n"
          "       reported as not taken and the exit status is 1, the others are still sent.\n"
          "auto   asks for the calibration target (Enter; --yes answers it) and runs the\n"
          "       scanner's automatic stitch routine, waiting while the scanner is busy, at most\n"
          "       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then\n"
          "       reads back the settings block with the new stitch values. Prints \"Complete\"\n"
          "       (status 0), or \"Failed\" (status 1) when the scanner stopped answering,\n"
          "       stayed busy too long or the block could not be read back.\n"
          "\n"
          "show and set belong to the factory interface. ") +
      std::string(kFactoryGateHelp);
  return text;
}

int StitchCommand::Run(CliContext& context, std::span<const std::string> args) {
  std::vector<std::string> rest(args.begin(), args.end());
  if (rest.empty()) {
    context.err << Help();
    return kExitUsage;
  }
  const std::string action = rest.front();
  rest.erase(rest.begin());
  if (action == "auto") {
    if (!rest.empty()) {
      context.err << Help();
      return kExitUsage;
    }
    const auto session = OpenScannerSession(context);
    if (session.startup.Refused()) return kExitFailure;
    return Auto(context, session.link);
  }
  const bool from_stdin = std::erase(rest, std::string(kPasswordStdinOption)) > 0;
  std::optional<SetRequest> request;
  if (action == "set") request = ParseSet(rest);
  if ((action != "show" && action != "set") || (action == "show" && !rest.empty()) ||
      (action == "set" && !request)) {
    context.err << Help();
    return kExitUsage;
  }
  std::vector<std::string> gate_args;
  if (from_stdin) gate_args.emplace_back(kPasswordStdinOption);
  if (!PassFactoryGate(context, gate_args)) return kExitFailure;

  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;
  if (action == "set" && !SettingsBlockArrived(context, session)) return kExitFailure;
  pages::ManualStitch stitch(session.link, context.ui);
  // The page's read as the sheet opens; a page whose read failed refuses every button.
  if (!stitch.Open() && action == "show") {
    context.ui.ShowMessage(ui::ids::kUsbReadFailure);
    return kExitFailure;
  }
  if (action == "show") return Show(context, stitch);
  return Set(context, stitch, *request);
}

}  // namespace orvik::cli
