// orvik-cli as built, run as its own process over the built USB component and the virtual
// scanner, found through the build tree's registration file.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

constexpr char kNoScanner[] =
    "No scanner - turn on scanner and restart or change communication settings and restart \n";
constexpr char kNotDetected[] =
    "Orvik scanner not detected - turn on scanner and restart software\n";
constexpr char kUsbReadFailure[] =
    "Error 100 - USB read failure - please attached the scanner to a different USB port\n";

struct Outcome {
  int status;
  std::string out;
};

class CliEndToEnd : public ::testing::Test {
 protected:
  CliEndToEnd()
      : registration_("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION),
        config_("XDG_CONFIG_HOME", (home_ / "config").c_str()),
        state_("XDG_STATE_HOME", (home_ / "state").c_str()),
        profile_("ORVIK_VIRTUAL_SCANNER", nullptr) {}

  // Runs orvik-cli with `args` (shell words, already quoted) and collects its standard output.
  static Outcome Run(const std::string& args) {
    const std::string command = std::string("'") + ORVIK_CLI_BINARY + "' " + args + " </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (pipe == nullptr) return {-1, {}};
    Outcome outcome{-1, {}};
    std::array<char, 4096> chunk;
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
      outcome.out.append(chunk.data(), got);
    }
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
  }

  TempDir home_;
  ScopedEnv registration_;
  ScopedEnv config_;
  ScopedEnv state_;
  ScopedEnv profile_;
};

TEST_F(CliEndToEnd, InfoShowsTheVirtualScanner) {
  const Outcome info = Run("--simulate info");
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("Scanner Model            Kelto42 M\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Scanner Firmware         V:  1.03\n"), std::string::npos) << info.out;
  // The component's device lines go to standard error; standard output is the command's own.
  EXPECT_EQ(info.out.find("Device"), std::string::npos) << info.out;
  EXPECT_EQ(info.out.find("Endpoint"), std::string::npos) << info.out;
  const Outcome dump = Run("--simulate blocks dump");
  EXPECT_EQ(dump.status, 0) << dump.out;
  EXPECT_EQ(dump.out.find("Device"), std::string::npos) << dump.out;
}

TEST_F(CliEndToEnd, ProgramOfTheBuildTreeFindsItsComponentByItself) {
  ScopedEnv unset("ORVIK_COM_SYSTEM_REGISTRATION", nullptr);
  const Outcome info = Run("--simulate info");
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("Kelto42 M"), std::string::npos) << info.out;
}

TEST_F(CliEndToEnd, RefusalsEndWithTheStartUpMessage) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--simulate=model=52 info", kNotDetected},
      // The component answers its probe without a scanner; the model check then refuses.
      {"--simulate=unplugged=1 info", kNotDetected},
      // Block 7's read fails (a checksum message), then block 23 comes back 1,000 bytes long.
      {"--simulate=fail_bulk_in=1,short_read=1000 info", kUsbReadFailure},
      {"--simulate=model=52 blocks dump", kNotDetected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.out.ends_with(c.message)) << outcome.out;
  }
}

TEST_F(CliEndToEnd, NoComponentMeansNoScanner) {
  ScopedEnv nowhere("ORVIK_COM_SYSTEM_REGISTRATION", (home_ / "none.conf").c_str());
  const Outcome outcome = Run("--simulate info");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, kNoScanner);
}

TEST_F(CliEndToEnd, BlocksDumpReadsTheFactoryBlocks) {
  const Outcome dump = Run("--simulate blocks dump");
  EXPECT_EQ(dump.status, 0) << dump.out;
  EXPECT_NE(dump.out.find("Settings block (block 7, 512 bytes): checksum valid\n"),
            std::string::npos)
      << dump.out;
  EXPECT_NE(dump.out.find("  SettingsVersion       2\n"), std::string::npos);
  EXPECT_NE(dump.out.find("Calibration block (block 23, 1024 bytes): checksum valid\n"),
            std::string::npos);

  const Outcome corrupt = Run("--simulate=corrupt_block=23 blocks dump");
  EXPECT_EQ(corrupt.status, 0) << corrupt.out;
  EXPECT_NE(corrupt.out.find("Error 102 - Scanner Coms failure\n"), std::string::npos);
  EXPECT_NE(corrupt.out.find("(block 23, 1024 bytes): checksum WRONG\n"), std::string::npos);
}

// The virtual scanner's network face as its own process, ended when the object goes.
class NetworkScanner {
 public:
  // Starts it with `profile`; port() is empty when it did not come up.
  explicit NetworkScanner(const char* profile) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string program = ORVIK_NETWORK_FACE_PROGRAM;
    std::string profile_option = "--profile";
    std::string profile_text = profile;
    char* argv[] = {program.data(), profile_option.data(), profile_text.data(), nullptr};
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pid_ != 0 && line.find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 100) != 1) continue;
      char buffer[128];
      const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
      if (got <= 0) break;
      line.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.starts_with(prefix))
      port_ = line.substr(prefix.size(), line.find('\n') - prefix.size());
  }
  ~NetworkScanner() {
    if (pid_ == 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  const std::string& port() const { return port_; }

 private:
  pid_t pid_ = 0;
  std::string port_;
};

TEST_F(CliEndToEnd, ReachesANetworkScannerNamedInTheConnectionSettings) {
  NetworkScanner scanner("model=41");
  ASSERT_FALSE(scanner.port().empty());
  // UtilityConnect.dat: Ethernet on, the address, the command port, data port 0.
  std::string file(28, '\0');
  file[0] = 1;
  file.replace(4, 9, "127.0.0.1");
  const int port = std::stoi(scanner.port());
  for (int i = 0; i < 4; ++i) file[20 + i] = static_cast<char>((port >> (8 * i)) & 0xFF);
  std::filesystem::create_directories(home_ / "config" / "PlenvoData");
  std::ofstream(home_ / "config" / "PlenvoData" / "UtilityConnect.dat", std::ios::binary) << file;

  // No USB component at all: only the network can answer.
  ScopedEnv nowhere("ORVIK_COM_SYSTEM_REGISTRATION", (home_ / "none.conf").c_str());
  const Outcome info = Run("info");
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("Scanner Model            Kelto42 C\n"), std::string::npos) << info.out;
}

}  // namespace
}  // namespace orvik::cli
