#pragma once
// ScanDataReader: the processed scan-data reads of code 150 (selector 1). It waits for the data
// by polling the scanner's data state, then moves it from the image pipe to the caller: straight
// into the caller's buffer on the direct paths, packed eight pixels to a byte on the
// DirectBitonal path, and enlarged by the window's interpolator on the scaled colour and grey
// paths.
//
// A transfer that brings fewer bytes than were announced is a failure, never the end of a page:
// the rest of that data is still on its way, so every later read of the window would be shifted.
// The window's reads then fail until the next window or scan start.
//
// The data state (the scanner's reply to request 113) and the scan states the component reports
// are in protocol/scanner_status.h. Scan data is announced with request 112 and the announcement
// {byte count, kind 1}.

#include <array>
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
  // The next scaled read first fetches one source line (set by codes 100 and 104). A scan start
  // also ends the refusal after a short transfer.
  void NeedPrime() {
    prime_needed_ = true;
    broken_ = false;
  }
  bool has_interpolator() const { return interpolator_ != nullptr; }

  // Reads `requested` bytes (the caller's count) into `out` on the window's path; `device`
  // may be null (no scanner: every transfer fails). `known_state`, when not null, is the
  // scanner's data-state reply (request 113) the caller has just read: it stands for the first
  // poll, so a read whose data is already there asks the scanner nothing more. Sets `count`
  // where a count results and `scan_state` to protocol::data_state::kScanEnded at end of page or
  // abort. Returns S_OK; E_FAIL when the scanner stopped answering for the stall limit (count 0),
  // when a transfer of the data failed or came short and no whole line was delivered (`count`
  // untouched; on a direct path `out` may hold part of the data), or after a short transfer of
  // this window; E_UNEXPECTED for a count that cannot be read into `out`; E_OUTOFMEMORY when the
  // line-art staging buffer cannot be had.
  com::HRESULT Read(
      CUSBDevice* device, const ReadWindow& window, uint32_t requested, std::span<uint8_t> out,
      uint32_t* count, int32_t& scan_state,
      const std::array<uint8_t, protocol::data_state::kReplyBytes>* known_state = nullptr);

 private:
  // Enlarges into `out` and returns the bytes made; `failed` is set when a transfer failed.
  uint32_t InterpolatedRead(std::span<uint8_t> out, int32_t scan_state, bool& failed);
  bool ReadSourceLine(std::span<uint8_t> line);
  // Reads exactly buffer.size() bytes of announced data; false when the transfer failed or came
  // short (the window is then refused when part of the data moved).
  bool ReadWhole(std::span<uint8_t> buffer);
  com::HRESULT ReadBitonal(uint32_t grey_bytes, std::span<uint8_t> out, uint32_t* count);
  bool Announce(uint32_t bytes);

  clock::Clock& clock_;
  int64_t stall_limit_ms_;
  CUSBDevice* device_ = nullptr;  // the device of the read under way
  std::unique_ptr<CInterpolateData> interpolator_;
  int32_t pending_lines_ = 0;
  bool prime_needed_ = false;
  bool broken_ = false;  // a transfer of this window came short
  // DirectBitonal's grey bytes, a piece at a time, on their way to being packed.
  std::vector<uint8_t> staging_;
};

}  // namespace orvik::usb
