/*
 * Finds, opens and talks to one USB device through libusb, turning its result codes into
 * UsbStatus. Find opens the device, Claim takes its interface, QueryInterface stores the endpoint
 * list that QueryPipe reads, and the transfer methods move data. They share handle_, which is null
 * when no device is open, and the calls that need it then return kNoDevice. Close gives up the
 * claim, the handle and the endpoint list but keeps the libusb context for the next Find.
 */
#include "usb_component/libusb_backend.h"

#include <libusb.h>

#include <cstdio>
#include <limits>

namespace orvik::usb {
namespace {

// Used both as the interface number to claim and release and as the index into the configuration's
// interface array.
constexpr int kInterface = 0;

// Zero and positive codes count as success, because some libusb calls return a count. Negative
// codes without a case of their own become kOther.
UsbStatus StatusOf(int code) {
  switch (code) {
    case LIBUSB_SUCCESS:
      return UsbStatus::kOk;
    case LIBUSB_ERROR_IO:
      return UsbStatus::kIo;
    case LIBUSB_ERROR_INVALID_PARAM:
      return UsbStatus::kInvalidParam;
    case LIBUSB_ERROR_ACCESS:
      return UsbStatus::kAccess;
    case LIBUSB_ERROR_NO_DEVICE:
      return UsbStatus::kNoDevice;
    case LIBUSB_ERROR_NOT_FOUND:
      return UsbStatus::kNotFound;
    case LIBUSB_ERROR_BUSY:
      return UsbStatus::kBusy;
    case LIBUSB_ERROR_TIMEOUT:
      return UsbStatus::kTimeout;
    case LIBUSB_ERROR_OVERFLOW:
      return UsbStatus::kOverflow;
    case LIBUSB_ERROR_PIPE:
      return UsbStatus::kPipe;
    case LIBUSB_ERROR_INTERRUPTED:
      return UsbStatus::kInterrupted;
    case LIBUSB_ERROR_NO_MEM:
      return UsbStatus::kNoMem;
    case LIBUSB_ERROR_NOT_SUPPORTED:
      return UsbStatus::kNotSupported;
    default:
      return code >= 0 ? UsbStatus::kOk : UsbStatus::kOther;
  }
}

}  // namespace

LibusbBackend::LibusbBackend(uint16_t vendor_id, uint16_t product_id)
    : vendor_id_(vendor_id), product_id_(product_id) {}

// The handle must be closed before the context it belongs to is shut down.
LibusbBackend::~LibusbBackend() {
  Close();
  if (context_ != nullptr) libusb_exit(context_);
}

// The result separates three failures: listed is false when libusb could not start or list
// devices, kNotFound means no match, and another status together with a path means the device is
// there but would not open.
FindResult LibusbBackend::Find() {
  // Lets go of any device from an earlier search, whose handle would otherwise be overwritten and
  // leak.
  Close();
  FindResult result;
  if (context_ == nullptr) {
    const int rc = libusb_init(&context_);
    if (rc != LIBUSB_SUCCESS) {
      // Keeps the pointer null so that the next Find tries again and the destructor does not shut
      // down a context that never started.
      context_ = nullptr;
      result.listed = false;
      result.status = StatusOf(rc);
      return result;
    }
  }
  libusb_device** list = nullptr;
  const ssize_t count = libusb_get_device_list(context_, &list);
  // A negative count is an error code and no list was allocated, so there is nothing to free.
  if (count < 0) {
    result.listed = false;
    result.status = StatusOf(static_cast<int>(count));
    return result;
  }
  result.status = UsbStatus::kNotFound;
  for (ssize_t i = 0; i < count; ++i) {
    libusb_device_descriptor descriptor{};
    // A device whose descriptor cannot be read is passed over rather than ending the search.
    if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS) continue;
    if (descriptor.idVendor != vendor_id_ || descriptor.idProduct != product_id_) continue;
    char path[64];
    // Bus 1, device 7 gives /dev/bus/usb/001/007. Both numbers are at most 255, so the buffer is
    // ample.
    std::snprintf(path, sizeof path, "/dev/bus/usb/%03u/%03u", libusb_get_bus_number(list[i]),
                  libusb_get_device_address(list[i]));
    result.path = path;
    result.status = StatusOf(libusb_open(list[i], &handle_));
    if (result.status != UsbStatus::kOk) handle_ = nullptr;
    break;  // the first matching device is the scanner
  }
  // The 1 also drops the list's reference to each device; an open handle holds its own reference,
  // so the device stays valid.
  libusb_free_device_list(list, 1);
  return result;
}

