// orvik-cli firmware install, run in-process over a scanner that stores blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "platform/clock/virtual_clock.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::BlockScannerState;
using testing::BlockScannerTransport;
using testing::ScopedEnv;
using testing::TempDir;

class FirmwareInstall : public ::testing::Test {
 protected:
  FirmwareInstall()
      : config_("XDG_CONFIG_HOME", home_.path().c_str()),
        state_("XDG_STATE_HOME", (home_ / "state").c_str()) {
    scanner_.model = 61;
    scanner_.blocks[7] = testing::SealedBlock(512);
    scanner_.blocks[23] = testing::SealedBlock(1024);
  }
  // A skip raised here keeps the test body from running, so without gcab even the tests that build
  // no cabinet are skipped.
  void SetUp() override {
    if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  }

  // Returns the path even if the cabinet could not be made: ASSERT_TRUE cannot be used in a
  // function that returns a value, so the failure is only recorded.
  std::string Cabinet(firmware::ChecksumRoutine routine) {
    const auto path = home_ / "firmware.cab";
    EXPECT_TRUE(testing::MakeFirmwareCabinet(
        path, testing::MakeFirmwareParts(routine, {61}, testing::PatternBytes(1001),
                                         testing::PatternBytes(500))));
    return path.string();
  }
  int Count(int32_t code) const {
    return static_cast<int>(std::count(scanner_.sent.begin(), scanner_.sent.end(), code));
  }

  TempDir home_;
  ScopedEnv config_;
  ScopedEnv state_;
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  BlockScannerState scanner_;
  testing::CliRunner cli_{clock_, [this](operators::IOperatorInterface& ui) {
                            link::LinkEnvironment environment;
                            environment.transports = {};
                            environment.transports.usb = [this] {
                              return std::make_unique<BlockScannerTransport>(scanner_);
                            };
                            return std::make_unique<link::ScannerLink>(ui, std::move(environment));
                          }};
};

TEST_F(FirmwareInstall, InstallsAFileCabinetAfterYes) {
  const auto cabinet = Cabinet(firmware::ChecksumRoutine::kImageCrc);
  // Both ways of agreeing must give the same result. Blocks 1 and 2 are erased in each round so
  // that the second cannot pass on what the first one stored.
  for (const bool assume_yes : {true, false}) {
    SCOPED_TRACE(assume_yes);
    scanner_.blocks.erase(1);
    scanner_.blocks.erase(2);
    const int64_t start = clock_->NowMs();
    const int status = assume_yes ? cli_.Run({"--yes", "firmware", "install", cabinet})
                                  : cli_.Run({"firmware", "install", cabinet}, "y\n");
    EXPECT_EQ(status, 0) << cli_.err();
    EXPECT_NE(cli_.err().find("it may take upto 2 minutes to complete"), std::string::npos);
    EXPECT_TRUE(cli_.err().ends_with("Please power cycle scanner and restart software\n"))
        << cli_.err();
    // 1001 bytes are padded to 1004, the next multiple of four, and four checksum bytes make 1008;
    // 500 needs no padding and becomes 504.
    EXPECT_EQ(scanner_.blocks[1].size(), 1008u);
    EXPECT_EQ(scanner_.blocks[2].size(), 504u);
    EXPECT_GE(clock_->NowMs() - start, 70000);
  }
}

TEST_F(FirmwareInstall, NoOrNoAnswerSendsNothing) {
  const auto cabinet = Cabinet(firmware::ChecksumRoutine::kImageCrc);
  // With the empty string the input ends before any answer, which must count as a refusal just
  // like n.
  for (const std::string input : {"n\n", ""}) {
    scanner_.sent.clear();
    EXPECT_EQ(cli_.Run({"firmware", "install", cabinet}, input), 1);
    EXPECT_EQ(Count(111), 0);
    EXPECT_EQ(scanner_.blocks.count(1), 0u);
  }
}

TEST_F(FirmwareInstall, AWebCabinetIsRefusedAsCorrupt) {
  const auto cabinet = Cabinet(firmware::ChecksumRoutine::kBlockCrc);
  // --yes rules out a refusal at the question; only the checksum routine differs from the cabinet
  // that installs.
  EXPECT_EQ(cli_.Run({"--yes", "firmware", "install", cabinet}), 1);
  EXPECT_TRUE(cli_.err().ends_with("Error 13. Data corrupt\n")) << cli_.err();
  EXPECT_EQ(Count(111), 0);
}

TEST_F(FirmwareInstall, AMissingFileIsReportedBeforeTheScannerIsTouched) {
  EXPECT_EQ(cli_.Run({"--yes", "firmware", "install", (home_ / "absent.cab").string()}), 1);
  EXPECT_NE(cli_.err().find("absent.cab: No such file or directory"), std::string::npos);
  EXPECT_TRUE(scanner_.sent.empty());
}

TEST_F(FirmwareInstall, WrongCommandLinesAreUsageErrors) {
  const std::vector<std::vector<std::string>> lines = {{"firmware"},
                                                       {"firmware", "flash"},
                                                       {"firmware", "install"},
                                                       {"firmware", "install", "a.cab", "b.cab"}};
  for (const auto& line : lines) {
    EXPECT_EQ(cli_.Run(line), 2);
    EXPECT_TRUE(cli_.err().starts_with("orvik-cli: firmware: ")) << cli_.err();
    EXPECT_NE(cli_.err().find("Try 'orvik-cli help firmware'"), std::string::npos);
  }
  // The loop never clears sent, so this one check covers all four command lines.
  EXPECT_TRUE(scanner_.sent.empty());
  EXPECT_EQ(cli_.Run({"help", "firmware"}), 0);
  EXPECT_NE(cli_.out().find("install   install scanner firmware"), std::string::npos);
}

}  // namespace
}  // namespace orvik::cli
