// The commands that change the scanner's settings, run in-process over the component's
// dispatcher and a virtual scanner the test holds, so that what reached the scanner can be read
// from its block store.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "core/commands/checksum.h"
#include "core/link/scanner_blocks.h"
#include "platform/clock/virtual_clock.h"
#include "protocol/escape_codes.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"
#include "tests/support/words.h"

namespace orvik::cli {
namespace {

namespace sim_escape = protocol::escape;

using testing::ScopedEnv;
using testing::TempDir;
namespace sb = protocol::settings_block;
namespace cb = link::calibration_block;

// Each test runs commands through the command runner, then compares exit status and printed text
// with the words and write counts in the virtual scanner's block store. The fixture ties runner
// and scanner together by a callback that builds a link to whatever scanner_ holds, so a test can
// swap in a scanner with another fault and run again. Settings persist on that scanner from one
// run to the next, and several tests count on the values left by their earlier steps.
constexpr char kPassword[] = "k482\n";

class CliSettings : public ::testing::Test {
 protected:
  // The offset is in bytes and a word takes four of them, so value i of a stitch group is at the
  // group's offset + 4 * i.
  int32_t Word(uint32_t block, size_t offset) const {
    return link::BlockWord(scanner_->Block(block)->bytes, offset);
  }
  // Counts the writes of the block since the scanner was made, so a test that changes settings
  // itself must take the count after its own change.
  uint32_t Writes(uint32_t block) const { return scanner_->Block(block)->writes; }
  // Puts block 7 with one word changed on the scanner, as another program would.
  void ChangeSettings(size_t offset, int32_t value) {
    // Works on a copy of the stored block and seals it last: the checksum has to cover the changed
    // word, or the next command would reject the block instead of seeing the new value.
    auto block = scanner_->Block(7)->bytes;
    link::SetBlockWord(block, offset, value);
    link::SealBlock(block);
    // The announcement gives the length and the block number, 512 and 7, and must come before the
    // bulk transfer that carries the bytes.
    ASSERT_EQ(scanner_->ControlOut(sim_escape::kAnnounceToScanner, testing::Words({512, 7}), 1000),
              sim::TransferResult::kOk);
    size_t moved = 0;
    ASSERT_EQ(scanner_->BulkOut(sim::kBulkOutEndpoint, block, moved, 1000),
              sim::TransferResult::kOk);
  }

