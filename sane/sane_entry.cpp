// The backend's C entry points. Each exists twice: as sane_orvik_* (the names the dll backend
// looks up) and as plain sane_* (for programs linking the backend directly). Exceptions never
// leave them.

#include <sane/sane.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/operator/translation.h"
#include "core/session/display_texts.h"
#include "sane/backend_config.h"
#include "sane/backend_log.h"
#include "sane/scanner_device.h"

namespace {

using orvik::sane_backend::BackendConfig;
using orvik::sane_backend::CandidateDevices;
using orvik::sane_backend::DeviceAddress;
using orvik::sane_backend::Log;
using orvik::sane_backend::LogLevel;
using orvik::sane_backend::ParseDeviceName;
using orvik::sane_backend::ScannerDevice;

constexpr SANE_Int kBuild = 1;
constexpr const char* kVendor = "Plenvo";
constexpr const char* kType = "sheetfed scanner";
// The model of a scanner another program holds, which cannot be asked without claiming it.
constexpr const char* kBusyModel = "Kelto (in use by another program)";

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

// The open handles, each with its device name: sane_exit closes those still open.
struct OpenDevice {
  std::string name;
  std::unique_ptr<ScannerDevice> device;
};
std::vector<OpenDevice> g_open;
// The model names seen, by device name, for a scanner that is busy when listed again.
std::map<std::string, std::string> g_models;
BackendConfig g_config;

ScannerDevice* AsDevice(SANE_Handle handle) { return static_cast<ScannerDevice*>(handle); }

// A handle this backend gave out and has not closed; others are a caller's mistake.
ScannerDevice* Checked(SANE_Handle handle) {
  const auto it = std::find_if(g_open.begin(), g_open.end(),
                               [&](const OpenDevice& d) { return d.device.get() == handle; });
  return it == g_open.end() ? nullptr : it->device.get();
}

}  // namespace

