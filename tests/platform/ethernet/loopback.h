#pragma once
// Loopback pieces for the Ethernet tests: an escape server on 127.0.0.1 running in a thread,
// plain sockets that play a peer which misbehaves, and a port where nothing listens.

#include <arpa/inet.h>

#include <cstdint>
#include <memory>
#include <thread>

#include "platform/ethernet/escape_server.h"
#include "platform/files/unique_fd.h"

namespace orvik::ethernet::testing {

in_addr Loopback();

// An EscapeServer on 127.0.0.1, port chosen by the system, serving `handler` in its own thread
// until the object goes away.
class ServerThread {
 public:
  explicit ServerThread(EscapeHandler handler, ServerSettings settings = {});
  ~ServerThread();
  uint16_t port() const { return server_->port(); }

 private:
  EscapeHandler handler_;
  std::unique_ptr<EscapeServer> server_;
  std::thread thread_;
};

// A socket listening on 127.0.0.1 (port chosen by the system) that never accepts.
files::UniqueFd ListenOnLoopback(int backlog, uint16_t& port);

// A blocking socket connected to 127.0.0.1:`port`; invalid when the connection failed.
files::UniqueFd ConnectBlocking(uint16_t port);

// A port on 127.0.0.1 where nothing listens (bound once by the system, then closed).
uint16_t DeadPort();

// True when `listener` has a connection waiting to be accepted.
bool HasPendingConnection(int listener);

// True when the peer of `fd` closes the connection within `timeout_ms` without sending a byte.
bool ClosedByPeer(int fd, int timeout_ms);

}  // namespace orvik::ethernet::testing
