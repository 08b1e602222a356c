// orvik-cli as built, run as its own process over the built USB component and the virtual
// scanner, found through the build tree's registration file.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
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

}  // namespace
}  // namespace orvik::cli
