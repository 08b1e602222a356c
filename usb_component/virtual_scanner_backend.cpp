/*
 * Maps the backend calls onto an in-process scanner object and translates its results into USB
 * status codes. Find must succeed first: it sets the open flag that the claim, the queries and the
 * transfers check before they touch the scanner. Claim then takes one of the scanner's opens, and
 * Close gives it back and clears both flags, so a new Find starts from a clean state.
 */
#include "usb_component/virtual_scanner_backend.h"

namespace orvik::usb {
namespace {

// The position in this table is the pipe index QueryPipe accepts, 0 to 2, and its size is the
// endpoint count QueryInterface reports.
constexpr PipeInfo kPipes[] = {
    {PipeType::kBulk, sim::kBulkOutEndpoint},
    {PipeType::kBulk, sim::kBlockInEndpoint},
    {PipeType::kBulk, sim::kImageInEndpoint},
};

bool IsVendorRequest(const ControlSetup& setup, uint8_t request_type) {
  return setup.request_type == request_type && setup.value == 0 && setup.index == 0;
}

}  // namespace

VirtualScannerBackend::VirtualScannerBackend(std::shared_ptr<sim::VirtualScanner> scanner)
    : scanner_(std::move(scanner)) {}

FindResult VirtualScannerBackend::Find() {
  Close();
  FindResult result;
  if (!scanner_ || !scanner_->plugged()) {
    result.status = UsbStatus::kNotFound;
    return result;
  }
  result.path = kPath;
  open_ = true;
  return result;
}

UsbStatus VirtualScannerBackend::Claim() {
  // An open backend has a non-null scanner, since Find refuses a null one, so the pointer needs no
  // check here. The scanner may have been unplugged since Find.
  if (!open_ || !scanner_->plugged()) return UsbStatus::kNoDevice;
  // A repeated claim must not take a second open, because Close releases just one.
  if (claimed_) return UsbStatus::kOk;
  switch (scanner_->OpenDevice()) {
    case sim::VirtualScanner::OpenResult::kOpen:
      claimed_ = true;
      return UsbStatus::kOk;
    case sim::VirtualScanner::OpenResult::kBusy:
      return UsbStatus::kBusy;
    case sim::VirtualScanner::OpenResult::kFailed:
      break;
  }
  return UsbStatus::kAccess;
}

void VirtualScannerBackend::Close() {
  open_ = false;
  // Only a claim that succeeded is released; after a bare Find, or a second Close, there is
  // nothing to give back.
  if (claimed_) scanner_->ReleaseDevice();
  claimed_ = false;
}

UsbStatus VirtualScannerBackend::QuerySpeed(uint8_t& speed) {
  if (!open_) return UsbStatus::kNoDevice;
  speed = scanner_->profile().speed;
  return UsbStatus::kOk;
}

UsbStatus VirtualScannerBackend::QueryInterface(uint8_t& endpoint_count) {
  if (!open_) return UsbStatus::kNoDevice;
  endpoint_count = static_cast<uint8_t>(std::size(kPipes));
  return UsbStatus::kOk;
}

UsbStatus VirtualScannerBackend::QueryPipe(uint8_t index, PipeInfo& pipe) {
  if (!open_) return UsbStatus::kNoDevice;
  if (index >= std::size(kPipes)) return UsbStatus::kInvalidParam;
  pipe = kPipes[index];
  return UsbStatus::kOk;
}

UsbStatus VirtualScannerBackend::StatusOf(sim::TransferResult result) const {
  switch (result) {
    case sim::TransferResult::kOk:
    case sim::TransferResult::kShort:
      return UsbStatus::kOk;
    case sim::TransferResult::kTimedOut:
      return UsbStatus::kTimeout;
    case sim::TransferResult::kFailed:
      break;
  }
  // A failed transfer reads as a stall while the scanner is still plugged in, and as a lost device
  // once it is not.
  return scanner_->plugged() ? UsbStatus::kPipe : UsbStatus::kNoDevice;
}

UsbStatus VirtualScannerBackend::ControlIn(const ControlSetup& setup, std::span<uint8_t> data,
                                           uint32_t timeout_ms, size_t& moved) {
  moved = 0;
  if (!open_) return UsbStatus::kNoDevice;
  if (!IsVendorRequest(setup, 0xC2)) return UsbStatus::kPipe;
  return StatusOf(scanner_->ControlIn(setup.request, data, moved, timeout_ms));
}

UsbStatus VirtualScannerBackend::ControlOut(const ControlSetup& setup,
                                            std::span<const uint8_t> data, uint32_t timeout_ms,
                                            size_t& moved) {
  moved = 0;
  if (!open_) return UsbStatus::kNoDevice;
  if (!IsVendorRequest(setup, 0x42)) return UsbStatus::kPipe;
  const UsbStatus status = StatusOf(scanner_->ControlOut(setup.request, data, timeout_ms));
  // The scanner's ControlOut reports no count, so success counts as the full length and any other
  // result leaves 0.
  if (status == UsbStatus::kOk) moved = data.size();
  return status;
}

UsbStatus VirtualScannerBackend::BulkIn(uint8_t endpoint, std::span<uint8_t> data,
                                        uint32_t timeout_ms, size_t& moved) {
  moved = 0;
  if (!open_) return UsbStatus::kNoDevice;
  return StatusOf(scanner_->BulkIn(endpoint, data, moved, timeout_ms));
}

UsbStatus VirtualScannerBackend::BulkOut(uint8_t endpoint, std::span<const uint8_t> data,
                                         uint32_t timeout_ms, size_t& moved) {
  moved = 0;
  if (!open_) return UsbStatus::kNoDevice;
  return StatusOf(scanner_->BulkOut(endpoint, data, moved, timeout_ms));
}

void VirtualScannerBackend::Pause(clock::Clock& clock, int64_t ms) {
  // This works without Find or Claim; the caller's clock is used only when there is no scanner to
  // keep time.
  if (scanner_) {
    scanner_->HostPause(ms);
  } else {
    clock.SleepMs(ms);
  }
}

}  // namespace orvik::usb
