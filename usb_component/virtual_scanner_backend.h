#pragma once
// A backend that talks to the virtual scanner in the same process. It presents one interface
// with the scanner's three bulk endpoints (0x01, 0x82, 0x83), reports the speed the profile
// sets, and hands every vendor transfer to the scanner with the port's time-out; other request
// types are refused (a stall), as the scanner knows only its vendor requests.

#include <memory>

#include "simulator/virtual_scanner.h"
#include "usb_component/usb_backend.h"

namespace orvik::usb {

class VirtualScannerBackend final : public UsbBackend {
 public:
  // A null scanner behaves as an empty bus: Find reports "not found".
  explicit VirtualScannerBackend(std::shared_ptr<sim::VirtualScanner> scanner);

  FindResult Find() override;
  UsbStatus Claim() override;
  UsbStatus QuerySpeed(uint8_t& speed) override;
  UsbStatus QueryInterface(uint8_t& endpoint_count) override;
  UsbStatus QueryPipe(uint8_t index, PipeInfo& pipe) override;
  void Close() override;
  ~VirtualScannerBackend() override { Close(); }
  UsbStatus ControlIn(const ControlSetup& setup, std::span<uint8_t> data, uint32_t timeout_ms,
                      size_t& moved) override;
  UsbStatus ControlOut(const ControlSetup& setup, std::span<const uint8_t> data,
                       uint32_t timeout_ms, size_t& moved) override;
  UsbStatus BulkIn(uint8_t endpoint, std::span<uint8_t> data, uint32_t timeout_ms,
                   size_t& moved) override;
  UsbStatus BulkOut(uint8_t endpoint, std::span<const uint8_t> data, uint32_t timeout_ms,
                    size_t& moved) override;
  // On the scanner's clock, stretched by its time_scale.
  void Pause(clock::Clock& clock, int64_t ms) override;

  // What Find prints as the device path.
  static constexpr const char* kPath = "virtual scanner";

 private:
  UsbStatus StatusOf(sim::TransferResult result) const;

  std::shared_ptr<sim::VirtualScanner> scanner_;
  bool open_ = false;
  bool claimed_ = false;  // holds one of the scanner's opens (OpenDevice)
};

}  // namespace orvik::usb
