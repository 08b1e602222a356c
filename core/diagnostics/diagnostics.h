#pragma once
// The diagnostics page's actions without a window: the range check of the settings block with
// its autocorrection, and the scanner's automatic stitch routine. The page view (CClickMeter)
// and orvik-cli run them alike.
//
// Every block read goes into the program's current copy of block 7 (ScannerLink::Current()), and
// the repair edits that copy, so no other window can undo it with an older copy. A block that
// could not be read is never written: the operator is told (message 137) and nothing is sent.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/calibration/scanner_routine.h"
#include "core/diagnostics/settings_check.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::diagnostics {

// What RunDiagnostics found and did.
struct DiagnosticsReport {
  bool read_failed = false;        // the block could not be read (message 137, nothing else)
  bool version_usable = false;     // SettingsVersion was neither 0, 1 nor above 2
  bool damaged = false;            // the block arrived whole but fails its checksum
  std::vector<RangeFault> faults;  // values outside their ranges (empty without a block)
  bool passed = false;             // version 2 and every value in range: "Diagnostics passed"
  bool asked = false;              // the autocorrection question was asked
  bool autocorrected = false;      // ... and answered Yes
  bool read_back_matched = false;  // the autocorrection's read-back equals the block written
  // How the autocorrection's write ended; nullopt when it wrote nothing because its read of the
  // block failed (message 137) or it did not run.
  std::optional<calibration::WriteCheck> correction;
};

struct DiagnosticsOptions {
  // Appends a line to the activity log; empty: app::AppendLogLine.
  std::function<void(std::wstring_view line)> log_line;
  // Bounds of the wait for the automatic stitch routine.
  calibration::BusyWaitLimits stitch_wait;
  // Told what the check found, after the block was checked and before the autocorrection
  // question (not called when the read failed or there is no link).
  std::function<void(const DiagnosticsReport&)> checked;
};

class SettingsDiagnostics {
 public:
  // `link` may be null (no scanner link): the check then goes straight to the autocorrection
  // question. `link` and `ui` must outlive the object.
  SettingsDiagnostics(link::ScannerLink* link, operators::IOperatorInterface& ui,
                      DiagnosticsOptions options = {});

  // Reads block 7 and checks it; logs "cal check", shows "Diagnostics passed" (130), or asks
  // "Error code 101 - Do you want to run autocorrection ?" (131): Yes runs RunAutocorrection,
  // No shows 130. A damaged block (its checksum wrong) never passes: the question is asked.
  DiagnosticsReport RunDiagnostics();

  // AutoCorrect, then its message: 133 ("Diagnostics complete - ...") only when the repaired
  // block read back as written; "could not be checked" (141) when the write went through but
  // the read-back did not arrive; "Failed" (115) otherwise. Nothing more after message 137.
  std::optional<calibration::WriteCheck> RunAutocorrection();

  // AutoCorrectSettings, telling how its write ended: nullopt (after message 137) when the
  // first read failed and nothing was written; kNotWritten also without a link.
  std::optional<calibration::WriteCheck> AutoCorrect();

  // Reads block 7 afresh, repairs it, logs "cal check - with repair", writes it whole, pauses
  // 2000 ms and reads it back (CurrentBlocks::SendSettings with Seal::kRewrite). A damaged block
  // (whole, its checksum wrong) is repaired too, with every value range-checked whatever its
  // version: its version becomes 2 first. True when the block read back is whole and equal, byte
  // for byte, to the block written. False without a link, and false with message 137 and
  // nothing written when the first read did not arrive whole (failed or short).
  bool AutoCorrectSettings();

  // Shows the target prompt; on OK starts the automatic stitch routine (control request 135
  // {1, 17, 0}), pauses 5000 ms and waits while the scanner is busy, within the limits, then
  // reads block 7 again into the current copy (the routine stored new stitch values). Shows
  // "Complete" (114) when the scanner finished and the block arrived whole; "Failed" (115) when
  // the request that starts the routine failed (nothing waited for), the scanner stopped
  // answering, stayed busy past the time bound or there is no link; "could not be checked"
  // (141) when the routine ended but the block could not be read back. Returns true for
  // "Complete"; false also when the prompt was cancelled (nothing sent, nothing shown).
  bool AutoStitch();

 private:
  void Log(std::wstring_view line);

  link::ScannerLink* link_;
  operators::IOperatorInterface& ui_;
  DiagnosticsOptions options_;
};

}  // namespace orvik::diagnostics
