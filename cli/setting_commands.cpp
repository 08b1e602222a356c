/*
 * Turns a table of setting rows into commands that share one class. For a command, Prepare checks
 * a range whose rule is to refuse; Run then reports a value outside the other kind of range,
 * checks that the settings block arrived whole when the row writes it, and calls the row's apply
 * function. That function stores the value through an adjustments page, or for the power save time
 * through the session code, and prints what is held afterwards instead of echoing the argument.
 * The commands refer to their rows in place, so the table has to outlive them.
 */
#include "cli/setting_commands.h"

#include <optional>
#include <string>

#include "cli/cli_texts.h"
#include "core/adjustments/block_page.h"
#include "core/adjustments/manual_stitch.h"
#include "core/adjustments/paper_staging.h"
#include "core/adjustments/rewind_speed.h"
#include "core/link/current_blocks.h"
#include "core/operator/range_message.h"
#include "core/operator/translation.h"
#include "core/session/power_save.h"
#include "protocol/settings_fields.h"

namespace orvik::cli {
namespace {

// What a value outside the accepted range does.
enum class OutOfRange {
  kRefused,   // the range message, status 1, nothing sent (checked before the scanner is opened)
  kReported,  // the range message, then stored as the page stores it
};

// Both ends belong to the range: a value equal to min or max is accepted.
struct AcceptedRange {
  int32_t min;
  int32_t max;
  OutOfRange rule;
};

// The rows of kRows fill these members by position (declaration, flag, range, function), so a
// member added or moved here has to be added or moved in each row as well.
struct SettingRow {
  CommandDeclaration declaration;
  // Block 7 is written: it must have arrived whole in this run (ScannerSession).
  bool writes_settings_block;
  std::optional<AcceptedRange> range;  // of the integer argument, the form's last
  // Stores the value through its page and prints what the scanner then holds; the exit status.
  int (*apply)(CliContext& context, const ScannerSession& scanner_session,
               const ParsedCommand& command);
};

// A button refused: a failed read has told its message already, a failed write has not, and a
// failure must never go without one.
int Failed(adjustments::BlockPage& page) {
  // Called without asking which of the two happened: the page itself knows whether a write failed,
  // so a refusal that was already told gets no second message from here.
  page.TellWriteFailure();
  return kExitFailure;
}

// A label of a page in the language in use, with its column: "Motor Speed  ".
std::string Label(const char* context, std::string_view english, size_t width) {
  // The English text is the key of the translation, looked up under the page's context, and the
  // padding comes after the lookup. "Motor Speed" has 11 characters, so a width of 13 leaves two
  // blanks before the value.
  return PaddedTo(operators::Translate(context, english), width);
}

// Needs at least one argument, as size() - 1 would wrap around on an empty list, and the last one
// must be an integer. The rewind command takes a word instead: its row has no range and its apply
// function reads the word itself, so it does not come through here.
int32_t Value(const ParsedCommand& command) {
  return command.Integer(command.arguments().size() - 1);
}

// The result of Open is not looked at: after a failed read the page refuses the button, and the
// command ends through Failed. The number printed is asked from the page after the write, not
// taken from the command line.
int SetMotorSpeed(CliContext& context, const ScannerSession& scanner_session,
                  const ParsedCommand& command) {
  adjustments::ManualStitch stitch(scanner_session.link, context.ui);
  stitch.Open();
  if (!stitch.SetMotorSpeed(Value(command))) return Failed(stitch);
  context.out << Label("CNormStitchDlg", "Motor Speed", 13) << stitch.MotorSpeed() << '\n';
  return kExitOk;
}

// A value outside the row's range has been refused in Prepare, before the scanner was opened, so
// what arrives here lies within the limits.
int SetLoadDelay(CliContext& context, const ScannerSession& scanner_session,
                 const ParsedCommand& command) {
  adjustments::ManualStitch stitch(scanner_session.link, context.ui);
  stitch.Open();
  if (!stitch.SetLoadDelay(Value(command))) return Failed(stitch);
  context.out << Label("CNormStitchDlg", "Load Delay", 13) << stitch.LoadDelay() << ' '
              << operators::Translate("CNormStitchDlg", "mSec") << '\n';
  return kExitOk;
}

// One function serves both forms of the command. The word selects which value is written, yet both
// are printed, so the user also sees the one that was left alone.
int SetPaper(CliContext& context, const ScannerSession& scanner_session,
             const ParsedCommand& command) {
  adjustments::PaperStaging paper(scanner_session.link, context.ui);
  paper.Open();
  const int32_t value = Value(command);
  // The declaration has the forms "stage" and "end" and no other, so a word that is not "stage"
  // means the paper end. A third form would need its own branch here.
  if (!(command.word() == "stage" ? paper.SetPaperStage(value) : paper.SetPaperEnd(value))) {
    return Failed(paper);
  }
  context.out << Label(kCliTextContext, ORVIK_TRANSLATE_NOOP("OrvikCli", "Paper stage"), 13)
              << paper.PaperStage() << '\n'
              << Label(kCliTextContext, ORVIK_TRANSLATE_NOOP("OrvikCli", "Paper end"), 13)
              << paper.PaperEnd() << '\n';
  return kExitOk;
}

// Works on the calibration block, not on the settings block, which is why its row sets
// writes_settings_block to false and Run skips the settings check.
int SetRewind(CliContext& context, const ScannerSession& scanner_session,
              const ParsedCommand& command) {
  adjustments::RewindSpeed rewind(scanner_session.link, context.ui);
  rewind.Open();
  // The declared choices are "slow" and "fast", so a word that is not "fast" means slow. The word
  // printed below comes from the page's own state after the write.
  const bool fast = command.arguments()[0] == "fast";
  if (!rewind.SetSpeed(fast ? adjustments::Rewind::kFast : adjustments::Rewind::kSlow))
    return Failed(rewind);
  context.out << Label("CUsbCheck", "Rewind speed", 14)
              << operators::Translate("CUsbCheck", rewind.Fast() ? "Fast" : "Slow") << '\n';
  return kExitOk;
}

// Goes without a page: ApplyPowerSave works directly on the link's current blocks. A number
// outside the range gets this far, since the rule of its row is to report and carry on, so the
// minutes printed at the end can differ from the ones typed.
int ApplyPowerSaveTime(CliContext& context, const ScannerSession& scanner_session,
                       const ParsedCommand& command) {
  link::CurrentBlocks& current = scanner_session.link->Current();
  const session::PowerSaveResult result =
      session::ApplyPowerSave(current, context.ui, Value(command));
  // Of the outcomes other than kSent, a failed write is the one that gets its message here, built
  // from the check in the result. All of them end with the failure status.
  if (result.write == session::PowerSaveWrite::kWriteFailed) {
    link::TellWriteFailure(context.ui, result.check, protocol::block::kSettings);
  }
  if (result.write != session::PowerSaveWrite::kSent) return kExitFailure;
  context.out << Label("CPlenvo4utilityDlg", "Power save timer (mins)", 25)
              << session::PowerSaveMinutes(current.Settings()) << '\n';
  return kExitOk;
}

// Has no min or max, unlike the arguments of load-delay and power-save, because the motor speed
// and the two paper values are stored without a limit. The help texts name the range of the
// diagnostics instead.
const ArgumentDeclaration kInteger{.name = "N", .kind = ValueKind::kInteger};

namespace fields = protocol::settings_fields;

// The help's figures come from the settings field table.
std::string Figure(int32_t value) { return std::to_string(value); }

// The placeholders are filled from the row's figures in their order: %1 is the first figure and %2
// the second. A change to the placeholders of a help text has to be matched in its row.
constexpr std::string_view kMotorSpeedHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "Stores N as the motor speed and sends the settings block, as \"Set Motor Speed\" of\n"
    "the \"Manual Stitch\" page does. No limit is applied (the diagnostics accept %1 to\n"
    "%2). Belongs to the factory interface.\n");

constexpr std::string_view kLoadDelayHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,\n"
    "as \"Set Load Delay\" of the \"Manual Stitch\" page does. A value outside the range is\n"
    "refused with nothing sent (exit status 1). Belongs to the factory interface.\n");

