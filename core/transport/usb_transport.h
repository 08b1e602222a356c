#pragma once
// CCommandUSB: the transport through the USB communications component.
//
// Open creates the component by its class identifier (CoInitialize, then CoCreateInstance with
// class context 23, which the registration file resolves to the component library), sends the
// probe (code 1, one byte 0 in, the same byte out; the component opens the scanner and writes
// its model code there) and settles FamilyBase 1000 and ProtocolVersion 2 whatever came back.
// Escape makes exactly one call of the component's Escape with code + FamilyBase and the other
// five arguments unchanged; the component reads all input before it writes output, so the two
// areas may overlap. A status of S_FALSE, like any failure status, is a false result.

#include "core/transport/scanner_transport.h"
#include "platform/com/com_ptr.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::transport {

class CCommandUSB : public IScannerCommand {
 public:
  // Class context of the creation: in-process server and handler, local and remote server.
  static constexpr uint32_t kClassContext = 23;

  CCommandUSB() = default;
  ~CCommandUSB() override = default;  // releases the component

  // Drops any component held, creates a new one and probes the scanner. False when the
  // component cannot be created (FamilyBase and ProtocolVersion then keep their values) or the
  // probe fails (the component stays held until Close).
  bool Open() override;
  // Forgets the component without telling it anything.
  void Close() override;
  // False without a component call when no component is held.
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;
  // The probe was answered kScannerInUse: another program has the scanner.
  bool InUse() const override { return in_use_; }

 private:
  com::ComPtr<usb::IUSBSimpleComs> component_;
  com::HRESULT last_result_ = com::S_OK;
  bool in_use_ = false;
};

}  // namespace orvik::transport
