// orvik-cli firmware check and update, in-process, against the loopback HTTPS server and a
// scanner that stores the blocks it is sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/download_progress.h"
#include "cli/firmware_command.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "core/settings/xml_app_settings.h"
#include "platform/clock/virtual_clock.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/core/firmware/https_test_server.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/cli_runner.h"
#include "tests/support/no_pauses.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::BlockScannerState;
using testing::BlockScannerTransport;
using testing::HttpsTestServer;
using testing::ScopedEnv;
using testing::TempDir;

constexpr char kSummary[] = "Published firmware  ";

// Member order matters: each folder is declared before the environment override that takes its
// path, and cli_ comes last because it is built from clock_ and its link factory reaches scanner_
// through this.
class FirmwareWebCommand : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<HttpsTestServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  FirmwareWebCommand() {
    scanner_.model = 40;
    scanner_.firmware_major = 2;
    scanner_.firmware_minor = 10;
    scanner_.blocks[7] = testing::SealedBlock(512);
    scanner_.blocks[23] = testing::SealedBlock(1024, 0x02);
  }

  void SetUp() override {
    ASSERT_TRUE(server_->ok());
    Settings().WriteString(L"Web", L"CaFile", server_->CaFile().wstring());
    Settings().WriteInt(L"Web", L"StallTimeoutSeconds", 2);
  }

  // Opened on first use and then kept, so SetUp and Publish write through one object. The path is
  // asked for after config_ has redirected XDG_CONFIG_HOME, which keeps the tests out of the
  // user's own settings.
  settings::CXMLAppSettings& Settings() {
    if (!settings_) {
      settings_ = std::make_unique<settings::CXMLAppSettings>(
          *settings::ProgramSettingsFile(settings::kSettingsFileName));
    }
    return *settings_;
  }

  // Can be called again between runs to switch sites. Files in the folder "newer" under
  // server_->folder() are served at /site/newer, while /text/2.11 and /status/404 need no file.
  void Publish(const std::string& prefix) {
    Settings().WriteString(L"Web", L"ServerBase",
                           std::filesystem::path(server_->Base(prefix)).wstring());
  }

  // In the results (standard output), and in what the operator is told (standard error).
  bool Says(const std::string& text) const { return cli_.out().find(text) != std::string::npos; }
  bool Told(const std::string& text) const { return cli_.err().find(text) != std::string::npos; }

  static std::unique_ptr<HttpsTestServer> server_;
  TempDir home_;
  ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", home_.path().c_str()};
  // Kept apart from home_, which holds the settings file, so that an empty folder after an update
  // shows the cabinet was removed.
  TempDir tmp_;
  ScopedEnv tmpdir_{"TMPDIR", tmp_.path().c_str()};
  // Loopback requests must not go through a proxy set in the environment; both spellings are set
  // because programs differ in which one they read.
  ScopedEnv no_proxy_{"no_proxy", "127.0.0.1,localhost"};
  ScopedEnv no_proxy_upper_{"NO_PROXY", "127.0.0.1,localhost"};
  std::unique_ptr<settings::CXMLAppSettings> settings_;
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  BlockScannerState scanner_;
  testing::CliRunner cli_{clock_, [this](operators::IOperatorInterface& ui) {
                            link::LinkEnvironment environment;
                            environment.transports = {};
                            environment.transports.usb = [this] {
                              return std::make_unique<BlockScannerTransport>(scanner_);
                            };
                            environment.connection_settings = [] {
                              return settings::ConnectionSettings{};
                            };
                            return std::make_unique<link::ScannerLink>(ui, std::move(environment));
                          }};
};

std::unique_ptr<HttpsTestServer> FirmwareWebCommand::server_;

