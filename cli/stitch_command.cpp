/*
 * Shows or sets the stitch values through the Manual Stitch page and runs the scanner's automatic
 * stitch through the diagnostics code. Run sends auto straight to the diagnostics; show and set
 * open the page first. A set command is parsed twice: CheckArguments uses the parse to reject bad
 * lists, and Run relies on that when it parses again without a test. One flat layout is shared by
 * printing, JSON, parsing and the report of refused values: the Right/Left values first, then the
 * Front/Back values.
 */
#include "cli/stitch_command.h"

#include <vector>

#include "cli/cli_texts.h"
#include "cli/command_arguments.h"
#include "cli/json_output.h"
#include "core/adjustments/manual_stitch.h"
#include "core/diagnostics/diagnostics.h"
#include "core/operator/string_table.h"
#include "core/operator/translation.h"
#include "core/session/display_texts.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "protocol/settings_fields.h"

namespace orvik::cli {
namespace {

namespace fields = protocol::settings_fields;

// The position is the group number: 0 covers the first five values of a set, 1 the five after
// them. PrintSet and the report in Set both index it this way, and the names double as translation
// keys.
constexpr const char* kGroupNames[] = {"Right/Left", "Front/Back"};
// The values of one group: the words of one stitch set.

void PrintSet(std::ostream& out, std::string_view title, const adjustments::StitchValues& values) {
  // The title is written as given, so callers pad it themselves: "600 dpi " carries a blank to
  // line up with "1200 dpi". With five values to a group, the third Front/Back value is read at
  // index 5 * 1 + 2 = 7.
  out << title;
  for (size_t group = 0; group < 2; ++group) {
    out << "  " << operators::Translate("CNormStitchDlg", kGroupNames[group]);
    for (size_t i = 0; i < protocol::settings_block::kStitchValueCount; ++i)
      out << ' ' << values[protocol::settings_block::kStitchValueCount * group + i];
  }
  out << '\n';
}

// Shared by the declaration and ParseSet, so the name offered and the name looked up cannot drift
// apart.
constexpr std::string_view kDpiOption = "--dpi";
constexpr std::string_view kRightLeftOption = "--right-left";
constexpr std::string_view kFrontBackOption = "--front-back";

// Splits the flat set at the end of the first group. The keys are fixed words and are not
// translated, so a program reading the output does not depend on the language in use.
nlohmann::json JsonSet(const adjustments::StitchValues& values) {
  std::vector<int32_t> right_left(values.begin(),
                                  values.begin() + protocol::settings_block::kStitchValueCount);
  std::vector<int32_t> front_back(values.begin() + protocol::settings_block::kStitchValueCount,
                                  values.end());
  return {{"right_left", right_left}, {"front_back", front_back}};
}

// Values of a damaged block are shown as read, marked, with status 1: they are not a valid
// block's.
int Show(CliContext& context, adjustments::ManualStitch& stitch, bool json) {
  // Taken once, before the output splits into JSON and text, so both forms end with the same
  // status. The values are printed either way; the mark is the "damaged" key in JSON and a closing
  // line in text.
  const bool damaged = stitch.SettingsDamaged();
  const int status = damaged ? kExitFailure : kExitOk;
  if (json) {
    nlohmann::json object;
    object["dpi_600"] = JsonSet(stitch.Stitch(adjustments::StitchResolution::k600Dpi));
    object["dpi_1200"] = JsonSet(stitch.Stitch(adjustments::StitchResolution::k1200Dpi));
    object["motor_speed"] = stitch.MotorSpeed();
    object["load_delay_ms"] = stitch.LoadDelay();
    object["damaged"] = damaged;
    PrintJson(context.out, object);
    return status;
  }
  PrintSet(context.out, "600 dpi ", stitch.Stitch(adjustments::StitchResolution::k600Dpi));
  PrintSet(context.out, "1200 dpi", stitch.Stitch(adjustments::StitchResolution::k1200Dpi));
  context.out << PaddedTo(operators::Translate("CNormStitchDlg", "Motor Speed"), 13)
              << stitch.MotorSpeed() << '\n'
              << PaddedTo(operators::Translate("CNormStitchDlg", "Load Delay"), 13)
              << stitch.LoadDelay() << ' ' << operators::Translate("CNormStitchDlg", "mSec")
              << '\n';
  if (damaged) {
    context.out << operators::TranslatedFixedText(session::kSettingsBlockDamagedText) << '\n';
  }
  return status;
}

// An empty list stands for a group that was not given, which Set leaves as it is. ParseSet lets no
// request through in which both are empty.
struct SetRequest {
  bool dpi1200 = false;
  std::optional<std::vector<int32_t>> right_left;
  std::optional<std::vector<int32_t>> front_back;
};

// The values of `set`; nullopt when a list is not five integers or no group is given.
std::optional<SetRequest> ParseSet(const ParsedCommand& command) {
  SetRequest request;
  // Without --dpi there is no value to compare, the comparison is false and the 600 dpi set is
  // meant.
  request.dpi1200 = command.Value(kDpiOption) == "1200";
  if (const auto list = command.Value(kRightLeftOption)) {
    // One list that cannot be parsed refuses the whole request, even when the other group is good,
    // so half of a mistyped command is not written.
    request.right_left = ParseIntegerList(*list, protocol::settings_block::kStitchValueCount);
    if (!request.right_left) return std::nullopt;
  }
  if (const auto list = command.Value(kFrontBackOption)) {
    request.front_back = ParseIntegerList(*list, protocol::settings_block::kStitchValueCount);
    if (!request.front_back) return std::nullopt;
  }
  if (!request.right_left && !request.front_back) return std::nullopt;
  return request;
}

// Starts from the set now held, lays the given groups over it and hands the complete set to the
// page. Values the page does not take are listed one by one and turn the status into a failure,
// although the others have been sent.
int Set(CliContext& context, adjustments::ManualStitch& stitch, const SetRequest& request) {
  const adjustments::StitchResolution resolution = request.dpi1200
                                                       ? adjustments::StitchResolution::k1200Dpi
                                                       : adjustments::StitchResolution::k600Dpi;
  // Groups not given keep the values the scanner holds.
  adjustments::StitchValues values = stitch.Stitch(resolution);
  // Both groups are filled in one pass, the second shifted by one group: with i = 1 the second
  // Right/Left value goes to index 1 and the second Front/Back value to index 6.
  for (size_t i = 0; i < protocol::settings_block::kStitchValueCount; ++i) {
    if (request.right_left) values[i] = (*request.right_left)[i];
    if (request.front_back)
      values[protocol::settings_block::kStitchValueCount + i] = (*request.front_back)[i];
  }
  // Empty when the page refused or the write failed; otherwise it holds one flag for each box,
  // telling whether that value was taken.
  const auto taken = stitch.SetStitch(values, resolution);
  if (!taken) {
    // A refusal has told its message; a write that failed has not.
    stitch.TellWriteFailure();
    return kExitFailure;
  }
  bool all_taken = true;
  // The index gives back group and position for the message: index 7 is 7 / 5 = 1, Front/Back, and
  // 7 % 5 + 1 = 3, its third value. The limit is asked for the same index and resolution.
  for (size_t i = 0; i < adjustments::kStitchBoxCount; ++i) {
    const bool given = i < protocol::settings_block::kStitchValueCount
                           ? request.right_left.has_value()
                           : request.front_back.has_value();
    // Boxes of a group that was not given are passed over, so values the user did not type cannot
    // fail the command.
    if (!given || (*taken)[i]) continue;
    all_taken = false;
    context.out
        << CliText(
               ORVIK_TRANSLATE_NOOP("OrvikCli", "Not taken: %1 %2 = %3 (values must be below %4)"),
               {operators::Translate("CNormStitchDlg",
                                     kGroupNames[i / protocol::settings_block::kStitchValueCount]),
                std::to_string(i % protocol::settings_block::kStitchValueCount + 1),
                std::to_string(values[i]), std::to_string(adjustments::StitchLimit(i, resolution))})
        << '\n';
  }
  // Reads the set from the page again instead of printing the request, as the two differ when a
  // value was not taken.
  PrintSet(context.out, request.dpi1200 ? "1200 dpi" : "600 dpi ", stitch.Stitch(resolution));
  return all_taken ? kExitOk : kExitFailure;
}

// The time limit comes from the program settings and has to be in the options before the
// diagnostics object is built from them. The outcome is reduced to the exit status.
int Auto(CliContext& context, link::ScannerLink* link) {
  const auto settings = settings::OpenProgramSettings(settings::kSettingsFileName);
  diagnostics::DiagnosticsOptions options;
  options.stitch_wait.time_bound_ms = settings::RoutineTimeLimitMs(*settings);
  diagnostics::SettingsDiagnostics diagnostics(link, context.ui, options);
  return diagnostics.AutoStitch() ? kExitOk : kExitFailure;
}

}  // namespace

const CommandDeclaration& StitchCommand::Declaration() const {
  // Reads the field's entry without testing it, so the four stitch fields listed in the figures
  // must have one.
  const auto limit = [](const protocol::SettingsField& set) {
    return std::to_string(protocol::LimitOf(*set.entry));
  };
  static constexpr std::string_view kDescription = ORVIK_TRANSLATE_NOOP(
      "OrvikCli",
      "show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back\n"
      "       values each), the motor speed and the load delay; a damaged settings block\n"
      "       (its checksum wrong) is shown as read, marked, with exit status 1.\n"
      "set    stores the five values of each group given into the set of the resolution\n"
      "       (600 dpi when --dpi is left out) and sends the settings block, as \"Set Stitch\"\n"
      "       does. A value is taken only when below the limit of its set: Right/Left %1 at\n"
      "       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are\n"
      "       reported as not taken and the exit status is 1, the others are still sent.\n"
      "auto   asks for the calibration target (Enter; --yes answers it) and runs the\n"
      "       scanner's automatic stitch routine, waiting while the scanner is busy, at most\n"
      "       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then\n"
      "       reads back the settings block with the new stitch values. Prints \"Complete\"\n"
      "       (status 0), or \"Failed\" (status 1) when the scanner stopped answering,\n"
      "       stayed busy too long or the block could not be read back.\n"
      "\n"
      "show and set belong to the factory interface.\n");
  // Built at the first call and kept until the program ends, so the reference returned stays
  // valid. The figures at its end fill %1 to %4 of the description in order: Right/Left at 600 and
  // 1200 dpi, then Front/Back at 600 and 1200 dpi.
  static const CommandDeclaration kDeclaration{
      .name = "stitch",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli",
                                      "show or set the stitch values, or run the automatic stitch"),
      .forms = {{.word = "show",
                 .summary = ORVIK_TRANSLATE_NOOP(
                     "OrvikCli", "print both stitch sets, the motor speed and the load delay"),
                 .factory = true,
                 .json = true},
                {.word = "set",
                 .summary = ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                 "store stitch values and send the settings block"),
                 .options = {{.name = kDpiOption, .value = "600|1200", .choices = {"600", "1200"}},
                             {.name = kRightLeftOption, .value = "A,B,C,D,E"},
                             {.name = kFrontBackOption, .value = "A,B,C,D,E"}},
                 .factory = true},
                {.word = "auto",
                 .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "run the scanner's automatic stitch"),
                 .asks = true}},
      .description = kDescription,
      .figures = {limit(fields::kRightLeftStitch600), limit(fields::kRightLeftStitch1200),
                  limit(fields::kFrontBackStitch600), limit(fields::kFrontBackStitch1200)}};
  return kDeclaration;
}

