// The pages' work on the scanner blocks, without windows, over the component's dispatcher and the
// virtual scanner; and the program's one current copy of each block across pages and windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/adjustments/manual_stitch.h"
#include "core/adjustments/paper_staging.h"
#include "core/adjustments/rewind_speed.h"
#include "core/commands/checksum.h"
#include "core/diagnostics/diagnostics.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/session/power_save.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/transfer_sweep.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::adjustments {
namespace {

using testing::ScriptedOperator;
namespace sb = protocol::settings_block;
namespace cb = link::calibration_block;
constexpr auto k600 = StitchResolution::k600Dpi;
constexpr auto k1200 = StitchResolution::k1200Dpi;

// Compared whole with what the operator was shown, so this must match the program's message letter
// for letter.
constexpr char kReadFailure[] =
    "Error 100 - USB read failure - please attached the scanner to a different USB port";

// Holds one connected link to a virtual scanner, with the operator, the scanner and the link on
// the same virtual clock. Tests change a value through a page or the link, then look at the
// scanner's own bytes, its transfer log, and the messages and pauses the operator recorded.
class PageLogic : public ::testing::Test {
 protected:
  PageLogic() {
    link_ = testing::VirtualScannerLink(ui_, scanner_, *clock_);
    EXPECT_TRUE(link_->Connect());
    // Connecting leaves transfers in the log; dropping them lets a test claim that an empty log
    // means its own calls sent nothing.
    scanner_->ClearLog();
  }

  // Reads the scanner's memory directly, past the link and its current copy, so a match proves
  // that the write arrived. The bytes are returned by value, so a block taken before a press still
  // holds the old contents after it.
  std::vector<uint8_t> OnScanner(uint32_t id) const { return scanner_->Block(id)->bytes; }
  int32_t WordOnScanner(uint32_t id, size_t offset) const {
    return link::BlockWord(OnScanner(id), offset);
  }
  // The block data sent since the log was last cleared, one entry per block write.
  std::vector<std::vector<uint8_t>> BlocksSent() const {
    std::vector<std::vector<uint8_t>> sent;
    for (const auto& record : scanner_->log()) {
      if (record.kind == sim::TransferKind::kBulkOut) sent.push_back(record.data);
    }
    return sent;
  }

