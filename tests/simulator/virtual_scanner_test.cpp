/*
 * Drives a virtual scanner through control and bulk transfers and checks its replies, its stored
 * blocks, its faults and the time it takes. A block moves in two steps: a control transfer
 * announces length and id, then bulk transfers carry the bytes, so most block tests depend on the
 * order of their calls. Waits pass on the test's clock, which is why tests note its time before a
 * call and compare afterwards. Faults come either from the profile text given to Make or from
 * setters called on the running scanner.
 */
#include "simulator/virtual_scanner.h"

#include <gtest/gtest.h>

#include "core/commands/checksum.h"
#include "protocol/escape_codes.h"
#include "tests/simulator/scanner_fixture.h"

namespace orvik::sim {
namespace {

namespace escape = protocol::escape;

using VirtualScannerTest = ScannerTest;

TEST_F(VirtualScannerTest, IdentityCarriesModelAndFirmware) {
  Make("model=52,firmware=1.07");
  const auto identity = In(escape::kGetDeviceIdentity, 48);
  EXPECT_EQ(WordAt(identity, 0), 0u);
  EXPECT_EQ(WordAt(identity, 4), 52u);
  // The minor number comes first: firmware 1.07 puts 7 in byte 12 and 1 in byte 13.
  EXPECT_EQ(identity[12], 7);
  EXPECT_EQ(identity[13], 1);
}

TEST_F(VirtualScannerTest, FactoryBlocksAreValidAndInRange) {
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({512, 7})), TransferResult::kOk);
  const auto settings = Bulk(kBlockInEndpoint, 512);
  ASSERT_EQ(settings.size(), 512u);
  EXPECT_TRUE(commands::BlockCrcValid(settings));
  // A run of `count` consecutive 32-bit words starting at byte `offset`, each of which must lie
  // from lo to hi, both ends included. Range{60, 5, 0, 64} covers the words at 60, 64, 68, 72 and
  // 76.
  struct Range {
    size_t offset;
    int count;
    int32_t lo, hi;
  };
  // The accepted ranges of the diagnostics.
  for (const Range& r : {Range{0, 1, 1, 1}, Range{4, 1, 60, 3600}, Range{60, 5, 0, 64},
                         Range{84, 5, 0, 128}, Range{132, 5, 0, 88}, Range{156, 5, 0, 176},
                         Range{204, 1, 70000, 85000}, Range{208, 1, 1000, 2500},
                         Range{212, 1, 500, 1500}, Range{216, 1, 500, 5000}, Range{224, 1, 2, 2}}) {
    for (int i = 0; i < r.count; ++i) {
      // Compared as a signed number, so that a word of 0xFFFFFFFF reads as -1 and fails a lower
      // bound of 0.
      const auto v = static_cast<int32_t>(WordAt(settings, r.offset + 4 * i));
      EXPECT_GE(v, r.lo) << r.offset + 4 * i;
      EXPECT_LE(v, r.hi) << r.offset + 4 * i;
    }
  }

  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({1024, 23})), TransferResult::kOk);
  const auto calibration = Bulk(kBlockInEndpoint, 1024);
  ASSERT_EQ(calibration.size(), 1024u);
  EXPECT_TRUE(commands::BlockCrcValid(calibration));
  EXPECT_EQ(WordAt(calibration, 300), 1u);
}

TEST_F(VirtualScannerTest, KeepsEveryWrittenBlockWithItsChecksumKind) {
  struct Case {
    uint32_t id;
    ChecksumKind kind;
  };
  // The host sends only a length and an id, never the kind of checksum, so the scanner has to find
  // the kind from the block's bytes. The last case ends in a fixed value instead of a computed sum
  // and must be kept all the same.
  for (const Case& c : {Case{40, ChecksumKind::kBlock}, Case{2, ChecksumKind::kImage},
                        Case{3, ChecksumKind::kNone}}) {
    std::vector<uint8_t> block(1000);
    // The pattern makes misplaced bytes visible: byte 0 equals the id, while byte 600, the first
    // of the second piece, is the id plus 104 (4200 modulo 256).
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7 + c.id);
    const auto body = std::span(block).first(996);
    const uint32_t crc = c.kind == ChecksumKind::kBlock   ? commands::BlockCrc(body)
                         : c.kind == ChecksumKind::kImage ? commands::ImageCrc(body)
                                                          : 0x12345678;
    // The checksum goes into bytes 996 to 999, lowest byte first: 0x12345678 is stored as 78 56 34
    // 12.
    for (int i = 0; i < 4; ++i) block[996 + i] = static_cast<uint8_t>(crc >> (8 * i));

    ASSERT_EQ(Out(escape::kAnnounceToScanner, Words({1000, static_cast<int32_t>(c.id)})),
              TransferResult::kOk);
    size_t moved = 0;
    // In two pieces: the block is stored when its last byte arrives.
    ASSERT_EQ(scanner_->BulkOut(kBulkOutEndpoint, std::span(block).first(600), moved, 1000),
              TransferResult::kOk);
    // With 600 of the 1000 bytes received there must be no block at all, not a partial one. This
    // also shows that the id was free before the test wrote it.
    EXPECT_EQ(scanner_->Block(c.id), nullptr);
    // The second piece goes on under the same announcement; 600 + 400 bytes complete the announced
    // 1000.
    ASSERT_EQ(scanner_->BulkOut(kBulkOutEndpoint, std::span(block).subspan(600), moved, 1000),
              TransferResult::kOk);
    const StoredBlock* stored = scanner_->Block(c.id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->bytes, block);
    EXPECT_EQ(stored->checksum, c.kind) << c.id;

    ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({1000, static_cast<int32_t>(c.id)})),
              TransferResult::kOk);
    EXPECT_EQ(Bulk(kBlockInEndpoint, 1000), block);
  }
}

