// Failed transfers seen from above the component: the link, its current block copies and the
// command set over the component's dispatcher and the virtual scanner with its faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/commands/checksum.h"
#include "core/commands/command_set.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/link/scanner_link.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/transfer_sweep.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::link {
namespace {

using sim::TransferKind;
using testing::ScriptedOperator;

constexpr char kSettingsFailure[] = "Error 101 - Scanner Coms failure";

class TransferFailures : public ::testing::Test {
 protected:
  void Make(const std::string& profile) {
    scanner_ = testing::MakeVirtualScanner(profile, clock_);
    link_ = testing::VirtualScannerLink(ui_, scanner_, *clock_);
    ASSERT_TRUE(link_->Connect());
    scanner_->ClearLog();
  }
  size_t BlockWrites() const {
    return static_cast<size_t>(std::ranges::count_if(
        scanner_->log(), [](const auto& record) { return record.kind == TransferKind::kBulkOut; }));
  }

  testing::TempDir state_dir_;
  testing::ScopedEnv state_{"XDG_STATE_HOME", state_dir_.path().c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  ScriptedOperator ui_{clock_};
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<ScannerLink> link_;
};

TEST_F(TransferFailures, ABadBlockReadNeverBecomesTheCurrentCopy) {
  const struct {
    const char* profile;
    bool message;  // a failed command is the caller's to report; a short block shows its own
  } cases[] = {{"fail_bulk_in=1", false},
               {"fail_control_out=1", false},  // the announcement
               {"short_read=100", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    const size_t messages = ui_.Messages().size();
    Make(c.profile);
    CurrentBlocks& current = link_->Current();
    EXPECT_FALSE(current.ReadSettings());
    EXPECT_FALSE(current.SettingsKnown());
    EXPECT_TRUE(std::ranges::all_of(current.Settings(), [](uint8_t b) { return b == 0; }));
    const auto shown = ui_.Messages();
    EXPECT_EQ(
        std::vector<std::string>(shown.begin() + static_cast<ptrdiff_t>(messages), shown.end()),
        c.message ? std::vector<std::string>{kSettingsFailure} : std::vector<std::string>{});
    // Nothing built on the failed read is written, not even by a repair.
    EXPECT_EQ(current.SendSettings(ui_.Pauses(), CurrentBlocks::Seal::kRewrite),
              WriteCheck::kRefused);
    EXPECT_EQ(BlockWrites(), 0u);
  }
}

// A block that arrives whole with a wrong checksum is read and damaged: kept as it came, marked,
// refused to single-value writes, sealed again only by a rewrite of the whole block.
TEST_F(TransferFailures, ADamagedBlockIsKeptAsReadAndOnlyARewriteSealsIt) {
  Make("corrupt_block=7");
  CurrentBlocks& current = link_->Current();
  ASSERT_TRUE(current.ReadSettings());
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{kSettingsFailure});
  EXPECT_TRUE(current.SettingsKnown());
  EXPECT_TRUE(current.SettingsDamaged());
  std::vector<uint8_t> as_sent = scanner_->Block(7)->bytes;
  ASSERT_EQ(as_sent.size(), protocol::block::kSettingsLength);
  as_sent[protocol::block::kSettingsLength - 1] ^=
      0xFF;  // the fault inverts the last checksum byte
  EXPECT_TRUE(std::ranges::equal(current.Settings(), as_sent));

  EXPECT_EQ(current.SendSettings(ui_.Pauses()), WriteCheck::kRefused);
  EXPECT_EQ(BlockWrites(), 0u);

  scanner_->CorruptBlockReads(-1);
  current.Settings()[16] ^= 0x5A;
  EXPECT_EQ(current.SendSettings(ui_.Pauses(), CurrentBlocks::Seal::kRewrite),
            WriteCheck::kVerified);
  EXPECT_FALSE(current.SettingsDamaged());
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(7)->bytes));
  EXPECT_TRUE(std::ranges::equal(current.Settings(), scanner_->Block(7)->bytes));

  // A good copy turns damaged when a later read brings a damaged block: it is the scanner's.
  scanner_->CorruptBlockReads(7);
  EXPECT_TRUE(current.ReadSettings());
  EXPECT_TRUE(current.SettingsDamaged());
}

TEST_F(TransferFailures, ABadReadAfterAGoodOneKeepsTheGoodCopy) {
  Make("");
  CurrentBlocks& current = link_->Current();
  ASSERT_TRUE(current.ReadSettings());
  const std::vector<uint8_t> good(current.Settings().begin(), current.Settings().end());
  EXPECT_EQ(good, scanner_->Block(7)->bytes);

  scanner_->ShortenNextRead(100);
  EXPECT_FALSE(current.ReadSettings());
  scanner_->FailNext(TransferKind::kBulkIn, 1);
  EXPECT_FALSE(current.ReadSettings());
  EXPECT_TRUE(current.SettingsKnown());
  EXPECT_FALSE(current.SettingsDamaged());
  EXPECT_TRUE(std::ranges::equal(current.Settings(), good));
}

