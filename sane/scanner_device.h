#pragma once
// One open scanner as a scanning program sees it: its link, its options and the page scan under
// way (core/scan), with the scan's statuses in the backend's terms.

#include <sane/sane.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"
#include "core/scan/page_scanner.h"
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
// scanner the connection settings file selects (as the utility finds it), if any, then the
// `configured` ones (device names, from orvik.conf), each once.
std::vector<DeviceAddress> CandidateDevices(const std::vector<std::string>& configured = {});

// The backend's status of a scan's.
SANE_Status SaneStatus(scan::ScanStatus status);

class ScannerDevice {
 public:
  // How long opening may take: a scanning program's device list waits a few seconds at most
  // for a network scanner, an opened device as long as its transfers need.
  enum class Purpose { kUse, kList };
  // A connected link to a scanner of a supported model at `address`, or null with `status`
  // (when given) DEVICE_BUSY for one another program has open, IO_ERROR for a scanner that
  // is not there, cannot be reached or does not answer, UNSUPPORTED for one of a model this
  // backend does not serve; the reason goes to the backend's log.
  static std::unique_ptr<ScannerDevice> Open(const DeviceAddress& address,
                                             SANE_Status* status = nullptr,
                                             Purpose purpose = Purpose::kUse);
  // `ui` makes the link's and the calibration's pauses; null: a quiet operator of time scale 1.
  explicit ScannerDevice(std::unique_ptr<link::ScannerLink> link,
                         std::unique_ptr<BackendOperator> ui = nullptr);
  // Over a link made with an operator of the caller's, which then makes the calibration's
  // pauses too and must outlive the device.
  ScannerDevice(std::unique_ptr<link::ScannerLink> link, operators::IOperatorInterface& ui);
  ScannerDevice(const ScannerDevice&) = delete;
  ScannerDevice& operator=(const ScannerDevice&) = delete;

  ScanOptions& options() { return options_; }
  int32_t model_code() const { return link_->ModelCode(); }
  // sane_control_option: the calibrate button and the sensors here, the rest through the
  // options. During a scan no value changes (DEVICE_BUSY); values can still be read.
  SANE_Status Control(SANE_Int index, SANE_Action action, void* value, SANE_Int* info);
  // Runs the utility's calibration sequence (the target is taken to be in the scanner), each
  // step in the backend's log. GOOD when it ends "Complete"; DEVICE_BUSY during a scan;
  // IO_ERROR otherwise, with the reason in the log.
  SANE_Status Calibrate();

  // A scan runs from a successful Start until its page has been read to its end (or a failure)
  // or it is cancelled.
  bool Scanning() const noexcept { return scanner_.PageComing(); }
  // DEVICE_BUSY during a scan. Waits for the page's first line, so that a page that cannot be
  // scanned (no sheet, an area below its end, a scanner that does not answer) fails here,
  // before a scanning program writes anything.
  SANE_Status Start();
  // The running scan's; between scans the one Start would make now. `lines` is -1 only for a
  // scan whose length the sheet decides (length detection).
  void GetParameters(SANE_Parameters& parameters) const;
  // From a successful Start until Cancel: the time the I/O mode and select calls apply to.
  bool Started() const noexcept { return scanner_.Started(); }
  SANE_Status Read(SANE_Byte* data, SANE_Int max_length, SANE_Int* length);
  // Async-signal-safe: touches only atomics.
  void Cancel() noexcept { scanner_.Cancel(); }

 private:
  std::unique_ptr<BackendOperator> owned_ui_;  // before the link, which refers to it
  operators::IOperatorInterface* ui_;
  std::unique_ptr<link::ScannerLink> link_;  // before the scan, which stops on it
  ScanOptions options_;
  scan::PageScanner scanner_;
  std::vector<SANE_Byte> first_;  // the page's first line, read by Start
  size_t first_pos_ = 0;
  int64_t bytes_read_ = 0;  // of the running scan, for the log
  // The sensors' last values, shown while a scan runs (the scanner is not asked then).
  SANE_Bool calibrated_ = SANE_FALSE;
  SANE_Bool page_loaded_ = SANE_FALSE;

  SANE_Status ReadSensor(SANE_Int index, SANE_Bool& value);
  // The status of a scan that failed, with the reason in the log.
  SANE_Status Failed(const char* when, scan::ScanStatus status);
};

}  // namespace orvik::sane_backend
