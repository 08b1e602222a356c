#include "cli/diagnostics_command.h"

#include <vector>

#include "cli/command_arguments.h"
#include "cli/scanner_session.h"
#include "core/diagnostics/diagnostics.h"
#include "core/operator/string_table.h"

namespace orvik::cli {

std::string_view DiagnosticsCommand::Summary() const {
  return "check the scanner's stored settings and offer autocorrection";
}

std::string_view DiagnosticsCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] [--yes] diagnostics [--autocorrect]\n"
         "\n"
         "Reads the scanner's settings block and checks every value against its accepted range,\n"
         "as the diagnostics page does, naming each value out of range. When the settings\n"
         "version is unusable or a value is out of range it asks whether to run the\n"
         "autocorrection (--yes answers Yes). The autocorrection rewrites the block with\n"
         "repaired values: every stitch value 0, power save 15 minutes, load delay 1000 ms, and\n"
         "motor speed, paper end and paper stage reset only when out of range; afterwards run\n"
         "the calibration and 'stitch auto'. With --autocorrect the autocorrection runs at once,\n"
         "without the check.\n"
         "\n"
         "Exit status 0 when every value passed or the block read back after the\n"
         "autocorrection is the block written; 1 otherwise (also when the settings block\n"
         "could not be read whole: nothing is written then).\n";
}

int DiagnosticsCommand::Run(CliContext& context, std::span<const std::string> args) {
  std::vector<std::string> rest(args.begin(), args.end());
  const bool autocorrect = TakeFlag(rest, "--autocorrect");
  if (!rest.empty()) {
    context.err << Help();
    return kExitUsage;
  }
  const auto session = OpenScannerSession(context);
  // The check may end in the autocorrection, which writes block 7.
  if (session.startup.Refused() || !SettingsBlockArrived(context, session)) return kExitFailure;

  calibration::SettingsDiagnostics diagnostics(session.link, context.ui);
  if (autocorrect) {
    const bool matched = diagnostics.AutoCorrectSettings();
    context.ui.ShowMessage(ui::ids::kDiagnosticsComplete);
    if (!matched) context.out << "The block read back differs from the block written.\n";
    return matched ? kExitOk : kExitFailure;
  }

  calibration::DiagnosticsOptions options;
  options.checked = [&](const calibration::DiagnosticsReport& report) {
    if (!report.version_usable) {
      context.out << "The settings version is not one this utility can check.\n";
    }
    for (const auto& fault : report.faults) {
      context.out << "Out of range: " << fault.name << " = " << fault.value << " (accepted "
                  << fault.min << " to " << fault.max << ")\n";
    }
  };
  calibration::SettingsDiagnostics checking(session.link, context.ui, options);
  const calibration::DiagnosticsReport report = checking.RunDiagnostics();
  if (report.autocorrected && !report.read_back_matched) {
    context.out << "The block read back differs from the block written.\n";
  }
  return report.passed || (report.autocorrected && report.read_back_matched) ? kExitOk
                                                                             : kExitFailure;
}

}  // namespace orvik::cli
