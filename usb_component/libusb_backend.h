#pragma once
// The real USB stack: libusb-1.0. The scanner is the first device on the bus with the port's
// vendor and product id; its interface 0 is claimed (a kernel driver bound to it is detached
// for the time it is claimed).

#include <cstdint>
#include <vector>

#include "usb_component/usb_backend.h"

struct libusb_context;
struct libusb_device_handle;

namespace orvik::usb {

// The speed byte for a libusb speed: 1 low, 2 full, 3 high, 4 and up faster, 0 unknown.
uint8_t SpeedFromLibusb(int libusb_speed);

class LibusbBackend final : public UsbBackend {
 public:
  LibusbBackend(uint16_t vendor_id, uint16_t product_id);
  ~LibusbBackend() override;
  LibusbBackend(const LibusbBackend&) = delete;
  LibusbBackend& operator=(const LibusbBackend&) = delete;

  FindResult Find() override;
  UsbStatus Claim() override;
  UsbStatus QuerySpeed(uint8_t& speed) override;
  UsbStatus QueryInterface(uint8_t& endpoint_count) override;
  UsbStatus QueryPipe(uint8_t index, PipeInfo& pipe) override;
  void Close() override;
  UsbStatus ControlIn(const ControlSetup& setup, std::span<uint8_t> data, uint32_t timeout_ms,
                      size_t& moved) override;
  UsbStatus ControlOut(const ControlSetup& setup, std::span<const uint8_t> data,
                       uint32_t timeout_ms, size_t& moved) override;
  UsbStatus BulkIn(uint8_t endpoint, std::span<uint8_t> data, uint32_t timeout_ms,
                   size_t& moved) override;
  UsbStatus BulkOut(uint8_t endpoint, std::span<const uint8_t> data, uint32_t timeout_ms,
                    size_t& moved) override;
  UsbStatus ClearHalt(uint8_t endpoint) override;

 private:
  uint16_t vendor_id_;
  uint16_t product_id_;
  libusb_context* context_ = nullptr;
  libusb_device_handle* handle_ = nullptr;
  bool claimed_ = false;
  std::vector<PipeInfo> pipes_;
};

}  // namespace orvik::usb