TEST_F(VirtualScannerTest, RefusesBlockTransfersThatDoNotFit) {
  size_t moved = 0;
  const std::vector<uint8_t> ten(10, 0xAA);
  // No announcement; then more bytes than announced: refused, nothing stored.
  EXPECT_EQ(scanner_->BulkOut(kBulkOutEndpoint, ten, moved, 1000), TransferResult::kFailed);
  // Eight bytes are announced and ten sent. The whole transfer is refused, rather than its first
  // eight bytes being kept.
  ASSERT_EQ(Out(escape::kAnnounceToScanner, Words({8, 50})), TransferResult::kOk);
  EXPECT_EQ(scanner_->BulkOut(kBulkOutEndpoint, ten, moved, 1000), TransferResult::kFailed);
  EXPECT_EQ(scanner_->Block(50), nullptr);
  // Announcements out of range, of unknown blocks, or of the wrong size.
  EXPECT_EQ(Out(escape::kAnnounceToScanner, Words({0, 50})), TransferResult::kFailed);
  // 10485761 is 10 * 1024 * 1024 + 1, one byte more than 10 MiB.
  EXPECT_EQ(Out(escape::kAnnounceToScanner, Words({10485761, 50})), TransferResult::kFailed);
  EXPECT_EQ(Out(escape::kAnnounceFromScanner, Words({512, 99})), TransferResult::kFailed);
  EXPECT_EQ(Out(escape::kAnnounceToScanner, {1, 2, 3}), TransferResult::kFailed);
  EXPECT_EQ(Out(77, {}), TransferResult::kFailed);
}

TEST_F(VirtualScannerTest, ReadsStayInsideTheBuffersTheyAreGiven) {
  // The host announces more than the block holds and reads into a larger buffer: the block's
  // 512 bytes come, the read is short.
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({4096, 7})), TransferResult::kOk);
  TransferResult result;
  EXPECT_EQ(Bulk(kBlockInEndpoint, 2048, &result).size(), 512u);
  EXPECT_EQ(result, TransferResult::kShort);
  // A buffer smaller than the announcement takes what fits; the rest waits for the next read.
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({512, 7})), TransferResult::kOk);
  EXPECT_EQ(Bulk(kBlockInEndpoint, 100).size(), 100u);
  // The second read starts where the first one stopped and gets 512 - 100 = 412 bytes without a
  // new announcement.
  EXPECT_EQ(Bulk(kBlockInEndpoint, 1000).size(), 412u);
  // A control read shorter than the reply.
  std::vector<uint8_t> small(8);
  size_t moved = 0;
  // The result is judged by the caller's buffer, not by the reply: filling 8 bytes from a 48-byte
  // reply is kOk, while 48 bytes in a 100-byte buffer are kShort.
  EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, small, moved, 1000),
            TransferResult::kOk);
  EXPECT_EQ(moved, 8u);
  std::vector<uint8_t> large(100);
  EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, large, moved, 1000),
            TransferResult::kShort);
  EXPECT_EQ(moved, 48u);
}

TEST_F(VirtualScannerTest, BlockReadWithNothingAnnouncedTimesOutOnTheClock) {
  const int64_t before = clock_->NowMs();
  TransferResult result;
  EXPECT_TRUE(Bulk(kBlockInEndpoint, 64, &result).empty());
  EXPECT_EQ(result, TransferResult::kTimedOut);
  EXPECT_EQ(clock_->NowMs() - before, 2000);
}

