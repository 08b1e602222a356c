#include "core/transport/still_image_transport.h"

#include <string>
#include <vector>

#include "core/transport/scanner_family.h"
#include "platform/text/wide_text.h"

namespace orvik::transport {
namespace {

constexpr std::string_view kMakerName = "Vantoro";

// The status convention of the USB transport: failure is negative, and so is S_FALSE taken.
bool Succeeded(imaging::Status status) { return status >= 0 && status != imaging::kStatusFalse; }

}  // namespace

CCommandSTI::CCommandSTI() : CCommandSTI(imaging::StiCreateInstance) {}

CCommandSTI::CCommandSTI(StillImageFactory factory) : factory_(std::move(factory)) {}

CCommandSTI::~CCommandSTI() { Close(); }

bool CCommandSTI::Open() {
  Close();
  if (factory_) still_image_ = factory_(kStiVersion);
  if (!still_image_) return false;

  std::vector<imaging::StillDeviceRecord> devices;
  if (still_image_->GetDeviceList(0, 0, devices) < 0) return false;

  const imaging::StillDeviceRecord* selected = nullptr;
  for (const imaging::StillDeviceRecord& record : devices) {
    // Descriptions are compared as UTF-8 text; a record without a maker description ends the
    // walk.
    const std::string vendor = text::WideToUtf8(record.vendor_description);
    if (vendor.empty()) break;
    if (vendor.find(kMakerName) == std::string::npos) continue;
    // The first maker device decides, recognised or not.
    if (const ScannerFamily* family =
            FamilyByExactName(text::WideToUtf8(record.device_description))) {
      family_base_ = family->family_base;
      protocol_version_ = family->protocol_version;
      selected = &record;
    }
    break;
  }
  if (selected == nullptr) return false;
  device_ = still_image_->CreateDevice(selected->internal_name, kDeviceMode);
  return device_ != nullptr;
}

void CCommandSTI::Close() {
  device_.reset();
  still_image_.reset();
}

bool CCommandSTI::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                         uint32_t out_len, uint32_t* actual) {
  if (!device_) return false;
  // A command the driver refused, or one that never got the device, did not reach the scanner.
  if (device_->LockDevice(kLockTimeoutMs) < 0) return false;
  const imaging::Status status = device_->Escape(WireCode(code), in, in_len, out, out_len, actual);
  device_->UnLockDevice();
  return Succeeded(status);
}

}  // namespace orvik::transport