// An empty string means that there is nothing to object to. The lists are tested here, ahead of
// Run, which depends on it.
std::string StitchCommand::CheckArguments(const ParsedCommand& command) const {
  if (command.word() == "set" && !ParseSet(command)) {
    return CliText(ORVIK_TRANSLATE_NOOP(
        "OrvikCli",
        "give --right-left or --front-back, each as five integers separated by commas"));
  }
  return {};
}

int StitchCommand::Run(CliContext& context, const ParsedCommand& command,
                       const ScannerSession& scanner_session) {
  if (command.word() == "auto") return Auto(context, scanner_session.link);
  // Set sends the settings block back, so it needs one that arrived whole. Show goes on without
  // this check, because it also prints a damaged block and marks it.
  if (command.word() == "set" && !SettingsBlockArrived(context, scanner_session))
    return kExitFailure;
  adjustments::ManualStitch stitch(scanner_session.link, context.ui);
  // The page's read as the sheet opens; a page whose read failed refuses every button.
  if (!stitch.Open() && command.word() == "show") {
    context.ui.ShowMessage(operators::ids::kUsbReadFailure);
    return kExitFailure;
  }
  if (command.word() == "show") return Show(context, stitch, command.Has(kJsonOption));
  // The result is used without a test because CheckArguments has turned away a set command that
  // does not parse. Loosening that check would leave an empty optional to be read here.
  return Set(context, stitch, *ParseSet(command));
}

}  // namespace orvik::cli
