/*
 * Reports the scanner's identity and state from the record that start-up left in the session; Run
 * starts no transfer of its own. It gives a JSON object for --json and labelled lines otherwise.
 * In both, device_info_read and settings_read decide whether a value counts as known, and the
 * damage flags add notices without changing the exit status.
 */
#include "cli/info_command.h"

#include <algorithm>

#include "cli/cli_texts.h"
#include "cli/json_output.h"
#include "core/operator/translation.h"
#include "core/session/display_texts.h"
#include "core/session/power_save.h"

namespace orvik::cli {
namespace {

constexpr char kWindow[] = "CPlenvo4utilityDlg";  // the main window's context

// "V: 1.1.0 " as "1.1.0".
std::string BareVersion(std::string text) {
  // The prefix goes only when it stands exactly at the front. The empty check below keeps back()
  // off an empty string when nothing but blanks remains.
  if (text.starts_with("V: ")) text.erase(0, 3);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

const CommandDeclaration& InfoCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "info",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "find the scanner and show its model, firmware and the utility version"),
      .forms = {{.json = true}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Looks for the scanner over every transport (Ethernet first when the connection\n"
          "settings select it), refuses a model the utility does not support, reads the\n"
          "scanner's settings and calibration blocks, and prints the scanner model, the\n"
          "scanner firmware, the utility version and the power save time, and marks a block\n"
          "that arrived whole but fails its checksum as damaged (its values are shown as\n"
          "read; --json: \"damaged\": true). When the scanner is\n"
          "missing, unsupported or its calibration block cannot be read, prints the refusal\n"
          "and exits with status 1.\n")};
  return kDeclaration;
}

int InfoCommand::Run(CliContext& context, const ParsedCommand& command,
                     const ScannerSession& scanner_session) {
  const auto& info = scanner_session.startup.device_info;
  const bool have_info = scanner_session.startup.device_info_read;
  const bool have_settings = scanner_session.startup.settings_read;
  // The 0 merely fills the variable when the settings were not read; both outputs test
  // have_settings before showing it.
  const int32_t minutes =
      have_settings ? session::PowerSaveMinutes(scanner_session.startup.settings) : 0;
  if (command.Has(kJsonOption)) {
    nlohmann::json object;
    object["scanner_model"] =
        have_info ? session::ModelName(info.model_code) : session::ModelName(0);
    // An unread value becomes JSON null, so the key is present either way. Both branches are
    // wrapped in json because the conditional needs one common type.
    object["model_code"] = have_info ? nlohmann::json(info.model_code) : nlohmann::json();
    // 10307 gives "1.03" here: 10307 / 10000 is 1 and 10307 / 100 % 100 is 3. The last two digits
    // show only in firmware_version_number.
    object["scanner_firmware"] =
        have_info ? nlohmann::json(FirmwareVersionText(info.firmware_version)) : nlohmann::json();
    object["firmware_version_number"] =
        have_info ? nlohmann::json(info.firmware_version) : nlohmann::json();
    object["utility_version"] = BareVersion(session::UtilityVersionText());
    object["power_save_minutes"] = have_settings ? nlohmann::json(minutes) : nlohmann::json();
    object["settings_block"] = {{"read", have_settings},
                                {"damaged", scanner_session.startup.settings_damaged}};
    // The double braces make an object of one pair; single braces would make the library build an
    // array of two values.
    object["calibration_block"] = {{"damaged", scanner_session.startup.calibration_damaged}};
    PrintJson(context.out, object);
    return kExitOk;
  }
  // The main window's labels, in a column as wide as the longest and two blanks.
  const std::string labels[] = {operators::Translate(kWindow, "Scanner Model"),
                                operators::Translate(kWindow, "Scanner Firmware"),
                                operators::Translate(kWindow, "Utilities"),
                                operators::Translate(kWindow, "Power save timer (mins)")};
  size_t width = 0;
  // The last label counts too, so the column does not move when the power save line is left out.
  // In English that label is the longest with 23 characters, which makes the width 25.
  for (const auto& label : labels) width = std::max(width, DisplayWidth(label) + 2);
  const std::string model = operators::TranslatedFixedText(
      have_info ? session::ModelName(info.model_code) : session::ModelName(0));
  context.out << PaddedTo(labels[0], width) << model << '\n'
              << PaddedTo(labels[1], width)
              << (have_info ? session::FirmwareText(info.firmware_version) : std::string()) << '\n'
              << PaddedTo(labels[2], width) << session::UtilityVersionText() << '\n';
  if (have_settings) context.out << PaddedTo(labels[3], width) << minutes << '\n';
  if (scanner_session.startup.settings_damaged) {
    context.out << operators::TranslatedFixedText(session::kSettingsBlockDamagedText) << '\n';
  }
  if (scanner_session.startup.calibration_damaged) {
    context.out << operators::TranslatedFixedText(session::kCalibrationBlockDamagedText) << '\n';
  }
  return kExitOk;
}

}  // namespace orvik::cli
