#include "usb_component/usb_backend_factory.h"

#include <cstdio>
#include <cstdlib>

#include "platform/clock/system_clock.h"
#include "platform/usb_port/usb_port_settings.h"
#include "protocol/virtual_scanner.h"
#include "usb_component/libusb_backend.h"
#include "usb_component/virtual_scanner_backend.h"

namespace orvik::usb {

std::shared_ptr<sim::VirtualScanner> ProcessVirtualScanner(const std::string& profile_text) {
  static std::string current_text;
  static std::shared_ptr<sim::VirtualScanner> current;
  if (current && current_text == profile_text) return current;
  std::string error;
  auto profile = sim::ParseScannerProfile(profile_text, &error);
  if (!profile) {
    std::fprintf(stderr, "%s: %s\n", protocol::kVirtualScannerVariable, error.c_str());
    return nullptr;
  }
  current = std::make_shared<sim::VirtualScanner>(*profile, clock::SharedSystemClock());
  // Nobody in the process reads its transfer log, which would otherwise keep a copy of every
  // block and a piece of every image read for as long as the process runs.
  current->set_recording(false);
  current_text = profile_text;
  return current;
}

UsbBackendFactory DefaultUsbBackendFactory() {
  return []() -> std::unique_ptr<UsbBackend> {
    if (const char* profile = std::getenv(protocol::kVirtualScannerVariable)) {
      return std::make_unique<VirtualScannerBackend>(ProcessVirtualScanner(profile));
    }
    const usb_port::UsbPortSettings settings = usb_port::LoadUsbPortSettings();
    return std::make_unique<LibusbBackend>(settings.vendor_id, settings.product_id);
  };
}

UsbBackendFactory VirtualScannerFactory(std::shared_ptr<sim::VirtualScanner> scanner) {
  return [scanner = std::move(scanner)]() -> std::unique_ptr<UsbBackend> {
    return std::make_unique<VirtualScannerBackend>(scanner);
  };
}

}  // namespace orvik::usb