  // Members are built in this order and destroyed in reverse: the folder must exist before the
  // variable names it, and the clock before the operator and the scanner that share it.
  testing::TempDir state_dir_;
  testing::ScopedEnv state_{"XDG_STATE_HOME", state_dir_.path().c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  ScriptedOperator ui_{clock_};
  std::shared_ptr<sim::VirtualScanner> scanner_ = testing::MakeVirtualScanner("", clock_);
  // Declared last so that it is destroyed first, while the operator, scanner and clock it was made
  // from are still there.
  std::unique_ptr<link::ScannerLink> link_;
};

// The ten boxes are five right-left values followed by five front-back values, each stored as a
// 4-byte word. At this resolution the first kind must be below 100 and the second below 32;
// negative values and zero pass.
TEST_F(PageLogic, StitchAt600DpiTakesOnlyValuesBelowTheLimit) {
  ManualStitch page(link_.get(), ui_);
  ASSERT_TRUE(page.Open());
  const StitchValues before = page.Stitch(k600);
  StitchValues typed = before;
  typed[0] = 99;
  typed[1] = 100;
  typed[2] = -5;
  typed[3] = 0;
  typed[4] = 50;
  typed[5] = 31;
  typed[6] = 32;
  // The result has one flag per box. A refused box does not refuse the press: boxes 1 and 6 keep
  // their old values while the others are written.
  const auto taken = page.SetStitch(typed, k600);
  ASSERT_TRUE(taken);
  EXPECT_TRUE((*taken)[0]);
  EXPECT_FALSE((*taken)[1]);
  EXPECT_TRUE((*taken)[2]);
  EXPECT_FALSE((*taken)[6]);
  // Box 1 was typed as 100, one too many, so its old value is expected between the new ones.
  const std::vector<int32_t> expected_rl = {99, before[1], -5, 0, 50};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(WordOnScanner(7, sb::kRightLeftStitch600 + 4 * i), expected_rl[i]) << i;
  }
  EXPECT_EQ(WordOnScanner(7, sb::kFrontBackStitch600), 31);
  EXPECT_EQ(WordOnScanner(7, sb::kFrontBackStitch600 + 4), before[6]);
  // The 1200-dpi sets are untouched.
  EXPECT_EQ(page.Stitch(k1200)[0], WordOnScanner(7, sb::kRightLeftStitch1200));
  // A single pause for all ten boxes: the press sends the block once, not once per value.
  EXPECT_EQ(ui_.PausesMs(), std::vector<int64_t>{2000});
}

TEST_F(PageLogic, StitchAt1200DpiUsesItsOwnSetsAndLimits) {
  ManualStitch page(link_.get(), ui_);
  ASSERT_TRUE(page.Open());
  // What the page shows for 1200 dpi is what the scanner holds.
  const auto block = OnScanner(7);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(page.Stitch(k1200)[i], link::BlockWord(block, sb::kRightLeftStitch1200 + 4 * i));
    EXPECT_EQ(page.Stitch(k1200)[5 + i], link::BlockWord(block, sb::kFrontBackStitch1200 + 4 * i));
  }
  StitchValues typed = page.Stitch(k1200);
  // Box 6 is the second front-back value, since those start at box 5; its typed 64 is refused and
  // this old value must stay.
  const int32_t old_fb1 = typed[6];
  // 199 would be refused at 600 dpi, as would 63 in a front-back box, so taking both shows that
  // the limits follow the resolution passed in.
  typed[0] = 199;
  typed[5] = 63;
  typed[6] = 64;
  ASSERT_TRUE(page.SetStitch(typed, k1200));
  EXPECT_EQ(WordOnScanner(7, sb::kRightLeftStitch1200), 199);
  EXPECT_EQ(WordOnScanner(7, sb::kFrontBackStitch1200), 63);
  EXPECT_EQ(WordOnScanner(7, sb::kFrontBackStitch1200 + 4), old_fb1);
}

TEST_F(PageLogic, LoadDelayUpTo5000IsSentAndAboveIsRefused) {
  ManualStitch page(link_.get(), ui_);
  ASSERT_TRUE(page.Open());
  // Unlike the stitch limits, this one is inclusive: 5000 itself is accepted.
  EXPECT_TRUE(page.SetLoadDelay(5000));
  EXPECT_EQ(WordOnScanner(7, sb::kLoadDelay), 5000);
  // The accepted write has filled the log; it is emptied so that the check below covers the two
  // refusals alone, which must end before any transfer.
  scanner_->ClearLog();
  EXPECT_FALSE(page.SetLoadDelay(5001));
  EXPECT_FALSE(page.SetLoadDelay(-1));
  EXPECT_TRUE(scanner_->log().empty());
  EXPECT_TRUE(page.SetMotorSpeed(91000));  // no limit
  EXPECT_EQ(WordOnScanner(7, sb::kMotorSpeed), 91000);
}

TEST_F(PageLogic, EveryPressSendsTheWholeBlockWithItsChecksum) {
  ManualStitch stitch(link_.get(), ui_);
  PaperStaging paper(link_.get(), ui_);
  RewindSpeed rewind(link_.get(), ui_);
  ASSERT_TRUE(stitch.Open());
  ASSERT_TRUE(paper.Open());
  ASSERT_TRUE(rewind.Open());
  scanner_->ClearLog();
  // Puts back the values just read. Nothing changes, yet the press still counts as a write and
  // sends the block.
  stitch.SetStitch(stitch.Stitch(k600), k600);
  stitch.SetMotorSpeed(80000);
  stitch.SetLoadDelay(700);
  paper.SetPaperStage(800);
  paper.SetPaperEnd(2000);
  rewind.SetSpeed(Rewind::kFast);
  const auto sent = BlocksSent();
  ASSERT_EQ(sent.size(), 6u);
  // The order of the presses above decides the sizes: the first five write block 7, of 512 bytes,
  // and the last, the rewind speed, writes block 23, of 1024.
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].size(), i < 5 ? 512u : 1024u) << i;
    EXPECT_TRUE(commands::BlockCrcValid(sent[i])) << i;
  }
  EXPECT_EQ(ui_.PausesMs(), std::vector<int64_t>(6, 2000));
}

