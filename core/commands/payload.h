#pragma once
// Payloads of little-endian words (platform/bytes/little_endian.h), and the one place the
// command sets call the transport.

#include <array>
#include <cstdint>
#include <span>

#include "core/transport/scanner_transport.h"
#include "platform/bytes/little_endian.h"

namespace orvik::commands {

// The words as a payload of 4 * N bytes.
template <typename... Values>
std::array<uint8_t, 4 * sizeof...(Values)> WordPayload(Values... values) {
  std::array<uint8_t, 4 * sizeof...(Values)> payload{};
  size_t offset = 0;
  ((orvik::bytes::StoreLe32(payload, offset, static_cast<uint32_t>(values)), offset += 4), ...);
  return payload;
}

// Sends one escape; false without sending when there is no transport. `actual` may be null when
// the caller does not need the returned count.
inline bool SendEscape(transport::IScannerCommand* transport, int32_t code,
                       std::span<const uint8_t> in, std::span<uint8_t> out,
                       uint32_t* actual = nullptr) {
  if (transport == nullptr) return false;
  uint32_t count = 0;
  const bool ok = transport->Escape(code, in.data(), static_cast<uint32_t>(in.size()), out.data(),
                                    static_cast<uint32_t>(out.size()), &count);
  if (actual != nullptr) *actual = count;
  return ok;
}

// Sends a command whose reply is the one acknowledgement byte nobody reads.
inline bool SendAcknowledged(transport::IScannerCommand* transport, int32_t code,
                             std::span<const uint8_t> in) {
  uint8_t acknowledgement = 0;
  return SendEscape(transport, code, in, std::span(&acknowledgement, 1));
}

}  // namespace orvik::commands
