/*
 * Makes one TCP connection attempt with a time limit and puts its outcome into words. The socket
 * is non-blocking, so connect returns at once and poll does the waiting; the connection carries no
 * data and closes when the function returns.
 */
#include "sane/net_probe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvik::sane_backend {
namespace {

class Socket {
 public:
  Socket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Two copies would close the same descriptor twice.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string Reason(int error) {
  if (error == ECONNREFUSED) return "the connection was refused";
  return std::strerror(error);
}

}  // namespace

std::string WhyNoAnswer(const std::string& host, int32_t port, int timeout_ms) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return "not an IPv4 address";
  Socket socket;
  if (socket.fd() < 0) return Reason(errno);
  if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EINPROGRESS) return Reason(errno);
    pollfd waiting{socket.fd(), POLLOUT, 0};
    const int ready = ::poll(&waiting, 1, timeout_ms);
    if (ready == 0) return "no answer within " + std::to_string(timeout_ms) + " ms";
    if (ready < 0) return Reason(errno);
    // poll also wakes for a failed attempt, so being ready does not mean connected; SO_ERROR holds
    // the real outcome, 0 for success.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) return Reason(errno);
    if (error != 0) return Reason(error);
  }
  return "it accepts connections but did not answer as a scanner";
}

}  // namespace orvik::sane_backend
