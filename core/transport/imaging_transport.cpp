/*
 * Reaches a scanner through the imaging device manager. Open takes the first listed device whose
 * name belongs to a known family and which can be created, and keeps its extras interface; Escape
 * sends commands through that interface and returns false while there is none.
 */
#include "core/transport/imaging_transport.h"

#include "core/transport/scanner_family.h"
#include "platform/text/wide_text.h"

namespace orvik::transport {

CWIACommand::CWIACommand() : CWIACommand(imaging::CreateWiaDevMgr) {}

CWIACommand::CWIACommand(DeviceManagerFactory factory) : factory_(std::move(factory)) {}

CWIACommand::~CWIACommand() { Close(); }

bool CWIACommand::Open() {
  Close();
  if (factory_) device_manager_ = factory_();
  if (!device_manager_) return false;

  const auto devices = device_manager_->EnumDeviceInfo(kLocalDevices);
  if (!devices) return false;
  for (const auto& properties : *devices) {
    // A device without a name or an id can be neither matched nor created, so the search moves on.
    if (!properties || !properties->device_name || !properties->device_id) continue;
    const ScannerFamily* family = FamilyByNamePrefix(text::WideToUtf8(*properties->device_name));
    if (family == nullptr) continue;
    root_item_ = device_manager_->CreateDevice(*properties->device_id);
    if (!root_item_) continue;  // passed over like a device that does not qualify
    family_base_ = family->family_base;
    protocol_version_ = family->protocol_version;
    break;
  }
  if (!root_item_) return false;

  extras_ = root_item_->QueryItemExtras();
  return extras_ != nullptr;
}

// Releases in the reverse order of Open. Resetting an empty pointer does nothing, so Open and the
// destructor can call this in any state.
void CWIACommand::Close() {
  extras_.reset();
  root_item_.reset();
  device_manager_.reset();
}

bool CWIACommand::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                         uint32_t out_len, uint32_t* actual) {
  if (!extras_) return false;
  // Only kStatusOk counts as success; any other status gives false.
  return extras_->Escape(WireCode(code), in, in_len, out, out_len, actual) == imaging::kStatusOk;
}

}  // namespace orvik::transport
