// End to end in one process: orvik-cli firmware update against the loopback HTTPS server installs
// the published cabinet on the virtual scanner (through the USB component), and after the
// scanner's next power-up orvik-cli info shows the published version.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/firmware_command.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "core/settings/xml_app_settings.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/scanner_profile.h"
#include "simulator/virtual_scanner.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/core/firmware/https_test_server.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/usb_backend_factory.h"

namespace orvik::cli {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// The USB component in this process over the virtual scanner, as the link's transport.
class InProcessUsb : public transport::IScannerCommand {
 public:
  InProcessUsb(std::shared_ptr<sim::VirtualScanner> scanner, clock::Clock& clock)
      : coms_(usb::VirtualScannerFactory(std::move(scanner)), clock) {}
  bool Open() override {
    uint8_t model = 0;
    uint32_t actual = 0;
    family_base_ = 1000;
    protocol_version_ = 2;
    return coms_.Escape(1, &model, 1, &model, 1, &actual) == com::S_OK;
  }
  void Close() override {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override {
    return coms_.Escape(static_cast<uint32_t>(WireCode(code)), in, in_len, out, out_len, actual) ==
           com::S_OK;
  }

 private:
  usb::CUSBSimpleComs coms_;
};

TEST(FirmwareUpdateOnVirtualScanner, InstallsThePublishedFirmwareThatRunsAfterThePowerUp) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  testing::HttpsTestServer server;
  ASSERT_TRUE(server.ok());
  TempDir home;
  TempDir tmp;
  ScopedEnv config("XDG_CONFIG_HOME", home.path().c_str());
  ScopedEnv state("XDG_STATE_HOME", home.path().c_str());
  ScopedEnv tmpdir("TMPDIR", tmp.path().c_str());
  ScopedEnv no_proxy("no_proxy", "127.0.0.1,localhost");
  ScopedEnv no_proxy_upper("NO_PROXY", "127.0.0.1,localhost");

  // The maker publishes 1.07: its version text and a cabinet whose second image carries the
  // virtual scanner's version tag, checked with the web routine and listing model 61.
  const auto site = server.folder() / "maker";
  std::filesystem::create_directories(site);
  std::ofstream(site / "PlenvoKeltoFirmware.txt") << "1.07\r\n";
  auto second = testing::PatternBytes(50000, 4);
  const std::string tag = "ORVIK-VIRTUAL-FW 1.07\n";
  std::copy(tag.begin(), tag.end(), second.begin());
  ASSERT_TRUE(testing::MakeFirmwareCabinet(
      site / "PlenvoKeltoFirmware.cab",
      testing::MakeFirmwareParts(firmware::ChecksumRoutine::kBlockCrc, {61},
                                 testing::PatternBytes(70001, 3), second)));
  {
    settings::CXMLAppSettings xml(*settings::ProgramSettingsFile(settings::kSettingsFileName));
    xml.WriteString(L"Web", L"ServerBase",
                    std::filesystem::path(server.Base("/site/maker")).wstring());
    xml.WriteString(L"Web", L"CaFile", server.CaFile().wstring());
  }

  auto clock = std::make_shared<clock::VirtualClock>();
  auto profile = sim::ParseScannerProfile("model=61,firmware=1.03", nullptr);
  ASSERT_TRUE(profile);
  auto scanner = std::make_shared<sim::VirtualScanner>(*profile, clock);
  testing::CliRunner cli(clock, [&](operators::IOperatorInterface& ui) {
    link::LinkEnvironment environment;
    environment.transports = {};
    environment.transports.usb = [&]() -> std::unique_ptr<transport::IScannerCommand> {
      return std::make_unique<InProcessUsb>(scanner, *clock);
    };
    environment.connection_settings = [] { return settings::ConnectionSettings{}; };
    return std::make_unique<link::ScannerLink>(ui, std::move(environment));
  });
  const auto run = [&](const std::vector<std::string>& args) { return cli.Run(args); };

  EXPECT_EQ(run({"firmware", "check"}), kExitUpdateAvailable) << cli.out();
  EXPECT_EQ(run({"--yes", "firmware", "update"}), kExitOk) << cli.out();
  EXPECT_NE(cli.err().find("Please power cycle scanner and restart software"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));

  scanner->SetPlugged(false);  // the power cycle the message asks for
  scanner->SetPlugged(true);
  EXPECT_EQ(run({"info"}), kExitOk);
  EXPECT_NE(cli.out().find("Scanner Firmware         V:  1.07\n"), std::string::npos) << cli.out();
  EXPECT_EQ(run({"firmware", "check"}), kExitOk) << cli.out();
}

}  // namespace
}  // namespace orvik::cli
