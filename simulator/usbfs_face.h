#pragma once
// The virtual scanner on an emulated USB bus: a umockdev testbed whose device node answers the
// Linux usbfs ioctls from a VirtualScanner, so that unmodified libusb code finds the scanner by
// vendor and product id, claims it and moves control and bulk transfers.
//
// Needs the umockdev preload library in the process (run the program under umockdev-wrapper,
// or with LD_PRELOAD=libumockdev-preload.so.0). Only one testbed should exist at a time.
//
// How transfers map: libusb submits every transfer, control ones included, as a URB and reaps
// it later. A URB the scanner can answer now completes at once; a bulk read with nothing to
// send, and every transfer while the scanner does not answer, stays pending until data comes
// (checked at each reap) or libusb gives up and discards it, which is then logged by the
// scanner as timed out. A bulk transfer the scanner refuses stalls its endpoint: the endpoint
// stays halted, refusing every transfer at once, until the host clears the halt.

#include <cstdint>
#include <memory>
#include <string>

#include "simulator/virtual_scanner.h"

namespace orvik::sim {

class UsbfsTestbed {
 public:
  UsbfsTestbed();
  ~UsbfsTestbed();
  UsbfsTestbed(const UsbfsTestbed&) = delete;
  UsbfsTestbed& operator=(const UsbfsTestbed&) = delete;

  // True when the process runs with the umockdev preload library (without it libusb sees the
  // real bus, not the testbed).
  static bool InMockEnvironment();

  // Puts `scanner` on the bus as a high-speed device with the given ids (bus 1, device 2).
  // False with error() set when the testbed refuses it. At most one scanner per testbed.
  bool AddScanner(std::shared_ptr<VirtualScanner> scanner, uint16_t vendor_id, uint16_t product_id);

  const std::string& error() const { return error_; }

  struct State;  // defined with the ioctl handler

 private:
  std::unique_ptr<State> state_;
  std::string error_;
};

}  // namespace orvik::sim