TEST_F(FirmwareWebCommand, CheckPrintsBothVersionsAndTellsByItsExitStatus) {
  struct Case {
    const char* prefix;
    int status;
    const char* published;
  };
  // "2.5 beta" reads as minor 5, printed 2.05, which is older than 2.10; comparing the versions as
  // decimal fractions would call it newer. 3.0 prints as 3.00 and is newer by its major number. An
  // equal or older version gives kExitOk.
  const Case cases[] = {
      {"/text/2.11", kExitUpdateAvailable, "2.11"},
      {"/text/3.0", kExitUpdateAvailable, "3.00"},
      {"/text/2.10", kExitOk, "2.10"},
      {"/text/2.5%20beta", kExitOk, "2.05"},
      {"/status/404", kExitFailure, "unknown: the server answered with status 404"},
      {"/text/beta", kExitFailure, "unknown: the published version text is not a version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    Publish(c.prefix);
    EXPECT_EQ(cli_.Run({"firmware", "check"}), c.status);
    EXPECT_TRUE(Says(kSummary + std::string(c.published) + "\n")) << cli_.out();
    if (c.status != kExitFailure) {
      EXPECT_TRUE(Says("Scanner firmware    2.10\n")) << cli_.out();
    }
  }
  EXPECT_EQ(cli_.Run({"firmware", "check", "extra"}), kExitUsage);
}

// --json: the same verdict by the exit status, the versions as one object.
TEST_F(FirmwareWebCommand, CheckWithJsonPrintsOneObject) {
  struct Case {
    const char* prefix;
    int status;
    nlohmann::json object;
  };
  const Case cases[] = {
      {"/text/2.11",
       kExitUpdateAvailable,
       {{"published_firmware", "2.11"},
        {"scanner_firmware", "2.10"},
        {"newer_published", true},
        {"problem", nullptr}}},
      {"/text/2.10",
       kExitOk,
       {{"published_firmware", "2.10"},
        {"scanner_firmware", "2.10"},
        {"newer_published", false},
        {"problem", nullptr}}},
      {"/status/404",
       kExitFailure,
       {{"published_firmware", nullptr},
        {"scanner_firmware", nullptr},  // asked only when there is something to compare
        {"newer_published", false},
        {"problem", "the server answered with status 404"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    Publish(c.prefix);
    EXPECT_EQ(cli_.Run({"firmware", "check", "--json"}), c.status);
    // Parsing without exceptions turns bad output into a discarded value, which equals no object,
    // so the comparison fails instead of throwing. Extra text after the object fails the parse
    // too.
    EXPECT_EQ(nlohmann::json::parse(cli_.out(), nullptr, false), c.object) << cli_.out();
  }
}

// Publishes `version` and a cabinet for model 40 made with the web checksum routine.
void PublishSite(const std::filesystem::path& site, const std::string& version,
                 const std::vector<uint8_t>& first, const std::vector<uint8_t>& second) {
  std::filesystem::create_directories(site);
  std::ofstream(site / "PlenvoKeltoFirmware.txt") << version;
  // ASSERT_TRUE returns from this helper only, so the calling test goes on after a failure, though
  // it is marked as failed. The scanner's model 40 is listed second, so an installer that looked
  // at the first entry alone would refuse the cabinet.
  ASSERT_TRUE(testing::MakeFirmwareCabinet(
      site / "PlenvoKeltoFirmware.cab",
      testing::MakeFirmwareParts(firmware::ChecksumRoutine::kBlockCrc, {52, 40}, first, second)));
}

TEST_F(FirmwareWebCommand, UpdateDownloadsAndInstallsThePublishedCabinet) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  const auto first = testing::PatternBytes(3001, 7);
  const auto second = testing::PatternBytes(2000, 9);
  PublishSite(server_->folder() / "newer", "2.11\r\n", first, second);
  Publish("/site/newer");
  EXPECT_EQ(cli_.Run({"--yes", "firmware", "update"}), kExitOk) << cli_.out();
  EXPECT_TRUE(Says("Published firmware  2.11\nScanner firmware    2.10\n")) << cli_.out();
  // The question is printed even though --yes answers it.
  EXPECT_TRUE(Told("new firmware is available, autoinstall ?")) << cli_.err();
  EXPECT_TRUE(Told("Downloading firmware [####################] 100%")) << cli_.err();
  EXPECT_TRUE(Told("Please power cycle scanner and restart software")) << cli_.err();
  // Block 1: the first image padded with 0xFF to 3004 bytes, then its checksum.
  ASSERT_EQ(scanner_.blocks.count(1), 1u);
  // Must hold before the comparison below, which reads first.size() bytes from the block with no
  // bound of its own.
  ASSERT_EQ(scanner_.blocks[1].size(), 3008u);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), scanner_.blocks[1].begin()));
  ASSERT_EQ(scanner_.blocks.count(2), 1u);
  EXPECT_EQ(scanner_.blocks[2].size(), 2004u);
  // The downloaded cabinet does not stay behind.
  EXPECT_TRUE(std::filesystem::is_empty(tmp_.path()));
}

