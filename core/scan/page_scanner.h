#pragma once
// One open scanner as a scanning program sees it: its link, its options and the scan under way.
//
// A scan gives the scanner a window from its origin, starts it and reads whole lines through
// the link; the lines are cut to the asked area and handed out in the pieces the program asks
// for. An area of known length gives exactly its lines (white below a sheet that ends before
// it); an area reaching the end of the longest sheet ends where the sheet does.
//
// Cancel may come from a signal handler or another thread: it only raises a flag. The next call
// that owns the device (Read, Start or the destructor) sends the stop request.

#include <sane/sane.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"
#include "sane/backend_operator.h"
#include "sane/scan_options.h"

namespace orvik::sane_backend {

// Where a device is. Names (the dll backend puts "orvik:" in front):
//   "virtual"         the virtual scanner, when ORVIK_VIRTUAL_SCANNER is set
//   "usb"             otherwise, the scanner the USB port settings name
//   "net:HOST:PORT"   a network scanner: dotted IPv4 address and command port (1-65535)
struct DeviceAddress {
  enum class Kind { kVirtual, kUsb, kNet };
  static constexpr const char* kPrefix = "orvik:";

  Kind kind = Kind::kUsb;
  std::string host;       // kNet only
  int32_t port = 0;       // kNet only
  int32_t data_port = 0;  // kNet only: the connection settings' when they name this address

  std::string Name() const;  // without the prefix
};

// Reads a device name, with or without the prefix; nullopt for a name this backend does not
// offer ("virtual" without ORVIK_VIRTUAL_SCANNER, "usb" with it, a malformed network name).
std::optional<DeviceAddress> ParseDeviceName(const char* name);
// The devices worth probing, in order: the virtual or the USB scanner, then the network
// scanner the connection settings file selects (as the utility finds it), if any.
std::vector<DeviceAddress> CandidateDevices();

class ScannerDevice {
 public:
  // A connected link to a scanner of a supported model at `address`, or null with `status`
  // (when given) DEVICE_BUSY for one another program has open, IO_ERROR for a scanner that cannot be reached or does not answer, INVAL for
  // one of a model this backend does not serve; the reason goes to the backend's log.
  static std::unique_ptr<ScannerDevice> Open(const DeviceAddress& address,
                                             SANE_Status* status = nullptr);
  // `ui` makes the link's and the calibration's pauses; null: a quiet operator of time scale 1.
  explicit ScannerDevice(std::unique_ptr<link::ScannerLink> link,
                         std::unique_ptr<BackendOperator> ui = nullptr);
  // Over a link made with an operator of the caller's, which then makes the calibration's
  // pauses too and must outlive the device.
  ScannerDevice(std::unique_ptr<link::ScannerLink> link, ui::IOperatorInterface& ui);
  ~ScannerDevice();
  ScannerDevice(const ScannerDevice&) = delete;
  ScannerDevice& operator=(const ScannerDevice&) = delete;

  ScanOptions& options() { return options_; }
  int32_t model_code() const { return link_->ModelCode(); }
  // sane_control_option: the calibrate button here, the rest through the options.
  SANE_Status Control(SANE_Int index, SANE_Action action, void* value, SANE_Int* info);
  // Runs the utility's calibration sequence (the target is taken to be in the scanner).
  // GOOD when it ends "Complete"; DEVICE_BUSY during a scan; IO_ERROR otherwise.
  SANE_Status Calibrate();

  SANE_Status Start();
  // The scan under way while its page lasts and its options stand; otherwise the scan Start
  // would make now. `lines` is -1 only for an area whose length the sheet decides.
  void GetParameters(SANE_Parameters& parameters) const;
  // From a successful Start until Cancel: the time the I/O mode and select calls apply to.
  bool Started() const noexcept { return started_.load(); }
  SANE_Status Read(SANE_Byte* data, SANE_Int max_length, SANE_Int* length);
  // Async-signal-safe: touches only atomics.
  void Cancel() noexcept;

 private:
  // Sends the stop request once for a scan still running and forgets the scan.
  void FinishScan();
  // The tone tables of a document scan (a gamma of 2.2 over the whole range, every channel
  // and grey): the scanner keeps whatever was sent last, a calibration's linear tables too.
  bool SendDocumentTones();
  // Reads from the scanner until whole lines are ready, the page ends or a failure.
  SANE_Status Fill();
  // The scanner's data state through the link's escape; false when the request failed.
  bool DataState(int32_t& available, uint32_t& flags);
  // Why the scanner stopped giving data: the end of the page, an abort or a failed transfer.
  SANE_Status EndStatus();
  // The sheet has ended: EOF for an area of unknown length, GOOD when white lines are to
  // follow, INVAL when the area begins below the sheet's end.
  SANE_Status SheetEnded();
  // Up to kReadBytes of white lines of the area.
  void TakeWhiteLines();
  void TakeLine(const uint8_t* line);

  std::unique_ptr<BackendOperator> owned_ui_;  // before the link, which refers to it
  ui::IOperatorInterface* ui_;
  std::unique_ptr<link::ScannerLink> link_;
  ScanOptions options_;
  bool tones_sent_ = false;  // the document tone tables are in the scanner

  bool scanning_ = false;          // a scan has been started and not yet stopped
  bool sheet_ended_ = false;       // the scanner ended the page before the area's last line
  uint64_t options_at_start_ = 0;  // the options' change count the scan began with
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
  std::atomic<bool> started_{false};
  // A signal handler may only touch atomics that need no lock.
  static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace orvik::sane_backend
