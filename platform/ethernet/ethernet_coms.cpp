/*
 * Carries escape commands to a network scanner and keeps the connection they travel on. A probe
 * record is parsed into an address and ports, the client connects there, and the same record is
 * then sent on as the first escape. Later escapes reuse that connection until a disconnect code or
 * a failed transfer closes it. The only state between calls is the client's connection, so a
 * successful probe has to come before ordinary commands.
 */
#include "platform/ethernet/ethernet_coms.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/ethernet/socket_io.h"

namespace orvik::ethernet {
namespace {

constexpr uint32_t kConnectCode = 1;
constexpr uint32_t kDisconnectCode = 2;

// Using >= keeps a byte for the terminating zero: 15 characters fit a 16-byte field, 16 do not. An
// embedded zero is refused because FieldText would end the text there.
bool CopyText(std::string_view text, std::span<uint8_t> field) {
  if (text.size() >= field.size() || text.find('\0') != std::string_view::npos) return false;
  std::copy(text.begin(), text.end(), field.begin());
  return true;
}

// The text of a field up to its terminating zero; nullopt when the field has none.
std::optional<std::string_view> FieldText(std::span<const uint8_t> field) {
  // The result points into the record, so it is valid only as long as the record's bytes are.
  const auto zero = std::find(field.begin(), field.end(), uint8_t{0});
  if (zero == field.end()) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(field.data()),
                          static_cast<size_t>(zero - field.begin()));
}

// "Ethernet: <what> 192.168.1.20:5000: <reason> (0x800704C9).\n"
std::string FailureLine(std::string_view what, const ProbeTarget& target, com::HRESULT status) {
  // The "?" stays in the line if the address cannot be formatted.
  char address[INET_ADDRSTRLEN] = "?";
  ::inet_ntop(AF_INET, &target.address, address, sizeof address);
  char line[160];
  // A string_view need not end in a zero, so its length is passed as the precision.
  std::snprintf(line, sizeof line, "Ethernet: %.*s %s:%u: %s (0x%08X).\n",
                static_cast<int>(what.size()), what.data(), address, unsigned{target.command_port},
                NetworkStatusText(status), static_cast<unsigned>(status));
  return line;
}

}  // namespace

DiagnosticLines StderrDiagnosticLines() {
  return [](std::string_view line) { std::fwrite(line.data(), 1, line.size(), stderr); };
}

std::optional<ProbeRecord> BuildProbeRecord(std::string_view address, std::string_view command_port,
                                            std::string_view data_port) {
  // Zero-filling supplies the terminators, which CopyText does not write.
  ProbeRecord record{};
  const std::span<uint8_t> bytes(record);
  if (!CopyText(address, bytes.subspan(kProbeAddressOffset, kProbeAddressField)) ||
      !CopyText(command_port, bytes.subspan(kProbeCommandPortOffset, kProbePortField)) ||
      !CopyText(data_port, bytes.subspan(kProbeDataPortOffset, kProbePortField))) {
    return std::nullopt;
  }
  return record;
}

std::optional<ProbeTarget> ParseProbeRecord(std::span<const uint8_t> record) {
  // The exact size makes the fixed offsets below valid, and refuses an empty input too.
  if (record.size() != kProbeRecordSize) return std::nullopt;
  const auto address = FieldText(record.subspan(kProbeAddressOffset, kProbeAddressField));
  const auto command_port = FieldText(record.subspan(kProbeCommandPortOffset, kProbePortField));
  const auto data_port = FieldText(record.subspan(kProbeDataPortOffset, kProbePortField));
  if (!address || !command_port || !data_port) return std::nullopt;

  ProbeTarget target;
  const std::optional<in_addr> ip = ParseIpv4Address(*address);
  const std::optional<uint16_t> command = ParsePort(*command_port);
  const std::optional<uint16_t> data = ParsePort(*data_port);
  // Port 0 is refused only for the command port, the one that gets connected to.
  if (!ip || !command || *command == 0 || !data) return std::nullopt;
  target.address = *ip;
  target.command_port = *command;
  target.data_port = *data;
  return target;
}

com::HRESULT CEthernetComs::Escape(uint32_t EscapeFunction, const uint8_t* pInData,
                                   uint32_t cbInDataSize, uint8_t* pOutData, uint32_t cbOutDataSize,
                                   uint32_t* pcbActualData) {
  // Runs before the spans are built and the count is dereferenced. A null area of size 0 passes.
  if ((pInData == nullptr && cbInDataSize != 0) || (pOutData == nullptr && cbOutDataSize != 0) ||
      pcbActualData == nullptr) {
    return com::E_POINTER;
  }
  const std::span<const uint8_t> in(pInData, cbInDataSize);
  const std::span<uint8_t> out(pOutData, cbOutDataSize);

  if (EscapeFunction == kConnectCode) {
    // Parsed before the client is touched, so a refused record leaves an existing connection open.
    const std::optional<ProbeTarget> target = ParseProbeRecord(in);
    if (!target) {
      if (diagnostics_)
        diagnostics_("Ethernet: the connection settings name no scanner address and port.\n");
      return com::E_INVALIDARG;
    }
    const com::HRESULT connected = client_.Connect(target->address, target->command_port);
    if (connected != com::S_OK) {
      if (diagnostics_) diagnostics_(FailureLine("cannot connect to", *target, connected));
      return connected;
    }
    const com::HRESULT status = client_.Transfer(EscapeFunction, in, out, *pcbActualData);
    // The scanner's own refusal keeps the connection; a failure of the network drops it.
    if (!client_.connected() && diagnostics_) {
      diagnostics_(FailureLine("no answer from", *target, status));
    }
    return status;
  } else if (!client_.connected()) {
    // With nothing open, disconnecting already has its result, so repeating it succeeds without
    // traffic.
    return EscapeFunction == kDisconnectCode ? com::S_OK : kNotConnected;
  }
  const com::HRESULT status = client_.Transfer(EscapeFunction, in, out, *pcbActualData);
  // Closing comes after the transfer so that the scanner receives the code first. It happens
  // whatever the status, which is still returned to the caller.
  if (EscapeFunction == kDisconnectCode) client_.Disconnect();
  return status;
}

}  // namespace orvik::ethernet