TEST_F(TransferFailures, KeepMarksABlockWhoseChecksumFails) {
  Make("");
  std::array<uint8_t, protocol::block::kSettingsLength> block{};
  block[0] = 1;
  EXPECT_FALSE(link_->Current().KeepSettings(block));
  EXPECT_TRUE(link_->Current().SettingsDamaged());
  SealBlock(block);
  EXPECT_TRUE(link_->Current().KeepSettings(block));
  EXPECT_FALSE(link_->Current().SettingsDamaged());
  std::array<uint8_t, protocol::block::kCalibrationLength> zeros{};
  EXPECT_FALSE(link_->Current().KeepCalibration(zeros));
  EXPECT_TRUE(link_->Current().CalibrationDamaged());
}

TEST_F(TransferFailures, AFailedBlockWriteIsReportedAndTheCopyIsReadAgain) {
  Make("");
  CurrentBlocks& current = link_->Current();
  ASSERT_TRUE(current.ReadSettings());
  const auto before = scanner_->Block(7)->bytes;
  current.Settings()[16] ^= 0xFF;
  for (TransferKind kind : {TransferKind::kControlOut, TransferKind::kBulkOut}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const size_t pauses = ui_.PausesMs().size();
    scanner_->FailNext(kind, 1);
    EXPECT_EQ(current.SendSettings(ui_.Pauses()), WriteCheck::kNotWritten);
    EXPECT_EQ(ui_.PausesMs().size(), pauses);
    EXPECT_FALSE(current.SettingsKnown());  // the next user reads the scanner's block first
    EXPECT_EQ(scanner_->Block(7)->bytes, before);
    ASSERT_TRUE(current.ReadSettings());
    current.Settings()[16] ^= 0xFF;
  }
  EXPECT_EQ(current.SendSettings(ui_.Pauses()), WriteCheck::kVerified);
  EXPECT_NE(scanner_->Block(7)->bytes, before);
}

TEST_F(TransferFailures, AFaultAtAnyTransferOfAReadAndWriteIsSeen) {
  // Read block 7, change it and send it back, with the N-th transfer failing, for every N of
  // the fault-free run: each run either succeeds with the scanner holding the new block, or
  // reports the failure, with no copy made of a bad read. A write that went out but whose
  // read-back failed is unchecked, and the copy is unknown.
  Make("");
  const testing::TransferFault none(*scanner_, 0);
  ASSERT_TRUE(link_->Current().ReadSettings());
  link_->Current().Settings()[16] ^= 0x5A;
  ASSERT_EQ(link_->Current().SendSettings(ui_.Pauses()), WriteCheck::kVerified);
  const std::vector<uint8_t> changed = scanner_->Block(7)->bytes;
  const int64_t transfers = none.transfers();
  ASSERT_EQ(transfers, 6);  // two to read, two to write, two to read back

  testing::SweepEveryTransfer(transfers, [&](int64_t n) {
    Make("");
    const std::vector<uint8_t> before = scanner_->Block(7)->bytes;
    const testing::TransferFault fault(*scanner_, n);
    CurrentBlocks& current = link_->Current();
    const bool read = current.ReadSettings();
    EXPECT_EQ(current.SettingsKnown(), read);
    WriteCheck check = WriteCheck::kRefused;
    if (read) {
      current.Settings()[16] ^= 0x5A;
      check = current.SendSettings(ui_.Pauses());
    }
    EXPECT_NE(check, WriteCheck::kVerified);  // the fault lies inside the run
    EXPECT_EQ(scanner_->Block(7)->bytes, check == WriteCheck::kUnchecked ? changed : before);
    if (check != WriteCheck::kRefused) {
      EXPECT_FALSE(current.SettingsKnown());
    }
    EXPECT_NE(before, changed);
  });
}

