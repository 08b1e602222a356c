// The built orvik-cli at its prompts on a terminal (a pseudo-terminal): Ctrl-C or SIGTERM while
// it waits for an answer or the password ends it at once, with the terminal's echo back.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// A bound on every wait for the program, never a measured time.
constexpr int kBoundMs = 60000;

struct Child {
  pid_t pid = -1;
  int master = -1;
};

Child Start(const std::vector<std::string>& args, const orvik::testing::TempDir& home) {
  Child child;
  child.pid = ::forkpty(&child.master, nullptr, nullptr, nullptr);
  if (child.pid == 0) {
    ::setenv("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION, 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LANGUAGE");
    ::unsetenv("ORVIK_VIRTUAL_SCANNER");
    std::vector<char*> argv = {const_cast<char*>(ORVIK_CLI_BINARY)};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(ORVIK_CLI_BINARY, argv.data());
    ::_exit(127);
  }
  return child;
}

// Reads the terminal until `text` has appeared; what was read.
std::string ReadUntil(int master, const std::string& text) {
  std::string seen;
  while (seen.find(text) == std::string::npos) {
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, kBoundMs) <= 0) break;
    char buffer[512];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    seen.append(buffer, static_cast<size_t>(got));
  }
  return seen;
}

// The exit status, or -1 when it did not end within the bound (it is then killed).
int WaitForExit(const Child& child) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    // Keep the terminal drained, so that the program never blocks on its output.
    pollfd ready{child.master, POLLIN, 0};
    if (::poll(&ready, 1, 50) > 0) {
      char buffer[512];
      if (::read(child.master, buffer, sizeof buffer) < 0 && errno != EINTR) {
        ::usleep(10000);
      }
    }
    if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  ::kill(child.pid, SIGKILL);
  ::waitpid(child.pid, &status, 0);
  return -1;
}

TEST(CliPromptOnATerminal, AStopSignalEndsThePromptAtOnce) {
  struct Case {
    std::vector<std::string> args;
    std::string prompt;
    bool ctrl_c;  // typed Ctrl-C; otherwise SIGTERM from outside
    int status;
  };
  const Case cases[] = {
      {{"--simulate", "motor-speed", "5"}, "Password: ", true, 130},
      {{"--simulate", "motor-speed", "5"}, "Password: ", false, 143},
      {{"--simulate=time_scale=0", "calibrate"}, "[y/N] ", true, 130},
      {{"--simulate=time_scale=0", "check-calibration"}, "[y/N] ", false, 143},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back() + (c.ctrl_c ? " Ctrl-C" : " SIGTERM"));
    orvik::testing::TempDir home;
    const Child child = Start(c.args, home);
    ASSERT_GT(child.pid, 0);
    const std::string seen = ReadUntil(child.master, c.prompt);
    ASSERT_NE(seen.find(c.prompt), std::string::npos) << seen;
    if (c.ctrl_c) {
      termios settings{};
      ASSERT_EQ(::tcgetattr(child.master, &settings), 0);
      const char interrupt = static_cast<char>(settings.c_cc[VINTR]);
      ASSERT_EQ(::write(child.master, &interrupt, 1), 1);
    } else {
      ::kill(child.pid, SIGTERM);
    }
    EXPECT_EQ(WaitForExit(child), c.status);
    termios after{};
    ASSERT_EQ(::tcgetattr(child.master, &after), 0);
    EXPECT_NE(after.c_lflag & ECHO, 0u) << "the echo stayed off";
    ::close(child.master);
  }
}

}  // namespace
