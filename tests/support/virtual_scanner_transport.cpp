/*
 * Connects the program's link code to a simulated scanner inside the test process. A link made
 * here creates a transport through its factory, Open builds the component's dispatcher and probes
 * it, and later escapes go straight to that dispatcher. The scanner is shared, so its state
 * outlives any one transport.
 */
#include "tests/support/virtual_scanner_transport.h"

#include <gtest/gtest.h>

#include "tests/support/test_link.h"
#include "usb_component/usb_backend_factory.h"

namespace orvik::testing {

VirtualScannerTransport::VirtualScannerTransport(std::shared_ptr<sim::VirtualScanner> scanner,
                                                 clock::Clock& clock)
    : scanner_(std::move(scanner)), clock_(clock) {}

VirtualScannerTransport::~VirtualScannerTransport() = default;

bool VirtualScannerTransport::Open() {
  coms_ = std::make_unique<usb::CUSBSimpleComs>(usb::VirtualScannerFactory(scanner_), clock_);
  // The probe must leave as plain code 1; with the base at 1000 it would go out as 1001.
  family_base_ = 0;
  uint8_t model = 0;
  uint32_t actual = 0;
  const bool answered = Escape(1, &model, 1, &model, 1, &actual);
  // Set even when the probe fails; only the return value tells the caller.
  family_base_ = 1000;
  protocol_version_ = 2;
  return answered;
}

void VirtualScannerTransport::Close() { coms_.reset(); }

bool VirtualScannerTransport::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                                     uint32_t out_len, uint32_t* actual) {
  // Before Open and after Close there is no dispatcher, so the call fails.
  if (!coms_) return false;
  return coms_->Escape(static_cast<uint32_t>(WireCode(code)), in, in_len, out, out_len, actual) ==
         com::S_OK;
}

std::shared_ptr<sim::VirtualScanner> MakeVirtualScanner(const std::string& profile_text,
                                                        std::shared_ptr<clock::Clock> clock) {
  std::string error;
  auto profile = sim::ParseScannerProfile(profile_text, &error);
  // A bad profile fails the test without stopping it, and a default profile stands in so the
  // caller still gets a scanner.
  EXPECT_TRUE(profile) << error;
  return std::make_shared<sim::VirtualScanner>(profile ? *profile : sim::ScannerProfile{},
                                               std::move(clock));
}

std::unique_ptr<link::ScannerLink> VirtualScannerLink(operators::IOperatorInterface& ui,
                                                      std::shared_ptr<sim::VirtualScanner> scanner,
                                                      clock::Clock& clock) {
  // The scanner is held by shared pointer but the clock by reference, so the clock must outlive
  // the link.
  return UsbOnlyLink(ui, [scanner, &clock]() -> std::unique_ptr<transport::IScannerCommand> {
    return std::make_unique<VirtualScannerTransport>(scanner, clock);
  });
}

}  // namespace orvik::testing
