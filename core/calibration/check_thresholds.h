#pragma once
// Every figure the calibration check is built on, in one place: where on the sheet it measures,
// how it finds seams and defective columns, and the limits of its verdict. The README's
// "Checking a calibration" section repeats them; change both together.
//
// Levels are the 8-bit values of the delivered image (0 black, 255 white) after the document
// tone tables, the scan the user gets. A healthy calibrated scanner (the virtual scanner after
// `calibrate`, every noise level it offers) shows a spread and seam steps below 0.5 levels and no
// defective column; an uncalibrated one shows a spread of about 13 levels and seam steps of 5 to
// 15, so the limits sit far from both.

#include <cstddef>
#include <cstdint>

namespace orvik::calibration::check {

// The scans: 600 dpi, the whole sensor line (five cameras of 5128 pixels), grey then colour.
inline constexpr int32_t kResolution = 600;
inline constexpr size_t kCameraColumns = 5128;
inline constexpr size_t kCameraCount = 5;
inline constexpr size_t kColumns = kCameraCount * kCameraColumns;  // 25640

// Down the sheet: the first kLeadInMm are left out (the target's black band, the leading edge),
// the next kMeasuredMm are measured, and the sheet must go on for kTailMm after them (the
// trailing edge stays out of the measurement). A shorter sheet gives no verdict.
inline constexpr double kLeadInMm = 60.0;
inline constexpr double kMeasuredMm = 100.0;
inline constexpr double kTailMm = 10.0;
inline constexpr double kShortestSheetMm = kLeadInMm + kMeasuredMm + kTailMm;

// A seam's step: the mean of a camera's last kSeamColumns columns against the mean of the next
// camera's first kSeamColumns.
inline constexpr size_t kSeamColumns = 16;

// A column is defective when, in any channel, it lies more than kDefectDeviation levels from the
// median of its neighbourhood: up to kNeighbourColumns columns on each side, within its own
// camera (a camera's edge is not a neighbour's business), the column itself left out.
inline constexpr size_t kNeighbourColumns = 8;
inline constexpr double kDefectDeviation = 12.0;

// The verdict: pass when the spread of the camera means (largest over the channels, levels) is at
// most kMaxSpread, every seam step at most kMaxSeamStep, and at most kMaxDefectiveColumns columns
// are defective. A calibration hides the elements it found defective, so any defective column
// left is one it missed or one that failed since.
inline constexpr double kMaxSpread = 4.0;
inline constexpr double kMaxSeamStep = 3.0;
inline constexpr size_t kMaxDefectiveColumns = 0;

}  // namespace orvik::calibration::check