TEST_F(VirtualScannerTest, RoutinesAreBusyForTheirProfileTime) {
  Make("selfcal_ms=30000,stitch_ms=12000");
  struct Case {
    int32_t routine;
    int64_t busy_ms;
  };
  for (const Case& c : {Case{16, 30000}, Case{17, 12000}}) {
    ASSERT_EQ(Out(escape::kControlRequest, Words({1, c.routine, 0})), TransferResult::kOk);
    auto state = In(escape::kGetScanState, 12);
    // Paper is bit 0 and busy is bit 2, hence 0x05 here and 0x01 once the routine has ended.
    EXPECT_EQ(WordAt(state, 0), 0x05u);  // paper, busy
    EXPECT_EQ(WordAt(state, 8), 2u);
    // The two steps pin the end to the millisecond: routine 16 is still busy after 29999 ms and
    // free at 30000. They also leave the scanner idle before the next routine starts.
    clock_->Advance(c.busy_ms - 1);
    EXPECT_TRUE(scanner_->Busy());
    clock_->Advance(1);
    state = In(escape::kGetScanState, 12);
    EXPECT_EQ(WordAt(state, 0), 0x01u) << c.routine;
    EXPECT_EQ(WordAt(state, 8), 0u);
  }
}

TEST_F(VirtualScannerTest, ControlValueSelectsTheTargetArea) {
  // The order matters: the white value stands between two black ones, so the last case shows that
  // the area follows the newest value and can change back.
  for (auto [value, area] :
       {std::pair{600, TargetArea::kBlackBand}, std::pair{3000, TargetArea::kWhiteArea},
        std::pair{1200, TargetArea::kBlackBand}}) {
    ASSERT_EQ(Out(escape::kControlRequest, Words({value, 0, 0})), TransferResult::kOk);
    EXPECT_EQ(scanner_->target_area(), area) << value;
  }
  // Two words instead of three make the request malformed, so it is refused.
  EXPECT_EQ(Out(escape::kControlRequest, Words({1, 0})), TransferResult::kFailed);
}

TEST_F(VirtualScannerTest, NextTransfersOfAKindFail) {
  // Each kind of transfer has its own count, which goes down only with attempts of that kind. Two
  // control reads fail and the third succeeds, even with a control write in between.
  Make("fail_control_in=2,fail_bulk_out=1");
  std::vector<uint8_t> identity(48);
  size_t moved = 0;
  EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, identity, moved, 1000),
            TransferResult::kFailed);
  // This also announces the four bytes sent below, so that the bulk write fails because of the
  // injected fault and not for want of an announcement.
  EXPECT_EQ(Out(escape::kAnnounceToScanner, Words({4, 60})),
            TransferResult::kOk);  // other kinds are not affected
  EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, identity, moved, 1000),
            TransferResult::kFailed);
  EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, identity, moved, 1000),
            TransferResult::kOk);
  const std::vector<uint8_t> four(4, 1);
  EXPECT_EQ(scanner_->BulkOut(kBulkOutEndpoint, four, moved, 1000), TransferResult::kFailed);
  // The same fault can be set on a running scanner. Block 7 is announced afterwards, so the read
  // would otherwise succeed.
  scanner_->FailNext(TransferKind::kBulkIn, 1);
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({512, 7})), TransferResult::kOk);
  TransferResult result;
  Bulk(kBlockInEndpoint, 512, &result);
  EXPECT_EQ(result, TransferResult::kFailed);
}

TEST_F(VirtualScannerTest, ShortReadAndCorruptChecksumFaults) {
  Make("short_read=1000,corrupt_block=23");
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({1024, 23})), TransferResult::kOk);
  TransferResult result;
  const auto first = Bulk(kBlockInEndpoint, 1024, &result);
  EXPECT_EQ(first.size(), 1000u);
  EXPECT_EQ(result, TransferResult::kShort);
  // A new announcement starts the block again from its first byte; the checksum can only be judged
  // over all 1024 bytes.
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({1024, 23})), TransferResult::kOk);
  const auto second = Bulk(kBlockInEndpoint, 1024, &result);
  ASSERT_EQ(second.size(), 1024u);  // only the next read was short
  EXPECT_FALSE(commands::BlockCrcValid(second));
  // The damage is done to the bytes on their way out, which is why it can be switched off again
  // below.
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(23)->bytes));  // the stored block is intact
  // -1 names no block, so reads are no longer altered and the same block passes its check.
  scanner_->CorruptBlockReads(-1);
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({1024, 23})), TransferResult::kOk);
  EXPECT_TRUE(commands::BlockCrcValid(Bulk(kBlockInEndpoint, 1024)));
}

