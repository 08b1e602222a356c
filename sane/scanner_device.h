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
// scanner the connection settings file selects (as the utility finds it), if any.
std::vector<DeviceAddress> CandidateDevices();

// The backend's status of a scan's.
SANE_Status SaneStatus(scan::ScanStatus status);

class ScannerDevice {
 public:
  // A connected link to a scanner of a supported model at `address`, or null with `status`
  // (when given) DEVICE_BUSY for one another program has open, IO_ERROR for a scanner that
  // cannot be reached or does not answer, INVAL for one of a model this backend does not serve;
  // the reason goes to the backend's log.
  static std::unique_ptr<ScannerDevice> Open(const DeviceAddress& address,
                                             SANE_Status* status = nullptr);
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
  uint64_t options_at_start_ = 0;  // the options' change count the scan began with
};

}  // namespace orvik::sane_backend
