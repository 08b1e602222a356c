/*
 * Scans the target sheet twice through one PageScanner, grey then colour, and measures the
 * calibration from the sums of its columns. RunCalibrationCheck runs each pass through ScanPass,
 * and both passes add their measured lines to one shared ColumnAccumulator. The colour pass starts
 * only when the grey one came whole, and the profile is taken after both. CheckFaultText turns the
 * fields of a run without a verdict into one text.
 */
#include "core/scan/calibration_check_run.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace orvik::scan {
namespace {

namespace check = calibration::check;

static_assert(check::kShortestSheetMm == 170.0, "the fault text names the shortest sheet");

// Rounds to the nearest line: at 600 dpi, 10 mm is 236.2 lines and gives 236. CheckWindow rounds
// the measured stretch and the tail separately, so `measured` in ScanPass matches the first part
// of the window exactly.
int32_t Lines(double mm) {
  return static_cast<int32_t>(std::lround(mm / kMmPerInch * check::kResolution));
}

// Scans one pass into `sums`; kEndOfPage when the measured stretch and the tail arrived whole.
ScanStatus ScanPass(PageScanner& scanner, ScanMode mode, calibration::ColumnAccumulator& sums,
                    operators::IPauseService& pauses, std::string_view step, int64_t done_before,
                    int64_t total, bool& too_short) {
  const PixelWindow window = CheckWindow(mode);
  ScanStatus status = scanner.Start(window);
  const size_t line = static_cast<size_t>(window.BytesPerLine());
  const int32_t measured = Lines(check::kMeasuredMm);
  // Less than one line is carried over between reads, so room for at least 63 lines is left. With
  // no room, Read would return kGood without a byte and the loop would make no progress.
  std::vector<uint8_t> buffer(line * 64);
  size_t filled = 0;
  int32_t lines = 0;
  pauses.Progress(step, done_before, total);
  while (status == ScanStatus::kGood) {
    if (pauses.StopRequested()) scanner.Cancel();
    size_t length = 0;
    status = scanner.Read(std::span(buffer).subspan(filled), length);
    filled += length;
    const size_t whole = filled / line;
    for (size_t i = 0; i < whole; ++i, ++lines) {
      if (lines >= measured) continue;  // the tail: only its presence counts
      const auto bytes = std::span<const uint8_t>(buffer).subspan(i * line, line);
      if (mode == ScanMode::kGrey) {
        sums.AddGreyLine(bytes);
      } else {
        sums.AddColourLine(bytes);
      }
    }
    std::memmove(buffer.data(), buffer.data() + whole * line, filled - whole * line);
    filled -= whole * line;
    if (whole > 0) pauses.Progress(step, done_before + lines, total);
  }
  // An area below the sheet's end, or a sheet that ended early, is too short a sheet.
  if (status == ScanStatus::kInvalid ||
      (status == ScanStatus::kEndOfPage && lines < window.lines)) {
    // A page end with lines missing must not reach the caller as success, or the colour pass would
    // start.
    too_short = true;
    return ScanStatus::kInvalid;
  }
  return status;
}

}  // namespace

PixelWindow CheckWindow(ScanMode mode) {
  PixelWindow window;
  window.mode = mode;
  window.resolution = check::kResolution;
  window.skip_pixels = 0;
  window.pixels = static_cast<int32_t>(check::kColumns);
  window.skip_lines = Lines(check::kLeadInMm);
  window.lines = Lines(check::kMeasuredMm) + Lines(check::kTailMm);
  // The scanner is told the lines; a sheet that ends before them ends the scan, and the lines
  // counted tell.
  window.length_known = false;
  return window;
}

// The order matters: a sheet that is not the target leaves `fault` at kGood and a short one sets
// kInvalid, and the switch would give both its default text about missing scan data.
std::string_view CheckFaultText(const CalibrationCheckRun& run) {
  if (run.not_target) {
    return ORVIK_TRANSLATE_NOOP("FixedText", "No check: the sheet is not the calibration target");
  }
  if (run.sheet_too_short) {
    return ORVIK_TRANSLATE_NOOP("FixedText",
                                "No check: the sheet is too short (at least 170 mm are needed)");
  }
  switch (run.fault) {
    case ScanStatus::kNoPaper:
      return ORVIK_TRANSLATE_NOOP("FixedText", "No check: there is no sheet in the scanner");
    case ScanStatus::kJammed:
      return ORVIK_TRANSLATE_NOOP("FixedText", "No check: the scanner aborted the scan");
    case ScanStatus::kCancelled:
      return ORVIK_TRANSLATE_NOOP("FixedText", "No check: stopped");
    default:
      return ORVIK_TRANSLATE_NOOP("FixedText",
                                  "No check: the scanner did not deliver the scan data");
  }
}

CalibrationCheckRun RunCalibrationCheck(link::ScannerLink& link,
                                        operators::IOperatorInterface& ui) {
  CalibrationCheckRun run;
  if (!ui.ShowTargetPrompt()) return run;

  operators::WaitCursor wait(ui);
  operators::IPauseService& pauses = ui.Pauses();
  // The line count does not depend on the mode, so the grey window's serves for both halves of the
  // progress.
  const int64_t per_pass = CheckWindow(ScanMode::kGrey).lines;
  calibration::ColumnAccumulator sums(check::kColumns);
  // A new PageScanner sends its tone tables at its first Start, whatever the scanner holds; the
  // colour pass then does not send them again.
  PageScanner scanner(link);
  ScanStatus status = ScanPass(scanner, ScanMode::kGrey, sums, pauses, kCheckGreyStep, 0,
                               2 * per_pass, run.sheet_too_short);
  if (status == ScanStatus::kEndOfPage) {
    status = ScanPass(scanner, ScanMode::kColour, sums, pauses, kCheckColourStep, per_pass,
                      2 * per_pass, run.sheet_too_short);
  }
  pauses.EndProgress();
  wait.End();
  if (status != ScanStatus::kEndOfPage) {
    run.outcome = CheckOutcome::kFault;
    run.fault = status;
    return run;
  }
  run.result = calibration::MeasureCheck(sums.Profile());
  // A chart or a document says nothing about the calibration: no verdict rather than a "Fail".
  run.not_target = !run.result.sheet_is_target;
  run.outcome = run.not_target ? CheckOutcome::kFault : CheckOutcome::kMeasured;
  return run;
}

}  // namespace orvik::scan