  // Order matters in these members: the environment values are built from home_, and scanner_ is
  // made with clock_, so each must be declared after what it uses.
  TempDir home_;
  ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_ =
      testing::MakeVirtualScanner("stitch_ms=8000", clock_);
  // The callback reads scanner_ through the fixture and not through a copy, which is what lets a
  // test replace the scanner between runs.
  testing::CliRunner cli_{clock_, [this](operators::IOperatorInterface& ui) {
                            return testing::VirtualScannerLink(ui, scanner_, *clock_);
                          }};
};

TEST_F(CliSettings, FactoryCommandsNeedThePassword) {
  const std::vector<std::vector<std::string>> commands = {
      {"stitch", "show"},        {"stitch", "set", "--right-left", "1,2,3,4,5"},
      {"motor-speed", "80000"},  {"load-delay", "700"},
      {"paper", "stage", "900"}, {"paper", "end", "2000"},
  };
  // The loop takes each command by value because it appends the password option to it.
  for (auto args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    args.push_back("--password-stdin");
    // The wrong inputs are a different letter case, no input at all and one character too many, so
    // neither a case-blind nor a prefix comparison would pass.
    for (const char* input : {"K482\n", "", "k4821\n"}) {
      EXPECT_EQ(cli_.Run(args, input), 1);
      EXPECT_NE(cli_.err().find("nothing changed"), std::string::npos) << cli_.err();
      EXPECT_EQ(cli_.out(), "");  // the scanner was not even looked for
    }
    EXPECT_EQ(Writes(7), 0u);
  }
}

TEST_F(CliSettings, StitchSetReportsValuesNotTaken) {
  // The values are judged one by one. Of 99, 100, -5, 0 and 50 only the second is refused; the
  // other four are still written, and the exit status is 1 because of the one left out.
  ASSERT_EQ(
      cli_.Run({"stitch", "set", "--right-left", "99,100,-5,0,50", "--password-stdin"}, kPassword),
      1);
  EXPECT_NE(cli_.out().find("Not taken: Right/Left 2 = 100 (values must be below 100)\n"),
            std::string::npos)
      << cli_.out();
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600), 99);
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600 + 4), 36);  // kept
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600 + 8), -5);
  EXPECT_EQ(Word(7, sb::kFrontBackStitch600), 12);  // the group not given is kept

  // Front/Back has a lower limit than Right/Left: 63 is taken here and 64 is refused in the next
  // run, which leaves the stored 63 in place.
  ASSERT_EQ(
      cli_.Run({"stitch", "set", "--dpi", "1200", "--front-back", "63,1,2,3,4", "--password-stdin"},
               kPassword),
      0)
      << cli_.out();
  EXPECT_EQ(Word(7, sb::kFrontBackStitch1200), 63);
  EXPECT_EQ(
      cli_.Run({"stitch", "set", "--dpi", "1200", "--front-back", "64,1,2,3,4", "--password-stdin"},
               kPassword),
      1);
  EXPECT_EQ(Word(7, sb::kFrontBackStitch1200), 63);

  // Both lines combine the earlier steps: 600 dpi shows 36 where 100 was refused, and 1200 dpi
  // shows the new Front/Back group beside a Right/Left group that was not touched.
  ASSERT_EQ(cli_.Run({"stitch", "show", "--password-stdin"}, kPassword), 0);
  EXPECT_NE(cli_.out().find("600 dpi   Right/Left 99 36 -5 0 50  Front/Back 12 20 8 31 16\n"),
            std::string::npos)
      << cli_.out();
  EXPECT_NE(cli_.out().find("1200 dpi  Right/Left 80 72 88 58 102  Front/Back 63 1 2 3 4\n"),
            std::string::npos)
      << cli_.out();
}

// A settings block write that fails: the block's failure text, exit status 1, and no values
// printed as set.
TEST_F(CliSettings, StitchSetWhoseWriteFailsSaysSo) {
  scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
  EXPECT_EQ(cli_.Run({"stitch", "set", "--right-left", "1,2,3,4,5", "--password-stdin"}, kPassword),
            1);
  EXPECT_NE(cli_.err().find("Error 101 - Scanner Coms failure\n"), std::string::npos) << cli_.err();
  EXPECT_EQ(cli_.out().find("600 dpi"), std::string::npos) << cli_.out();
  EXPECT_NE(Word(7, sb::kRightLeftStitch600), 1);
}

// The single-value commands whose block write fails name the block that did not go out, as the
// window does; a failure never ends without a message.
TEST_F(CliSettings, SettingWhoseWriteFailsSaysWhichBlock) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"power-save", "10"}, "Error 101 - Scanner Coms failure"},
      {{"motor-speed", "80000", "--password-stdin"}, "Error 101 - Scanner Coms failure"},
      {{"load-delay", "700", "--password-stdin"}, "Error 101 - Scanner Coms failure"},
      {{"paper", "stage", "900", "--password-stdin"}, "Error 101 - Scanner Coms failure"},
      {{"paper", "end", "2000", "--password-stdin"}, "Error 101 - Scanner Coms failure"},
      {{"rewind", "fast"}, "Error 102 - Scanner Coms failure"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    scanner_ = testing::MakeVirtualScanner("", clock_);
    scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
    EXPECT_EQ(cli_.Run(c.args, kPassword), 1);
    EXPECT_NE(cli_.err().find(c.message), std::string::npos) << cli_.err();
  }
}

TEST_F(CliSettings, BadArgumentsAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"power-save", "ten"},
      {"power-save"},
      {"stitch"},
      {"stitch", "set", "--dpi", "300", "--right-left", "1,2,3,4,5"},
      {"stitch", "set", "--right-left", "1,2,3,4"},
      {"stitch", "set", "--right-left", "1,2,x,4,5"},
      {"stitch", "set"},
      {"motor-speed", "99999999999"},
      {"load-delay"},
      {"paper", "middle", "5"},
      {"rewind", "medium"},
      {"diagnostics", "--repair"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    EXPECT_EQ(cli_.Run(args, kPassword), 2);
    EXPECT_NE(cli_.err().find("\nTry 'orvik-cli help " + args[0] + "'"), std::string::npos)
        << cli_.err();
  }
  EXPECT_EQ(Writes(7), 0u);
  EXPECT_EQ(Writes(23), 0u);
}

