/*
 * Forks a Python server that is given the temporary folder, learns its port from the first line it
 * prints into a pipe, and later reads its request log from that folder.
 */
#include "tests/core/firmware/https_test_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace orvik::testing {
namespace {

// Making the certificates takes a moment on a busy machine.
constexpr int kStartLimitMs = 60'000;

}  // namespace

HttpsTestServer::HttpsTestServer() {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  pid_ = ::fork();
  // The pipe closes on exec; only the copy dup2 puts on stdout survives into python3.
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const std::string folder = dir_.path().string();
    ::execlp("python3", "python3", ORVIK_HTTPS_TEST_SERVER, folder.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string line;
  pollfd ready{out[0], POLLIN, 0};
  // The limit applies to each wait, not to the whole start.
  while (pid_ > 0 && line.find('\n') == std::string::npos &&
         ::poll(&ready, 1, kStartLimitMs) == 1) {
    char buffer[32];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    // A child that exits early, or a failed exec, ends the pipe and leaves port_ at 0.
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  ::close(out[0]);
  // Only a finished line counts: "43117\n" gives 43117, a cut-off "431" gives nothing.
  if (line.find('\n') != std::string::npos) port_ = std::atoi(line.c_str());
}

HttpsTestServer::~HttpsTestServer() {
  // The child is reaped here, before dir_ is destroyed.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::string HttpsTestServer::Base(const std::string& prefix) const {
  return "https://127.0.0.1:" + std::to_string(port_) + prefix;
}

std::vector<std::string> HttpsTestServer::Requests() const {
  std::vector<std::string> requests;
  std::ifstream log(dir_ / "requests.log");
  for (std::string line; std::getline(log, line);) requests.push_back(line);
  return requests;
}

}  // namespace orvik::testing
