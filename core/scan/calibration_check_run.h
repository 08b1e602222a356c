#pragma once
// The calibration check on a scanner: the target prompt, then two page scans of the sheet over
// the page scan (page_scanner.h) at 600 dpi across the whole sensor line, grey and then colour
// (the scanner takes the sheet back between them, as it does between the calibration's
// captures), summed column by column over the measured stretch of the sheet
// (check_thresholds.h), and the measurement of calibration_check.h.
//
// Progress: pauses.Progress(step, done, total) in lines received over both scans. A stop asked
// through the pause service cancels the scan at the next read. The wait cursor is shown while it
// scans. Nothing is written to the scanner but the document tone tables, the centring switch
// and the scan windows.

#include <string_view>

#include "core/calibration/calibration_check.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"
#include "core/operator/translatable.h"
#include "core/scan/page_scanner.h"

namespace orvik::scan {

enum class CheckOutcome {
  kMeasured,   // the figures and the verdict are in `result`
  kCancelled,  // the person cancelled the target prompt; nothing was sent
  kFault,      // a scan failed or the sheet was not the target; the fields below say why; no
               // verdict
};

struct CalibrationCheckRun {
  CheckOutcome outcome = CheckOutcome::kCancelled;
  calibration::CheckResult result;       // kFault with `not_target`: the figures, for a closer look
  ScanStatus fault = ScanStatus::kGood;  // kFault: why
  bool sheet_too_short = false;          // kFault: the sheet ended before the tail
  bool not_target = false;  // kFault: both scans arrived, of a sheet that is not the target
};

// Steps shown beside the progress bar.
inline constexpr std::string_view kCheckGreyStep =
    ORVIK_TRANSLATE_NOOP("FixedText", "Checking the calibration: grey scan");
inline constexpr std::string_view kCheckColourStep =
    ORVIK_TRANSLATE_NOOP("FixedText", "Checking the calibration: colour scan");

// Why a check ended without a verdict, as a fixed text the operator interface shows.
std::string_view CheckFaultText(const CalibrationCheckRun& run);

// The window of one of the check's scans: 600 dpi, the whole sensor line, the lead-in skipped,
// the measured stretch and the tail delivered; the sheet's end ends it.
PixelWindow CheckWindow(ScanMode mode);

CalibrationCheckRun RunCalibrationCheck(link::ScannerLink& link, operators::IOperatorInterface& ui);

}  // namespace orvik::scan
