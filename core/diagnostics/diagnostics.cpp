#include "core/diagnostics/diagnostics.h"

#include <algorithm>
#include <array>

#include "core/calibration/calibration_failure.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"
#include "core/operator/translatable.h"
#include "core/session/activity_log.h"
#include "protocol/scanner_routines.h"

namespace orvik::diagnostics {
namespace {

namespace sb = protocol::settings_block;

constexpr int64_t kAfterRoutineStartMs = 5000;
constexpr std::string_view kStitchStep = ORVIK_TRANSLATE_NOOP("FixedText", "Automatic stitch");
constexpr std::string_view kStitchNotStarted =
    ORVIK_TRANSLATE_NOOP("FixedText", "the scanner did not start its automatic stitch");

// Why the wait for the routine did not end with the scanner ready ("" when it did).
std::string_view BusyWaitFailureText(calibration::BusyWaitResult result) {
  switch (result) {
    case calibration::BusyWaitResult::kReady:
      return {};
    case calibration::BusyWaitResult::kNoAnswer:
      return calibration::FailureText(calibration::CalibrationFailure::kScannerNoAnswer);
    case calibration::BusyWaitResult::kTimedOut:
      return calibration::FailureText(calibration::CalibrationFailure::kScannerStillBusy);
    case calibration::BusyWaitResult::kStopped:
      return calibration::FailureText(calibration::CalibrationFailure::kStopped);
  }
  return {};
}

// Passes pauses on and reports after each how much of the longest possible wait has gone by.
// The automatic stitch routine tells neither its length nor how far it has come: its progress
// is reported without an extent (total 0), so the display shows that it is busy rather than a
// share of the time limit.
class ProgressPauses final : public operators::IPauseService {
 public:
  ProgressPauses(operators::IPauseService& pauses, std::string_view step)
      : pauses_(pauses), step_(step) {}
  void Pause(int64_t ms, std::string_view step) override {
    pauses_.Pause(ms, step.empty() ? step_ : step);
    if (ms > 0) done_ms_ += ms;
    pauses_.Progress(step_, done_ms_, 0);
  }
  void Progress(std::string_view step, int64_t done, int64_t total) override {
    pauses_.Progress(step, done, total);
  }
  bool StopRequested() const override { return pauses_.StopRequested(); }

