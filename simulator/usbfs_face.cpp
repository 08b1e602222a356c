/*
 * Plays the kernel's usbfs side for one emulated USB device. AddScanner describes the device to
 * the testbed and connects OnIoctl to its node. From then on a submitted URB is either run against
 * the scanner at once or parked in pending, and finished URBs wait in done until the client reaps
 * them. Parked URBs are looked at again only during a reap or a discard. The handler holds the
 * State mutex for the whole of each ioctl, so the queues and the halted set need no locking of
 * their own.
 */
#include "simulator/usbfs_face.h"

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace orvik::sim {
namespace {

// Both paths must name the device that DeviceDescription declares, since the attributes and the
// ioctl handler are attached through them.
constexpr const char* kSysfsPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";
constexpr const char* kDevicePath = "/dev/bus/usb/001/002";

// 0x1234 becomes "3412". Four digits and the terminating zero fill the buffer exactly.
std::string Hex16(uint16_t v) {  // little-endian, as descriptors carry it
  char text[5];
  std::snprintf(text, sizeof text, "%02X%02X", v & 0xFF, v >> 8);
  return text;
}

// The device in umockdev's text form. Descriptors: device (vendor class, 64-byte control
// packets), one configuration with one interface (class FF) of three bulk endpoints of 512
// bytes: 0x01 out, 0x82 in, 0x83 in.
std::string DeviceDescription(uint16_t vid, uint16_t pid) {
  // The ids appear in the PRODUCT line, in the attributes and, byte-swapped, in the descriptors.
  // All are built from the same two arguments so that they agree.
  char ids[32];
  std::snprintf(ids, sizeof ids, "%04x/%04x/100", vid, pid);
  char id_attributes[64];
  std::snprintf(id_attributes, sizeof id_attributes, "A: idVendor=%04x\nA: idProduct=%04x\n", vid,
                pid);
  return std::string(
             "P: /devices/pci0000:00/0000:00:14.0/usb1/1-1\n"
             "N: bus/usb/001/002\n"
             "E: DEVNAME=/dev/bus/usb/001/002\nE: DEVTYPE=usb_device\nE: DRIVER=usb\n"
             "E: PRODUCT=") +
         ids +
         "\nE: TYPE=255/0/0\nE: BUSNUM=001\nE: DEVNUM=002\nE: MAJOR=189\nE: MINOR=1\n"
         "E: SUBSYSTEM=usb\n"
         "A: bConfigurationValue=1\nA: bDeviceClass=ff\nA: bNumConfigurations=1\n"
         "A: bNumInterfaces= 1\nA: devpath=1\nA: dev=189:1\n" +
         id_attributes +
         "A: manufacturer=Plenvo\nA: product=Kelto virtual scanner\n"
         "H: descriptors=12010002FF000040" +
         Hex16(vid) + Hex16(pid) +
         "0001000000010902270001010080320904000003FF00000007050102000200070582020002000705830200"
         "0200\n";
}

// One submitted URB: the client's URB record and its data buffer, resolved into our memory.
struct Urb {
  // An Urb owns one reference to urb and, when there is a buffer, one to buffer. Copies of the
  // struct share these references, so Release must run once per URB and not once per copy.
  UMockdevIoctlData* urb = nullptr;
  UMockdevIoctlData* buffer = nullptr;
  usbdevfs_urb* record() const { return reinterpret_cast<usbdevfs_urb*>(urb->data); }
};

void Release(Urb& u) {
  if (u.buffer) g_object_unref(u.buffer);
  g_object_unref(u.urb);
}

}  // namespace

struct UsbfsTestbed::State {
  UMockdevTestbed* testbed = nullptr;
  UMockdevIoctlBase* handler = nullptr;
  std::shared_ptr<VirtualScanner> scanner;
  std::mutex mutex;  // the ioctl handler runs on umockdev's own thread
  // Finished URBs in the order they finished; a reap takes the front one.
  std::deque<Urb> done;
  // URBs the scanner could not answer yet, in order of submission.
  std::deque<Urb> pending;
  // Bulk endpoints that stalled: every transfer on them stalls at once, without reaching the
  // scanner, until the host clears the halt (USBDEVFS_CLEAR_HALT), as on real USB.
  std::set<uint8_t> halted;

  // Both ways out of Run end here, so a URB in done has its status and length filled in.
  void Finish(Urb u, int status, size_t actual) {
    u.record()->status = status;
    u.record()->actual_length = static_cast<int>(actual);
    done.push_back(u);
  }

  // usbfs reports a negative errno. A short read counts as success, because the client sees it
  // from actual_length; -EPIPE is how a stall is reported.
  static int StatusOf(TransferResult result) {
    switch (result) {
      case TransferResult::kOk:
      case TransferResult::kShort:
        return 0;
      case TransferResult::kTimedOut:
        return -ETIMEDOUT;
      case TransferResult::kFailed:
        break;
    }
    return -EPIPE;
  }

  // Can the scanner answer this URB without blocking?
  bool Ready(const Urb& u) {
    // A scanner that does not answer holds back everything, transfers on halted endpoints
    // included.
    if (!scanner->Answering()) return false;
    const usbdevfs_urb* r = u.record();
    // Ready because Run refuses it without asking the scanner.
    if (r->type == USBDEVFS_URB_TYPE_BULK && halted.contains(r->endpoint)) return true;
    // Bit 7 of an endpoint address marks the direction towards the host. Such a read waits until
    // there are bytes to deliver.
    if (r->type == USBDEVFS_URB_TYPE_BULK && (r->endpoint & 0x80)) {
      return scanner->BulkInReady(r->endpoint) > 0;
    }
    return true;
  }

  // Hands the URB to the scanner; `timeout_ms` 0 answers at once.
  void Run(Urb u) {
    usbdevfs_urb* r = u.record();
    auto* bytes = u.buffer ? static_cast<uint8_t*>(u.buffer->data) : nullptr;
    const auto length = static_cast<size_t>(std::max(r->buffer_length, 0));
    size_t moved = 0;
    // Starting from kFailed makes a URB type or request type that is not handled below end as a
    // stall.
    TransferResult result = TransferResult::kFailed;
    // A control URB's buffer begins with the 8-byte setup packet; the data follows it.
    if (r->type == USBDEVFS_URB_TYPE_CONTROL && length >= 8) {
      const uint8_t request_type = bytes[0];
      const uint8_t request = bytes[1];
      // Bytes 6 and 7 are the data length, low byte first. A setup asking for 48 bytes in a
      // 40-byte buffer is cut to 32, which keeps the span inside the buffer.
      const size_t data_length = std::min<size_t>(bytes[6] | bytes[7] << 8, length - 8);
      const std::span<uint8_t> data(bytes + 8, data_length);
      // Vendor requests addressed to an endpoint: 0xC2 reads from the device, 0x42 writes to it.
      if (request_type == 0xC2) {
        result = scanner->ControlIn(request, data, moved, 0);
      } else if (request_type == 0x42) {
        result = scanner->ControlOut(request, data, 0);
        // ControlOut reports no count, and actual_length leaves out the setup packet.
        if (result == TransferResult::kOk) moved = data_length;
      }
    } else if (r->type == USBDEVFS_URB_TYPE_BULK) {
      // The scanner never sees this transfer, so it neither logs nor counts it.
      if (halted.contains(r->endpoint)) {
        Finish(u, -EPIPE, 0);
        return;
      }
      const std::span<uint8_t> data(bytes, bytes ? length : 0);
      if (r->endpoint & 0x80) {
        result = scanner->BulkIn(r->endpoint, data, moved, 0);
      } else {
        result = scanner->BulkOut(r->endpoint, data, moved, 0);
      }
      // Only bulk endpoints halt; a stalled control request does not block the next one.
      if (result == TransferResult::kFailed) halted.insert(r->endpoint);
    }
    Finish(u, StatusOf(result), moved);
  }

  void Submit(Urb u) {
    if (Ready(u)) {
      Run(u);
    } else {
      pending.push_back(u);
    }
  }

  void RetryPending() {
    for (auto it = pending.begin(); it != pending.end();) {
      // Asked afresh for each URB, since running one may use up the data another was waiting for.
      if (Ready(*it)) {
        // Copied first, because erase ends the life of the queue's element. Run does not touch
        // pending, so the iterator stays valid.
        Urb u = *it;
        it = pending.erase(it);
        Run(u);
      } else {
        ++it;
      }
    }
  }

  // Finds only parked URBs. One that has already finished stays in done and is reaped normally.
  bool Discard(gulong client_address) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->urb->client_addr != client_address) continue;
      Urb u = *it;
      pending.erase(it);
      Run(u);  // the scanner logs the transfer as timed out
      // Replaces the status Run has just set, as usbfs marks a discarded URB. The copy in done
      // points to the same record, so the reap sees it.
      u.record()->status = -ENOENT;
      return true;
    }
    return false;
  }
};