TEST_F(FirmwareWebCommand, UpdateDoesNothingWithoutAYesOrANewerVersion) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  const auto bytes = testing::PatternBytes(100);
  PublishSite(server_->folder() / "same", "2.10", bytes, bytes);
  PublishSite(server_->folder() / "later", "2.11", bytes, bytes);

  // Earlier tests may have left requests in the shared server's log, so only those after this
  // count are judged.
  const size_t before = server_->Requests().size();
  Publish("/site/same");
  // With --yes given, only the equal version can stop the update, and having nothing to install
  // counts as success, unlike the declined update below.
  EXPECT_EQ(cli_.Run({"--yes", "firmware", "update"}), kExitOk);
  EXPECT_TRUE(Says("up to date")) << cli_.out();

  Publish("/site/later");
  EXPECT_EQ(cli_.Run({"firmware", "update"}, "n\n"), kExitFailure);
  EXPECT_FALSE(Told("Downloading firmware")) << cli_.err();

  Publish("/status/404");
  EXPECT_EQ(cli_.Run({"--yes", "firmware", "update"}), kExitFailure);

  const auto requests = server_->Requests();
  EXPECT_EQ(requests.size(), before + 3);  // the version text each time, never the cabinet
  for (size_t i = before; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].find(".cab"), std::string::npos) << requests[i];
  }
  EXPECT_EQ(scanner_.blocks.count(1), 0u);
}

// A cabinet that does not come whole is a failed download, said before the installer's warning.
TEST_F(FirmwareWebCommand, AFailedDownloadIsToldBeforeAnyInstallationQuestion) {
  // Only the version text is written, so the request for the cabinet gets a 404, and the test
  // needs no gcab.
  const std::filesystem::path site = server_->folder() / "no-cabinet";
  std::filesystem::create_directories(site);
  std::ofstream(site / "PlenvoKeltoFirmware.txt") << "2.11";
  Publish("/site/no-cabinet");
  // --yes would carry the run past any question, so the absence of the installer's warning shows
  // that it stopped at the download.
  EXPECT_EQ(cli_.Run({"--yes", "firmware", "update"}), kExitFailure);
  EXPECT_TRUE(Told("The firmware could not be downloaded: the server answered with status 404\n"))
      << cli_.err();
  EXPECT_FALSE(Told("Do not power off, open the scanner")) << cli_.err();
  EXPECT_FALSE(Told("Error 13")) << cli_.err();
  EXPECT_EQ(scanner_.blocks.count(1), 0u);
}

// The bar has 20 cells of 5 % each. 50,000 of 2,000,000 bytes is 2.5 %, still in the first step,
// so it adds no line; 1,000,000 is 50 % and fills 10 cells.
TEST(DownloadProgressBar, PrintsALineAtEachFurtherStep) {
  std::ostringstream out;
  testing::NoPauses pauses;
  DownloadProgress bar(out, pauses);
  bar.Progress("Downloading firmware", 0, 2'000'000);
  bar.Progress("Downloading firmware", 50'000, 2'000'000);  // still below 5 %
  bar.Progress("Downloading firmware", 1'000'000, 2'000'000);
  bar.Progress("Downloading firmware", 2'000'000, 2'000'000);
  EXPECT_EQ(out.str(),
            "Downloading firmware [--------------------]   0%  0 of 2,000,000 bytes\n"
            "Downloading firmware [##########----------]  50%  1,000,000 of 2,000,000 bytes\n"
            "Downloading firmware [####################] 100%  2,000,000 of 2,000,000 bytes\n");
  EXPECT_EQ(GroupedDigits(536870912), "536,870,912");
  EXPECT_EQ(GroupedDigits(999), "999");
}

TEST(DownloadProgressBar, PassesAStopRequestOn) {
  // Ctrl-C reaches the download through the bar that wraps the terminal's pause service.
  std::ostringstream out;
  struct Stopping final : operators::IPauseService {
    void Pause(int64_t, std::string_view) override {}
    bool StopRequested() const override { return stop; }
    bool stop = false;
  } pauses;
  DownloadProgress bar(out, pauses);
  EXPECT_FALSE(bar.StopRequested());
  // Changed after the bar was built, so a bar that kept an earlier answer would fail the next
  // check.
  pauses.stop = true;
  EXPECT_TRUE(bar.StopRequested());
}

}  // namespace
}  // namespace orvik::cli