 private:
  operators::IPauseService& pauses_;
  std::string_view step_;
  int64_t done_ms_ = 0;
};

}  // namespace

SettingsDiagnostics::SettingsDiagnostics(link::ScannerLink* link, operators::IOperatorInterface& ui,
                                         DiagnosticsOptions options)
    : link_(link), ui_(ui), options_(std::move(options)) {}

void SettingsDiagnostics::Log(std::wstring_view line) {
  if (options_.log_line) {
    options_.log_line(line);
  } else {
    session::AppendLogLine(line);
  }
}

DiagnosticsReport SettingsDiagnostics::RunDiagnostics() {
  DiagnosticsReport report;
  if (link_ != nullptr) {
    link::CurrentBlocks& current = link_->Current();
    if (!link_->Current().ReadSettings()) {
      report.read_failed = true;
      ui_.ShowMessage(operators::ids::kUsbReadFailure);
      return report;
    }
    const std::array<uint8_t, protocol::block::kSettingsLength> block = [&] {
      std::array<uint8_t, protocol::block::kSettingsLength> copy{};
      std::ranges::copy(current.Settings(), copy.begin());
      return copy;
    }();
    report.faults = SettingsRangeFaults(block);
    report.version_usable = SettingsVersionUsable(link::BlockWord(block, sb::kSettingsVersion));
    // A damaged block never passes, whatever its values: only the repair seals it again.
    report.damaged = current.SettingsDamaged();
    if (options_.checked) options_.checked(report);
    if (report.version_usable) {
      Log(session::kLogCalCheck);
      if (report.faults.empty() && !report.damaged) {
        report.passed = true;
        ui_.ShowMessage(operators::ids::kDiagnosticsPassed);
        return report;
      }
    }
  }
  report.asked = true;
  if (ui_.AskYesNo(operators::ids::kRunAutocorrection)) {
    report.autocorrected = true;
    report.correction = RunAutocorrection();
    report.read_back_matched = report.correction == calibration::WriteCheck::kVerified;
  } else {
    ui_.ShowMessage(operators::ids::kDiagnosticsPassed);
  }
  return report;
}

std::optional<calibration::WriteCheck> SettingsDiagnostics::RunAutocorrection() {
  const std::optional<calibration::WriteCheck> check = AutoCorrect();
  if (check == calibration::WriteCheck::kVerified) {
    ui_.ShowMessage(operators::ids::kDiagnosticsComplete);
  } else if (check) {
    const int message = calibration::WriteCheckMessage(*check);
    if (message != operators::ids::kFailed) {
      ui_.ShowMessage(message);
    } else {
      // "Failed" says why: the repaired block did not arrive, or came back different.
      ui_.ShowFailure(
          message, calibration::FailureText(*check == calibration::WriteCheck::kDiffers
                                                ? calibration::CalibrationFailure::kBlockNotVerified
                                                : calibration::CalibrationFailure::kRequestFailed));
    }
  }
  return check;
}

bool SettingsDiagnostics::AutoCorrectSettings() {
  return AutoCorrect() == calibration::WriteCheck::kVerified;
}

std::optional<calibration::WriteCheck> SettingsDiagnostics::AutoCorrect() {
  if (link_ == nullptr) return calibration::WriteCheck::kNotWritten;
  link::CurrentBlocks& current = link_->Current();
  if (!current.ReadSettings()) {
    ui_.ShowMessage(operators::ids::kUsbReadFailure);
    return std::nullopt;
  }
  // The bytes of a damaged block are not to be trusted as they stand: every value is checked
  // and repaired, whatever its version said.
  if (current.SettingsDamaged()) ForceRepairableVersion(current.Settings());
  RepairSettings(current.Settings());
  Log(session::kLogCalCheckWithRepair);
  // Sealed, written, and counted only when the scanner gives back, whole, exactly the block
  // written.
  return current.SendSettings(ui_.Pauses(), link::CurrentBlocks::Seal::kRewrite);
}

bool SettingsDiagnostics::AutoStitch() {
  if (!ui_.ShowTargetPrompt()) return false;
  operators::WaitCursor wait(ui_);
  bool complete = false;
  int message = operators::ids::kFailed;
  std::string_view reason;  // why "Failed"
  if (link_ != nullptr) {
    const calibration::BusyWaitLimits& limits = options_.stitch_wait;
    ProgressPauses pauses(ui_.Pauses(), kStitchStep);
    if (calibration::StartScannerRoutine(*link_, pauses, protocol::routine::kAutoStitch)) {
      pauses.Pause(kAfterRoutineStartMs, kStitchStep);
      const calibration::BusyWaitResult wait_result =
          calibration::WaitWhileScannerBusy(*link_, pauses, limits, kStitchStep);
      const bool ready = wait_result == calibration::BusyWaitResult::kReady;
      // The routine stored new stitch values in block 7: the current copy takes them, so a later
      // whole-block write does not put the old ones back.
      const bool reread = link_->Current().ReadSettings();
      // Without the new values the old copy is no longer the scanner's block 7.
      if (!reread) link_->Current().ForgetSettings();
      // A block 7 that came back damaged (its message shown) holds no stitch result to trust.
      complete = ready && reread && !link_->Current().SettingsDamaged();
      if (complete) message = operators::ids::kComplete;
      if (ready && !reread)
        message = calibration::WriteCheckMessage(calibration::WriteCheck::kUnchecked);
      reason = BusyWaitFailureText(wait_result);
    } else {
      // The request may have reached the scanner before its answer was lost.
      link_->Current().ForgetSettings();
      reason = kStitchNotStarted;
    }
    ui_.Pauses().EndProgress();
  }
  wait.Restore();
  if (message == operators::ids::kFailed) {
    ui_.ShowFailure(message, reason);
  } else {
    ui_.ShowMessage(message);
  }
  return complete;
}

}  // namespace orvik::diagnostics