namespace {

gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user_data) {
  auto* state = static_cast<UsbfsTestbed::State*>(user_data);
  std::lock_guard lock(state->mutex);
  const gulong request = umockdev_ioctl_client_get_request(client);
  UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
  UMockdevIoctlData* data = nullptr;
  GError* error = nullptr;
  // The request number carries the size of its argument. Requests of size 0, such as DISCARDURB,
  // have nothing to resolve and leave data null.
  if (_IOC_SIZE(request) != 0 &&
      (data = umockdev_ioctl_data_resolve(arg, 0, _IOC_SIZE(request), &error)) == nullptr) {
    g_clear_error(&error);
    umockdev_ioctl_client_complete(client, -1, EFAULT);
    return TRUE;
  }
  switch (request) {
    case USBDEVFS_GET_CAPABILITIES:
      // Scatter-gather: libusb sends a large bulk transfer as one URB.
      *reinterpret_cast<uint32_t*>(data->data) =
          USBDEVFS_CAP_BULK_SCATTER_GATHER | USBDEVFS_CAP_BULK_CONTINUATION |
          USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_ZERO_PACKET;
      umockdev_ioctl_client_complete(client, 0, 0);
      break;
    case USBDEVFS_GETDRIVER:
    case USBDEVFS_IOCTL:  // no kernel driver bound, as the kernel reports it
      umockdev_ioctl_client_complete(client, -1, ENODATA);
      break;
    case USBDEVFS_CLEAR_HALT:
      // The argument is the endpoint address; its next transfer reaches the scanner again.
      state->halted.erase(static_cast<uint8_t>(*reinterpret_cast<unsigned int*>(data->data)));
      umockdev_ioctl_client_complete(client, 0, 0);
      break;
    case USBDEVFS_DISCONNECT_CLAIM:
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE:
    case USBDEVFS_RESET:
    case USBDEVFS_RESETEP:
    case USBDEVFS_SETINTERFACE:
    case USBDEVFS_SETCONFIGURATION:
      // Plain success is enough, as no claim, interface setting or configuration is tracked here.
      umockdev_ioctl_client_complete(client, 0, 0);
      break;
    case USBDEVFS_SUBMITURB: {
      Urb u;
      // The extra reference keeps the record alive after this ioctl, which drops its own at the
      // end.
      u.urb = UMOCKDEV_IOCTL_DATA(g_object_ref(data));
      const int length = u.record()->buffer_length;
      if (length > 0) {
        u.buffer = umockdev_ioctl_data_resolve(data, offsetof(usbdevfs_urb, buffer),
                                               static_cast<gsize>(length), &error);
        if (u.buffer == nullptr) {
          g_clear_error(&error);
          g_object_unref(u.urb);
          umockdev_ioctl_client_complete(client, -1, EFAULT);
          break;
        }
      }
      // Submission succeeds even when the transfer fails; the client learns of that from the URB
      // status at the reap.
      state->Submit(u);
      umockdev_ioctl_client_complete(client, 0, 0);
      break;
    }
    case USBDEVFS_DISCARDURB: {
      // Here the argument itself is the URB's address in the client, so it is read from arg.
      const gulong address = *reinterpret_cast<gulong*>(arg->data);
      const bool found = state->Discard(address);
      umockdev_ioctl_client_complete(client, found ? 0 : -1, found ? 0 : EINVAL);
      break;
    }
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY: {
      state->RetryPending();
      // Both reap requests answer at once with EAGAIN when nothing has finished, the blocking one
      // too.
      if (state->done.empty()) {
        umockdev_ioctl_client_complete(client, -1, EAGAIN);
        break;
      }
      Urb u = state->done.front();
      state->done.pop_front();
      // Points the client's pointer at its own URB record.
      umockdev_ioctl_data_set_ptr(data, 0, u.urb);
      umockdev_ioctl_client_complete(client, 0, 0);
      // The URB has left the queues, so its references must be dropped here.
      Release(u);
      break;
    }
    default:
      umockdev_ioctl_client_complete(client, -1, ENOTTY);
      break;
  }
  if (data) g_object_unref(data);
  return TRUE;
}

}  // namespace

