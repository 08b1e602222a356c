#pragma once
// CWIACommand: the transport through the operating system's image-acquisition interface, for
// scanners installed with the maker's imaging drivers.
//
// Open enumerates the local devices in order and takes the first whose device name begins with
// one of the family names and whose root item opens; that name sets FamilyBase and
// ProtocolVersion. The device's escape goes through the root item's extras interface, and only
// the status 0 counts as success (1, "success but false", is a failure).

#include <functional>
#include <memory>

#include "core/transport/scanner_transport.h"
#include "platform/imaging/imaging_devices.h"

namespace orvik::transport {

class CWIACommand : public IScannerCommand {
 public:
  // Creates the device manager; null when it cannot.
  using DeviceManagerFactory = std::function<std::unique_ptr<imaging::IWiaDevMgr>()>;

  static constexpr uint32_t kLocalDevices = 0x10;

  // Uses the platform's image-acquisition interface.
  CWIACommand();
  explicit CWIACommand(DeviceManagerFactory factory);
  ~CWIACommand() override;

  bool Open() override;
  void Close() override;
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

 private:
  DeviceManagerFactory factory_;
  // Released in reverse order: extras, root item, device manager.
  std::unique_ptr<imaging::IWiaDevMgr> device_manager_;
  std::unique_ptr<imaging::IWiaItem> root_item_;
  std::unique_ptr<imaging::IWiaItemExtras> extras_;
};

}  // namespace orvik::transport
