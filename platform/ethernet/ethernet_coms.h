#pragma once
// The Ethernet communications component: the carrier of the Ethernet transport. Its one
// operation, Escape, has the shape and status convention of the USB component's Escape; the
// component carries each escape over TCP to the network scanner (EscapeClient), which answers
// every function code as the USB component would.
//
// Function code 1 is the connect probe. Its input is the probe record (28 bytes):
//   offset  0, 16 bytes  address text, zero-terminated: dotted IPv4 ("192.168.1.20")
//   offset 16,  6 bytes  command port text, zero-terminated: decimal, 1 to 65535
//   offset 22,  6 bytes  data port text, zero-terminated: decimal, 0 to 65535
// Bytes after each terminating zero carry nothing. The component connects to the address and
// command port, then hands the probe on unchanged; the scanner writes its model code into the
// first output byte. All traffic uses the command port; the data port is checked for form only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ethernet/escape_client.h"
#include "platform/ethernet/ethernet_status.h"

namespace orvik::ethernet {

inline constexpr size_t kProbeRecordSize = 28;
inline constexpr size_t kProbeAddressOffset = 0;
inline constexpr size_t kProbeAddressField = 16;
inline constexpr size_t kProbeCommandPortOffset = 16;
inline constexpr size_t kProbeDataPortOffset = 22;
inline constexpr size_t kProbePortField = 6;

// Longest texts the record holds (each field keeps one byte for its terminating zero).
inline constexpr size_t kMaxAddressLength = kProbeAddressField - 1;
inline constexpr size_t kMaxPortLength = kProbePortField - 1;

using ProbeRecord = std::array<uint8_t, kProbeRecordSize>;

// The record for three texts; bytes after each text are zero. nullopt when a text is longer than
// its field allows (15 or 5 characters) or holds a zero byte.
std::optional<ProbeRecord> BuildProbeRecord(std::string_view address, std::string_view command_port,
                                            std::string_view data_port);

// Where a probe record points.
struct ProbeTarget {
  in_addr address{};
  uint16_t command_port = 0;
  uint16_t data_port = 0;
};

// Reads a probe record; nullopt when a field has no terminating zero, the address is empty or
// not dotted IPv4, the command port is not 1 to 65535, or the data port is not 0 to 65535.
std::optional<ProbeTarget> ParseProbeRecord(std::span<const uint8_t> record);

// The component's interface, as its callers see it.
class IEthernetComs {
 public:
  virtual ~IEthernetComs() = default;

  // One escape command. EscapeFunction is passed on unchanged (the caller has added its family
  // base). pInData holds cbInDataSize bytes and pOutData has room for cbOutDataSize; either may
  // be null only when its size is 0; they may overlap. pcbActualData receives the count of bytes
  // returned (the scanner may leave it as the caller set it). Returns the scanner's status, or
  // one of the component's own failures (see CEthernetComs).
  virtual com::HRESULT Escape(uint32_t EscapeFunction, const uint8_t* pInData,
                              uint32_t cbInDataSize, uint8_t* pOutData, uint32_t cbOutDataSize,
                              uint32_t* pcbActualData) = 0;

 protected:
  IEthernetComs() = default;
};

// Receives the component's diagnostic lines (each ending in '\n').
using DiagnosticLines = std::function<void(std::string_view line)>;
// Writes each line to standard error, as the USB component writes its own.
DiagnosticLines StderrDiagnosticLines();

class CEthernetComs : public IEthernetComs {
 public:
  explicit CEthernetComs(ClientSettings settings = {},
                         DiagnosticLines diagnostics = StderrDiagnosticLines())
      : client_(settings), diagnostics_(std::move(diagnostics)) {}
  // Disconnects.
  ~CEthernetComs() override = default;

  // Function code 1: E_INVALIDARG at once, with no network traffic, when the input is not a
  // 28-byte probe record that ParseProbeRecord accepts; otherwise drops any connection held,
  // connects (a failure of EscapeClient::Connect is returned as it is) and hands the probe on.
  // Function code 2: hands the code on when connected, then disconnects; S_OK when not connected.
  // Any other code: kNotConnected before a successful probe; otherwise the scanner's status or a
  // failure of EscapeClient::Transfer (after which the component is disconnected).
  // A null area with a nonzero size, or a null pcbActualData: E_POINTER, nothing sent.
  // A connect probe that fails on the network writes one diagnostic line, so that the reason is
  // not lost behind the next transport the caller tries:
  //   "Ethernet: cannot connect to <address>:<port>: <reason> (0x<status>).\n"
  //   "Ethernet: no answer from <address>:<port>: <reason> (0x<status>).\n"
  //   "Ethernet: the connection settings name no scanner address and port.\n" (a refused record)
  com::HRESULT Escape(uint32_t EscapeFunction, const uint8_t* pInData, uint32_t cbInDataSize,
                      uint8_t* pOutData, uint32_t cbOutDataSize, uint32_t* pcbActualData) override;

 private:
  EscapeClient client_;
  DiagnosticLines diagnostics_;
};

}  // namespace orvik::ethernet
