#pragma once
// CCommandTCIP: the transport for scanners on the network, through the Ethernet communications
// component (platform/ethernet/ethernet_coms.h), which it hands every escape command to just as
// the USB transport hands them to the USB component.
//
// SetAddress gives it the scanner's address and two ports as texts. Open creates the component
// and sends the probe, function code 1 with the 28-byte probe record, expecting the scanner's
// model code in a one-byte reply. Whatever comes back, ProtocolVersion becomes 2; the model code
// chooses FamilyBase (scanner_family.h): 20-22 and 32-34 give 800, 23-31 give 600, 40-42 give
// 1000, any other code leaves 0, so commands then reach the component with their bare codes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/transport/scanner_transport.h"
#include "platform/ethernet/ethernet_coms.h"
#include "protocol/escape_codes.h"

namespace orvik::transport {

class CCommandTCIP : public IScannerCommand {
 public:
  // Creates the Ethernet component; null when it cannot.
  using ComponentFactory = std::function<std::unique_ptr<ethernet::IEthernetComs>()>;

  // Uses the platform's Ethernet component with the default time-outs.
  CCommandTCIP();
  explicit CCommandTCIP(ComponentFactory factory);
  ~CCommandTCIP() override;

  // Keeps copies of the scanner's address (dotted IPv4 text, at most 15 characters) and the
  // command and data ports (decimal texts, at most 5 characters each) and returns true. When a
  // text is missing (null), longer than its field, or holds a zero byte, discards any texts held
  // and returns false. The texts are checked for form only when the component connects.
  bool SetAddress(const char* address, const char* command_port, const char* data_port);

  // False at once, creating nothing, when no address is held. Otherwise replaces any component
  // held by a new one, sends the probe, sets ProtocolVersion 2 and FamilyBase from the model code
  // (also when the probe failed, whose output byte then stays 0) and returns whether the
  // component reported success (a status not negative and not S_FALSE).
  bool Open() override;

  // Releases the component (which disconnects) and discards the three texts.
  void Close() override;

  // False, doing nothing, without a component; otherwise one component call with
  // code + FamilyBase, true when its status is not negative and not S_FALSE.
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

 private:
  struct Address {
    std::string address;
    std::string command_port;
    std::string data_port;
  };

  ComponentFactory factory_;
  std::unique_ptr<ethernet::IEthernetComs> component_;
  std::optional<Address> address_;
};

}  // namespace orvik::transport