TEST_F(CliSettings, SingleValues) {
  ASSERT_EQ(cli_.Run({"motor-speed", "80000", "--password-stdin"}, kPassword), 0);
  EXPECT_EQ(Word(7, sb::kMotorSpeed), 80000);
  ASSERT_EQ(cli_.Run({"load-delay", "5000", "--password-stdin"}, kPassword), 0);
  EXPECT_EQ(Word(7, sb::kLoadDelay), 5000);
  EXPECT_EQ(cli_.Run({"load-delay", "5001", "--password-stdin"}, kPassword), 1);
  EXPECT_NE(cli_.err().find("Please enter an integer between 0 and 5000.\n"), std::string::npos);
  EXPECT_EQ(Word(7, sb::kLoadDelay), 5000);
  ASSERT_EQ(cli_.Run({"paper", "stage", "1234", "--password-stdin"}, kPassword), 0);
  ASSERT_EQ(cli_.Run({"paper", "end", "250", "--password-stdin"}, kPassword), 0);
  EXPECT_EQ(Word(7, sb::kPaperStage), 1234);
  EXPECT_EQ(Word(7, sb::kPaperEnd), 250);
  ASSERT_EQ(cli_.Run({"power-save", "241"}), 0);
  EXPECT_EQ(cli_.err().find("Please enter an integer between 2 and 240.\n") != std::string::npos,
            true);
  EXPECT_EQ(Word(7, sb::kPowerSaveSeconds), 14400);
  // Every change is still there after the next command's write.
  EXPECT_EQ(Word(7, sb::kMotorSpeed), 80000);
  EXPECT_EQ(Word(7, sb::kPaperEnd), 250);

  ASSERT_EQ(cli_.Run({"rewind", "fast"}), 0);
  EXPECT_EQ(Word(23, cb::kRewindSpeed), 3);
  EXPECT_EQ(cli_.out(), "Rewind speed  Fast\n");
  ASSERT_EQ(cli_.Run({"rewind", "slow"}), 0);
  EXPECT_EQ(Word(23, cb::kRewindSpeed), 1);
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(23)->bytes));
}

TEST_F(CliSettings, DiagnosticsNamesFaultsAndExitsByTheOutcome) {
  EXPECT_EQ(cli_.Run({"diagnostics"}), 0);
  EXPECT_EQ(cli_.err(), "Diagnostics passed\n");

  ChangeSettings(sb::kLoadDelay, 5001);
  // Declined (no input counts as No): the fault is named and the status is 1.
  EXPECT_EQ(cli_.Run({"diagnostics"}), 1);
  EXPECT_NE(cli_.out().find("Out of range: LoadDelay = 5001 (accepted 500 to 5000)\n"),
            std::string::npos)
      << cli_.out();
  EXPECT_NE(cli_.err().find("Error code 101 - Do you want to run autocorrection ?"),
            std::string::npos);
  EXPECT_TRUE(cli_.err().ends_with("Diagnostics passed\n"));
  EXPECT_EQ(Word(7, sb::kLoadDelay), 5001);

  EXPECT_EQ(cli_.Run({"--yes", "diagnostics"}), 0);
  EXPECT_TRUE(cli_.err().ends_with(
      "Diagnostics complete - please now run normalisation and auto stitch\n"));
  EXPECT_EQ(Word(7, sb::kLoadDelay), 1000);
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600), 0);

  ChangeSettings(sb::kSettingsVersion, 1);
  EXPECT_EQ(cli_.Run({"diagnostics", "--autocorrect"}), 0);
  EXPECT_EQ(Word(7, sb::kSettingsVersion), 2);
}

