#pragma once
// Progress of a calibration run, reported through the pause service so that a window or a
// terminal can draw one bar over the whole run.
//
// Unit: milliseconds. A fixed wait counts its length; a transfer counts an estimate of its time
// on the bus, kTransferBytesPerMs bytes a millisecond (a USB 2.0 scanner's bulk rate), at least
// 1 ms. The host calibration path knows its total in advance (its waits are fixed and its
// transfers have fixed sizes); the self-calibration path does not (the scanner decides how long
// it is busy), so it reports a total of 0, which the pause service shows as "extent unknown".
//
// CalibrationProgress is itself a pause service: the procedures hand it to the functions that
// pause (SendControlValue, WriteCalibrationBlock), so every pause is counted exactly once.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/operator/pause_service.h"
#include "core/operator/translatable.h"

namespace orvik::calibration {

inline constexpr int64_t kTransferBytesPerMs = 30'000;

// Step names shown beside the bar.
namespace progress_step {
inline constexpr std::string_view kClearingState =
    ORVIK_TRANSLATE_NOOP("FixedText", "Preparing the scanner");
inline constexpr std::string_view kColourBlack600 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Colour black, 600 dpi");
inline constexpr std::string_view kColourWhite600 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Colour white, 600 dpi");
inline constexpr std::string_view kGreyBlack600 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Grey black, 600 dpi");
inline constexpr std::string_view kGreyWhite600 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Grey white, 600 dpi");
inline constexpr std::string_view kColourBlack1200 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Colour black, 1200 dpi");
inline constexpr std::string_view kColourWhite1200 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Colour white, 1200 dpi");
inline constexpr std::string_view kGreyBlack1200 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Grey black, 1200 dpi");
inline constexpr std::string_view kGreyWhite1200 =
    ORVIK_TRANSLATE_NOOP("FixedText", "Grey white, 1200 dpi");
inline constexpr std::string_view kUploading =
    ORVIK_TRANSLATE_NOOP("FixedText", "Uploading correction tables");
inline constexpr std::string_view kSelfCalibration =
    ORVIK_TRANSLATE_NOOP("FixedText", "Scanner self-calibration");
inline constexpr std::string_view kRecordingState =
    ORVIK_TRANSLATE_NOOP("FixedText", "Recording the calibration state");
}  // namespace progress_step

// Estimated milliseconds of moving `bytes` (at least 1).
int64_t TransferMs(int64_t bytes);

class CalibrationProgress final : public operators::IPauseService {
 public:
  // `pauses` makes the real pauses and receives the progress reports. `total` <= 0: unknown.
  CalibrationProgress(operators::IPauseService& pauses, int64_t total);

  // Starts a named step (reported at once).
  void Step(std::string_view step);
  // Pauses through the underlying service, then counts the wait.
  void Pause(int64_t ms, std::string_view step = {}) override;
  // Counts a transfer of `bytes` that has just ended.
  void Transfer(int64_t bytes);
  // Counts work that will not happen (a skipped part), so the bar still ends at its total.
  void Skip(int64_t units);
  // Reports the end: done = total.
  void Finish();

  int64_t done() const { return done_; }
  int64_t total() const { return total_; }
  std::string_view step() const { return step_; }

  bool StopRequested() const override { return pauses_.StopRequested(); }

  // Not a progress report of this run: passed on.
  void Progress(std::string_view step, int64_t done, int64_t total) override {
    pauses_.Progress(step, done, total);
  }

 private:
  void Report();

  operators::IPauseService& pauses_;
  int64_t total_;
  int64_t done_ = 0;
  std::string step_;
};

// Totals of the host procedures, in the unit above: every fixed wait plus every transfer.
int64_t Calibrate600DpiProgressTotal();
int64_t Calibrate1200DpiProgressTotal();

}  // namespace orvik::calibration
