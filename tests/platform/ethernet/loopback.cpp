#include "tests/platform/ethernet/loopback.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvik::ethernet::testing {

in_addr Loopback() {
  in_addr address{};
  address.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

ServerThread::ServerThread(EscapeHandler handler, ServerSettings settings)
    : handler_(std::move(handler)) {
  com::HRESULT error = com::S_OK;
  server_ = EscapeServer::Listen(Loopback(), 0, settings, &error);
  if (!server_) {
    ADD_FAILURE() << "cannot listen on 127.0.0.1: " << std::hex << error;
    return;
  }
  thread_ = std::thread([this] { server_->Serve(handler_); });
}

ServerThread::~ServerThread() {
  if (!server_) return;
  // Stop has to come before join, which waits for Serve to return. After a failed Listen no thread
  // was started, hence the early return.
  server_->Stop();
  thread_.join();
}

files::UniqueFd ListenOnLoopback(int backlog, uint16_t& port) {
  files::UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr = Loopback();
  socklen_t length = sizeof local;
  if (!fd.valid() || bind(fd.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      listen(fd.get(), backlog) != 0 ||
      getsockname(fd.get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    ADD_FAILURE() << "cannot listen on 127.0.0.1";
    return {};
  }
  port = ntohs(local.sin_port);
  return fd;
}

files::UniqueFd ConnectBlocking(uint16_t port) {
  files::UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_addr = Loopback();
  peer.sin_port = htons(port);
  if (!fd.valid() || connect(fd.get(), reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
    return {};
  }
  return fd;
}

uint16_t DeadPort() {
  uint16_t port = 0;
  ListenOnLoopback(1, port);  // closed again at once
  return port;
}

bool HasPendingConnection(int listener) {
  pollfd fd{listener, POLLIN, 0};
  // A timeout of 0 only looks, and the connection stays in the queue.
  return poll(&fd, 1, 0) == 1;
}

bool ClosedByPeer(int fd, int timeout_ms) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) != 1) return false;
  uint8_t byte = 0;
  // An orderly close gives 0 and a reset gives -1; a received byte gives 1 and counts as not
  // closed.
  return recv(fd, &byte, 1, 0) <= 0;
}

}  // namespace orvik::ethernet::testing