// The one verified write over every kind of block: a scanner that keeps another block than it
// was sent is caught by the comparison; a scanner that gives no correction table back leaves the
// write unchecked rather than failed.
TEST_F(TransferFailures, TheVerifiedWriteComparesWhatTheScannerKeeps) {
  std::vector<uint8_t> table(4100, 0x21);
  SealBlock(table);
  const struct {
    const char* profile;
    int32_t block;
    WriteCheck expected;
  } cases[] = {
      {"", 7, WriteCheck::kVerified},
      {"", 23, WriteCheck::kVerified},
      {"", 4, WriteCheck::kVerified},
      {"store_wrong_block=7", 7, WriteCheck::kDiffers},
      {"store_wrong_block=23", 23, WriteCheck::kDiffers},
      {"store_wrong_block=4", 4, WriteCheck::kDiffers},
      {"table_reads=0", 4, WriteCheck::kUnchecked},
      {"table_reads=0", 23, WriteCheck::kVerified},
      {"fail_bulk_in=1", 4, WriteCheck::kUnchecked},
      {"short_read=100", 4, WriteCheck::kDiffers},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + " block " + std::to_string(c.block));
    Make(c.profile);
    CurrentBlocks& current = link_->Current();
    std::vector<uint8_t> block = table;
    if (c.block == 7 || c.block == 23) {
      ASSERT_TRUE(c.block == 7 ? current.ReadSettings() : current.ReadCalibration());
      const auto copy = c.block == 7 ? std::span<uint8_t>(current.Settings())
                                     : std::span<uint8_t>(current.Calibration());
      block.assign(copy.begin(), copy.end());
      block[40] ^= 0x11;
      SealBlock(block);
    }
    const size_t pauses = ui_.PausesMs().size();
    EXPECT_EQ(current.Write(c.block, block, ui_.Pauses(), 4000), c.expected);
    ASSERT_EQ(ui_.PausesMs().size(), pauses + 1);
    EXPECT_EQ(ui_.PausesMs().back(), 4000);
    if (c.block == 7) {
      // The copy is what the scanner holds, whatever was meant to arrive.
      EXPECT_TRUE(std::ranges::equal(current.Settings(), scanner_->Block(7)->bytes));
      EXPECT_FALSE(current.SettingsDamaged());
    }
    if (c.block == 23) {
      EXPECT_TRUE(std::ranges::equal(current.Calibration(), scanner_->Block(23)->bytes));
    }
  }
}

TEST_F(TransferFailures, WriteBlockFailsWhenItsDataIsNotTaken) {
  Make("fail_bulk_out=1");
  const std::vector<uint8_t> data(512, 7);
  EXPECT_FALSE(link_->WriteBlock(data, 7));
  EXPECT_TRUE(link_->WriteBlock(data, 7));
}

// Each operation of the command set is false when the transfer that carries it fails, over the
// whole path from the link down to the scanner.
TEST_F(TransferFailures, TheCommandSetPassesEveryFailureUp) {
  struct Case {
    const char* name;
    TransferKind kind;
    std::function<bool(ScannerLink&)> operation;
  };
  const std::vector<Case> cases = {
      {"SetScanWindow", TransferKind::kControlOut,
       [](ScannerLink& l) { return l.SetScanWindow(200, 40, 300, 1); }},
      {"StartScan", TransferKind::kControlOut, [](ScannerLink& l) { return l.StartScan(); }},
      {"StopScan", TransferKind::kControlOut, [](ScannerLink& l) { return l.StopScan(); }},
      {"SetScanLevel", TransferKind::kControlOut, [](ScannerLink& l) { return l.SetScanLevel(2); }},
      {"SetScanOption", TransferKind::kControlOut,
       [](ScannerLink& l) { return l.SetScanOption(1); }},
      {"GetDeviceInfo", TransferKind::kControlIn,
       [](ScannerLink& l) {
         commands::DeviceInfoRecord record;
         return l.GetDeviceInfo(record);
       }},
      {"GetStatus", TransferKind::kControlIn,
       [](ScannerLink& l) {
         protocol::ScannerStatus status;
         return l.GetStatus(status);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make("time_scale=0");
    ASSERT_TRUE(link_->SetScanWindow(200, 40, 300, 1));  // a start needs a window
    scanner_->FailNext(c.kind, 1);
    EXPECT_FALSE(c.operation(*link_));
    EXPECT_TRUE(c.operation(*link_));  // the fault was the only one
  }
}

TEST_F(TransferFailures, ToneTablesAndScanDataReportTheirFailures) {
  Make("time_scale=0");
  ASSERT_TRUE(link_->SetScanWindow(200, 40, 300, 0));
  // The tone table goes as an announcement and a bulk write: either failing fails the upload.
  for (TransferKind kind : {TransferKind::kControlOut, TransferKind::kBulkOut}) {
    SCOPED_TRACE(static_cast<int>(kind));
    scanner_->FailNext(kind, 1);
    // The colour table as the page scan sends it: block 10, announced, then written.
    std::vector<uint8_t> table(12292, 0);
    SealBlock(table);
    EXPECT_FALSE(link_->WriteBlock(table, 10));
  }
  ASSERT_TRUE(link_->StartScan());
  scanner_->FailNext(TransferKind::kBulkIn, 1);
  std::vector<uint8_t> buffer(600 * 4, 0xEE);
  uint32_t actual = 0xDEAD;
  EXPECT_FALSE(link_->ReadScanData(buffer, 600, actual));
  EXPECT_EQ(actual, 0u);
  EXPECT_TRUE(std::ranges::all_of(buffer, [](uint8_t b) { return b == 0xEE; }));
  EXPECT_TRUE(link_->ReadScanData(buffer, 600, actual));
  EXPECT_EQ(actual, buffer.size());
}

}  // namespace
}  // namespace orvik::link