UsbfsTestbed::UsbfsTestbed() : state_(std::make_unique<State>()) {
  state_->testbed = umockdev_testbed_new();
}

UsbfsTestbed::~UsbfsTestbed() {
  if (state_->handler) g_object_unref(state_->handler);
  {
    // URBs that were never reaped still hold references. The lock is needed because the handler
    // works on the same queues.
    std::lock_guard lock(state_->mutex);
    for (Urb& u : state_->done) Release(u);
    for (Urb& u : state_->pending) Release(u);
  }
  if (state_->testbed) g_object_unref(state_->testbed);
}

bool UsbfsTestbed::InMockEnvironment() { return umockdev_in_mock_environment(); }

bool UsbfsTestbed::AddScanner(std::shared_ptr<VirtualScanner> scanner, uint16_t vendor_id,
                              uint16_t product_id) {
  // The handler is set only once a device has been added, so it marks the testbed as taken.
  if (state_->handler != nullptr) {
    error_ = "the testbed already has a scanner";
    return false;
  }
  // Must be in place before the handler is attached, since the ioctls use it without a null check.
  state_->scanner = std::move(scanner);
  GError* error = nullptr;
  if (!umockdev_testbed_add_from_string(state_->testbed,
                                        DeviceDescription(vendor_id, product_id).c_str(), &error)) {
    error_ = error ? error->message : "cannot add the device";
    g_clear_error(&error);
    return false;
  }
  // The text form writes attributes without a line end, which libusb warns about.
  umockdev_testbed_set_attribute(state_->testbed, kSysfsPath, "busnum", "1\n");
  umockdev_testbed_set_attribute(state_->testbed, kSysfsPath, "devnum", "2\n");
  umockdev_testbed_set_attribute(state_->testbed, kSysfsPath, "speed", "480\n");
  state_->handler = umockdev_ioctl_base_new();
  // The handler gets a bare pointer to State. The unique_ptr keeps that address fixed even though
  // State is shared with another thread.
  g_signal_connect(state_->handler, "handle-ioctl", G_CALLBACK(OnIoctl), state_.get());
  if (!umockdev_testbed_attach_ioctl(state_->testbed, kDevicePath, state_->handler, &error)) {
    error_ = error ? error->message : "cannot attach the device node";
    g_clear_error(&error);
    return false;
  }
  return true;
}

}  // namespace orvik::sim
