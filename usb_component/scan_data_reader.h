#pragma once
// ScanDataReader: the processed scan-data reads of code 150 (selector 1). It waits for the data
// by polling the scanner's data state, then moves it from the image pipe to the caller: as it
// comes on the direct paths, packed eight pixels to a byte on the DirectBitonal path, and
// enlarged by the window's interpolator on the scaled colour and grey paths.
//
// The data state (the scanner's reply to request 113) and the scan states the component reports
// are in protocol/scanner_status.h. Scan data is announced with request 112 and the announcement
// {byte count, kind 1}.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/com/hresult.h"
#include "protocol/scanner_status.h"
#include "usb_component/interpolate_data.h"
#include "usb_component/scan_window.h"
#include "usb_component/usb_device.h"

namespace orvik::usb {

// The window as code 100 left it, in the terms a read needs.
struct ReadWindow {
  DataPath path = DataPath::kNone;
  int32_t window_width = 0;   // caller's pixels
  int32_t window_length = 0;  // caller's lines
  int32_t width600 = 0;       // scaled paths only
  int32_t length600 = 0;
  int32_t sent_width = 0;  // width field of the window sent to the scanner
};

class ScanDataReader {
 public:
  // `clock` times the 10 ms pause after a poll that found less than the read needs (none when
  // the data is there); a read whose polls have all failed for `stall_limit_ms` ends as failed.
  ScanDataReader(clock::Clock& clock, int64_t stall_limit_ms)
      : clock_(clock), stall_limit_ms_(stall_limit_ms) {}

  // Whether a new window is enlarged from 600 dpi.
  enum class WindowScale { kDirect, kScaled };
  // A new window: `interpolator` replaces the one held when not null; a scaled window restarts
  // the enlargement (pending lines 0).
  void NewWindow(std::unique_ptr<CInterpolateData> interpolator, WindowScale scale);
  // The next scaled read first fetches one source line (set by codes 100 and 104).
  void NeedPrime() { prime_needed_ = true; }
  bool has_interpolator() const { return interpolator_ != nullptr; }

  // Reads `requested` bytes (the caller's count) into `out` on the window's path; `device`
  // may be null (no scanner: every transfer fails). Sets `count` where a count results and
  // `scan_state` to protocol::data_state::kScanEnded at end of page or abort. Returns S_OK; E_FAIL
  // when the scanner stopped answering for the stall limit (count 0), or when a transfer of the
  // data failed and no whole line was delivered (`out` and `count` untouched); E_UNEXPECTED for a
  // count that cannot be read into `out`; E_OUTOFMEMORY when the staging buffer cannot be had.
  com::HRESULT Read(CUSBDevice* device, const ReadWindow& window, uint32_t requested,
                    std::span<uint8_t> out, uint32_t* count, int32_t& scan_state);

 private:
  // Enlarges into `out` and returns the bytes made; `failed` is set when a transfer failed.
  uint32_t InterpolatedRead(std::span<uint8_t> out, int32_t scan_state, bool& failed);
  bool ReadSourceLine(std::span<uint8_t> line);
  bool ReadImage(std::span<uint8_t> buffer, uint32_t* count);
  bool Announce(uint32_t bytes);

  clock::Clock& clock_;
  int64_t stall_limit_ms_;
  CUSBDevice* device_ = nullptr;  // the device of the read under way
  std::unique_ptr<CInterpolateData> interpolator_;
  int32_t pending_lines_ = 0;
  bool prime_needed_ = false;
  // A direct read's bytes until the read has succeeded (grey bytes on DirectBitonal).
  std::vector<uint8_t> staging_;
};

// Packs grey pixels eight to a byte, the first pixel in the most significant bit; a pixel below
// mid-grey (128) is dark and gives a 1 bit, as in the scanner's own line-art data. A last group
// of fewer than eight pixels fills the high bits of one more byte. `out` holds at least
// (grey.size() + 7) / 8 bytes.
void PackBitonal(std::span<const uint8_t> grey, std::span<uint8_t> out);

}  // namespace orvik::usb
