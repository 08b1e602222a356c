// The web firmware update across program runs: orvik-cli as built, each command its own process
// over the built USB component and the virtual scanner, whose blocks last in a state folder from
// one run to the next. The cabinet is made by orvik-make-firmware-cab and published on the
// loopback HTTPS server.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "protocol/virtual_scanner.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/core/firmware/https_test_server.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
namespace fs = std::filesystem;

// Runs `command` (shell words, already quoted) with no standard input.
testing::ProgramRun RunProgram(const std::string& command) {
  return testing::RunProgram(command + " </dev/null");
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(FirmwareUpdateEndToEnd, PublishedFirmwareRunsFromTheNextStartAndCalibratesItself) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  testing::HttpsTestServer server;
  ASSERT_TRUE(server.ok());
  TempDir home;
  TempDir tmp;
  ScopedEnv registration("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION);
  ScopedEnv home_env("HOME", home.path().c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (home / "config").c_str());
  ScopedEnv state_home("XDG_STATE_HOME", (home / "state").c_str());
  ScopedEnv tmpdir("TMPDIR", tmp.path().c_str());
  ScopedEnv profile_env(orvik::protocol::kVirtualScannerVariable, nullptr);
  ScopedEnv no_proxy("no_proxy", "127.0.0.1,localhost");
  ScopedEnv no_proxy_upper("NO_PROXY", "127.0.0.1,localhost");

  const fs::path scanner = home / "scanner";
  const std::string cli = std::string("'") + ORVIK_CLI_BINARY +
                          "' --simulate=time_scale=0,state=" + scanner.string() + " ";

  // A scanner fresh from the factory runs the firmware of its profile.
  const testing::ProgramRun before = RunProgram(cli + "info");
  ASSERT_EQ(before.status, 0) << before.out;
  EXPECT_TRUE(Has(before.out, "Scanner Model            Kelto42 M\n")) << before.out;
  EXPECT_TRUE(Has(before.out, "Scanner Firmware         V:  1.03\n")) << before.out;

  // The maker publishes 1.07: the version text and a cabinet for the web routine, listing the
  // virtual scanner's model 40 alone.
  const fs::path site = server.folder() / "maker";
  fs::create_directories(site);
  std::ofstream(site / "PlenvoKeltoFirmware.txt") << "1.07\r\n";
  const testing::ProgramRun made = RunProgram(std::string("'") + ORVIK_MAKE_FIRMWARE_CAB +
                                              "' --routine=web --models=40 --version=1.07 '" +
                                              (site / "PlenvoKeltoFirmware.cab").string() + "'");
  ASSERT_EQ(made.status, 0) << made.out;
  const fs::path settings = home / "config" / "Vantoro" / "Orvik Utilities" / "1.1";
  fs::create_directories(settings);
  std::ofstream(settings / "settings.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<xml>\n  <Web>\n"
      << "    <ServerBase>" << server.Base("/site/maker") << "</ServerBase>\n"
      << "    <CaFile>" << server.CaFile().string() << "</CaFile>\n"
      << "  </Web>\n</xml>\n";

  // The results and what the operator is told, together.
  const testing::ProgramRun update = RunProgram(cli + "--yes firmware update 2>&1");
  EXPECT_EQ(update.status, 0) << update.out;
  EXPECT_TRUE(Has(update.out, "Published firmware  1.07\nScanner firmware    1.03\n"))
      << update.out;
  EXPECT_TRUE(Has(update.out, "Please power cycle scanner and restart software")) << update.out;
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[1].ends_with("/PlenvoKeltoFirmware.cab")) << requests[1];
  EXPECT_TRUE(fs::is_empty(tmp.path()));  // the downloaded cabinet is gone

  // The next run is the scanner's next power-up: the installed images run.
  const testing::ProgramRun after = RunProgram(cli + "info");
  ASSERT_EQ(after.status, 0) << after.out;
  EXPECT_TRUE(Has(after.out, "Scanner Firmware         V:  1.07\n")) << after.out;
  const testing::ProgramRun check = RunProgram(cli + "firmware check");
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_TRUE(Has(check.out, "The scanner's firmware is up to date.\n")) << check.out;

  // 1.07 calibrates itself: routine 16 is started once, and no correction table is uploaded.
  const fs::path told = home / "calibrate-err";
  const testing::ProgramRun calibrate =
      RunProgram(cli + "calibrate --yes --report '" + (home / "report").string() + "' 2>'" +
                 told.string() + "'");
  EXPECT_EQ(calibrate.status, 0) << calibrate.out;
  EXPECT_EQ(calibrate.out, "No calibration report: the scanner calibrated itself\n");
  const std::string messages = testing::ReadFileText(told);
  EXPECT_TRUE(messages.ends_with("Complete\n")) << messages;
  EXPECT_FALSE(Has(messages, "dpi (")) << messages;
  for (const int block : {3, 4, 12, 13}) {
    EXPECT_FALSE(fs::exists(scanner / ("block-" + std::to_string(block) + ".bin"))) << block;
  }
  std::ifstream lasting(scanner / "scanner-state.txt");
  const std::string lasting_text((std::istreambuf_iterator<char>(lasting)), {});
  EXPECT_TRUE(Has(lasting_text, "routine 16 1\n")) << lasting_text;
  // The calibration state it recorded lasts into the next run.
  const testing::ProgramRun dump = RunProgram(cli + "blocks dump");
  EXPECT_EQ(dump.status, 0) << dump.out;
  EXPECT_TRUE(Has(dump.out, "  State words 0 to 5    1 1 1 1 1 1\n")) << dump.out;
  EXPECT_TRUE(Has(dump.out, "  State words 8 and 9   1 1\n")) << dump.out;
}

}  // namespace
}  // namespace orvik::cli
