#pragma once
// The seam under CUSBDevice: the few things it needs of a USB stack to reach one device. Two
// implementations: LibusbBackend (real hardware) and VirtualScannerBackend (the virtual scanner).
// Backends do no argument checking of their own beyond what their stack needs; CUSBDevice has
// already refused closed devices, null buffers and lengths a pipe cannot carry.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock/clock.h"

namespace orvik::usb {

// Outcome of a backend call. The names (UsbStatusName) are those the libusb stack gives its
// error codes, so a diagnostic line reads the same whichever backend answered.
enum class UsbStatus : uint8_t {
  kOk,
  kIo,
  kInvalidParam,
  kAccess,
  kNoDevice,
  kNotFound,
  kBusy,
  kTimeout,
  kOverflow,
  kPipe,  // the device stalled (refused) the request
  kInterrupted,
  kNoMem,
  kNotSupported,
  kOther,
};
std::string_view UsbStatusName(UsbStatus status);

// Endpoint types, numbered as in the endpoint descriptor's attribute bits 0-1.
enum class PipeType : uint8_t { kControl = 0, kIsochronous = 1, kBulk = 2, kInterrupt = 3 };

struct PipeInfo {
  PipeType type = PipeType::kControl;
  uint8_t id = 0;  // endpoint address, direction in bit 7
};

// The standard 8-byte setup packet without its length (the data span's size is the length).
struct ControlSetup {
  uint8_t request_type = 0;
  uint8_t request = 0;
  uint16_t value = 0;
  uint16_t index = 0;
};

struct FindResult {
  UsbStatus status = UsbStatus::kOk;
  bool listed = true;  // false: the list of devices could not be had at all
  std::string path;    // the device found (empty: none); set even when opening it failed
};

class UsbBackend {
 public:
  virtual ~UsbBackend() = default;

  // Looks for the scanner and opens the first one found. kOk only when it is open.
  virtual FindResult Find() = 0;
  // Takes the scanner's interface for this process (after Find).
  virtual UsbStatus Claim() = 0;
  // Bus speed: 1 low, 2 full, 3 high (and faster).
  virtual UsbStatus QuerySpeed(uint8_t& speed) = 0;
  // Number of endpoints of alternate setting 0 of the scanner's interface.
  virtual UsbStatus QueryInterface(uint8_t& endpoint_count) = 0;
  virtual UsbStatus QueryPipe(uint8_t index, PipeInfo& pipe) = 0;
  // Releases and closes whatever is open; harmless when nothing is.
  virtual void Close() = 0;
  // Clears the halt of a bulk endpoint that stalled (kPipe), so that it takes transfers again.
  // A backend without halted endpoints has nothing to clear: kNotSupported.
  virtual UsbStatus ClearHalt(uint8_t endpoint) {
    (void)endpoint;
    return UsbStatus::kNotSupported;
  }

  // Transfers, each bounded by `timeout_ms`. `moved` receives the bytes moved, also when the
  // transfer timed out part way.
  virtual UsbStatus ControlIn(const ControlSetup& setup, std::span<uint8_t> data,
                              uint32_t timeout_ms, size_t& moved) = 0;
  virtual UsbStatus ControlOut(const ControlSetup& setup, std::span<const uint8_t> data,
                               uint32_t timeout_ms, size_t& moved) = 0;
  virtual UsbStatus BulkIn(uint8_t endpoint, std::span<uint8_t> data, uint32_t timeout_ms,
                           size_t& moved) = 0;
  virtual UsbStatus BulkOut(uint8_t endpoint, std::span<const uint8_t> data, uint32_t timeout_ms,
                            size_t& moved) = 0;

  // A pause the component makes for the device's sake (after a scan start), in milliseconds:
  // on `clock` for real hardware; a simulated device keeps its own time.
  virtual void Pause(clock::Clock& clock, int64_t ms) { clock.SleepMs(ms); }
};

}  // namespace orvik::usb
