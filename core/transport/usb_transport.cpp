#include "core/transport/usb_transport.h"

#include "core/transport/scanner_family.h"
#include "platform/com/com_runtime.h"
#include "protocol/escape_codes.h"

namespace orvik::transport {

bool CCommandUSB::Open() {
  component_.Reset();
  com::CoInitialize(nullptr);  // nests harmlessly when already done on this thread
  // The ids are taken by value: the program holds its own copies, nothing of the component.
  const com::CLSID clsid = usb::kClsidUSBSimpleComs;
  const com::IID iid = usb::kIidIUSBSimpleComs;
  com::ComPtr<usb::IUSBSimpleComs> created;
  const com::HRESULT hr =
      com::CoCreateInstance(clsid, nullptr, kClassContext, iid, created.PutVoid());
  if (com::FAILED(hr) || !created) return false;
  component_ = std::move(created);

  // The probe goes out without a base: the component takes codes 1 and 2 as they are.
  family_base_ = 0;
  uint8_t model = 0;
  uint32_t actual = 0;
  const bool answered = Escape(protocol::escape::kConnect, &model, 1, &model, 1, &actual);
  in_use_ = last_result_ == usb::kScannerInUse;
  family_base_ = kUsbFamily.family_base;
  protocol_version_ = kUsbFamily.protocol_version;
  return answered;
}

void CCommandUSB::Close() { component_.Reset(); }

bool CCommandUSB::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                         uint32_t out_len, uint32_t* actual) {
  if (!component_) return false;
  const com::HRESULT hr =
      component_->Escape(static_cast<uint32_t>(WireCode(code)), reinterpret_cast<const char*>(in),
                         in_len, reinterpret_cast<char*>(out), out_len, actual);
  last_result_ = hr;
  // S_FALSE is 1, which SUCCEEDED alone would accept.
  return com::SUCCEEDED(hr) && hr != com::S_FALSE;
}

}  // namespace orvik::transport
