#pragma once
// The virtual scanner's profile: what it identifies as, how long its routines take, how fast it
// scans, and which faults it shows. Written as a comma-separated list of key=value items, e.g.
// "model=52,firmware=1.07,selfcal_ms=2000"; the empty text is the default profile. The keys are
// documented in the user's manual, docs/manual/index.md ("The virtual scanner").

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvik::sim {

struct ScannerProfile {
  // Identity (control read 120).
  int32_t model = 40;
  uint8_t firmware_major = 1;
  uint8_t firmware_minor = 3;
  // Bus speed as the device reports it: 1 low, 2 full, 3 high.
  uint8_t speed = 3;

  // Scanner routines started with control request 135: busy time in milliseconds.
  int64_t selfcal_ms = 30000;
  int64_t stitch_ms = 20000;

  // Scan engine: lines produced per second of clock time; noise amplitude in 12-bit counts
  // (samples vary by at most +-noise around the sensor's response); seed of the noise.
  int32_t lines_per_second = 400;
  int32_t noise = 6;
  uint32_t seed = 1;
  // Paper (the calibration target or the page) in the paper path: bit 0 of scan-state word 0.
  bool paper = true;
  // The page a scan sees when no calibration capture is asked for: a document file (PNG or
  // binary PNM, see document_image.h) of `document_dpi` dots per inch, or without one the
  // built-in test chart (test_chart.h), `chart_length_mm` long.
  std::filesystem::path document;
  int32_t document_dpi = 300;
  double chart_length_mm = 279.4;
  // The sheet in the paper path for a page scan: the page above, or the calibration target (a
  // black band across its leading kTargetBandMm, white below, `chart_length_mm` long).
  bool target_sheet = false;
  // A stack of this many sheets (each the page above): every page scan feeds one, and once
  // they are used up the scanner reports no paper. -1: the page is there for every scan.
  int64_t pages = -1;

  // Sensor defects: how many elements of the 51280 are dead (white equal to black), hot (raw
  // black above 511) or dim (white below black), placed by `defect_seed`.
  int32_t dead_pixels = 0;
  int32_t hot_pixels = 0;
  int32_t dim_pixels = 0;
  uint32_t defect_seed = 1;

  // Time: busy times and the scan rate run this many times as long (0: no waiting at all).
  // Hosts of the virtual scanner scale their own fixed pauses by the same factor.
  double time_scale = 1.0;

  // A folder that keeps the scanner's blocks and lasting state from one run to the next; empty:
  // everything lasts as long as the scanner object.
  std::filesystem::path state;

  // A record of escapes (the component's escape record) that the USB component answers from
  // in place of this model; empty: the model answers.
  std::filesystem::path replay;

  // Faults.
  bool unplugged = false;        // the device is not on the bus: open fails
  int32_t fail_control_in = 0;   // the next N control reads fail
  int32_t fail_control_out = 0;  // the next N control writes fail
  int32_t fail_bulk_in = 0;      // the next N bulk reads fail
  int32_t fail_bulk_out = 0;     // the next N bulk writes fail
  int64_t short_read = -1;       // >= 0: the next bulk read delivers at most this many bytes
  int64_t corrupt_block = -1;    // >= 0: reads of this block id come back with a bad checksum
  // >= 0: a write of this block id is answered as a success, but the scanner keeps a block one
  // byte different from the one sent (sealed again when the block carried a valid checksum, so
  // only a comparison with what was sent shows it).
  int64_t store_wrong_block = -1;
  // false: a scanner that gives back blocks 7 and 23 only; a read announcement of any other
  // block (correction and tone tables, firmware) is refused.
  bool table_reads = true;
  int64_t abort_after_lines = -1;  // >= 0: every scan aborts once this many lines are produced
  int64_t hang_after = -1;         // >= 0: after this many transfers the scanner stops answering
  int64_t fail_at = 0;             // > 0: the N-th transfer of the run fails (control and bulk)
};

// Parses a profile text. Items are separated by commas, blanks around keys and values are
// ignored, and a later item overrides an earlier one. Returns nullopt and sets `error` (a short
// English sentence naming the item) on an unknown key or a value that is not valid for its key.
std::optional<ScannerProfile> ParseScannerProfile(std::string_view text, std::string* error);

}  // namespace orvik::sim
