#pragma once
// How a device object gets its backend. The escape dispatcher takes a UsbBackendFactory and
// calls it once per connect; tests hand in VirtualScannerFactory(scanner) to keep the scanner
// (and its transfer log) in their own hands.

#include <functional>
#include <memory>
#include <string>

#include "platform/clock/clock.h"
#include "simulator/virtual_scanner.h"
#include "usb_component/usb_backend.h"

namespace orvik::usb {

using UsbBackendFactory = std::function<std::unique_ptr<UsbBackend>()>;

// Chooses at each call: the process's virtual scanner (ProcessVirtualScanner) when
// ORVIK_VIRTUAL_SCANNER is set, otherwise libusb with the port's vendor and product id.
UsbBackendFactory DefaultUsbBackendFactory();

// Always the given scanner (which may be shared with the caller).
UsbBackendFactory VirtualScannerFactory(std::shared_ptr<sim::VirtualScanner> scanner);

// The one virtual scanner of the process for `profile_text`, made on first use on the system
// clock and kept, so that what was written to it survives a disconnect; a different text makes
// a new one. Null when the text is not a valid profile (the reason goes to standard error).
std::shared_ptr<sim::VirtualScanner> ProcessVirtualScanner(const std::string& profile_text);

}  // namespace orvik::usb