// The library is built with hidden symbols; these are the ones it shows.
#pragma GCC visibility push(default)
extern "C" {

SANE_Status sane_orvik_init(SANE_Int* version_code, SANE_Auth_Callback /*authorize*/) {
  // Option texts follow the scanning program's locale; the program, not a backend, sets it.
  orvik::operators::BindTranslations();
  if (version_code != nullptr) {
    *version_code = SANE_VERSION_CODE(SANE_CURRENT_MAJOR, SANE_CURRENT_MINOR, kBuild);
  }
  try {
    g_config = orvik::sane_backend::LoadBackendConfig();
    orvik::sane_backend::ApplyUsbIds(g_config);
  } catch (const std::exception&) {
    return SANE_STATUS_NO_MEM;
  }
  return SANE_STATUS_GOOD;
}

void sane_orvik_exit(void) {
  // Every scanner still open is let go, its scan stopped, so the next program can have it.
  g_open.clear();
  g_devices.reset();
}

SANE_Status sane_orvik_get_devices(const SANE_Device*** device_list, SANE_Bool /*local_only*/) {
  if (device_list == nullptr) return SANE_STATUS_INVAL;
  try {
    auto devices = std::make_unique<DeviceList>();
    for (const auto& address : CandidateDevices(g_config.network_devices)) {
      auto entry = std::make_unique<DeviceList::Entry>();
      entry->name = address.Name();
      const bool open_here = std::any_of(
          g_open.begin(), g_open.end(), [&](const OpenDevice& d) { return d.name == entry->name; });
      if (open_here) {
        entry->model = g_models[entry->name];
      } else {
        // Probed with short time-outs; a scanner another program holds is listed all the same.
        SANE_Status status = SANE_STATUS_GOOD;
        auto probe = ScannerDevice::Open(address, &status, ScannerDevice::Purpose::kList);
        if (probe) {
          entry->model = orvik::session::ModelName(probe->model_code());
          g_models[entry->name] = entry->model;
        } else if (status == SANE_STATUS_DEVICE_BUSY) {
          const auto known = g_models.find(entry->name);
          entry->model = known != g_models.end() ? known->second : kBusyModel;
        } else {
          continue;
        }
      }
      entry->device = {entry->name.c_str(), kVendor, entry->model.c_str(), kType};
      devices->list.push_back(&entry->device);
      devices->entries.push_back(std::move(entry));
    }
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
                             ? std::optional(CandidateDevices(g_config.network_devices).front())
                             : ParseDeviceName(name);
    if (!address) {
      Log(LogLevel::kError, std::string("no device ") + name + " (this backend offers " +
                                DeviceAddress::kPrefix + "usb, " + DeviceAddress::kPrefix +
                                "virtual with ORVIK_VIRTUAL_SCANNER set, and " +
                                DeviceAddress::kPrefix + "net:HOST:PORT)");
      return SANE_STATUS_INVAL;
    }
    SANE_Status status = SANE_STATUS_INVAL;
    auto device = ScannerDevice::Open(*address, &status);
    if (!device) return status;
    g_models[address->Name()] = orvik::session::ModelName(device->model_code());
    g_open.push_back({address->Name(), std::move(device)});
    *handle = g_open.back().device.get();
    return SANE_STATUS_GOOD;
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

void sane_orvik_close(SANE_Handle handle) {
  const auto it = std::find_if(g_open.begin(), g_open.end(),
                               [&](const OpenDevice& d) { return d.device.get() == handle; });
  if (it != g_open.end()) g_open.erase(it);
}

const SANE_Option_Descriptor* sane_orvik_get_option_descriptor(SANE_Handle handle,
                                                               SANE_Int option) {
  ScannerDevice* device = Checked(handle);
  if (device == nullptr) return nullptr;
  return device->options().Descriptor(option);
}

SANE_Status sane_orvik_control_option(SANE_Handle handle, SANE_Int option, SANE_Action action,
                                      void* value, SANE_Int* info) {
  ScannerDevice* device = Checked(handle);
  if (device == nullptr) return SANE_STATUS_INVAL;
  try {
    return device->Control(option, action, value, info);
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

SANE_Status sane_orvik_get_parameters(SANE_Handle handle, SANE_Parameters* params) {
  ScannerDevice* device = Checked(handle);
  if (device == nullptr || params == nullptr) return SANE_STATUS_INVAL;
  device->GetParameters(*params);
  return SANE_STATUS_GOOD;
}

SANE_Status sane_orvik_start(SANE_Handle handle) {
  ScannerDevice* device = Checked(handle);
  if (device == nullptr) return SANE_STATUS_INVAL;
  try {
    return device->Start();
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

SANE_Status sane_orvik_read(SANE_Handle handle, SANE_Byte* data, SANE_Int max_length,
                            SANE_Int* length) {
  if (length != nullptr) *length = 0;
  ScannerDevice* device = Checked(handle);
  if (device == nullptr) return SANE_STATUS_INVAL;
  try {
    return device->Read(data, max_length, length);
  } catch (const std::bad_alloc&) {
    return SANE_STATUS_NO_MEM;
  }
}

// May come from a signal handler: no search of the open handles, only the device's atomics.
void sane_orvik_cancel(SANE_Handle handle) {
  if (handle != nullptr) AsDevice(handle)->Cancel();
}

// Both belong to a started scan; outside one they are a caller's mistake.
SANE_Status sane_orvik_set_io_mode(SANE_Handle handle, SANE_Bool non_blocking) {
  ScannerDevice* device = Checked(handle);
  if (device == nullptr || !device->Started()) return SANE_STATUS_INVAL;
  return non_blocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_orvik_get_select_fd(SANE_Handle handle, SANE_Int* fd) {
  ScannerDevice* device = Checked(handle);
  if (device == nullptr || fd == nullptr || !device->Started()) return SANE_STATUS_INVAL;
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
