#include "cli/setting_commands.h"

#include <optional>
#include <string>

#include "core/adjustments/block_page.h"
#include "core/adjustments/manual_stitch.h"
#include "core/adjustments/paper_staging.h"
#include "core/adjustments/rewind_speed.h"
#include "core/link/current_blocks.h"
#include "core/operator/range_message.h"
#include "core/session/power_save.h"
#include "protocol/settings_fields.h"

namespace orvik::cli {
namespace {

// What a value outside the accepted range does.
enum class OutOfRange {
  kRefused,   // the range message, status 1, nothing sent (checked before the scanner is opened)
  kReported,  // the range message, then stored as the page stores it
};

struct AcceptedRange {
  int32_t min;
  int32_t max;
  OutOfRange rule;
};

struct SettingRow {
  CommandDeclaration declaration;
  // Block 7 is written: it must have arrived whole in this run (ScannerSession).
  bool writes_settings_block;
  std::optional<AcceptedRange> range;  // of the integer argument, the form's last
  // Stores the value through its page and prints what the scanner then holds; the exit status.
  int (*apply)(CliContext& context, const ScannerSession& session, const ParsedCommand& command);
};

constexpr int32_t kSettingsBlockId = link::kSettingsBlockId;

// A button refused: a failed read has told its message already, a failed write has not, and a
// failure must never go without one.
int Failed(CliContext& context, const adjustments::BlockPage& page, int32_t block_id) {
  if (page.WriteFailed()) context.ui.ShowText(link::SendFailureText(block_id));
  return kExitFailure;
}

int32_t Value(const ParsedCommand& command) {
  return command.Integer(command.arguments().size() - 1);
}

int SetMotorSpeed(CliContext& context, const ScannerSession& session,
                  const ParsedCommand& command) {
  adjustments::ManualStitch stitch(session.link, context.ui);
  stitch.Open();
  if (!stitch.SetMotorSpeed(Value(command))) return Failed(context, stitch, kSettingsBlockId);
  context.out << "Motor Speed  " << stitch.MotorSpeed() << '\n';
  return kExitOk;
}

int SetLoadDelay(CliContext& context, const ScannerSession& session, const ParsedCommand& command) {
  adjustments::ManualStitch stitch(session.link, context.ui);
  stitch.Open();
  if (!stitch.SetLoadDelay(Value(command))) return Failed(context, stitch, kSettingsBlockId);
  context.out << "Load Delay   " << stitch.LoadDelay() << " mSec\n";
  return kExitOk;
}

int SetPaper(CliContext& context, const ScannerSession& session, const ParsedCommand& command) {
  adjustments::PaperStaging paper(session.link, context.ui);
  paper.Open();
  const int32_t value = Value(command);
  if (!(command.word() == "stage" ? paper.SetPaperStage(value) : paper.SetPaperEnd(value))) {
    return Failed(context, paper, kSettingsBlockId);
  }
  context.out << "Paper stage  " << paper.PaperStage() << '\n'
              << "Paper end    " << paper.PaperEnd() << '\n';
  return kExitOk;
}

int SetRewind(CliContext& context, const ScannerSession& session, const ParsedCommand& command) {
  adjustments::RewindSpeed rewind(session.link, context.ui);
  rewind.Open();
  const bool fast = command.arguments()[0] == "fast";
  if (!rewind.SetSpeed(fast ? adjustments::Rewind::kFast : adjustments::Rewind::kSlow))
    return Failed(context, rewind, link::kCalibrationBlockId);
  context.out << "Rewind speed  " << (rewind.Fast() ? "Fast" : "Slow") << '\n';
  return kExitOk;
}

int ApplyPowerSaveTime(CliContext& context, const ScannerSession& session,
                       const ParsedCommand& command) {
  link::CurrentBlocks& current = session.link->Current();
  const session::PowerSaveWrite write =
      session::ApplyPowerSave(current, context.ui, Value(command));
  if (write == session::PowerSaveWrite::kWriteFailed) {
    context.ui.ShowText(link::SendFailureText(kSettingsBlockId));
  }
  if (write != session::PowerSaveWrite::kSent) return kExitFailure;
  context.out << "Power save timer (mins)  " << session::PowerSaveMinutes(current.Settings())
              << '\n';
  return kExitOk;
}

const ArgumentDeclaration kInteger{.name = "N", .kind = ValueKind::kInteger};

namespace fields = protocol::settings_fields;

// The help's figures come from the settings field table.
std::string Figure(int32_t value) { return std::to_string(value); }

const std::string kMotorSpeedHelp =
    "Stores N as the motor speed and sends the settings block, as \"Set Motor Speed\" of\n"
    "the \"Manual Stitch\" page does. No limit is applied (the diagnostics accept " +
    Figure(fields::kMotorSpeed.accepted->min) + " to\n" +
    Figure(fields::kMotorSpeed.accepted->max) + "). Belongs to the factory interface.\n";

const std::string kLoadDelayHelp =
    "Stores MS (" + Figure(fields::kLoadDelay.entry->min) + " to " +
    Figure(fields::kLoadDelay.entry->max) +
    " milliseconds) as the load delay and sends the settings block,\n"
    "as \"Set Load Delay\" of the \"Manual Stitch\" page does. A value outside the range is\n"
    "refused with nothing sent (exit status 1). Belongs to the factory interface.\n";

const std::string kPaperHelp =
    "Stores N as the paper stage or the paper end value and sends the settings block, as\n"
    "\"Set paper stage\" and \"Set paper end\" of the \"Paper Staging\" page do. No limit is\n"
    "applied (the diagnostics accept a paper stage of " +
    Figure(fields::kPaperStage.accepted->min) + " to " + Figure(fields::kPaperStage.accepted->max) +
    " and a paper end of " + Figure(fields::kPaperEnd.accepted->min) + "\nto " +
    Figure(fields::kPaperEnd.accepted->max) + "). Belongs to the factory interface.\n";

const std::string kPowerSaveHelp =
    "Writes the power save time as the main window's Apply does: the accepted range is " +
    Figure(session::kMinPowerSaveMinutes) + " to\n" + Figure(session::kMaxPowerSaveMinutes) +
    " minutes; a number outside it is reported and written as Apply writes it (above " +
    Figure(session::kMaxPowerSaveMinutes) + "\nbecomes " + Figure(session::kMaxPowerSaveMinutes) +
    ", below " + Figure(session::kMinPowerSaveMinutes) +
    " keeps the stored time), and power save is switched on in every\n"
    "case. The whole settings block is sent, with the other values as the scanner holds\n"
    "them. When the settings block did not arrive whole (a failed, short or corrupted\n"
    "read), nothing is written and the exit status is 1.\n";

// What a refused number says a user can set.
const std::string kLoadDelayRange = "of milliseconds from " +
                                    Figure(fields::kLoadDelay.entry->min) + " to " +
                                    Figure(fields::kLoadDelay.entry->max);
const std::string kPowerSaveRange =
    "of minutes from " + Figure(session::kMinPowerSaveMinutes) + " to " +
    Figure(session::kMaxPowerSaveMinutes) + " (a larger number sets " +
    Figure(session::kMaxPowerSaveMinutes) + ", a smaller one keeps the stored time)";

const SettingRow kRows[] = {
    {{.name = "motor-speed",
      .summary = "set the scanner's motor speed",
      .forms = {{.arguments = {kInteger}, .factory = true}},
      .description = kMotorSpeedHelp},
     true,
     std::nullopt,
     SetMotorSpeed},
    {{.name = "load-delay",
      .summary = "set the scanner's load delay in milliseconds",
      .forms =
          {{.arguments = {{.name = "MS", .kind = ValueKind::kInteger, .range = kLoadDelayRange}},
            .factory = true}},
      .description = kLoadDelayHelp},
     true,
     AcceptedRange{adjustments::kMinLoadDelay, adjustments::kMaxLoadDelay, OutOfRange::kRefused},
     SetLoadDelay},
    {{.name = "paper",
      .summary = "set the paper stage or the paper end value",
      .forms = {{.word = "stage", .arguments = {kInteger}, .factory = true},
                {.word = "end", .arguments = {kInteger}, .factory = true}},
      .description = kPaperHelp},
     true,
     std::nullopt,
     SetPaper},
    {{.name = "rewind",
      .summary = "set the rewind speed (slow or fast)",
      .forms = {{.arguments = {{.choices = {"slow", "fast"}}}}},
      .description =
          "Sets the rewind speed in the scanner's calibration block (1 slow, 3 fast) and sends\n"
          "the block, as the \"Rewind speed\" page does; the block is sent also when the speed "
          "was\n"
          "already the one chosen.\n"},
     false,
     std::nullopt,
     SetRewind},
    {{.name = "power-save",
      .summary = "set the scanner's power save time in minutes (the main window's Apply)",
      .forms = {{.arguments =
                     {{.name = "MINUTES", .kind = ValueKind::kInteger, .range = kPowerSaveRange}}}},
      .description = kPowerSaveHelp},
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
  int Prepare(CliContext& context, const ParsedCommand& command) override {
    if (OutsideRange(command, OutOfRange::kRefused, &context)) return kExitFailure;
    return kExitOk;
  }

  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& session) override {
    OutsideRange(command, OutOfRange::kReported, &context);
    if (row_.writes_settings_block && !SettingsBlockArrived(context, session)) {
      return kExitFailure;
    }
    return row_.apply(context, session, command);
  }

 private:
  // True, with the range message shown, when the value lies outside a range of `rule`.
  bool OutsideRange(const ParsedCommand& command, OutOfRange rule, CliContext* context) const {
    if (!row_.range || row_.range->rule != rule) return false;
    const int32_t value = Value(command);
    if (value >= row_.range->min && value <= row_.range->max) return false;
    context->ui.ShowText(operators::RangeMessage(row_.range->min, row_.range->max));
    return true;
  }

  const SettingRow& row_;
};

}  // namespace

std::vector<std::unique_ptr<CliCommand>> SettingCommands() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  for (const SettingRow& row : kRows) commands.push_back(std::make_unique<SettingCommand>(row));
  return commands;
}

}  // namespace orvik::cli
