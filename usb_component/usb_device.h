#pragma once
// CUSBDevice: the component's link to one scanner on the USB bus. It opens the scanner through
// a backend (real hardware or the virtual scanner, see usb_backend_factory.h), checks its speed
// and endpoints, printing diagnostic lines, and carries the five kinds of transfer the escape
// dispatcher uses:
//   ControlRead / ControlWrite   vendor requests on the default pipe: request type 0xC2 (in)
//                                or 0x42 (out), value 0, index 0, at most 65535 bytes
//   ReadDataPipe                 bulk-in 0x82, blocks announced with request 112
//   ReadImagePipe                bulk-in 0x83, scan data
//   WriteDataPipe                bulk-out 0x01
// Every transfer is bounded by the port's time-out (usb_port_settings.h). A closed device fails
// every transfer at once without touching the backend; so do a null buffer with a non-zero
// length and a length the pipe cannot carry. Nothing is retried; transfers print nothing. A bulk
// transfer that the device stalled leaves its endpoint halted on real USB: the halt is cleared
// at once (the transfer still fails), so that the caller's next transfer on that pipe, a retry
// of a firmware image for one, reaches the device.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/usb_port/usb_port_settings.h"
#include "usb_component/usb_backend.h"

namespace orvik::usb {

// Receives the diagnostic lines of FindDevicePath and OpenDevice, each ending in a line end.
using DiagnosticSink = std::function<void(std::string_view)>;
// Writes to the process's standard error, so that the lines never mix into what a program
// prints on its standard output.
DiagnosticSink StderrDiagnostics();
// The component's own: every line goes to the trace log, and to standard error as well only
// when kVerboseVariable is set to anything but "" or "0" (orvik-cli --verbose sets it), so a
// scanning program's output and a server's log stay free of them.
inline constexpr const char* kVerboseVariable = "ORVIK_USB_VERBOSE";
DiagnosticSink ComponentDiagnostics();

inline constexpr uint8_t kDataInPipe = 0x82;
inline constexpr uint8_t kImageInPipe = 0x83;
inline constexpr uint8_t kDataOutPipe = 0x01;
inline constexpr uint8_t kVendorIn = 0xC2;   // device to host, vendor, endpoint recipient
inline constexpr uint8_t kVendorOut = 0x42;  // host to device, vendor, endpoint recipient
inline constexpr uint32_t kMaxControlLength = 65535;
inline constexpr uint32_t kMaxBulkLength = 0x7FFFFFFF;

class CUSBDevice {
 public:
  // The device starts closed. `backend` must not be null.
  explicit CUSBDevice(std::unique_ptr<UsbBackend> backend,
                      usb_port::UsbPortSettings settings = usb_port::LoadUsbPortSettings(),
                      DiagnosticSink diagnostics = ComponentDiagnostics());
  ~CUSBDevice();  // closes the device
  CUSBDevice(const CUSBDevice&) = delete;
  CUSBDevice& operator=(const CUSBDevice&) = delete;

  // Finds and opens the scanner, claims its interface, reads its speed and endpoints. True when
  // the scanner is open and ready; on false the device is closed. Opening an open device closes
  // it first. Diagnostic lines:
  //   "Device path:  <path>\n", "Error <name>.\n" (not found / open failed),
  //   "Error SetupDiGetClassDevs: <name>.\n" (no device list), "WinUsb_Initialize Error
  //   <name>.\n" (interface not claimed), "Device speed: <n> (Low|Full|High speed).\n" (nothing
  //   for an unknown speed or one above high) or "Error getting device speed: <name>.\n" (the
  //   open then fails), and one line per endpoint:
  //   "Endpoint index: <i> Pipe type: Control|Isochronous|Bulk|Interrupt Pipe ID: <id>.\n"
  // where <name> is the stack's error name (e.g. LIBUSB_ERROR_NOT_FOUND).
  bool OpenDevice();
  // Releases and closes the device; harmless when closed.
  void CloseDevice();
  bool is_open() const { return open_; }
  // The last OpenDevice failed because another program has the scanner (its interface is
  // claimed: LIBUSB_ERROR_BUSY).
  bool in_use() const { return in_use_; }

  // The search step of OpenDevice: finds the first scanner and opens it (prints the path and
  // the search errors). Leaves the device closed on false.
  bool FindDevicePath();

  // Vendor control transfer of buffer.size() bytes (at most 65535). True when the transfer
  // succeeded; a read that delivers fewer bytes than asked still succeeds (the count is not
  // passed back).
  bool ControlRead(uint8_t request, std::span<uint8_t> buffer);
  bool ControlWrite(uint8_t request, std::span<const uint8_t> buffer);
  // The same for a raw buffer: `buffer` may be null only when `length` is 0.
  bool ControlRead(uint8_t request, void* buffer, uint32_t length);
  bool ControlWrite(uint8_t request, const void* buffer, uint32_t length);

  // Bulk read of up to buffer.size() bytes (at most kMaxBulkLength) on 0x82 or 0x83. `count`
  // is set to 0 first and then receives the bytes read, also when the read timed out part
  // way (the result is then false). A read that ends short is a success.
  bool ReadDataPipe(std::span<uint8_t> buffer, uint32_t& count);
  bool ReadImagePipe(std::span<uint8_t> buffer, uint32_t& count);
  bool ReadDataPipe(void* buffer, uint32_t length, uint32_t& count);
  bool ReadImagePipe(void* buffer, uint32_t length, uint32_t& count);

  // Bulk write of the whole buffer on 0x01; true only when every byte was taken.
  bool WriteDataPipe(std::span<const uint8_t> buffer);
  bool WriteDataPipe(const void* buffer, uint32_t length);

  // A pause for the device's sake, `ms` milliseconds on `clock` (a virtual scanner keeps its
  // own time: see UsbBackend::Pause).
  void Pause(clock::Clock& clock, int64_t ms) { backend_->Pause(clock, ms); }

  // The bus speed read at open: 1 low, 2 full, 3 high, 4 and up faster; 0 when closed or
  // unknown.
  uint8_t speed() const { return speed_; }
  const usb_port::UsbPortSettings& settings() const { return settings_; }

 private:
  bool ReadPipe(uint8_t pipe, std::span<uint8_t> buffer, uint32_t& count);
  void Print(std::string_view line) const;

  std::unique_ptr<UsbBackend> backend_;
  usb_port::UsbPortSettings settings_;
  DiagnosticSink diagnostics_;
  bool in_use_ = false;
  bool open_ = false;
  uint8_t speed_ = 0;
};

}  // namespace orvik::usb