TEST_F(PageLogic, PaperEndChangesItsWordAndTheChecksumOnly) {
  PaperStaging page(link_.get(), ui_);
  ASSERT_TRUE(page.Open());
  const auto before = OnScanner(7);
  ASSERT_TRUE(page.SetPaperEnd(250));
  const auto after = OnScanner(7);
  for (size_t i = 0; i < 512; ++i) {
    // Bytes 208 to 211 are the paper end word and 508 to 511 the checksum at the end of the block.
    // A difference at any other offset means that the press disturbed a neighbouring setting.
    const bool may_change = (i >= 208 && i < 212) || i >= 508;
    if (!may_change) {
      EXPECT_EQ(after[i], before[i]) << i;
    }
  }
  EXPECT_EQ(link::BlockWord(after, sb::kPaperEnd), 250);
  EXPECT_NE(link::BlockWord(after, sb::kChecksum), link::BlockWord(before, sb::kChecksum));
  EXPECT_TRUE(page.SetPaperStage(-40));  // no limit
  EXPECT_EQ(WordOnScanner(7, sb::kPaperStage), -40);
}

TEST_F(PageLogic, RewindSpeedTwoReadsAsFastAndAClickWritesThree) {
  // Puts a speed of 2 on the scanner by way of the link, since the page itself writes 1 or 3. The
  // block must be sealed after the word is changed, because the checksum covers it, and written
  // before the page opens and reads it.
  std::vector<uint8_t> calibration = OnScanner(23);
  link::SetBlockWord(calibration, cb::kRewindSpeed, 2);
  link::SealBlock(calibration);
  ASSERT_TRUE(link_->WriteBlock(calibration, protocol::block::kCalibration));
  RewindSpeed page(link_.get(), ui_);
  ASSERT_TRUE(page.Open());
  EXPECT_TRUE(page.Fast());
  ASSERT_TRUE(page.SetSpeed(Rewind::kFast));
  EXPECT_EQ(WordOnScanner(23, cb::kRewindSpeed), 3);
  ASSERT_TRUE(page.SetSpeed(Rewind::kSlow));
  EXPECT_EQ(WordOnScanner(23, cb::kRewindSpeed), 1);
  // The page was not opened again, so its answer must follow the value it has just written.
  EXPECT_FALSE(page.Fast());
}

// Stitch values, then the paper stage from the neighbouring page, then the main window's
// power-save Apply, then the diagnostics' autocorrection: every change survives the next write.
TEST_F(PageLogic, NoWriteUndoesAnEarlierChange) {
  ManualStitch stitch(link_.get(), ui_);
  PaperStaging paper(link_.get(), ui_);
  ASSERT_TRUE(stitch.Open());  // both pages read as the sheet opens
  ASSERT_TRUE(paper.Open());

  StitchValues values = stitch.Stitch(k600);
  values[2] = 77;
  ASSERT_TRUE(stitch.SetStitch(values, k600));
  // This page was opened before the stitch values changed. Had it kept its own copy of block 7
  // from then, this write would put the old value back in box 2, which lies 8 bytes into the set.
  ASSERT_TRUE(paper.SetPaperStage(1234));
  EXPECT_EQ(WordOnScanner(7, sb::kRightLeftStitch600 + 8), 77);

  // Changes the link's current copy in place and sends it, with no page involved. The time is
  // given in minutes and stored in seconds: 30 becomes 1800.
  session::SetPowerSave(link_->Current().Settings(), 30);
  ASSERT_EQ(link_->Current().SendSettings(ui_.Pauses()), link::WriteCheck::kVerified);
  EXPECT_EQ(WordOnScanner(7, sb::kRightLeftStitch600 + 8), 77);
  EXPECT_EQ(WordOnScanner(7, sb::kPaperStage), 1234);
  EXPECT_EQ(WordOnScanner(7, sb::kPowerSaveSeconds), 1800);

  // The repair resets the stitch values and the load delay but keeps the paper stage (in
  // range); a later Apply keeps the repair.
  diagnostics::DiagnosticsOptions options;
  options.log_line = [](std::wstring_view) {};
  // 4000 is within the page's limit of 5000, so the 1000 found after the repair must come from the
  // repair and not from a refused press.
  ASSERT_TRUE(stitch.SetLoadDelay(4000));
  diagnostics::SettingsDiagnostics diagnostics(link_.get(), ui_, options);
  EXPECT_TRUE(diagnostics.AutoCorrectSettings());
  EXPECT_EQ(WordOnScanner(7, sb::kRightLeftStitch600 + 8), 0);
  EXPECT_EQ(WordOnScanner(7, sb::kPaperStage), 1234);
  EXPECT_EQ(WordOnScanner(7, sb::kLoadDelay), 1000);

  // A different time from before, 20 minutes or 1200 seconds, so the check below cannot pass on
  // the value left by the first Apply.
  session::SetPowerSave(link_->Current().Settings(), 20);
  ASSERT_EQ(link_->Current().SendSettings(ui_.Pauses()), link::WriteCheck::kVerified);
  EXPECT_EQ(WordOnScanner(7, sb::kRightLeftStitch600 + 8), 0);
  EXPECT_EQ(WordOnScanner(7, sb::kLoadDelay), 1000);
  EXPECT_EQ(WordOnScanner(7, sb::kPowerSaveSeconds), 1200);
}

