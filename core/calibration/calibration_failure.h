#pragma once
// Why a calibration ended "Failed": the first reason the run met. orvik-cli names it when it
// explains that no calibration report was written.

#include <string_view>

#include "core/operator/translatable.h"

namespace orvik::calibration {

enum class CalibrationFailure {
  kNone,
  kNoFirmwareVersion,     // the device information could not be read
  kCalibrationBlockRead,  // block 23 could not be read, so it was not rewritten
  kRequestFailed,         // a set-up request, tone table, window, target request or start
  kCaptureIncomplete,     // a capture delivered fewer than its whole lines
  kCaptureImplausible,    // a camera's white average was not clearly above its black
  kBlockNotVerified,      // a written block did not read back exactly as sent
  kRoutineNotStarted,     // the scanner refused its self-calibration routine
  kScannerNoAnswer,       // status reads failed while the scanner's routine ran
  kScannerStillBusy,      // the scanner's routine outlasted the time limit
  kStopped,               // the operator asked the calibration to stop
  kWriteUnchecked,        // block 23 was written, but its read-back did not arrive
  kStateUnknown,          // not even the failure row of block 23 could be written
};

// A short English phrase ("a capture came back incomplete"); empty for kNone. The window shows it
// under "Failed" in the language in use.
constexpr std::string_view FailureText(CalibrationFailure failure) {
  switch (failure) {
    case CalibrationFailure::kNone:
      return {};
    case CalibrationFailure::kNoFirmwareVersion:
      return ORVIK_TRANSLATE_NOOP("FixedText", "the scanner's firmware version could not be read");
    case CalibrationFailure::kCalibrationBlockRead:
      return ORVIK_TRANSLATE_NOOP("FixedText", "the calibration block could not be read");
    case CalibrationFailure::kRequestFailed:
      return ORVIK_TRANSLATE_NOOP("FixedText", "a request to the scanner failed");
    case CalibrationFailure::kCaptureIncomplete:
      return ORVIK_TRANSLATE_NOOP("FixedText",
                                  "a capture of the calibration target came back incomplete");
    case CalibrationFailure::kCaptureImplausible:
      return ORVIK_TRANSLATE_NOOP(
          "FixedText",
          "a capture of the calibration target was implausible (white not clearly above "
          "black in a camera)");
    case CalibrationFailure::kBlockNotVerified:
      return ORVIK_TRANSLATE_NOOP(
          "FixedText", "a block written to the scanner did not read back as it was sent");
    case CalibrationFailure::kRoutineNotStarted:
      return ORVIK_TRANSLATE_NOOP("FixedText", "the scanner did not start its self-calibration");
    case CalibrationFailure::kScannerNoAnswer:
      return ORVIK_TRANSLATE_NOOP("FixedText", "the scanner stopped answering");
    case CalibrationFailure::kScannerStillBusy:
      return ORVIK_TRANSLATE_NOOP("FixedText",
                                  "the scanner was still busy when the time limit ran out");
    case CalibrationFailure::kStopped:
      return ORVIK_TRANSLATE_NOOP("FixedText", "the calibration was stopped");
    case CalibrationFailure::kWriteUnchecked:
      return ORVIK_TRANSLATE_NOOP(
          "FixedText", "the calibration block was written, but the write could not be checked");
    case CalibrationFailure::kStateUnknown:
      return ORVIK_TRANSLATE_NOOP(
          "FixedText",
          "the calibration block could not be written: the scanner's calibration state is "
          "unknown");
  }
  return {};
}

}  // namespace orvik::calibration