UsbStatus LibusbBackend::Claim() {
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  // Not supported where the platform cannot detach drivers; the claim then says what it can.
  libusb_set_auto_detach_kernel_driver(handle_, 1);
  const UsbStatus status = StatusOf(libusb_claim_interface(handle_, kInterface));
  // Remembered so that Close releases the interface only if it was really claimed.
  claimed_ = status == UsbStatus::kOk;
  return status;
}

// SpeedFromLibusb passes the numbers through unchanged, so a different numbering has to stop the
// build.
static_assert(LIBUSB_SPEED_UNKNOWN == 0 && LIBUSB_SPEED_LOW == 1 && LIBUSB_SPEED_FULL == 2 &&
              LIBUSB_SPEED_HIGH == 3 && LIBUSB_SPEED_SUPER == 4);

// Values that do not fit a byte become 0, unknown: both -1 and 300 give 0.
uint8_t SpeedFromLibusb(int libusb_speed) {
  // libusb numbers its speeds as the device information does: 0 unknown, 1 low, 2 full,
  // 3 high, then super speed (4) and above.
  if (libusb_speed < 0 || libusb_speed > std::numeric_limits<uint8_t>::max()) return 0;
  return static_cast<uint8_t>(libusb_speed);
}

UsbStatus LibusbBackend::QuerySpeed(uint8_t& speed) {
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  speed = SpeedFromLibusb(libusb_get_device_speed(libusb_get_device(handle_)));
  return UsbStatus::kOk;
}

// The old list is cleared first, so after a failure QueryPipe rejects every index instead of
// serving stale endpoints. endpoint_count is written only on success.
UsbStatus LibusbBackend::QueryInterface(uint8_t& endpoint_count) {
  pipes_.clear();
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  libusb_config_descriptor* config = nullptr;
  const int rc = libusb_get_active_config_descriptor(libusb_get_device(handle_), &config);
  if (rc != LIBUSB_SUCCESS) return StatusOf(rc);
  UsbStatus status = UsbStatus::kNotFound;
  if (config->bNumInterfaces > kInterface && config->interface[kInterface].num_altsetting > 0) {
    // Only the first alternate setting is read.
    const libusb_interface_descriptor& setting = config->interface[kInterface].altsetting[0];
    for (uint8_t i = 0; i < setting.bNumEndpoints; ++i) {
      const libusb_endpoint_descriptor& endpoint = setting.endpoint[i];
      // The low two bits of bmAttributes are the transfer type: 0 control, 1 isochronous, 2 bulk,
      // 3 interrupt, and the cast relies on PipeType using the same numbers. The top bit of the
      // address marks an IN endpoint, as in 0x81.
      pipes_.push_back(
          {static_cast<PipeType>(endpoint.bmAttributes & 0x03), endpoint.bEndpointAddress});
    }
    endpoint_count = setting.bNumEndpoints;
    status = UsbStatus::kOk;
  }
  // The entries were copied by value, so pipes_ does not depend on the descriptor freed here.
  libusb_free_config_descriptor(config);
  return status;
}

UsbStatus LibusbBackend::QueryPipe(uint8_t index, PipeInfo& pipe) {
  if (index >= pipes_.size()) return UsbStatus::kInvalidParam;
  pipe = pipes_[index];
  return UsbStatus::kOk;
}

