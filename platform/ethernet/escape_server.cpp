#include "platform/ethernet/escape_server.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/ethernet/escape_frame.h"
#include "platform/ethernet/socket_io.h"

namespace orvik::ethernet {

std::unique_ptr<EscapeServer> EscapeServer::Listen(in_addr address, uint16_t port,
                                                   ServerSettings settings, com::HRESULT* error) {
  const auto fail = [error](int errno_value) {
    if (error != nullptr) *error = HresultFromErrno(errno_value);
    return nullptr;
  };
  files::UniqueFd listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!listener.valid()) return fail(errno);
  const int one = 1;
  setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);

  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(port);
  local.sin_addr = address;
  if (bind(listener.get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      listen(listener.get(), 4) != 0) {
    return fail(errno);
  }
  socklen_t length = sizeof local;
  if (getsockname(listener.get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    return fail(errno);
  }

  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return fail(errno);
  if (error != nullptr) *error = com::S_OK;
  return std::unique_ptr<EscapeServer>(
      new EscapeServer(std::move(listener), files::UniqueFd(wake[0]), files::UniqueFd(wake[1]),
                       ntohs(local.sin_port), settings));
}

EscapeServer::EscapeServer(files::UniqueFd listener, files::UniqueFd wake_read,
                           files::UniqueFd wake_write, uint16_t port, ServerSettings settings)
    : listener_(std::move(listener)),
      wake_read_(std::move(wake_read)),
      wake_write_(std::move(wake_write)),
      port_(port),
      settings_(settings) {}

EscapeServer::~EscapeServer() = default;

void EscapeServer::Stop() {
  const uint8_t byte = 1;
  // A full pipe already wakes every wait, so a failed write changes nothing.
  [[maybe_unused]] const ssize_t written = write(wake_write_.get(), &byte, 1);
}

void EscapeServer::Serve(const EscapeHandler& handler) {
  for (;;) {
    pollfd fds[2] = {{listener_.get(), POLLIN, 0}, {wake_read_.get(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;
    files::UniqueFd connection(
        accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!connection.valid()) continue;  // the peer gave up before it was accepted
    // Only one connection is served at a time, so a peer that vanished without closing must not
    // hold the server for ever: the system probes an idle connection and drops a dead one.
    const int on = 1, idle_s = 60, interval_s = 10, probes = 3;
    setsockopt(connection.get(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(connection.get(), IPPROTO_TCP, TCP_KEEPIDLE, &idle_s, sizeof idle_s);
    setsockopt(connection.get(), IPPROTO_TCP, TCP_KEEPINTVL, &interval_s, sizeof interval_s);
    setsockopt(connection.get(), IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    ServeConnection(connection.get(), handler);
  }
}

void EscapeServer::ServeConnection(int fd, const EscapeHandler& handler) {
  while (AnswerOne(fd, handler)) {
  }
}

bool EscapeServer::AwaitRequest(int fd) {
  std::optional<SteadyClock::time_point> give_way_at;  // set once another client waits
  for (;;) {
    // A waiting client stays pending on the listener, so it is watched only until first seen.
    pollfd fds[3] = {{fd, POLLIN, 0},
                     {wake_read_.get(), POLLIN, 0},
                     {give_way_at ? -1 : listener_.get(), POLLIN, 0}};
    int timeout_ms = -1;
    if (give_way_at) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(*give_way_at - SteadyClock::now());
      if (left.count() <= 0) return false;
      timeout_ms = static_cast<int>(left.count());
    }
    if (poll(fds, 3, timeout_ms) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (fds[1].revents != 0) return false;
    if (fds[0].revents != 0) return true;
    if (fds[2].revents != 0) give_way_at = DeadlineAfter(settings_.idle_limit_ms);
  }
}

bool EscapeServer::AnswerOne(int fd, const EscapeHandler& handler) {
  // The first byte of a request may be long in coming (the utility sits idle between
  // commands); once it is here, the rest of the frame must follow within the time-out.
  if (!AwaitRequest(fd)) return false;
  std::array<uint8_t, kRequestHeaderSize> header_bytes{};
  if (ReceiveAll(fd, std::span(header_bytes).first(1), SteadyClock::time_point::max(),
                 wake_read_.get()) != com::S_OK) {
    return false;
  }
  const auto first_byte_at = SteadyClock::now();
  const auto deadline = DeadlineAfter(settings_.transfer_timeout_ms);
  std::optional<SteadyClock::time_point> waiting_since;
  if (!ReceiveRequest(fd, std::span(header_bytes).subspan(1), deadline, first_byte_at,
                      waiting_since)) {
    return false;
  }
  const std::optional<RequestHeader> request = DecodeRequestHeader(header_bytes);
  if (!request) return false;

  std::vector<uint8_t> body(request->BodySize());
  if (!ReceiveRequest(fd, body, deadline, first_byte_at, waiting_since)) return false;
  const std::span<const uint8_t> in = std::span(body).first(request->in_len);
  const std::span<const uint8_t> before = std::span(body).subspan(request->in_len);
  std::vector<uint8_t> out(before.begin(), before.end());

  uint32_t count = request->count;
  com::HRESULT status = com::E_UNEXPECTED;
  try {
    status = handler(request->code, in, out, count);
  } catch (...) {
    // A handler is not to throw; if one does, the caller hears of a failure, not the server.
  }
  const uint32_t out_len = ChangedPrefix(before, out);
  const ReplyHeader reply{status, count, out_len};
  const auto reply_deadline = DeadlineAfter(settings_.transfer_timeout_ms);
  return SendAll(fd, EncodeReplyHeader(reply), reply_deadline) == com::S_OK &&
         SendAll(fd, std::span(out).first(out_len), reply_deadline) == com::S_OK;
}

bool EscapeServer::ReceiveRequest(int fd, std::span<uint8_t> bytes,
                                  SteadyClock::time_point deadline,
                                  SteadyClock::time_point first_byte_at,
                                  std::optional<SteadyClock::time_point>& waiting_since) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = recv(fd, bytes.data() + done, bytes.size() - done, 0);
    if (got > 0) {
      done += static_cast<size_t>(got);
      continue;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    auto until = deadline;
    if (waiting_since) {
      until = std::min(until, std::max(first_byte_at, *waiting_since) +
                                  std::chrono::milliseconds(settings_.request_limit_ms));
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now());
    if (left.count() <= 0) return false;
    // A waiting client stays pending on the listener, so it is watched only until first seen.
    pollfd fds[3] = {{fd, POLLIN, 0},
                     {wake_read_.get(), POLLIN, 0},
                     {waiting_since ? -1 : listener_.get(), POLLIN, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (fds[1].revents != 0) return false;
    if (fds[2].revents != 0) waiting_since = SteadyClock::now();
  }
  return true;
}

}  // namespace orvik::ethernet