TEST_F(VirtualScannerTest, StopsAnsweringAfterSomeTransfers) {
  Make("hang_after=1");
  // This read uses up the one transfer that hang_after=1 allows; the next one gets no answer.
  In(escape::kGetDeviceIdentity, 48);
  const int64_t before = clock_->NowMs();
  std::vector<uint8_t> identity(48);
  size_t moved = 0;
  EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, identity, moved, 5000),
            TransferResult::kTimedOut);
  // The caller's whole time-out of 5000 ms passes on the clock before the transfer gives up.
  EXPECT_EQ(clock_->NowMs() - before, 5000);
  EXPECT_FALSE(scanner_->Answering());
  scanner_->SetAnswering(true);
  In(escape::kGetDeviceIdentity, 48);
}

TEST_F(VirtualScannerTest, TimeOutsFollowTheTimeScale) {
  // A read of a block that was never announced (or that the scanner does not hold) waits out
  // the host's time-out, stretched like every other time of the scanner.
  for (const auto& [profile, waited] :
       {std::pair{"", 2000}, {"time_scale=0.5", 1000}, {"time_scale=0", 0}}) {
    // Names the profile in failure messages, since all three passes run the same checks.
    SCOPED_TRACE(profile);
    // Each pass needs a new scanner: the one before was left not answering.
    Make(profile);
    // The refused announcement leaves nothing to read. The control transfer fails at once, but the
    // bulk read that follows waits: 2000 ms unscaled, 2000 * 0.5 = 1000 ms at half scale, none at
    // scale 0.
    EXPECT_EQ(Out(escape::kAnnounceFromScanner, Words({512, 99})),
              TransferResult::kFailed);  // no block 99
    int64_t before = clock_->NowMs();
    TransferResult result;
    EXPECT_TRUE(Bulk(kBlockInEndpoint, 512, &result).empty());
    EXPECT_EQ(result, TransferResult::kTimedOut);
    EXPECT_EQ(clock_->NowMs() - before, waited);

    // So does the wait of a scanner that stopped answering.
    scanner_->SetAnswering(false);
    before = clock_->NowMs();
    std::vector<uint8_t> identity(48);
    size_t moved = 0;
    EXPECT_EQ(scanner_->ControlIn(escape::kGetDeviceIdentity, identity, moved, 2000),
              TransferResult::kTimedOut);
    EXPECT_EQ(clock_->NowMs() - before, waited);
  }
}

TEST_F(VirtualScannerTest, UnpluggedScannerFailsEveryTransfer) {
  Make("unplugged=1");
  EXPECT_FALSE(scanner_->plugged());
  EXPECT_EQ(Out(escape::kStartScan, {1}), TransferResult::kFailed);
  // Plugging in works on the same scanner, without a new profile.
  scanner_->SetPlugged(true);
  EXPECT_EQ(Out(escape::kAnnounceToScanner, Words({4, 60})), TransferResult::kOk);
}

TEST_F(VirtualScannerTest, LogsEveryTransferWithItsBytes) {
  const auto window = Words({100, 8, 0, 0, 600, 600, 1});
  ASSERT_EQ(Out(escape::kSetScanWindow, window), TransferResult::kOk);
  // Two words are too few for a scan window. The refused transfer must still get its own log
  // entry, with no bytes counted as moved.
  EXPECT_EQ(Out(escape::kSetScanWindow, Words({1, 2})), TransferResult::kFailed);
  In(escape::kGetDeviceIdentity, 48);
  TransferResult result;
  // Nothing was announced, so this read runs into its time-out and supplies the log's fourth
  // entry.
  Bulk(kBlockInEndpoint, 16, &result);

  const auto& log = scanner_->log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, TransferKind::kControlOut);
  EXPECT_EQ(log[0].target, 100);
  EXPECT_EQ(log[0].data, window);
  // Seven words of four bytes each make 28.
  EXPECT_EQ(log[0].moved, 28u);
  EXPECT_EQ(log[0].result, TransferResult::kOk);
  EXPECT_EQ(log[1].result, TransferResult::kFailed);
  EXPECT_EQ(log[1].moved, 0u);
  EXPECT_EQ(log[2].kind, TransferKind::kControlIn);
  EXPECT_EQ(log[2].requested, 48u);
  EXPECT_EQ(log[2].data.size(), 48u);
  EXPECT_EQ(log[3].kind, TransferKind::kBulkIn);
  EXPECT_EQ(log[3].target, kBlockInEndpoint);
  EXPECT_EQ(log[3].result, TransferResult::kTimedOut);
  // The entry shows the 2000 ms that the read waited, so its time cannot be fixed before the wait
  // is over.
  EXPECT_EQ(log[3].time_ms, 2000);
}

}  // namespace
}  // namespace orvik::sim
