#include "core/calibration/calibration_sequence.h"

#include <array>
#include <span>
#include <vector>

#include "core/calibration/calibrator.h"
#include "core/calibration/scanner_routine.h"
#include "core/commands/checksum.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"
#include "core/session/activity_log.h"
#include "protocol/block_layouts.h"
#include "protocol/scanner_routines.h"

namespace orvik::calibration {
namespace {

namespace step = progress_step;

using CalibrationBuffer = std::array<uint8_t, protocol::block::kCalibrationLength>;

constexpr int64_t kAfterClearingMs = 500;
constexpr int64_t kSelfCalibrationWaitMs = 5000;

// Fixed waits of the host path outside the procedures: the first block 23 write (2000 ms) and
// the 500 ms after it, and the final write (2000 ms).
constexpr int64_t kHostPathWaitsMs =
    protocol::block::kAfterWriteMs + kAfterClearingMs + protocol::block::kAfterWriteMs;

namespace layout = protocol::calibration_block;

void SetWords(CalibrationBuffer& block, std::span<const size_t> words, int32_t value) {
  for (size_t word : words) link::SetBlockWord(block, 4 * word, value);
}

// Host calibration complete: its state words set (4 and 5 as the scanner had them).
void MarkHostComplete(CalibrationBuffer& block) { SetWords(block, layout::kHostStateWords, 1); }
// Host calibration failed: its state words cleared but the run word, which is set.
void MarkHostFailed(CalibrationBuffer& block) {
  SetWords(block, layout::kHostStateWords, 0);
  link::SetBlockWord(block, 4 * layout::kCalibrationRunWord, 1);
}

CalibrationOutcome Finish(operators::IOperatorInterface& ui, operators::WaitCursor& cursor,
                          CalibrationProgress& progress, CalibrationPath path,
                          CalibrationFailure failure) {
  const bool complete = failure == CalibrationFailure::kNone;
  progress.Finish();
  cursor.Restore();
  int message = complete ? operators::ids::kComplete : operators::ids::kFailed;
  if (failure == CalibrationFailure::kWriteUnchecked) message = operators::ids::kWriteUnchecked;
  if (failure == CalibrationFailure::kStateUnknown)
    message = operators::ids::kCalibrationStateUnknown;
  // "Failed" says why; the two messages of an unchecked or unknown block 23 say it themselves.
  if (message == operators::ids::kFailed) {
    ui.ShowFailure(message, FailureText(failure));
  } else {
    ui.ShowMessage(message);
  }
  cursor.End();
  return {complete ? CalibrationResult::kComplete : CalibrationResult::kFailed, path, failure, {}};
}

// Block 23 as the scanner holds it. A block that arrived whole with a wrong checksum (after its
// message) is used as read: the calibration rewrites it with a fresh checksum. A read that
// failed or came back short is no read, and nothing is built on it.
bool ReadBlock23(link::ScannerLink& link, CalibrationBuffer& block) {
  return link.ReadCalibrationBlock(block);
}

CalibrationOutcome HostCalibration(link::ScannerLink& link, operators::IOperatorInterface& ui,
                                   const CalibrationOptions& options) {
  constexpr auto kPath = CalibrationPath::kHostCalibration;
  if (options.clear_update_pending) options.clear_update_pending();
  operators::WaitCursor cursor(ui);
  const int64_t procedure_600 = Calibrate600DpiProgressTotal();
  const int64_t procedure_1200 = Calibrate1200DpiProgressTotal();
  CalibrationProgress progress(ui.Pauses(), kHostPathWaitsMs + procedure_600 + procedure_1200);

  // The state words are cleared before measuring, so that a run cut short leaves the scanner
  // marked as not calibrated. Nothing is written unless block 23 was read.
  progress.Step(step::kClearingState);
  if (progress.StopRequested()) {
    return Finish(ui, cursor, progress, kPath, CalibrationFailure::kStopped);
  }
  CalibrationBuffer block{};
  if (!ReadBlock23(link, block)) {
    return Finish(ui, cursor, progress, kPath, CalibrationFailure::kCalibrationBlockRead);
  }
  SetWords(block, layout::kHostStateWords, 0);
  const bool cleared = WriteCalibrationBlock(link, progress, block);
  progress.Pause(kAfterClearingMs);

  // The tables are handed on only once the whole run is known to be complete.
  std::vector<PixelCorrectionTable> tables;
  std::vector<int32_t> unchecked;
  CalibrationFailure failure = CalibrationFailure::kBlockNotVerified;
  if (cleared) {
    Calibrator calibrator(&link, progress);
    calibrator.set_table_observer([&tables, &options](const PixelCorrectionTable& table) {
      if (options.table_observer) tables.push_back(table);
    });
    // A 1200-dpi run that could not measure every pixel is a failed calibration, not a
    // complete one: its tables were not uploaded.
    if (calibrator.Calibrate600Dpi()) {
      calibrator.Calibrate1200Dpi();
    } else {
      progress.Skip(procedure_1200);
    }
    failure = calibrator.failure();
    // A run that ended early leaves the scan settings of its last step otherwise.
    if (failure != CalibrationFailure::kNone) calibrator.RestoreScanSettings();
    unchecked = calibrator.unchecked_blocks();
  } else {
    progress.Skip(procedure_600 + procedure_1200);
  }

  progress.Step(step::kRecordingState);
  // Block 23 as read at the start serves when it cannot be read again: nothing in the run
  // changes it but these writes, and a scanner left with its state words cleared would not say
  // that the calibration failed.
  CalibrationBuffer latest{};
  if (ReadBlock23(link, latest)) {
    block = latest;
  } else if (failure == CalibrationFailure::kNone) {
    failure = CalibrationFailure::kCalibrationBlockRead;
  }
  if (failure == CalibrationFailure::kNone) {
    MarkHostComplete(block);
  } else {
    MarkHostFailed(block);
  }
  const WriteCheck recorded = WriteCalibrationBlockChecked(link, progress, block);
  if (recorded == WriteCheck::kUnchecked) {
    // Everything went out; only its check is missing. Writing again would tell no more.
    if (failure == CalibrationFailure::kNone) failure = CalibrationFailure::kWriteUnchecked;
  } else if (recorded != WriteCheck::kVerified) {
    // The scanner may hold anything now: the failure row once more, as for any failure.
    MarkHostFailed(block);
    if (failure == CalibrationFailure::kNone) failure = CalibrationFailure::kBlockNotVerified;
    if (WriteCalibrationBlockChecked(link, progress, block) != WriteCheck::kVerified) {
      failure = CalibrationFailure::kStateUnknown;
    }
  }
  if (failure == CalibrationFailure::kNone) {
    for (const PixelCorrectionTable& table : tables) options.table_observer(table);
  }
  if (!unchecked.empty()) {
    if (options.log_line) {
      options.log_line(kLogTablesNotCompared);
    } else {
      session::AppendLogLine(kLogTablesNotCompared);
    }
  }
  CalibrationOutcome outcome = Finish(ui, cursor, progress, kPath, failure);
  outcome.unchecked_blocks = std::move(unchecked);
  return outcome;
}

CalibrationFailure FailureOf(BusyWaitResult result) {
  switch (result) {
    case BusyWaitResult::kReady:
      return CalibrationFailure::kNone;
    case BusyWaitResult::kNoAnswer:
      return CalibrationFailure::kScannerNoAnswer;
    case BusyWaitResult::kTimedOut:
      return CalibrationFailure::kScannerStillBusy;
    case BusyWaitResult::kStopped:
      return CalibrationFailure::kStopped;
  }
  return CalibrationFailure::kScannerNoAnswer;
}

CalibrationOutcome SelfCalibration(link::ScannerLink& link, operators::IOperatorInterface& ui,
                                   const CalibrationOptions& options) {
  constexpr auto kPath = CalibrationPath::kSelfCalibration;
  operators::WaitCursor cursor(ui);
  // The scanner decides how long it is busy: the extent is unknown.
  CalibrationProgress progress(ui.Pauses(), 0);
  progress.Step(step::kSelfCalibration);
  // Until the routine runs, and whenever the wait ends without it finishing, the scanner's
  // state words are left alone.
  if (progress.StopRequested()) {
    return Finish(ui, cursor, progress, kPath, CalibrationFailure::kStopped);
  }
  if (!StartScannerRoutine(link, progress, protocol::routine::kSelfCalibration)) {
    return Finish(ui, cursor, progress, kPath, CalibrationFailure::kRoutineNotStarted);
  }
  progress.Pause(kSelfCalibrationWaitMs);

  BusyWaitLimits limits;
  limits.poll_interval_ms = kSelfCalibrationWaitMs;
  limits.time_bound_ms = options.self_calibration_bound_ms;
  const CalibrationFailure waited =
      FailureOf(WaitWhileScannerBusy(link, progress, limits, step::kSelfCalibration));
  if (waited != CalibrationFailure::kNone) return Finish(ui, cursor, progress, kPath, waited);
  progress.Pause(kSelfCalibrationWaitMs);

  progress.Step(step::kRecordingState);
  CalibrationBuffer block{};
  if (!ReadBlock23(link, block)) {
    return Finish(ui, cursor, progress, kPath, CalibrationFailure::kCalibrationBlockRead);
  }
  SetWords(block, layout::kStateWords, 1);
  switch (WriteCalibrationBlockChecked(link, progress, block)) {
    case WriteCheck::kVerified:
      return Finish(ui, cursor, progress, kPath, CalibrationFailure::kNone);
    case WriteCheck::kUnchecked:
      return Finish(ui, cursor, progress, kPath, CalibrationFailure::kWriteUnchecked);
    default:
      return Finish(ui, cursor, progress, kPath, CalibrationFailure::kBlockNotVerified);
  }
}

}  // namespace

std::string TablesNotComparedText(const std::vector<int32_t>& blocks) {
  if (blocks.empty()) return {};
  std::string text =
      "Correction tables sent but not compared: the scanner does not give back block";
  if (blocks.size() > 1) text += 's';
  for (size_t i = 0; i < blocks.size(); ++i) {
    text += (i == 0 ? " " : ", ") + std::to_string(blocks[i]);
  }
  return text;
}

CalibrationPath PathForFirmware(int32_t firmware_version) {
  const int32_t major = firmware_version / 10000;
  const int32_t minor = (firmware_version % 10000) / 100;
  const bool self = major > 1 || (major == 1 && minor > 6);
  return self ? CalibrationPath::kSelfCalibration : CalibrationPath::kHostCalibration;
}

CalibrationOutcome RunCalibrationSequence(link::ScannerLink& link,
                                          operators::IOperatorInterface& ui,
                                          const CalibrationOptions& options) {
  commands::DeviceInfoRecord info;
  const bool have_version = link.GetDeviceInfo(info);
  if (!ui.ShowTargetPrompt()) return {};
  if (!have_version) {
    // Without a firmware version neither path can be chosen safely.
    ui.ShowMessage(operators::ids::kFailed);
    return {CalibrationResult::kFailed,
            CalibrationPath::kNone,
            CalibrationFailure::kNoFirmwareVersion,
            {}};
  }
  if (PathForFirmware(info.firmware_version) == CalibrationPath::kSelfCalibration) {
    return SelfCalibration(link, ui, options);
  }
  return HostCalibration(link, ui, options);
}

}  // namespace orvik::calibration
