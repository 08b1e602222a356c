#pragma once
// EscapeClient: carries escape commands to a network scanner over one TCP connection, one
// request and one reply at a time (frames in escape_frame.h). Blocking, single-threaded; every
// wait is bounded by the time-outs of ClientSettings.

#include <netinet/in.h>

#include <cstdint>
#include <span>

#include "platform/ethernet/ethernet_status.h"
#include "platform/files/unique_fd.h"

namespace orvik::ethernet {

struct ClientSettings {
  // Longest wait for the scanner to accept the connection, in milliseconds.
  uint32_t connect_timeout_ms = 5'000;
  // Longest time one escape may take from the first byte sent to the last byte of the reply, in
  // milliseconds. Generous: a 10 MiB firmware image must get through a slow network.
  uint32_t transfer_timeout_ms = 30'000;
};

class EscapeClient {
 public:
  explicit EscapeClient(ClientSettings settings = {}) : settings_(settings) {}

  // Drops any connection held and connects to `address`:`port`. S_OK, or the failure of
  // ConnectTcp (kTimedOut, kConnectionRefused, ...); afterwards the client is not connected.
  HRESULT Connect(in_addr address, uint16_t port);

  // Closes the connection (if any).
  void Disconnect() { fd_.Reset(); }
  bool connected() const { return fd_.valid(); }

  // Carries one escape: sends `code`, `in`, the output area as it stands and `count`, then waits
  // for the reply and copies its output bytes into `out` and its count into `count`. `in` and
  // `out` may overlap: the request is sent whole before `out` changes, and `out` and `count`
  // change only when the whole reply has arrived.
  // Returns the scanner's status; or, without touching `out` and `count`:
  //   E_INVALIDARG   `in` or `out` larger than the frame allows (nothing is sent)
  //   kNotConnected  no connection is open
  //   kTimedOut, kConnectionAborted, kInvalidData (a reply that breaks the frame layout, or
  //                  whose count is new and above the size of `out`) or
  //                  another failure status; the connection is then closed, because the
  //                  stream can no longer be trusted to be in step.
  HRESULT Transfer(uint32_t code, std::span<const uint8_t> in, std::span<uint8_t> out,
                   uint32_t& count);

 private:
  ClientSettings settings_;
  files::UniqueFd fd_;
};

}  // namespace orvik::ethernet
