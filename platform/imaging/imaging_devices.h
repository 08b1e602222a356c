#pragma once
// The operating system's imaging-device interfaces, as far as the scanner transports use them:
// the older still-image interface (list devices, open one, lock / escape / unlock) and the
// image-acquisition interface (enumerate devices with their identity properties, open a device's
// root item, escape through the item's extras).
//
// Linux has neither interface: the implementations returned by StiCreateInstance and
// CreateWiaDevMgr exist and list no devices, so the transports above them find no scanner.
// Tests put fakes behind the same interfaces.
//
// Statuses have COM's meaning: negative is failure, 0 is success (kStatusOk), 1 is the
// "success, but false" code (kStatusFalse).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::imaging {

using Status = int32_t;
inline constexpr Status kStatusOk = 0;
inline constexpr Status kStatusFalse = 1;
inline constexpr Status kStatusFail = static_cast<Status>(0x80004005);

// ---- Still-image interface ----

// One device of the still-image device list.
struct StillDeviceRecord {
  std::wstring vendor_description;  // maker as the driver names it
  std::wstring device_description;  // device name as the driver names it
  std::wstring internal_name;       // what CreateDevice opens
};

// An opened still-image device.
class IStillDevice {
 public:
  virtual ~IStillDevice() = default;
  // Waits at most `timeout_ms` milliseconds for exclusive use of the device.
  virtual Status LockDevice(uint32_t timeout_ms) = 0;
  // The driver's escape entry point; the arguments have the meaning of IScannerCommand::Escape
  // with `code` as the driver receives it.
  virtual Status Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                        uint32_t out_len, uint32_t* actual) = 0;
  virtual Status UnLockDevice() = 0;
};

class IStillImage {
 public:
  virtual ~IStillImage() = default;
  // Replaces `devices` with the device list. `type` 0 lists every type, `flags` 0 every state.
  virtual Status GetDeviceList(uint32_t type, uint32_t flags,
                               std::vector<StillDeviceRecord>& devices) = 0;
  // Opens the device of that internal name in `mode` (3: status and data); null on failure.
  virtual std::unique_ptr<IStillDevice> CreateDevice(std::wstring_view internal_name,
                                                     uint32_t mode) = 0;
};

// Creates the still-image object for interface `version` (0x01000002: wide texts, version 2);
// null when it cannot be created.
std::unique_ptr<IStillImage> StiCreateInstance(uint32_t version);

// ---- Image-acquisition interface ----

// A device's identity properties; each is present only when the property is a text.
struct WiaDeviceProperties {
  std::optional<std::wstring> device_id;       // property 2
  std::optional<std::wstring> device_name;     // property 7
  std::optional<std::wstring> description;     // property 4
  std::optional<std::wstring> driver_version;  // property 15
};

// The escape entry point of a device's root item.
class IWiaItemExtras {
 public:
  virtual ~IWiaItemExtras() = default;
  // As IStillDevice::Escape.
  virtual Status Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                        uint32_t out_len, uint32_t* actual) = 0;
};

// A device's root item.
class IWiaItem {
 public:
  virtual ~IWiaItem() = default;
  // The item's extras interface; null when the item has none.
  virtual std::unique_ptr<IWiaItemExtras> QueryItemExtras() = 0;
};

class IWiaDevMgr {
 public:
  virtual ~IWiaDevMgr() = default;
  // Enumerates the devices selected by `flags` (0x10: local devices) in order. Nothing when no
  // enumeration could be made; an entry is empty when that device's properties cannot be read.
  virtual std::optional<std::vector<std::optional<WiaDeviceProperties>>> EnumDeviceInfo(
      uint32_t flags) = 0;
  // Opens the device with that id and returns its root item; null on failure.
  virtual std::unique_ptr<IWiaItem> CreateDevice(std::wstring_view device_id) = 0;
};

// Creates the device manager; null when it cannot be created.
std::unique_ptr<IWiaDevMgr> CreateWiaDevMgr();

}  // namespace orvik::imaging
