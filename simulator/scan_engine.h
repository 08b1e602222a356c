#pragma once
// The scan engine: takes a scan window, produces scan lines from the sensor model over time,
// maps them through the uploaded tone tables and hands them out as image data on bulk-in 0x83.
// Only the line being handed out is held in memory, so scans of any size cost one line.
//
// ScanWindow (control write 100), 28 bytes, seven little-endian signed 32-bit words:
//   0 width in pixels (1..131072)     4 length in lines (1..10000000)
//   8 x offset in pixels (>= 0)       12 y offset (not used by the model)
//   16 resolution in dpi: 1..600 or 1200        20 second resolution (not used)
//   24 mode: low 4 bits 0, 3, 4 colour (3 bytes per pixel, channel order 0 1 2), 1, 5 grey (1
//      byte per pixel), 2 line art (1 bit per pixel, first pixel in bit 7, set = dark, lines
//      padded to whole bytes); upper bits ignored. Anything else refuses the window.
// Data state (control read 113): protocol/scanner_status.h; the ended flag also stands when no
// scan has been started.
//
// A scan looks either at an area of the calibration target (Start) or at the page in the paper
// path (StartPage). A page scan ends with the page: after its length at the window's
// resolution, or at once when there is no paper. Its line l lies (l + 0.5) / resolution inches
// from the leading edge. The document's values become reflectances ((v / 255)^2.2, grey the
// mean of the three), the sensor reads black + reflectance * (white - black) plus its noise,
// the scanner corrects that with the correction tables it holds for the resolution
// (correction_tables.h) and maps it through its tone tables. Without correction tables the
// sensor's own differences show: camera seams, fall-off, dead and hot columns.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/clock/clock.h"
#include "protocol/scanner_status.h"
#include "simulator/correction_tables.h"
#include "simulator/page.h"
#include "simulator/sensor_model.h"

namespace orvik::sim {

struct ScanWindow {
  int32_t width = 0;
  int32_t length = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t resolution = 0;
  int32_t resolution2 = 0;
  int32_t mode = 0;
};

// Decodes and checks a 28-byte window; nullopt when the size or a value is refused.
std::optional<ScanWindow> DecodeScanWindow(std::span<const uint8_t> bytes);

enum class ScanMode : uint8_t { kColour, kGrey, kLineArt };

// The tone table a scanner powers up with, in every channel and for grey: a document gamma of
// 2.2, entry i = round(255 * (i / 4095)^(1 / 2.2)). Not the linear table i / 16, so a capture
// made without uploading tables shows it.
uint8_t PowerUpToneTable(int i);

class ScanEngine {
 public:
  // `abort_after_lines` >= 0 makes every scan abort once that many lines are produced. A scan
  // takes `time_scale` times its time at `lines_per_second` (0: every line is there at once).
  // The tone tables start as the scanner's power-up tables (PowerUpToneTable).
  ScanEngine(const SensorModel& sensor, clock::Clock& clock, int32_t lines_per_second,
             int64_t abort_after_lines, double time_scale = 1.0);

  // From the next scan on (-1: scans run to their end).
  void set_abort_after_lines(int64_t lines) { abort_after_lines_ = lines; }

  // Takes a window for the next scan; false when it is refused: a bad window, or a scan still
  // running (it keeps its own window). Data left unread of an ended scan is dropped.
  bool SetWindow(std::span<const uint8_t> bytes);
  // Starts a scan of the current window over `area`; false when no window is set.
  bool Start(TargetArea area);
  // Starts a scan of the current window over `page` (null: no paper) with `correction` (null:
  // none held); both must outlive the scan. False when no window is set.
  bool StartPage(const Page* page, const CorrectionTables* correction);
  // Ends a running scan: lines produced so far stay readable, no more are made.
  void Stop();
  bool running();

  // Replaces the colour tables (block 10: three 4096-byte tables) or the grey table (block 11).
  void SetColourTables(std::span<const uint8_t> tables);
  void SetGreyTable(std::span<const uint8_t> table);

  struct DataState {
    uint32_t available = 0;
    uint32_t flags = protocol::data_state::kEnded;
  };
  DataState GetDataState();

  // Announces `count` bytes of image data to be read on 0x83 (control write 112 {count, 1}).
  void AnnounceImage(uint32_t count) { announced_ = count; }
  uint64_t image_announced() const { return announced_; }
  // Bytes that a read on 0x83 could take at once (announced and produced).
  uint64_t ImageReady();

  // Copies up to data.size() announced bytes of image data into `data`, waiting on the clock
  // (in pauses, at most `timeout_ms` in all) while the scan still runs and not enough is
  // produced. Returns the count copied; `timed_out` tells whether the wait ran out.
  size_t ReadImage(std::span<uint8_t> data, int64_t timeout_ms, bool& timed_out);

  const std::optional<ScanWindow>& window() const { return window_; }
  uint64_t bytes_per_line() const { return bytes_per_line_; }

 private:
  enum class Phase : uint8_t { kIdle, kRunning, kEnded, kAborted };

  uint64_t ProducedLines();
  uint64_t AvailableBytes();
  // Each pixel's response and noise input for captures of the target area.
  void PrepareTarget();
  void MakeLine(uint32_t line);
  // The page scan's share: which element and correction each pixel takes, and its lines.
  void PreparePage(const CorrectionTables* correction);
  // The black response and the white-minus-black span of every pixel's element, per channel.
  void PreparePageResponses();
  void MakePageLine(uint32_t line);

  const SensorModel& sensor_;
  clock::Clock& clock_;
  int32_t lines_per_second_;
  int64_t abort_after_lines_;
  double time_scale_;

  std::optional<ScanWindow> window_;
  ScanMode mode_ = ScanMode::kColour;
  uint64_t bytes_per_line_ = 0;
  std::vector<int32_t> elements_;  // sensor element of every pixel of the window, -1 beyond

  uint8_t colour_tables_[3][4096];
  uint8_t grey_table_[4096];

  Phase phase_ = Phase::kIdle;
  TargetArea area_ = TargetArea::kBlackBand;
  uint64_t scan_length_ = 0;    // lines the scan gives at most: the window's, or the page's end
  const Page* page_ = nullptr;  // the page under the sensor in a page scan; null otherwise
  // Per channel (0-2, 3 grey) and window pixel: the element read and its correction, if any.
  std::vector<int32_t> page_elements_[4];
  std::vector<CorrectionEntry> page_entries_[4];
  std::vector<int32_t> page_black_[4];
  std::vector<float> page_span_[4];
  std::vector<uint32_t> page_inputs_[4];  // the noise's hash input of each pixel's element
  // Per channel and pixel of a capture of the target area: the response and the noise input.
  std::vector<uint16_t> target_base_[4];
  std::vector<uint32_t> target_inputs_[4];
  size_t sensed_ = 0;           // the window's pixels on the sensor (the rest read 0)
  std::vector<int32_t> noise_;  // one channel's noise of the line being made
  int32_t row_first_ = 0;       // the first element of row_
  std::vector<uint8_t> row_;    // the page's row under the sensor, RGB per element
  int64_t start_ms_ = 0;
  uint64_t frozen_lines_ = 0;  // lines produced when the scan ended or aborted
  uint64_t delivered_ = 0;     // image bytes handed out since the start
  uint64_t announced_ = 0;     // announced bytes not yet handed out

  std::vector<uint8_t> line_;
  int64_t line_index_ = -1;  // which line `line_` holds
  // Without noise every line of a scan is the same: `line_` serves them all until the window,
  // the tables or the scan change.
  bool line_serves_scan_ = false;
};

}  // namespace orvik::sim