// Safe to repeat, since the members are reset at the end. The interface is released while the
// handle is still open.
void LibusbBackend::Close() {
  if (handle_ != nullptr) {
    if (claimed_) libusb_release_interface(handle_, kInterface);
    libusb_close(handle_);
  }
  handle_ = nullptr;
  claimed_ = false;
  pipes_.clear();
}

// The caller must set the IN direction bit in setup.request_type. The length field of a control
// request has 16 bits, so more than 65535 bytes are refused rather than cut.
UsbStatus LibusbBackend::ControlIn(const ControlSetup& setup, std::span<uint8_t> data,
                                   uint32_t timeout_ms, size_t& moved) {
  moved = 0;
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  if (data.size() > std::numeric_limits<uint16_t>::max()) return UsbStatus::kInvalidParam;
  const int rc =
      libusb_control_transfer(handle_, setup.request_type, setup.request, setup.value, setup.index,
                              data.data(), static_cast<uint16_t>(data.size()), timeout_ms);
  if (rc < 0) return StatusOf(rc);
  // A non-negative result is the byte count, which may be less than asked for: 18 of 64 bytes is
  // still kOk, with moved = 18.
  moved = static_cast<size_t>(rc);
  return UsbStatus::kOk;
}

UsbStatus LibusbBackend::ControlOut(const ControlSetup& setup, std::span<const uint8_t> data,
                                    uint32_t timeout_ms, size_t& moved) {
  moved = 0;
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  if (data.size() > std::numeric_limits<uint16_t>::max()) return UsbStatus::kInvalidParam;
  // libusb takes a mutable pointer for both directions; it only reads an OUT buffer.
  auto* bytes = const_cast<uint8_t*>(data.data());
  const int rc =
      libusb_control_transfer(handle_, setup.request_type, setup.request, setup.value, setup.index,
                              bytes, static_cast<uint16_t>(data.size()), timeout_ms);
  if (rc < 0) return StatusOf(rc);
  moved = static_cast<size_t>(rc);
  return UsbStatus::kOk;
}

// Unlike the control transfers, moved is set on failure too: a transfer that times out may already
// have delivered some bytes, so callers should look at it whatever the status.
UsbStatus LibusbBackend::BulkIn(uint8_t endpoint, std::span<uint8_t> data, uint32_t timeout_ms,
                                size_t& moved) {
  moved = 0;
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  if (data.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return UsbStatus::kInvalidParam;
  }
  int transferred = 0;
  const int rc = libusb_bulk_transfer(handle_, endpoint, data.data(), static_cast<int>(data.size()),
                                      &transferred, timeout_ms);
  moved = static_cast<size_t>(transferred > 0 ? transferred : 0);
  return StatusOf(rc);
}

UsbStatus LibusbBackend::BulkOut(uint8_t endpoint, std::span<const uint8_t> data,
                                 uint32_t timeout_ms, size_t& moved) {
  moved = 0;
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  // libusb takes the length as an int, so a larger size is refused before the cast.
  if (data.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return UsbStatus::kInvalidParam;
  }
  int transferred = 0;
  auto* bytes = const_cast<uint8_t*>(data.data());  // read only, as above
  const int rc = libusb_bulk_transfer(handle_, endpoint, bytes, static_cast<int>(data.size()),
                                      &transferred, timeout_ms);
  moved = static_cast<size_t>(transferred > 0 ? transferred : 0);
  return StatusOf(rc);
}

// A stalled endpoint makes transfers fail with kPipe until its halt is cleared.
UsbStatus LibusbBackend::ClearHalt(uint8_t endpoint) {
  if (handle_ == nullptr) return UsbStatus::kNoDevice;
  return StatusOf(libusb_clear_halt(handle_, endpoint));
}

}  // namespace orvik::usb
