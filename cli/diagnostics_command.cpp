/*
 * Checks the scanner's stored settings and can have them repaired, or repairs them at once with
 * --autocorrect. Both ways end in a DiagnosticsReport, from which the JSON object and the exit
 * status are made. The readable lines are written along the way, to a stream chosen so that they
 * never mix with the JSON.
 */
#include "cli/diagnostics_command.h"

#include <string>

#include "cli/cli_texts.h"
#include "cli/json_output.h"
#include "core/diagnostics/diagnostics.h"
#include "core/operator/string_table.h"
#include "protocol/settings_fields.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kAutocorrectOption = "--autocorrect";
constexpr char kReadBackDiffers[] =
    ORVIK_TRANSLATE_NOOP("OrvikCli", "The block read back differs from the block written.");
constexpr char kDamagedLine[] = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "The settings block is damaged: its checksum is wrong. The autocorrection repairs it.");

// `checked` tells whether the settings were really examined. When they were not, the three
// findings are null instead of false, so a script can tell "not examined" from "failed".
nlohmann::json JsonReport(const diagnostics::DiagnosticsReport& report, bool checked) {
  // Made an array explicitly, so that a report without faults prints [] and not null.
  nlohmann::json faults = nlohmann::json::array();
  for (const auto& fault : report.faults) {
    faults.push_back(
        {{"name", fault.name}, {"value", fault.value}, {"min", fault.min}, {"max", fault.max}});
  }
  nlohmann::json object;
  object["checked"] = checked;
  object["version_usable"] = checked ? nlohmann::json(report.version_usable) : nlohmann::json();
  object["damaged"] = checked ? nlohmann::json(report.damaged) : nlohmann::json();
  object["passed"] = checked ? nlohmann::json(report.passed) : nlohmann::json();
  object["faults"] = faults;
  object["autocorrected"] = report.autocorrected;
  // Null when no autocorrection ran, because there was no block to read back.
  object["read_back_matched"] =
      report.autocorrected ? nlohmann::json(report.read_back_matched) : nlohmann::json();
  return object;
}

}  // namespace

const CommandDeclaration& DiagnosticsCommand::Declaration() const {
  namespace fields = protocol::settings_fields;
  // The description has a single %1 for all the stitch values, so the build stops if their
  // repaired values ever differ.
  static_assert(fields::kFrontBackStitch600.repaired == fields::kRightLeftStitch600.repaired &&
                    fields::kFrontBackStitch1200.repaired == fields::kRightLeftStitch600.repaired &&
                    fields::kRightLeftStitch1200.repaired == fields::kRightLeftStitch600.repaired,
                "the help tells one repaired value for every stitch value");
  static constexpr std::string_view kDescription = ORVIK_TRANSLATE_NOOP(
      "OrvikCli",
      "Reads the scanner's settings block and checks every value against its accepted range,\n"
      "as the diagnostics page does, naming each value out of range. When the settings\n"
      "version is unusable, a value is out of range or the block is damaged (it arrived\n"
      "whole but its checksum is wrong) it asks whether to run the\n"
      "autocorrection (--yes answers Yes). The autocorrection rewrites the block with\n"
      "repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and\n"
      "motor speed, paper end and paper stage reset only when out of range; afterwards run\n"
      "the calibration and 'stitch auto'. With --autocorrect the autocorrection runs at once,\n"
      "without the check.\n"
      "\n"
      "Exit status 0 when every value passed or the block read back after the\n"
      "autocorrection is the block written; 1 otherwise (also when the settings block\n"
      "could not be read whole: nothing is written then).\n");
  // Static because a reference is returned and ParsedCommand keeps a pointer to the form inside.
  // The figures fill %1 to %3 in order, taken from the field definitions so that the help follows
  // them; power save is divided by its entry unit to match the minutes in the text.
  static const CommandDeclaration kDeclaration{
      .name = "diagnostics",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "check the scanner's stored settings and offer autocorrection"),
      .forms = {{.options = {{.name = kAutocorrectOption}}, .asks = true, .json = true}},
      .description = kDescription,
      .figures = {
          std::to_string(fields::kRightLeftStitch600.repaired),
          std::to_string(fields::kPowerSaveSeconds.repaired / fields::kPowerSaveSeconds.entry_unit),
          std::to_string(fields::kLoadDelay.repaired)}};
  return kDeclaration;
}

int DiagnosticsCommand::Run(CliContext& context, const ParsedCommand& command,
                            const ScannerSession& scanner_session) {
  // The check may end in the autocorrection, which writes block 7: only a block that arrived
  // whole is repaired (a damaged one too: that is what the repair is for).
  if (!scanner_session.startup.settings_read) {
    // With --json no object is printed either, as the shared help paragraph says for a command
    // that fails before it has a result.
    context.ui.ShowMessage(operators::ids::kUsbReadFailure);
    return kExitFailure;
  }
  const bool json = command.Has(kJsonOption);
  // With --json the lines go to the operator's stream and the object carries the findings.
  std::ostream& lines = json ? context.display : context.out;

  // This way skips the check, so the report is filled in by hand and its list of faults stays
  // empty.
  if (command.Has(kAutocorrectOption)) {
    diagnostics::SettingsDiagnostics diagnostics(scanner_session.link, context.ui);
    diagnostics::DiagnosticsReport report;
    report.autocorrected = true;
    report.correction = diagnostics.RunAutocorrection();
    // Only a verified write counts as success. A differing block also gets a line of its own
    // below, while other outcomes show here only in the status and the JSON.
    report.read_back_matched = report.correction == calibration::WriteCheck::kVerified;
    if (report.correction == calibration::WriteCheck::kDiffers) {
      lines << CliText(kReadBackDiffers) << '\n';
    }
    // Passing false makes version_usable, damaged and passed null, as nothing was examined.
    if (json) PrintJson(context.out, JsonReport(report, false));
    return report.read_back_matched ? kExitOk : kExitFailure;
  }

  diagnostics::DiagnosticsOptions options;
  // Set before `checking` is built, since the options go in through its constructor. It holds
  // references to locals of Run, so it must not be called after Run returns.
  options.checked = [&](const diagnostics::DiagnosticsReport& report) {
    if (report.damaged) lines << CliText(kDamagedLine) << '\n';
    if (!report.version_usable) {
      lines << CliText(ORVIK_TRANSLATE_NOOP(
                   "OrvikCli", "The settings version is not one this utility can check."))
            << '\n';
    }
    // A fault named X with value 12 and limits 0 and 10 reads "Out of range: X = 12 (accepted 0 to
    // 10)".
    for (const auto& fault : report.faults) {
      lines << CliText(
                   ORVIK_TRANSLATE_NOOP("OrvikCli", "Out of range: %1 = %2 (accepted %3 to %4)"),
                   {fault.name, std::to_string(fault.value), std::to_string(fault.min),
                    std::to_string(fault.max)})
            << '\n';
    }
  };
  diagnostics::SettingsDiagnostics checking(scanner_session.link, context.ui, options);
  const diagnostics::DiagnosticsReport report = checking.RunDiagnostics();
  // Printed after RunDiagnostics returns, because the outcome of the write is not known before.
  if (report.correction == calibration::WriteCheck::kDiffers) {
    lines << CliText(kReadBackDiffers) << '\n';
  }
  // After a failed read the object is still printed, but with null findings.
  if (json) PrintJson(context.out, JsonReport(report, !report.read_failed));
  // Faults that were found and not corrected give failure, and so does a correction whose
  // read-back did not match.
  return report.passed || (report.autocorrected && report.read_back_matched) ? kExitOk
                                                                             : kExitFailure;
}

}  // namespace orvik::cli
