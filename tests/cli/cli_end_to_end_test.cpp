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
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/virtual_scanner.h"
#include "tests/platform/ethernet/loopback.h"
#include "tests/support/cli_runner.h"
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

using Outcome = testing::ProgramRun;

class CliEndToEnd : public ::testing::Test {
 protected:
  CliEndToEnd()
      : registration_("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION),
        config_("XDG_CONFIG_HOME", (home_ / "config").c_str()),
        state_("XDG_STATE_HOME", (home_ / "state").c_str()),
        profile_(orvik::protocol::kVirtualScannerVariable, nullptr) {}

  // Runs orvik-cli with `args` (shell words, already quoted) and collects its standard output;
  // `input` is the redirection of its standard input, and of its standard error when it names
  // one. Told() then holds its standard error, unless redirected.
  Outcome Run(const std::string& args, const std::string& input = "</dev/null") const {
    const std::string err = (args + input).find("2>") == std::string::npos
                                ? " 2>'" + (home_ / "err").string() + "'"
                                : std::string();
    return testing::RunProgram(std::string("'") + ORVIK_CLI_BINARY + "' " + args + " " + input +
                               err);
  }
  std::string Told() const { return testing::ReadFileText(home_ / "err"); }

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

// The device lines stay in the component's trace unless --verbose asks for them on stderr.
TEST_F(CliEndToEnd, DeviceLinesOnStandardErrorOnlyWithVerbose) {
  const ScopedEnv verbose("ORVIK_USB_VERBOSE", nullptr);
  const Outcome quiet = Run("--simulate info", "</dev/null 2>&1");
  EXPECT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_EQ(quiet.out.find("Device speed"), std::string::npos) << quiet.out;
  const Outcome shown = Run("--verbose --simulate info", "</dev/null 2>&1");
  EXPECT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find("Device path:  virtual scanner\nDevice speed: 3 (High speed).\n"),
            std::string::npos)
      << shown.out;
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
    // A message, not a result: standard output stays empty.
    EXPECT_TRUE(Told().ends_with(c.message)) << Told();
    EXPECT_EQ(outcome.out, "");
  }
}

TEST_F(CliEndToEnd, NoComponentMeansNoScanner) {
  ScopedEnv nowhere("ORVIK_COM_SYSTEM_REGISTRATION", (home_ / "none.conf").c_str());
  const Outcome outcome = Run("--simulate info");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(Told(), kNoScanner);
  EXPECT_EQ(outcome.out, "");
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

  // A calibration block with a wrong checksum is read and damaged: the start-up goes on, the
  // dump shows it as read, marked, and ends with status 1.
  const Outcome corrupt = Run("--simulate=corrupt_block=23 blocks dump");
  EXPECT_EQ(corrupt.status, 1) << corrupt.out;
  EXPECT_NE(Told().find("Error 102 - Scanner Coms failure\n"), std::string::npos) << Told();
  EXPECT_NE(corrupt.out.find("Calibration block (block 23, 1024 bytes): checksum WRONG (damaged: "
                             "values shown as read)\n  State words 0 to 5    1 1 1 1 1 1\n"),
            std::string::npos)
      << corrupt.out;
  // The program's link keeps the failure in the activity log (UTF-16LE lines), as the dialog
  // application's does; the whole dump before it left no line.
  std::vector<unsigned char> line;
  for (const char c : std::string_view("Error 102 - Scanner Coms failure \r\n")) {
    line.insert(line.end(), {static_cast<unsigned char>(c), 0});
  }
  EXPECT_EQ(testing::ReadFileBytes(home_ / "state" / "Plenvo Utils" / "Plenvo Kelto utils.log"),
            line);
}