TEST_F(PageLogic, APageWhoseReadFailedSendsNothing) {
  testing::BlockScannerState state;
  // Both blocks carry good checksums, so the refusals below come from the failing reads and not
  // from damage.
  state.blocks[7] = testing::SealedBlock(512, 0);
  state.blocks[23] = testing::SealedBlock(1024, 0);
  state.fail_block_reads = true;
  const auto link = testing::BlockScannerLink(ui_, state);
  ASSERT_TRUE(link->Connect());

  ManualStitch stitch(link.get(), ui_);
  PaperStaging paper(link.get(), ui_);
  RewindSpeed rewind(link.get(), ui_);
  EXPECT_FALSE(stitch.Open());
  EXPECT_FALSE(paper.Open());
  EXPECT_FALSE(rewind.Open());
  EXPECT_FALSE(stitch.SetStitch({}, k600));
  EXPECT_FALSE(stitch.SetMotorSpeed(1));
  EXPECT_FALSE(stitch.SetLoadDelay(1));
  EXPECT_FALSE(paper.SetPaperStage(1));
  EXPECT_FALSE(paper.SetPaperEnd(1));
  EXPECT_FALSE(rewind.SetSpeed(Rewind::kFast));
  // Six messages for six presses: the three failed opens report through their return value and
  // show nothing themselves.
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>(6, kReadFailure));
  EXPECT_EQ(std::ranges::count(state.sent, 111), 0);
  EXPECT_TRUE(ui_.PausesMs().empty());
  // Without a link nothing is read either, and every press is refused the same way.
  ScriptedOperator other(clock_);
  // A second operator keeps these messages apart from the six counted above.
  PaperStaging unlinked(nullptr, other);
  EXPECT_FALSE(unlinked.Open());
  EXPECT_EQ(unlinked.PaperStage(), 0);
  EXPECT_FALSE(unlinked.SetPaperStage(5));
  EXPECT_EQ(other.Messages(), std::vector<std::string>{kReadFailure});
}

// A read of block 7 that fails or comes back short is not kept as the current copy, and a page
// built on it sends nothing; the rewind page needs only block 23.
TEST_F(PageLogic, APageSendsOnlyABlockItReadWhole) {
  for (const char* fault : {"fail_bulk_in=1", "short_read=100"}) {
    SCOPED_TRACE(fault);
    ScriptedOperator ui(clock_);
    const auto scanner = testing::MakeVirtualScanner(fault, clock_);
    const auto link = testing::VirtualScannerLink(ui, scanner, *clock_);
    ASSERT_TRUE(link->Connect());
    ManualStitch stitch(link.get(), ui);
    EXPECT_FALSE(stitch.Open());  // its read of block 7 meets the fault
    EXPECT_FALSE(link->Current().SettingsKnown());
    EXPECT_FALSE(stitch.SetMotorSpeed(80000));
    EXPECT_EQ(ui.Messages().back(), kReadFailure);

    // Opened after the stitch page, whose read has used up the fault. The other way round, the
    // read of block 23 would meet it and this page would be the one refused.
    RewindSpeed rewind(link.get(), ui);
    EXPECT_TRUE(rewind.Open());
    EXPECT_TRUE(rewind.SetSpeed(Rewind::kFast));
    EXPECT_EQ(link::BlockWord(scanner->Block(23)->bytes, cb::kRewindSpeed), kRewindFast);
    // The scanner's own count of writes, so it also covers the rewind press, which must not touch
    // block 7.
    EXPECT_EQ(scanner->Block(7)->writes, 0u);
  }
}