TEST_F(CliSettings, StitchAutoRunsTheRoutine) {
  EXPECT_EQ(cli_.Run({"--yes", "stitch", "auto"}), 0);
  EXPECT_TRUE(cli_.err().ends_with("Complete\n")) << cli_.err();
  // Cancelled at the prompt: nothing started.
  scanner_->ClearLog();
  EXPECT_EQ(cli_.Run({"stitch", "auto"}, "c\n"), 1);
  for (const auto& record : scanner_->log()) {
    EXPECT_FALSE(record.kind == sim::TransferKind::kControlOut && record.target == 135);
  }
}

// A read of block 7 that fails, comes back short or with a wrong checksum: no command writes
// block 7 (nothing built on a block that did not arrive whole), and each exits non-zero. The
// rewind command needs only block 23 and still writes it.
TEST_F(CliSettings, NoCommandWritesABlockThatDidNotArriveWhole) {
  const std::vector<std::vector<std::string>> commands = {
      {"power-save", "10"},
      {"stitch", "set", "--right-left", "1,2,3,4,5", "--password-stdin"},
      {"motor-speed", "80000", "--password-stdin"},
      {"load-delay", "700", "--password-stdin"},
      {"paper", "stage", "900", "--password-stdin"},
      {"paper", "end", "2000", "--password-stdin"},
      {"--yes", "diagnostics"},
      {"diagnostics", "--autocorrect"},
  };
  for (const char* fault : {"fail_bulk_in=1", "short_read=100"}) {
    for (const auto& args : commands) {
      SCOPED_TRACE(std::string(fault) + ": " + args[0] + " " + args[1]);
      scanner_ = testing::MakeVirtualScanner(fault, clock_);
      if (args[0] == "--yes") ChangeSettings(sb::kLoadDelay, 5001);  // the check fails
      const auto block_before = scanner_->Block(7)->bytes;
      const uint32_t writes_before = Writes(7);
      scanner_->ClearLog();
      EXPECT_EQ(cli_.Run(args, kPassword), 1) << cli_.out();
      EXPECT_EQ(Writes(7), writes_before);
      EXPECT_EQ(scanner_->Block(7)->bytes, block_before);
      for (const auto& record : scanner_->log()) {
        EXPECT_FALSE(record.kind == sim::TransferKind::kControlOut && record.target == 111);
      }
    }
    SCOPED_TRACE(std::string(fault) + ": rewind");
    scanner_ = testing::MakeVirtualScanner(fault, clock_);
    EXPECT_EQ(cli_.Run({"rewind", "fast"}), 0) << cli_.out();
    EXPECT_EQ(Word(23, cb::kRewindSpeed), 3);
    EXPECT_EQ(Writes(7), 0u);
  }
  // A calibration block that does not arrive whole is not written back either.
  scanner_ = testing::MakeVirtualScanner("fail_bulk_in=2", clock_);
  EXPECT_EQ(cli_.Run({"rewind", "fast"}), 1);
  EXPECT_EQ(Writes(23), 0u);
}

// A damaged block 7 (whole, its checksum wrong): every single-value command is refused with the
// message that names the repair and writes nothing; the diagnostics repair it, and then the
// single values go through again.
TEST_F(CliSettings, ADamagedSettingsBlockIsRefusedToSingleValuesAndRepaired) {
  const std::vector<std::vector<std::string>> commands = {
      {"power-save", "10"},
      {"stitch", "set", "--right-left", "1,2,3,4,5", "--password-stdin"},
      {"motor-speed", "80000", "--password-stdin"},
      {"load-delay", "700", "--password-stdin"},
      {"paper", "stage", "900", "--password-stdin"},
      {"paper", "end", "2000", "--password-stdin"},
  };
  std::vector<uint8_t> damaged = scanner_->Block(7)->bytes;
  damaged[300] ^= 0x10;  // outside every named field: only the checksum shows it
  const auto damage = [this, &damaged] {
    const std::vector<uint8_t> block = damaged;
    ASSERT_EQ(scanner_->ControlOut(sim_escape::kAnnounceToScanner, testing::Words({512, 7}), 1000),
              sim::TransferResult::kOk);
    size_t moved = 0;
    ASSERT_EQ(scanner_->BulkOut(sim::kBulkOutEndpoint, block, moved, 1000),
              sim::TransferResult::kOk);
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    damage();
    const uint32_t writes = Writes(7);
    EXPECT_EQ(cli_.Run(args, kPassword), 1) << cli_.out();
    EXPECT_NE(cli_.err().find("Error 101 - Scanner Coms failure\n"), std::string::npos);
    EXPECT_NE(cli_.err().find("run Diagnostics with autocorrection first"), std::string::npos)
        << cli_.err();
    EXPECT_EQ(Writes(7), writes);
  }
  // The check does not pass a damaged block, whatever its values: the repair seals it again.
  for (const std::vector<std::string>& repair :
       {std::vector<std::string>{"--yes", "diagnostics"},
        std::vector<std::string>{"diagnostics", "--autocorrect"}}) {
    SCOPED_TRACE(repair[1]);
    damage();
    EXPECT_EQ(cli_.Run(repair), 0) << cli_.out();
    EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(7)->bytes));
    EXPECT_EQ(Word(7, sb::kSettingsVersion), 2);
  }
  EXPECT_EQ(cli_.Run({"motor-speed", "80000", "--password-stdin"}, kPassword), 0) << cli_.out();
  EXPECT_EQ(Word(7, sb::kMotorSpeed), 80000);
}

