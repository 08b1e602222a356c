#pragma once
// EscapeServer: the scanner's side of the Ethernet component. It listens on one IPv4 address and
// port, accepts one connection at a time and answers each request frame (escape_frame.h) by
// calling an escape handler, which plays the scanner.
//
// A frame that breaks the layout, or one whose rest does not arrive within the transfer
// time-out, closes the connection without a reply; the server then waits for the next one.
// A connection that sits idle while another client waits to be served is closed after the
// idle limit, and one whose request is still arriving after the request limit, so one silent or
// trickling client cannot hold the server from everyone else.

#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/ethernet/ethernet_status.h"
#include "platform/ethernet/socket_io.h"
#include "platform/files/unique_fd.h"

namespace orvik::ethernet {

// Answers one escape: `in` holds the input, `out` the output area as the caller held it,
// `count` the caller's count cell. Returns the status to send back. Must not throw.
using EscapeHandler = std::function<com::HRESULT(uint32_t code, std::span<const uint8_t> in,
                                                 std::span<uint8_t> out, uint32_t& count)>;

struct ServerSettings {
  // Longest time, in milliseconds, for the rest of a frame to arrive once its first byte has,
  // and for a reply to be taken by the peer.
  uint32_t transfer_timeout_ms = 30'000;
  // Longest time, in milliseconds, a connection may wait before its next request once another
  // client is waiting to connect; it is then closed and the waiting client served. Without a
  // waiting client an idle connection is kept (the utility sits idle between commands).
  uint32_t idle_limit_ms = 5'000;
  // Longest time, in milliseconds, a request may take to arrive whole, from its first byte or
  // from the moment another client is seen waiting, whichever is later, while another client
  // waits; the connection is then closed and the waiting client served. So a client that
  // trickles its requests cannot hold the server either.
  uint32_t request_limit_ms = 5'000;
};

class EscapeServer {
 public:
  // Binds and listens on `address`:`port`; port 0 lets the system choose (see port()).
  // Null on failure, with the reason in `*error` when `error` is given.
  static std::unique_ptr<EscapeServer> Listen(in_addr address, uint16_t port,
                                              ServerSettings settings = {},
                                              com::HRESULT* error = nullptr);

  EscapeServer(const EscapeServer&) = delete;
  EscapeServer& operator=(const EscapeServer&) = delete;
  ~EscapeServer();

  // The port the server listens on.
  uint16_t port() const { return port_; }

  // Accepts connections one at a time and answers their frames with `handler` until Stop().
  // Waiting for a connection has no time bound of its own, nor has waiting for the next request
  // while nobody else waits (idle_limit_ms otherwise): Stop() ends every wait at once, and a
  // connection whose peer has vanished is dropped by the system's keep-alive probes (after about
  // 90 s of silence).
  void Serve(const EscapeHandler& handler);

  // Makes Serve() return (now, or as soon as it is called). Safe from another thread and from a
  // signal handler; stays in effect.
  void Stop();

 private:
  EscapeServer(files::UniqueFd listener, files::UniqueFd wake_read, files::UniqueFd wake_write,
               uint16_t port, ServerSettings settings);

  // Answers the frames of one connection until it closes, breaks the layout, or Stop().
  void ServeConnection(int fd, const EscapeHandler& handler);
  // Waits for the first byte of the next request on `fd`: true once something arrives there
  // (data, or the peer's close, which the read then reports); false on Stop() or when the
  // connection stays idle for the idle limit while another client waits.
  bool AwaitRequest(int fd);
  // Answers one request; false when the connection is to be closed.
  bool AnswerOne(int fd, const EscapeHandler& handler);
  // Fills `bytes` with the rest of a request whose first byte came at `first_byte_at`, before
  // `deadline`, and within the request limit once another client waits (`waiting_since`, set
  // here when it is first seen). False when the connection is to be closed.
  bool ReceiveRequest(int fd, std::span<uint8_t> bytes, SteadyClock::time_point deadline,
                      SteadyClock::time_point first_byte_at,
                      std::optional<SteadyClock::time_point>& waiting_since);

  files::UniqueFd listener_;
  files::UniqueFd wake_read_;  // readable once Stop() has been called
  files::UniqueFd wake_write_;
  uint16_t port_;
  ServerSettings settings_;
};

}  // namespace orvik::ethernet
