/*
 * Moves whole buffers over non-blocking TCP sockets within a time limit. A caller can fix one
 * deadline with DeadlineAfter and pass it to several sends and receives, so that it bounds them
 * together. SendAll and ReceiveAll try the socket first and turn to WaitFor only when it would
 * block; ConnectTcp waits there for the handshake to end. Errno values become statuses through
 * HresultFromErrno.
 */
#include "platform/ethernet/socket_io.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace orvik::ethernet {
namespace {

// Milliseconds left before `deadline` for one poll(), never negative; -1 (no bound) for max().
int PollTimeout(SteadyClock::time_point deadline) {
  if (deadline == SteadyClock::time_point::max()) return -1;
  // Rounded up: 0.4 ms left gives a poll of 1 ms, where rounding down would give 0 and spin until
  // the deadline.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  // A long wait is cut into rounds: with 90 s left poll() gets 60000, WaitFor loops, and the next
  // round gets about 30000. A deadline already past gives 0, one look without waiting.
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, 60'000));
}

// Waits for `events` on `fd` (and readability of `wake_fd`). S_OK when `fd` is ready (or has an
// error or hang-up that the next call will report), kTimedOut, E_ABORT, or a poll failure.
HRESULT WaitFor(int fd, short events, SteadyClock::time_point deadline, int wake_fd) {
  for (;;) {
    pollfd fds[2] = {{fd, events, 0}, {wake_fd, POLLIN, 0}};
    // Taken anew in each round, so an interrupted poll() does not stretch the wait.
    const int timeout = PollTimeout(deadline);
    const int ready = poll(fds, wake_fd >= 0 ? 2 : 1, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return HresultFromErrno(errno);
    }
    // Tested first, so a wake-up wins when both descriptors are ready.
    if (wake_fd >= 0 && fds[1].revents != 0) return com::E_ABORT;
    if (fds[0].revents != 0) return com::S_OK;
    // A round that ends empty is a time-out only once the deadline itself has passed; after a
    // capped round the loop goes on.
    if (ready == 0 && timeout >= 0 && SteadyClock::now() >= deadline) return kTimedOut;
  }
}

}  // namespace

const char* NetworkStatusText(HRESULT status) {
  switch (status) {
    case kTimedOut:
      return "no answer in time";
    case kConnectionRefused:
      return "connection refused";
    case kConnectionAborted:
      return "the connection was closed";
    case kNetworkUnreachable:
      return "network unreachable";
    case kHostUnreachable:
      return "host unreachable";
    case kInvalidData:
      return "the answer does not have the frame layout";
    default:
      return "failed";
  }
}

HRESULT HresultFromErrno(int error) {
  switch (error) {
    case ETIMEDOUT:
      return kTimedOut;
    case ECONNREFUSED:
      return kConnectionRefused;
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
      return kConnectionAborted;
    case ENETUNREACH:
    case ENETDOWN:
      return kNetworkUnreachable;
    case EHOSTUNREACH:
    case EHOSTDOWN:
      return kHostUnreachable;
    case ENOMEM:
    case ENOBUFS:
      return com::E_OUTOFMEMORY;
    case EACCES:
    case EPERM:
      return com::E_ACCESSDENIED;
    case EADDRINUSE:
    case EADDRNOTAVAIL:
    case EINVAL:
      return com::E_INVALIDARG;
    // EAGAIN also ends up here, so callers deal with "would block" before they convert.
    default:
      return com::E_FAIL;
  }
}

std::optional<in_addr> ParseIpv4Address(std::string_view text) {
  // inet_pton accepts exactly the dotted-decimal form (no octal, hex or short forms).
  if (text.empty() || text.size() > 15) return std::nullopt;
  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string terminated(text);
  in_addr address{};
  if (inet_pton(AF_INET, terminated.c_str(), &address) != 1) return std::nullopt;
  // s_addr is in network byte order, hence htonl on the constants.
  if (address.s_addr == htonl(INADDR_ANY) || address.s_addr == htonl(INADDR_BROADCAST)) {
    return std::nullopt;
  }
  return address;
}

std::optional<uint16_t> ParsePort(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Five digits reach 99999 at most, so the sum cannot overflow; "70000" is turned away by the
    // range test below.
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

SteadyClock::time_point DeadlineAfter(uint32_t timeout_ms) {
  return SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
}

HRESULT ConnectTcp(in_addr address, uint16_t port, uint32_t timeout_ms, files::UniqueFd& fd) {
  // Emptied first, so that each early return leaves the caller an invalid handle.
  fd.Reset();
  files::UniqueFd socket_fd(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket_fd.valid()) return HresultFromErrno(errno);

  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr = address;
  if (connect(socket_fd.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    // After EINTR the connection attempt goes on in the background, just as with EINPROGRESS, so
    // both are waited for.
    if (errno != EINPROGRESS && errno != EINTR) return HresultFromErrno(errno);
    const HRESULT waited = WaitFor(socket_fd.get(), POLLOUT, DeadlineAfter(timeout_ms), -1);
    if (waited != com::S_OK) return waited;
    // The socket turns writable when the attempt fails too; SO_ERROR tells which it was.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket_fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
      return HresultFromErrno(errno);
    }
    if (error != 0) return HresultFromErrno(error);
  }
  // Frames are small and answered one at a time: send each at once.
  const int one = 1;
  setsockopt(socket_fd.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  fd = std::move(socket_fd);
  return com::S_OK;
}

// After a failure part of `bytes` may already have gone out, and how much is not reported.
HRESULT SendAll(int fd, std::span<const uint8_t> bytes, SteadyClock::time_point deadline) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t sent = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    // What passes this line is a full send buffer: wait for room, then try again.
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return HresultFromErrno(errno);
    const HRESULT waited = WaitFor(fd, POLLOUT, deadline, -1);
    if (waited != com::S_OK) return waited;
  }
  return com::S_OK;
}

HRESULT ReceiveAll(int fd, std::span<uint8_t> bytes, SteadyClock::time_point deadline,
                   int wake_fd) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = recv(fd, bytes.data() + done, bytes.size() - done, 0);
    if (got > 0) {
      done += static_cast<size_t>(got);
      continue;
    }
    // Zero means the peer has ended its stream; the loop never asks for zero bytes, so it cannot
    // mean anything else.
    if (got == 0) return kConnectionAborted;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return HresultFromErrno(errno);
    // `wake_fd` is looked at only here, so bytes that have already arrived are taken before a
    // wake-up counts.
    const HRESULT waited = WaitFor(fd, POLLIN, deadline, wake_fd);
    if (waited != com::S_OK) return waited;
  }
  return com::S_OK;
}

}  // namespace orvik::ethernet