// A damaged block 7 (whole, its checksum wrong) is shown as read, and every write of a single
// value into it is refused with the message that names the repair: sealing it would make the
// damage valid. A damaged block 23 is rewritten whole by the rewind speed, with a fresh checksum.
TEST_F(PageLogic, SingleValueWritesRefuseADamagedSettingsBlock) {
  const std::string refusal(link::kDamagedSettingsRefusal);
  // One entry for each way of writing a single value into block 7, returning whether it claims
  // success. The result of opening the page is ignored because a damaged block still opens; the
  // refusal has to come from the press. A new writer of this block belongs here too.
  const struct {
    const char* name;
    std::function<bool(link::ScannerLink&, ScriptedOperator&)> press;
  } writers[] = {
      {"motor speed",
       [](link::ScannerLink& l, ScriptedOperator& ui) {
         ManualStitch page(&l, ui);
         page.Open();
         return page.SetMotorSpeed(80000);
       }},
      {"load delay",
       [](link::ScannerLink& l, ScriptedOperator& ui) {
         ManualStitch page(&l, ui);
         page.Open();
         return page.SetLoadDelay(2000);
       }},
      {"stitch",
       [](link::ScannerLink& l, ScriptedOperator& ui) {
         ManualStitch page(&l, ui);
         page.Open();
         return page.SetStitch(StitchValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, k600).has_value();
       }},
      {"paper stage",
       [](link::ScannerLink& l, ScriptedOperator& ui) {
         PaperStaging page(&l, ui);
         page.Open();
         return page.SetPaperStage(900);
       }},
      {"paper end",
       [](link::ScannerLink& l, ScriptedOperator& ui) {
         PaperStaging page(&l, ui);
         page.Open();
         return page.SetPaperEnd(1800);
       }},
      {"power save",
       [](link::ScannerLink& l, ScriptedOperator& ui) {
         // No page reads the block here, so it is read by hand; a block never read is refused for
         // that reason alone, which would hide the check for damage.
         l.Current().ReadSettings();
         return session::ApplyPowerSave(l.Current(), ui, 20).write ==
                session::PowerSaveWrite::kSent;
       }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    // A new scanner and operator for each writer, so that the last message and the count of writes
    // belong to this one.
    ScriptedOperator ui(clock_);
    const auto scanner = testing::MakeVirtualScanner("corrupt_block=7", clock_);
    const auto link = testing::VirtualScannerLink(ui, scanner, *clock_);
    ASSERT_TRUE(link->Connect());
    EXPECT_FALSE(writer.press(*link, ui));
    EXPECT_TRUE(link->Current().SettingsDamaged());
    EXPECT_EQ(ui.Messages().back(), refusal);
    EXPECT_EQ(scanner->Block(7)->writes, 0u);
  }

  // The values are shown as the scanner sent them.
  ScriptedOperator ui(clock_);
  const auto scanner = testing::MakeVirtualScanner("corrupt_block=7", clock_);
  const auto link = testing::VirtualScannerLink(ui, scanner, *clock_);
  ASSERT_TRUE(link->Connect());
  ManualStitch page(link.get(), ui);
  EXPECT_TRUE(page.Open());
  EXPECT_EQ(page.MotorSpeed(), link::BlockWord(scanner->Block(7)->bytes, sb::kMotorSpeed));
  // A page with nothing read shows 0, so a value other than 0 proves that the damaged block really
  // is displayed.
  EXPECT_NE(page.MotorSpeed(), 0);
}

TEST_F(PageLogic, TheRewindSpeedRepairsADamagedCalibrationBlock) {
  scanner_->CorruptBlockReads(23);
  RewindSpeed rewind(link_.get(), ui_);
  ASSERT_TRUE(rewind.Open());
  EXPECT_TRUE(link_->Current().CalibrationDamaged());
  // Ends the corruption before the press; otherwise a read of block 23 after the write would still
  // come back damaged and the repair could not be seen.
  scanner_->CorruptBlockReads(-1);
  EXPECT_TRUE(rewind.SetSpeed(Rewind::kFast));
  const auto& held = scanner_->Block(23)->bytes;
  EXPECT_TRUE(commands::BlockCrcValid(held));
  EXPECT_EQ(link::BlockWord(held, cb::kRewindSpeed), kRewindFast);
  EXPECT_FALSE(link_->Current().CalibrationDamaged());
}

// A fault at every transfer of "Set Stitch" in turn, at both resolutions: the values are
// reported as set only when the scanner's block 7 holds them.
TEST(PageLogicFaultSweep, SetStitchReportsSuccessOnlyWithTheValuesStored) {
  const auto clock = std::make_shared<clock::VirtualClock>();
  for (const StitchResolution resolution : {k600, k1200}) {
    SCOPED_TRACE(resolution == k600 ? "600 dpi" : "1200 dpi");
    struct Run {
      bool reported = false;
      StitchValues stored{};
      int64_t transfers = 0;
    };
    StitchValues typed{};
    // Each run has its own scanner, so a failed or half-done write does not carry over into the
    // next run.
    const auto run = [&](int64_t fail_at) {
      ScriptedOperator ui(clock);
      const auto scanner = testing::MakeVirtualScanner("time_scale=0,noise=0", clock);
      const auto link = testing::VirtualScannerLink(ui, scanner, *clock);
      EXPECT_TRUE(link->Connect());
      ManualStitch page(link.get(), ui);
      EXPECT_TRUE(page.Open());
      typed = page.Stitch(resolution);
      // Every box must change, or a write that never arrived could look stored: 11 is typed, or 12
      // where the box already holds 11. Both are below the smallest limit, 32, so no box is
      // refused for its value.
      for (size_t i = 0; i < kStitchBoxCount; ++i) typed[i] = typed[i] == 11 ? 12 : 11;
      // Set up after connecting and opening, so that transfer 1 is the first one made by the press
      // itself.
      const testing::TransferFault fault(*scanner, fail_at);
      Run result;
      result.reported = page.SetStitch(typed, resolution).has_value();
      // Taken before the block is read back below, whose transfers must not be counted.
      result.transfers = fault.transfers();
      ManualStitch reader(link.get(), ui);
      // Refreshes the current copy from the scanner, so the values compared are those stored there
      // and not those the press left in memory. The reader page needs no opening, since it looks
      // at the same copy.
      link->Current().ReadSettings();
      result.stored = reader.Stitch(resolution);
      return result;
    };
    // A run with 0 fails no transfer. It proves that the press works and gives the number of
    // transfers to sweep.
    const Run clean = run(0);
    ASSERT_TRUE(clean.reported);
    ASSERT_EQ(clean.stored, typed);
    ASSERT_GE(clean.transfers, 2);
    int refused = 0;
    testing::SweepEveryTransfer(clean.transfers, [&](int64_t n) {
      const Run faulty = run(n);
      if (faulty.reported) {
        EXPECT_EQ(faulty.stored, typed);
      } else {
        ++refused;
      }
    });
    EXPECT_EQ(refused, clean.transfers);  // a block write has no transfer to spare
  }
}

// Connecting does not read the blocks, so the copies are still unknown here. Sending one must be
// refused before any transfer or pause, or contents that never came from the scanner would
// overwrite its settings.
TEST_F(PageLogic, ABlockNeverReadIsNeverWritten) {
  link::CurrentBlocks& current = link_->Current();
  EXPECT_FALSE(current.SettingsKnown());
  EXPECT_EQ(current.SendSettings(ui_.Pauses()), link::WriteCheck::kRefused);
  EXPECT_EQ(current.SendCalibration(ui_.Pauses()), link::WriteCheck::kRefused);
  EXPECT_TRUE(scanner_->log().empty());
  EXPECT_TRUE(ui_.PausesMs().empty());
}

}  // namespace
}  // namespace orvik::adjustments
