// The backend's C entry points. Each exists twice: as sane_orvik_* (the names the dll backend
// looks up) and as plain sane_* (for programs linking the backend directly). Exceptions never
// leave them.

#include <sane/sane.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/operator/translation.h"
#include "core/session/display_texts.h"
#include "sane/backend_log.h"
#include "sane/scanner_device.h"

namespace {

using orvik::sane_backend::CandidateDevices;
using orvik::sane_backend::Log;
using orvik::sane_backend::LogLevel;
using orvik::sane_backend::ParseDeviceName;
using orvik::sane_backend::ScannerDevice;

// The build part of the version code that init reports; the major and minor parts come from the
// SANE header.
constexpr SANE_Int kBuild = 1;

// The device records and list sane_get_devices hands out; valid until the next call or exit.
struct DeviceList {
  // Owns the strings that the C record points to. Entries live on the heap because a moved
  // std::string may take its characters to a new address, which would leave the record's pointers
  // dangling when the vector grows.
  struct Entry {
    std::string name;
    std::string model;
    SANE_Device device{};
  };
  std::vector<std::unique_ptr<Entry>> entries;
  std::vector<const SANE_Device*> list;
};
// Keeps the last complete list alive after sane_orvik_get_devices has returned, since the caller
// receives bare pointers into it.
std::unique_ptr<DeviceList> g_devices;

ScannerDevice* AsDevice(SANE_Handle handle) { return static_cast<ScannerDevice*>(handle); }

}  // namespace

