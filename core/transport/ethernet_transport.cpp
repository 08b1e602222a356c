#include "core/transport/ethernet_transport.h"

#include "core/transport/scanner_family.h"
#include "platform/com/hresult.h"

namespace orvik::transport {
namespace {

bool Succeeded(com::HRESULT status) { return status >= 0 && status != com::S_FALSE; }

}  // namespace

CCommandTCIP::CCommandTCIP()
    : CCommandTCIP([] { return std::make_unique<ethernet::CEthernetComs>(); }) {}

CCommandTCIP::CCommandTCIP(ComponentFactory factory) : factory_(std::move(factory)) {}

CCommandTCIP::~CCommandTCIP() = default;

bool CCommandTCIP::SetAddress(const char* address, const char* command_port,
                              const char* data_port) {
  address_.reset();
  if (address == nullptr || command_port == nullptr || data_port == nullptr) return false;
  // The texts must fit the probe record; a longer one is refused rather than cut, so the probe
  // never goes to a different address or port than the one given.
  if (!ethernet::BuildProbeRecord(address, command_port, data_port)) return false;
  address_ = Address{address, command_port, data_port};
  return true;
}

bool CCommandTCIP::Open() {
  if (!address_) return false;
  component_.reset();
  if (factory_) component_ = factory_();
  if (!component_) return false;

  // SetAddress has made sure the texts fit; bytes after each text are zero.
  const ethernet::ProbeRecord record =
      ethernet::BuildProbeRecord(address_->address, address_->command_port, address_->data_port)
          .value_or(ethernet::ProbeRecord{});
  family_base_ = 0;
  uint8_t model_code = 0;
  uint32_t actual = 0;
  // The connect probe goes without a family base.
  const com::HRESULT status =
      component_->Escape(protocol::escape::kConnect, record.data(), record.size(), &model_code, 1,
                         &actual);
  protocol_version_ = 2;
  const ScannerFamily* family = FamilyByModelCode(model_code);
  family_base_ = family != nullptr ? family->family_base : 0;
  return Succeeded(status);
}

void CCommandTCIP::Close() {
  component_.reset();
  address_.reset();
}

bool CCommandTCIP::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                          uint32_t out_len, uint32_t* actual) {
  if (!component_) return false;
  return Succeeded(
      component_->Escape(static_cast<uint32_t>(WireCode(code)), in, in_len, out, out_len, actual));
}

}  // namespace orvik::transport