// Takes four figures: the ends of the paper stage range first, then those of the paper end range,
// in the order the row lists them.
constexpr std::string_view kPaperHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "Stores N as the paper stage or the paper end value and sends the settings block, as\n"
    "\"Set paper stage\" and \"Set paper end\" of the \"Paper Staging\" page do. No limit is\n"
    "applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3\n"
    "to %4). Belongs to the factory interface.\n");

constexpr std::string_view kPowerSaveHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "Writes the power save time as the main window's Apply does: the accepted range is %1 to\n"
    "%2 minutes; a number outside it is reported and written as Apply writes it (above %2\n"
    "becomes %2, below %1 keeps the stored time), and power save is switched on in every\n"
    "case. The whole settings block is sent, with the other values as the scanner holds\n"
    "them. When the settings block did not arrive whole (a failed, short or corrupted\n"
    "read), nothing is written and the exit status is 1.\n");

// What a refused number says a user can set: %1 and %2 are the range's ends.
constexpr std::string_view kLoadDelayRange =
    ORVIK_TRANSLATE_NOOP("OrvikCli", "of milliseconds from %1 to %2");
constexpr std::string_view kPowerSaveRange = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)");

// The order of the rows is the order in which SettingCommands returns the commands. The figures
// read the accepted or entry part of a field without testing it, so a field used here must have
// that part. Where a range is enforced, the same two constants stand in the argument declaration
// and in AcceptedRange; both places have to change together.
const SettingRow kRows[] = {
    {{.name = "motor-speed",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "set the scanner's motor speed"),
      .forms = {{.arguments = {kInteger}, .factory = true}},
      .description = kMotorSpeedHelp,
      .figures = {Figure(fields::kMotorSpeed.accepted->min),
                  Figure(fields::kMotorSpeed.accepted->max)}},
     true,
     std::nullopt,
     SetMotorSpeed},
    {{.name = "load-delay",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "set the scanner's load delay in milliseconds"),
      .forms = {{.arguments = {{.name = "MS",
                                .kind = ValueKind::kInteger,
                                .range = kLoadDelayRange,
                                .min = adjustments::kMinLoadDelay,
                                .max = adjustments::kMaxLoadDelay}},
                 .factory = true}},
      .description = kLoadDelayHelp,
      .figures = {Figure(fields::kLoadDelay.entry->min), Figure(fields::kLoadDelay.entry->max)}},
     true,
     AcceptedRange{adjustments::kMinLoadDelay, adjustments::kMaxLoadDelay, OutOfRange::kRefused},
     SetLoadDelay},
    {{.name = "paper",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "set the paper stage or the paper end value"),
      .forms = {{.word = "stage", .arguments = {kInteger}, .factory = true},
                {.word = "end", .arguments = {kInteger}, .factory = true}},
      .description = kPaperHelp,
      .figures = {Figure(fields::kPaperStage.accepted->min),
                  Figure(fields::kPaperStage.accepted->max),
                  Figure(fields::kPaperEnd.accepted->min),
                  Figure(fields::kPaperEnd.accepted->max)}},
     true,
     std::nullopt,
     SetPaper},
    {{.name = "rewind",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "set the rewind speed (slow or fast)"),
      .forms = {{.arguments = {{.choices = {"slow", "fast"}}}}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Sets the rewind speed in the scanner's calibration block (1 slow, 3 fast) and sends\n"
          "the block, as the \"Rewind speed\" page does; the block is sent also when the speed "
          "was\n"
          "already the one chosen.\n")},
     false,
     std::nullopt,
     SetRewind},
    {{.name = "power-save",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "set the scanner's power save time in minutes (the main window's Apply)"),
      .forms = {{.arguments = {{.name = "MINUTES",
                                .kind = ValueKind::kInteger,
                                .range = kPowerSaveRange,
                                .min = session::kMinPowerSaveMinutes,
                                .max = session::kMaxPowerSaveMinutes}}}},
      .description = kPowerSaveHelp,
      .figures = {Figure(session::kMinPowerSaveMinutes), Figure(session::kMaxPowerSaveMinutes)}},
     true,
     AcceptedRange{session::kMinPowerSaveMinutes, session::kMaxPowerSaveMinutes,
                   OutOfRange::kReported},
     ApplyPowerSaveTime},
};