// The library is built with hidden symbols; these are the ones it shows.
#pragma GCC visibility push(default)
extern "C" {

// The authorization callback is ignored, and a null version_code just means the caller does not
// want the version.
SANE_Status sane_orvik_init(SANE_Int* version_code, SANE_Auth_Callback /*authorize*/) {
  // Option texts follow the scanning program's locale; the program, not a backend, sets it.
  orvik::operators::BindTranslations();
  if (version_code != nullptr) {
    *version_code = SANE_VERSION_CODE(SANE_CURRENT_MAJOR, SANE_CURRENT_MINOR, kBuild);
  }
  return SANE_STATUS_GOOD;
}

// Frees the device list only. Open handles belong to the caller and have to be closed with
// sane_orvik_close.
void sane_orvik_exit(void) { g_devices.reset(); }

// Builds a new list aside and swaps it in at the end, so running out of memory midway leaves the
// previous list, and the pointers a caller holds into it, intact. local_only has no effect on the
// result.
SANE_Status sane_orvik_get_devices(const SANE_Device*** device_list, SANE_Bool /*local_only*/) {
  if (device_list == nullptr) return SANE_STATUS_INVAL;
  try {
    auto devices = std::make_unique<DeviceList>();
    for (const auto& address : CandidateDevices()) {
      // The device is opened to learn its model code, and a candidate that does not open is left
      // out without failing the call. The probe is destroyed at the end of each pass, before the
      // next candidate is tried.
      auto probe = ScannerDevice::Open(address);
      if (!probe) continue;
      auto entry = std::make_unique<DeviceList::Entry>();
      entry->name = address.Name();
      entry->model = orvik::session::ModelName(probe->model_code());
      // The record takes raw pointers, so name and model must have their final values before this
      // line and must not be changed after it.
      entry->device = {entry->name.c_str(), "Plenvo", entry->model.c_str(), "sheetfed scanner"};
      devices->list.push_back(&entry->device);
      devices->entries.push_back(std::move(entry));
    }
    // SANE callers walk the array up to a null pointer; with no device found, this is the sole
    // element.
    devices->list.push_back(nullptr);
    g_devices = std::move(devices);
    *device_list = g_devices->list.data();
    return SANE_STATUS_GOOD;
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

SANE_Status sane_orvik_open(SANE_String_Const name, SANE_Handle* handle) {
  if (handle == nullptr) return SANE_STATUS_INVAL;
  *handle = nullptr;
  try {
    // The empty name asks for the first device.
    const auto address = name == nullptr || name[0] == '\0'
                             ? std::optional(CandidateDevices().front())
                             : ParseDeviceName(name);
    // A null name cannot get here, because it took the first-device branch above and so has an
    // address; that is why name can be appended to the message.
    if (!address) {
      Log(LogLevel::kError, std::string("no device ") + name);
      return SANE_STATUS_INVAL;
    }
    // Open reports its own reason through status, which is passed on unchanged when no device
    // comes back. On success the handle takes over ownership until sane_orvik_close.
    SANE_Status status = SANE_STATUS_INVAL;
    auto device = ScannerDevice::Open(*address, &status);
    if (!device) return status;
    *handle = device.release();
    return SANE_STATUS_GOOD;
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

void sane_orvik_close(SANE_Handle handle) {
  // Takes back the ownership given away in sane_orvik_open and destroys the device on return. A
  // null handle destroys nothing; any other handle must not be used again.
  std::unique_ptr<ScannerDevice> owned(AsDevice(handle));
}

const SANE_Option_Descriptor* sane_orvik_get_option_descriptor(SANE_Handle handle,
                                                               SANE_Int option) {
  if (handle == nullptr) return nullptr;
  // The result points into the device's own options, so it is valid no longer than the handle is
  // open.
  return AsDevice(handle)->options().Descriptor(option);
}

SANE_Status sane_orvik_control_option(SANE_Handle handle, SANE_Int option, SANE_Action action,
                                      void* value, SANE_Int* info) {
  if (handle == nullptr) return SANE_STATUS_INVAL;
  try {
    return AsDevice(handle)->Control(option, action, value, info);
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

SANE_Status sane_orvik_get_parameters(SANE_Handle handle, SANE_Parameters* params) {
  if (handle == nullptr || params == nullptr) return SANE_STATUS_INVAL;
  AsDevice(handle)->GetParameters(*params);
  return SANE_STATUS_GOOD;
}

SANE_Status sane_orvik_start(SANE_Handle handle) {
  if (handle == nullptr) return SANE_STATUS_INVAL;
  try {
    return AsDevice(handle)->Start();
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

SANE_Status sane_orvik_read(SANE_Handle handle, SANE_Byte* data, SANE_Int max_length,
                            SANE_Int* length) {
  // Cleared before any check, so a caller that ignores the status of a null handle still sees zero
  // bytes.
  if (length != nullptr) *length = 0;
  if (handle == nullptr) return SANE_STATUS_INVAL;
  try {
    return AsDevice(handle)->Read(data, max_length, length);
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

void sane_orvik_cancel(SANE_Handle handle) {
  if (handle != nullptr) AsDevice(handle)->Cancel();
}

// Both belong to a started scan; outside one they are a caller's mistake.
SANE_Status sane_orvik_set_io_mode(SANE_Handle handle, SANE_Bool non_blocking) {
  if (handle == nullptr || !AsDevice(handle)->Started()) return SANE_STATUS_INVAL;
  // Reads are blocking already, so asking for blocking mode succeeds without doing anything.
  return non_blocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_orvik_get_select_fd(SANE_Handle handle, SANE_Int* fd) {
  if (handle == nullptr || fd == nullptr || !AsDevice(handle)->Started()) return SANE_STATUS_INVAL;
  // There is no descriptor to wait on; a valid call during a scan gets this answer and fd is left
  // untouched.
  return SANE_STATUS_UNSUPPORTED;
}

// The plain names, for programs that link this backend on its own.
SANE_Status sane_init(SANE_Int* version_code, SANE_Auth_Callback authorize) {
  return sane_orvik_init(version_code, authorize);
}
// These wrappers pass their arguments on unchanged. Put new behaviour into the prefixed functions,
// so that both sets of names keep acting alike.
void sane_exit(void) { sane_orvik_exit(); }
SANE_Status sane_get_devices(const SANE_Device*** device_list, SANE_Bool local_only) {
  return sane_orvik_get_devices(device_list, local_only);
}
SANE_Status sane_open(SANE_String_Const name, SANE_Handle* handle) {
  return sane_orvik_open(name, handle);
}
void sane_close(SANE_Handle handle) { sane_orvik_close(handle); }
const SANE_Option_Descriptor* sane_get_option_descriptor(SANE_Handle handle, SANE_Int option) {
  return sane_orvik_get_option_descriptor(handle, option);
}
SANE_Status sane_control_option(SANE_Handle handle, SANE_Int option, SANE_Action action,
                                void* value, SANE_Int* info) {
  return sane_orvik_control_option(handle, option, action, value, info);
}
SANE_Status sane_get_parameters(SANE_Handle handle, SANE_Parameters* params) {
  return sane_orvik_get_parameters(handle, params);
}
SANE_Status sane_start(SANE_Handle handle) { return sane_orvik_start(handle); }
SANE_Status sane_read(SANE_Handle handle, SANE_Byte* data, SANE_Int max_length, SANE_Int* length) {
  return sane_orvik_read(handle, data, max_length, length);
}
void sane_cancel(SANE_Handle handle) { sane_orvik_cancel(handle); }
SANE_Status sane_set_io_mode(SANE_Handle handle, SANE_Bool non_blocking) {
  return sane_orvik_set_io_mode(handle, non_blocking);
}
SANE_Status sane_get_select_fd(SANE_Handle handle, SANE_Int* fd) {
  return sane_orvik_get_select_fd(handle, fd);
}

}  // extern "C"
#pragma GCC visibility pop