// Every settings command as its own process; the factory commands read the password from a file
// given as standard input, and are refused without it.
TEST_F(CliEndToEnd, SettingsCommandsRunOverTheBuiltComponent) {
  const auto password = home_ / "password";
  std::ofstream(password) << "k482\n";
  const std::string from_file = "< '" + password.string() + "'";
  const std::string with_password = " --password-stdin";
  struct Case {
    std::string args;
    int status;
    const char* output;  // the last line printed
    bool told = false;   // a message (standard error) rather than a result (standard output)
  };
  const Case cases[] = {
      {"--simulate power-save 30", 0, "Power save timer (mins)  30\n"},
      {"--simulate --yes diagnostics", 0, "Diagnostics passed\n", true},
      {"--simulate diagnostics --autocorrect", 0,
       "Diagnostics complete - please now run normalisation and auto stitch\n", true},
      {"--simulate=stitch_ms=0 --yes stitch auto", 0, "Complete\n", true},
      {"--simulate stitch show" + with_password, 0, "Load Delay   1000 mSec\n"},
      {"--simulate stitch set --dpi 1200 --right-left 199,0,1,2,3" + with_password, 0,
       "1200 dpi  Right/Left 199 0 1 2 3  Front/Back 24 40 16 62 32\n"},
      {"--simulate stitch set --right-left 100,0,1,2,3" + with_password, 1,
       "600 dpi   Right/Left 40 0 1 2 3  Front/Back 12 20 8 31 16\n"},
      {"--simulate motor-speed 80000" + with_password, 0, "Motor Speed  80000\n"},
      {"--simulate load-delay 5000" + with_password, 0, "Load Delay   5000 mSec\n"},
      {"--simulate load-delay 5001" + with_password, 1,
       "Please enter an integer between 0 and 5000.\n", true},
      {"--simulate paper stage 900" + with_password, 0, "Paper end    1500\n"},
      {"--simulate paper end 250" + with_password, 0, "Paper end    250\n"},
      {"--simulate rewind fast", 0, "Rewind speed  Fast\n"},
      {"--simulate motor-speed 80000 --password-stdin", 1, ""},
      {"--simulate stitch show --password-stdin", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The refusals (no output expected) get no password.
    const bool factory = c.args.ends_with(with_password) && *c.output != '\0';
    const Outcome outcome = factory ? Run(c.args, from_file) : Run(c.args);
    EXPECT_EQ(outcome.status, c.status) << outcome.out << Told();
    const std::string printed = c.told ? Told() : outcome.out;
    EXPECT_TRUE(printed.ends_with(c.output)) << printed;
  }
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

// UtilityConnect.dat in `home`: Ethernet on, 127.0.0.1, the command port, data port 0.
void SelectNetworkScanner(const std::filesystem::path& home, int port) {
  std::string file(28, '\0');
  file[0] = 1;
  file.replace(4, 9, "127.0.0.1");
  for (int i = 0; i < 4; ++i) file[20 + i] = static_cast<char>((port >> (8 * i)) & 0xFF);
  std::filesystem::create_directories(home / "config" / "PlenvoData");
  std::ofstream(home / "config" / "PlenvoData" / "UtilityConnect.dat", std::ios::binary) << file;
}

TEST_F(CliEndToEnd, ReachesANetworkScannerNamedInTheConnectionSettings) {
  NetworkScanner scanner("model=41");
  ASSERT_FALSE(scanner.port().empty());
  SelectNetworkScanner(home_.path(), std::stoi(scanner.port()));

  // No USB component at all: only the network can answer.
  ScopedEnv nowhere("ORVIK_COM_SYSTEM_REGISTRATION", (home_ / "none.conf").c_str());
  const Outcome info = Run("info");
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("Scanner Model            Kelto42 C\n"), std::string::npos) << info.out;
}

// The network's own reason is told, not only the USB search that follows it.
TEST_F(CliEndToEnd, ANetworkScannerThatCannotBeReachedSaysWhy) {
  const uint16_t port = ethernet::testing::DeadPort();
  SelectNetworkScanner(home_.path(), port);
  const Outcome info = Run("info", "</dev/null 2>&1");
  EXPECT_EQ(info.status, 1) << info.out;
  const std::string expected = "Ethernet: cannot connect to 127.0.0.1:" + std::to_string(port) +
                               ": connection refused (0x800704C9).\n";
  EXPECT_NE(info.out.find(expected), std::string::npos) << info.out;
}

// Counts the lines of a text file.
size_t LineCount(const std::filesystem::path& path) {
  std::ifstream in(path);
  size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

TEST_F(CliEndToEnd, CalibrateOnHostFirmwareWritesTablesStateAndReport) {
  const auto state = home_ / "scanner";
  const auto report = home_ / "report";
  // Seven elements that do not respond to light: their gain ends at the limit at 1200 dpi.
  const std::string profile =
      "--simulate=time_scale=0,noise=0,dead_pixels=7,defect_seed=3,state=" + state.string();
  const Outcome run = Run(profile + " --yes calibrate --report " + report.string());
  EXPECT_EQ(run.status, 0) << run.out;
  // The question, the progress and the outcome on standard error; the report's lines, the
  // result, on standard output.
  const std::string told = Told();
  EXPECT_NE(told.find("Insert Calibration target as shown [y/N] y\n"), std::string::npos);
  // Not a terminal: plain step lines, no control characters.
  EXPECT_NE(told.find("Colour black, 600 dpi ("), std::string::npos) << told;
  EXPECT_NE(told.find("Grey white, 1200 dpi ("), std::string::npos);
  EXPECT_EQ(told.find('\x1b'), std::string::npos);
  EXPECT_EQ(told.find('\r'), std::string::npos);
  EXPECT_TRUE(told.ends_with("\nComplete\n")) << told;
  EXPECT_TRUE(run.out.starts_with("Calibration report in " + report.string() + "\n")) << run.out;

  // The report: a row per pixel and a header, a plot, the counts.
  EXPECT_EQ(LineCount(report / "calibration-600dpi.csv"), 25641u);
  EXPECT_EQ(LineCount(report / "calibration-1200dpi.csv"), 51281u);
  EXPECT_TRUE(testing::ReadFileText(report / "calibration-1200dpi.svg").starts_with("<?xml"));
  const std::string summary = testing::ReadFileText(report / "summary.txt");
  size_t at_limit_1200 = 0;
  const size_t from = summary.find("1200 dpi");
  ASSERT_NE(from, std::string::npos) << summary;
  for (size_t at = summary.find("pixels, ", from); at != std::string::npos;
       at = summary.find("pixels, ", at + 1)) {
    at_limit_1200 += std::stoul(summary.substr(at + 8));
  }
  EXPECT_EQ(at_limit_1200, 7u) << summary;

  // The next run finds what this one left: the state words, and the uploaded blocks raw.
  const std::string next = "--simulate=time_scale=0,state=" + state.string();
  const Outcome dump = Run(next + " blocks dump");
  EXPECT_NE(dump.out.find("  State words 0 to 5    1 1 1 1 1 1\n"), std::string::npos) << dump.out;
  const auto block_3 = home_ / "block3.bin";
  const Outcome read = Run(next + " blocks read 3 233284 -o " + block_3.string());
  EXPECT_EQ(read.status, 0) << read.out;
  EXPECT_EQ(testing::ReadFileText(block_3), testing::ReadFileText(state / "block-3.bin"));
  EXPECT_EQ(testing::ReadFileText(block_3).size(), 233284u);
  // Raw to standard output, and a length past the block's end gives the whole block.
  const Outcome raw = Run(next + " blocks read 13 200000");
  EXPECT_EQ(raw.status, 0);
  EXPECT_EQ(raw.out, testing::ReadFileText(state / "block-13.bin"));
  EXPECT_EQ(raw.out.size(), 155524u);
}

TEST_F(CliEndToEnd, CalibrateFailsOrIsCancelledWithStatusOne) {
  const auto state = home_ / "scanner";
  // Every scan stops after 100 lines: no capture is whole, nothing is uploaded, "Failed".
  const Outcome failed = Run(
      "--simulate=time_scale=0,abort_after_lines=100,state=" + state.string() + " --yes calibrate");
  EXPECT_EQ(failed.status, 1) << failed.out;
  EXPECT_TRUE(Told().ends_with("\nFailed\n")) << Told();
  EXPECT_FALSE(std::filesystem::exists(state / "block-3.bin"));
  const Outcome dump = Run("--simulate=state=" + state.string() + " blocks dump");
  EXPECT_NE(dump.out.find("  State words 0 to 5    0 0 0 0 1 1\n"), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find("  State words 8 and 9   1 0\n"), std::string::npos);

  // No --yes and no answer: the prompt counts as cancelled, nothing is sent.
  const Outcome cancelled = Run("--simulate=time_scale=0 calibrate");
  EXPECT_EQ(cancelled.status, 1);
  EXPECT_TRUE(Told().ends_with("Insert Calibration target as shown [y/N] \n")) << Told();

  // Self-calibrating firmware: Complete, and no report to write.
  const Outcome self = Run("--simulate=time_scale=0,firmware=1.07 --yes calibrate --report " +
                           (home_ / "none").string());
  EXPECT_EQ(self.status, 0) << self.out;
  EXPECT_TRUE(Told().ends_with("Complete\n")) << Told();
  EXPECT_EQ(self.out, "No calibration report: the scanner calibrated itself\n");
}

// A scanner that keeps its blocks damaged (one byte flipped in each block file of its state
// folder): every command still starts, shows the blocks as read and marked, refuses to seal a
// single value into block 7, and the repairs (autocorrection, rewind) seal both again.
TEST_F(CliEndToEnd, ADamagedScannerIsShownMarkedAndRepaired) {
  const auto state = home_ / "scanner";
  const std::string sim = "--simulate=time_scale=0,state=" + state.string();
  ASSERT_EQ(Run(sim + " power-save 15").status, 0);
  ASSERT_EQ(Run(sim + " rewind slow").status, 0);
  const auto flip = [&](const char* name, size_t at) {
    std::string bytes = testing::ReadFileText(state / name);
    ASSERT_GT(bytes.size(), at);
    bytes[at] = static_cast<char>(bytes[at] ^ 0x04);
    testing::WriteFileText(state / name, bytes);
  };
  flip("block-7.bin", 300);
  flip("block-23.bin", 700);

  const Outcome info = Run(sim + " info 2>&1");
  EXPECT_EQ(info.status, 0) << info.out;
  for (const char* text : {"Error 101 - Scanner Coms failure", "Error 102 - Scanner Coms failure",
                           "Power save timer (mins)  15", "Settings block damaged (checksum wrong)",
                           "Calibration block damaged (checksum wrong)"}) {
    EXPECT_NE(info.out.find(text), std::string::npos) << text << '\n' << info.out;
  }
  const Outcome dump = Run(sim + " blocks dump --json 2>/dev/null");
  EXPECT_EQ(dump.status, 1);
  EXPECT_NE(dump.out.find("\"damaged\": true"), std::string::npos) << dump.out;

  // Raw bytes as the scanner keeps them, with the warning and status 1; a part of a block asked
  // for is not judged.
  const auto raw = home_ / "block23.bin";
  const Outcome read = Run(sim + " blocks read 23 1024 -o " + raw.string() + " 2>&1");
  EXPECT_EQ(read.status, 1) << read.out;
  EXPECT_NE(read.out.find("the checksum is wrong"), std::string::npos) << read.out;
  EXPECT_EQ(testing::ReadFileText(raw), testing::ReadFileText(state / "block-23.bin"));
  EXPECT_EQ(Run(sim + " blocks read 23 100 -o " + raw.string() + " 2>/dev/null").status, 0);

  const Outcome apply = Run(sim + " power-save 20 2>&1");
  EXPECT_EQ(apply.status, 1);
  EXPECT_NE(apply.out.find("run Diagnostics with autocorrection first"), std::string::npos)
      << apply.out;

  EXPECT_EQ(Run(sim + " --yes diagnostics 2>/dev/null").status, 0);
  EXPECT_EQ(Run(sim + " rewind fast 2>/dev/null").status, 0);
  const Outcome repaired = Run(sim + " blocks dump 2>&1");
  EXPECT_EQ(repaired.status, 0) << repaired.out;
  EXPECT_EQ(repaired.out.find("Error 10"), std::string::npos) << repaired.out;
  EXPECT_EQ(Run(sim + " power-save 20 2>/dev/null").status, 0);

  // The calibration repairs a damaged block 23 too, with its state words.
  flip("block-23.bin", 700);
  const Outcome calibrated = Run(sim + ",noise=0 --yes calibrate 2>&1");
  EXPECT_EQ(calibrated.status, 0) << calibrated.out;
  EXPECT_NE(calibrated.out.find("Error 102 - Scanner Coms failure"), std::string::npos);
  const Outcome after = Run(sim + " blocks dump 2>&1");
  EXPECT_EQ(after.status, 0) << after.out;
  EXPECT_NE(after.out.find("Calibration block (block 23, 1024 bytes): checksum valid\n"),
            std::string::npos)
      << after.out;
}

// A block read whose bytes fail their checksum is written as read, and the status says so.
TEST_F(CliEndToEnd, BlocksReadOfACorruptedBlockWritesItAndFails) {
  const auto out = home_ / "block7.bin";
  const Outcome corrupt = Run("--simulate=corrupt_block=7 blocks read 7 512 -o " + out.string());
  EXPECT_EQ(corrupt.status, 1);
  EXPECT_EQ(testing::ReadFileText(out).size(), 512u);
  const Outcome good = Run("--simulate blocks read 7 512 -o " + out.string());
  EXPECT_EQ(good.status, 0) << good.out;
  // Asking for more than the block holds gives the whole block, judged.
  EXPECT_EQ(Run("--simulate=corrupt_block=7 blocks read 7 4096 >/dev/null 2>&1").status, 1);
}

TEST_F(CliEndToEnd, BlocksReadRefusesTheImageSelectorAndMissingBlocks) {
  const Outcome image = Run("--simulate blocks read 1 64 2>/dev/null");
  EXPECT_EQ(image.status, 2);
  EXPECT_TRUE(image.out.empty());
  // The scanner has no block 99: the data read runs out after the bulk time-out.
  ScopedEnv short_wait("ORVIK_USB_BULK_TIMEOUT_MS", "300");
  const Outcome missing = Run("--simulate blocks read 99 64 2>/dev/null");
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.out.empty()) << missing.out;
  const Outcome wrong = Run("--simulate blocks read 3 0 2>/dev/null");
  EXPECT_EQ(wrong.status, 2);
}

}  // namespace
}  // namespace orvik::cli