// A scanner that keeps another block than it was sent while answering success: every writer
// reads its block back, catches the difference, says so and ends with status 1.
TEST_F(CliSettings, EveryWriterCatchesABlockTheScannerKeptWrong) {
  const std::string differs = "Failed - the block read back from the scanner is not the block sent";
  const struct {
    std::vector<std::string> args;
    const char* profile;
    const char* says;
  } cases[] = {
      {{"power-save", "10"}, "store_wrong_block=7", differs.c_str()},
      {{"rewind", "fast"}, "store_wrong_block=23", differs.c_str()},
      {{"stitch", "set", "--right-left", "1,2,3,4,5", "--password-stdin"},
       "store_wrong_block=7",
       differs.c_str()},
      {{"motor-speed", "80000", "--password-stdin"}, "store_wrong_block=7", differs.c_str()},
      {{"load-delay", "700", "--password-stdin"}, "store_wrong_block=7", differs.c_str()},
      {{"paper", "stage", "900", "--password-stdin"}, "store_wrong_block=7", differs.c_str()},
      {{"paper", "end", "2000", "--password-stdin"}, "store_wrong_block=7", differs.c_str()},
      {{"diagnostics", "--autocorrect"},
       "store_wrong_block=7",
       "The block read back differs from the block written.\n"},
      {{"--yes", "calibrate"}, "noise=0,firmware=1.03,store_wrong_block=23", "Failed"},
      {{"--yes", "calibrate"}, "noise=0,firmware=1.03,store_wrong_block=12", "Failed\n"},
      {{"--yes", "calibrate"}, "noise=0,firmware=1.07,store_wrong_block=23", "Failed\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + ": " + c.args[0] + " " + c.args[1]);
    scanner_ = testing::MakeVirtualScanner(c.profile, clock_);
    EXPECT_EQ(cli_.Run(c.args, kPassword), 1) << cli_.out();
    EXPECT_NE((cli_.out() + cli_.err()).find(c.says), std::string::npos)
        << cli_.out() << cli_.err();
  }
}

// A damaged block 23 is rewritten whole by the rewind speed, with a fresh checksum.
TEST_F(CliSettings, RewindRepairsADamagedCalibrationBlock) {
  auto block = scanner_->Block(23)->bytes;
  block[700] ^= 0x10;
  ASSERT_EQ(scanner_->ControlOut(sim_escape::kAnnounceToScanner, testing::Words({1024, 23}), 1000),
            sim::TransferResult::kOk);
  size_t moved = 0;
  ASSERT_EQ(scanner_->BulkOut(sim::kBulkOutEndpoint, block, moved, 1000), sim::TransferResult::kOk);
  EXPECT_EQ(cli_.Run({"rewind", "fast"}), 0) << cli_.out();
  EXPECT_NE(cli_.err().find("Error 102 - Scanner Coms failure\n"), std::string::npos);
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(23)->bytes));
  EXPECT_EQ(Word(23, cb::kRewindSpeed), 3);
  EXPECT_EQ(scanner_->Block(23)->bytes[700], block[700]);
}

}  // namespace
}  // namespace orvik::cli
