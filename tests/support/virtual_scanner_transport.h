#pragma once
// The USB transport's path without the component library: a transport that hands every escape
// to the component's dispatcher (CUSBSimpleComs) in this process, over a virtual scanner the
// test holds, so that a test runs the program's code over the real protocol and then looks at
// the scanner's block store and transfer log.

#include <memory>
#include <string>

#include "core/link/scanner_link.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/virtual_scanner.h"
#include "usb_component/escape_dispatcher.h"

namespace orvik::testing {

class VirtualScannerTransport final : public transport::IScannerCommand {
 public:
  VirtualScannerTransport(std::shared_ptr<sim::VirtualScanner> scanner, clock::Clock& clock);
  ~VirtualScannerTransport() override;

  // Makes the dispatcher and sends the probe (code 1) as the USB transport does; FamilyBase
  // 1000, protocol version 2.
  bool Open() override;
  void Close() override;
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

 private:
  std::shared_ptr<sim::VirtualScanner> scanner_;
  clock::Clock& clock_;
  std::unique_ptr<usb::CUSBSimpleComs> coms_;
};

// A virtual scanner with `profile_text` on `clock`; the test fails when the text is not valid.
std::shared_ptr<sim::VirtualScanner> MakeVirtualScanner(const std::string& profile_text,
                                                        std::shared_ptr<clock::Clock> clock);

// A link (not yet connected) whose only transport is a VirtualScannerTransport to `scanner`; see
// UsbOnlyLink (test_link.h).
std::unique_ptr<link::ScannerLink> VirtualScannerLink(operators::IOperatorInterface& ui,
                                                      std::shared_ptr<sim::VirtualScanner> scanner,
                                                      clock::Clock& clock);

}  // namespace orvik::testing