class SettingCommand final : public ScannerCommand {
 public:
  explicit SettingCommand(const SettingRow& row) : row_(row) {}
  const CommandDeclaration& Declaration() const override { return row_.declaration; }

 protected:
  // Asks for ranges of the refusing rule, so a power save time outside its range passes here and
  // is dealt with in Run. A refusal ends the command with the message already shown.
  int Prepare(CliContext& context, const ParsedCommand& command) override {
    if (OutsideRange(command, OutOfRange::kRefused, &context)) return kExitFailure;
    return kExitOk;
  }

  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override {
    // The result is dropped on purpose: the call is made for its message, and the value goes on to
    // the apply function. As this comes before the block check, the range message appears even
    // when nothing can be written afterwards.
    OutsideRange(command, OutOfRange::kReported, &context);
    if (row_.writes_settings_block && !SettingsBlockArrived(context, scanner_session)) {
      return kExitFailure;
    }
    return row_.apply(context, scanner_session, command);
  }

 private:
  // True, with the range message shown, when the value lies outside a range of `rule`.
  bool OutsideRange(const ParsedCommand& command, OutOfRange rule, CliContext* context) const {
    // A row without a range, or with the other rule, counts as inside. As Prepare and Run ask for
    // different rules, one value gets the range message at most once.
    if (!row_.range || row_.range->rule != rule) return false;
    const int32_t value = Value(command);
    if (value >= row_.range->min && value <= row_.range->max) return false;
    context->ui.ShowText(operators::RangeMessage(row_.range->min, row_.range->max));
    return true;
  }

  // A reference into kRows, not a copy; Declaration hands out a reference into the same row.
  const SettingRow& row_;
};

}  // namespace

std::vector<std::unique_ptr<CliCommand>> SettingCommands() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  // The loop variable has to stay a reference: a copied row would be gone after its turn, while
  // the command made from it still refers to it.
  for (const SettingRow& row : kRows) commands.push_back(std::make_unique<SettingCommand>(row));
  return commands;
}

}  // namespace orvik::cli
