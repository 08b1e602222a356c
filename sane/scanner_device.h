#pragma once
// One open scanner as a scanning program sees it: its link, its options and the scan under way.
//
// A scan gives the scanner a window from its origin, starts it and reads whole lines through
// the link; the lines are cut to the asked area and handed out in the pieces the program asks
// for. The page's length is known only once the scanner reports the end of the data.
//
// Cancel may come from a signal handler or another thread: it only raises a flag. The next call
// that owns the device (Read, Start or the destructor) sends the stop request.

#include <sane/sane.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"
#include "sane/scan_options.h"

namespace orvik::sane_backend {

// What the environment offers: the virtual scanner when ORVIK_VIRTUAL_SCANNER is set, else the
// scanner the USB port settings name. The dll backend puts "orvik:" in front of the name.
struct DeviceName {
  static constexpr const char* kPrefix = "orvik:";
  static constexpr const char* kVirtual = "virtual";
  static constexpr const char* kUsb = "usb";
};
const char* OfferedDeviceName();
// True for the offered name, with or without the backend's prefix.
bool NamesOfferedDevice(const char* name);

class ScannerDevice {
 public:
  // A connected link to a scanner of a supported model, or null.
  static std::unique_ptr<ScannerDevice> Open();
  explicit ScannerDevice(std::unique_ptr<link::ScannerLink> link);
  ~ScannerDevice();
  ScannerDevice(const ScannerDevice&) = delete;
  ScannerDevice& operator=(const ScannerDevice&) = delete;

  ScanOptions& options() { return options_; }
  int32_t model_code() const { return link_->ModelCode(); }

  SANE_Status Start();
  void GetParameters(SANE_Parameters& parameters) const;
  SANE_Status Read(SANE_Byte* data, SANE_Int max_length, SANE_Int* length);
  // Async-signal-safe: touches only atomics.
  void Cancel() noexcept;

 private:
  // Sends the stop request once for a scan still running and forgets the scan.
  void FinishScan();
  // Reads from the scanner until whole lines are ready, the page ends or a failure.
  SANE_Status Fill();
  // The scanner's data state through the link's escape; false when the request failed.
  bool DataState(int32_t& available, uint32_t& flags);
  // Why the scanner stopped giving data: the end of the page, an abort or a failed transfer.
  SANE_Status EndStatus();
  void TakeLine(const uint8_t* line);

  std::unique_ptr<link::ScannerLink> link_;
  ScanOptions options_;

  bool scanning_ = false;  // a scan has been started and not yet stopped
  bool page_ended_ = false;
  SANE_Status final_status_ = SANE_STATUS_GOOD;  // given once the lines held are handed out
  PixelWindow window_;
  int32_t scanner_line_bytes_ = 0;
  int32_t lines_seen_ = 0;       // scanner lines received, skipped ones included
  int32_t lines_delivered_ = 0;  // lines put into out_
  std::vector<uint8_t> in_;      // bytes from the scanner, whole lines and a partial one
  size_t in_fill_ = 0;
  std::vector<uint8_t> out_;  // cut lines not yet handed out
  size_t out_pos_ = 0;

  std::atomic<bool> cancel_requested_{false};
  // A signal handler may only touch atomics that need no lock.
  static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace orvik::sane_backend
