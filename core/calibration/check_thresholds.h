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

// A camera too bright, by its share of samples at the top code (255). The calibration's gains
// aim the white at 253 of 255 in grey and at 255 in colour (the linear scale of its captures);
// through the document tone tables that is 254 in grey and the top code itself in colour, where
// the calibration's rounding and the sensor's noise leave about half of a calibrated camera's
// samples just below 255 (the virtual scanner: grey 0 to 8 % at 255, colour 50 % without noise,
// 78 % at its default noise). A camera whose white lies above the aim clips at 255, as flat as a
// good one: with gains 1 % high or more, 100 % of its samples. A camera is too bright in a
// channel when its share at 255 is
//   at least kClippedShare, in any channel: its samples have lost their natural variation;
//   at least kGreyTopShare in grey: three quarters of its samples lie above the aim's code;
//   at least kBrightShare, while the median of the other cameras' shares below 255 is at least
//   twice its own (the camera reaches the top over its width, its neighbours do not).
// Noise wider than the step between the aim and 255 (about 30 of 4095 counts in grey, none in
// colour) blurs that edge: the virtual scanner at noise=200 shows gains 6 % high, not 3 %.
inline constexpr double kClippedShare = 0.99;
inline constexpr double kGreyTopShare = 0.75;
inline constexpr double kBrightShare = 0.90;

// The sheet: where the check measures, the calibration target is white and even down the sheet
// on any scanner, calibrated or not (uncalibrated, the virtual scanner's white reads 200 to 240
// and varies by less than 4 levels at every noise level it offers). A column darker than
// kWhiteFloor or varying down the sheet by more than kSheetVariation (standard deviation) in any
// channel is foreign; with more than kMaxForeignShare of the columns foreign the sheet is not the
// target and there is no verdict (a dead element is one dark column, far fewer than that).
inline constexpr double kWhiteFloor = 128.0;
inline constexpr double kSheetVariation = 12.0;
inline constexpr double kMaxForeignShare = 0.05;

}  // namespace orvik::calibration::check
