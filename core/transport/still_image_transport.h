#pragma once
// CCommandSTI: the transport through the operating system's still-image interface, for scanners
// installed with the maker's imaging drivers.
//
// Open takes the first device whose maker description contains "Vantoro" (case-sensitive) and
// selects it only when its device description equals one of the family names exactly; that
// name sets FamilyBase and ProtocolVersion. A maker device that is not recognised ends the
// search: later devices are never looked at. Escape locks the device (at most 5,000 ms), calls
// the driver's escape with code + FamilyBase and unlocks. It fails when no device is open, when
// the lock answers a failure status (nothing is sent then) and when the driver's escape answers
// a failure status or S_FALSE.

#include <functional>
#include <memory>

#include "core/transport/scanner_transport.h"
#include "platform/imaging/imaging_devices.h"

namespace orvik::transport {

class CCommandSTI : public IScannerCommand {
 public:
  // Creates the still-image object for an interface version; null when it cannot.
  using StillImageFactory = std::function<std::unique_ptr<imaging::IStillImage>(uint32_t version)>;

  static constexpr uint32_t kStiVersion = 0x01000002;  // wide texts, version 2
  static constexpr uint32_t kDeviceMode = 3;           // status and data
  static constexpr uint32_t kLockTimeoutMs = 5000;

  // Uses the platform's still-image interface.
  CCommandSTI();
  explicit CCommandSTI(StillImageFactory factory);
  ~CCommandSTI() override;

  bool Open() override;
  void Close() override;
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

 private:
  StillImageFactory factory_;
  std::unique_ptr<imaging::IStillImage> still_image_;
  std::unique_ptr<imaging::IStillDevice> device_;  // released before still_image_
};

}  // namespace orvik::transport
