/*
 * Runs scans of the calibration target on the virtual scanner and compares the bytes it returns
 * with what the sensor model and the active tone table predict. A test builds a scanner from a
 * profile, starts a scan through the fixture, moves the virtual clock and reads the data state or
 * the image. Expected pixels come from the same scanner's sensor, so they follow its seed and
 * defects. The data state is two words, the bytes ready to read and the flags, and the timing
 * tests work out both from the line rate. Other tests cover uploaded tables, line art packing,
 * refused windows and a long scan read in pieces.
 */
#include "simulator/scan_engine.h"

#include <gtest/gtest.h>

#include "core/commands/checksum.h"
#include "protocol/escape_codes.h"
#include "tests/simulator/scanner_fixture.h"

namespace orvik::sim {
namespace {

namespace escape = protocol::escape;

using ScanEngineTest = ScannerTest;

constexpr int32_t kBlack = 1200;  // control value before a black capture
constexpr int32_t kWhite = 3000;

// Whether an 8-bit value is what the power-up table gives for `raw` give or take `noise`.
::testing::AssertionResult ThroughPowerUpTable(int value, int raw, int noise) {
  // The table never falls as raw values rise, so the raw range maps to the range between its two
  // mapped ends. The power-up table test checks that property.
  const int lo = PowerUpToneTable(raw - noise);
  const int hi = PowerUpToneTable(raw + noise);
  if (value >= lo && value <= hi) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << value << " not in [" << lo << ", " << hi << "] for raw " << raw;
}

TEST_F(ScanEngineTest, PowerUpTablesAreADocumentGammaNotTheLinearTable) {
  EXPECT_EQ(PowerUpToneTable(0), 0);
  EXPECT_EQ(PowerUpToneTable(4095), 255);
  // Dark raw values come out far brighter than through i / 16: black 200 reads 65, not 12.
  EXPECT_EQ(PowerUpToneTable(200), 65);
  // 200 / 16 is 12, so the table must give more than 52 here; it gives 65.
  EXPECT_GT(PowerUpToneTable(200), 200 / 16 + 40);
  // ThroughPowerUpTable relies on this order when it maps only the ends of a range.
  for (int i = 1; i < 4096; ++i) ASSERT_LE(PowerUpToneTable(i - 1), PowerUpToneTable(i)) << i;
}

TEST_F(ScanEngineTest, CapturesReturnTheSensorResponsesThroughThePowerUpTables) {
  Make("noise=6");
  // 600 dpi across the border of cameras 0 and 1 (pixel 5128), 8 lines, colour then grey.
  constexpr int32_t kX = 5000, kWidth = 300, kLines = 8;
  for (auto [value, area] :
       {std::pair{kBlack, TargetArea::kBlackBand}, std::pair{kWhite, TargetArea::kWhiteArea}}) {
    // The window covers pixels 5000 to 5299, so the camera border lies 128 pixels in and both
    // cameras are checked.
    StartScan(kWidth, kLines, kX, 600, 0, value);
    const auto colour = ReadImage(3 * kWidth * kLines);
    StartScan(kWidth, kLines, kX, 600, 1, value);
    const auto grey = ReadImage(kWidth * kLines);
    const SensorModel& sensor = scanner_->sensor();
    for (int line = 0; line < kLines; ++line) {
      for (int p = 0; p < kWidth; ++p) {
        // Sensor elements are counted from the sensor's edge, not from the window's, so the
        // window's start is added first.
        const int e = SensorModel::ElementFor(600, kX + p);
        for (int c = 0; c < 3; ++c) {
          ASSERT_TRUE(ThroughPowerUpTable(colour[(line * kWidth + p) * 3 + c],
                                          sensor.Response(area, e, c), 6))
              << "line " << line << " pixel " << p << " channel " << c;
        }
        ASSERT_TRUE(ThroughPowerUpTable(grey[line * kWidth + p], sensor.GreyResponse(area, e), 6));
      }
    }
  }
}

TEST_F(ScanEngineTest, SensorShowsCamerasAndNoiseWithinItsBounds) {
  Make("noise=6,seed=3");
  const SensorModel& sensor = scanner_->sensor();
  // Cameras differ: camera 1 and camera 2 have different mean black levels.
  auto mean = [&](TargetArea area, int camera) {
    long sum = 0;
    for (int e = 0; e < SensorModel::kElementsPerCamera; ++e) {
      sum += sensor.Response(area, camera * SensorModel::kElementsPerCamera + e, 0);
    }
    return sum / SensorModel::kElementsPerCamera;
  };
  // Response carries no noise, so the gap of 30 raw steps comes from the cameras themselves.
  EXPECT_GT(std::abs(mean(TargetArea::kBlackBand, 1) - mean(TargetArea::kBlackBand, 2)), 30);
  EXPECT_GT(mean(TargetArea::kWhiteArea, 0), 4 * mean(TargetArea::kBlackBand, 0));
  // Noise stays within its amplitude, varies, and is the same for the same line.
  bool varies = false;
  for (int e = 0; e < 2000; ++e) {
    const int truth = sensor.Response(TargetArea::kWhiteArea, e, 1);
    const int a = sensor.Sample(TargetArea::kWhiteArea, 17, e, 1);
    ASSERT_LE(std::abs(a - truth), 6);
    // Asking again for the same line and element must give the same value; sampling may not depend
    // on how many samples were drawn before.
    ASSERT_EQ(a, sensor.Sample(TargetArea::kWhiteArea, 17, e, 1));
    varies |= a != truth;
  }
  EXPECT_TRUE(varies);
}

TEST_F(ScanEngineTest, UploadedToneTableMapsTheSamples) {
  Make("noise=0");
  std::vector<uint8_t> table(4100);
  // A falling table cannot be mistaken for the rising power-up table: raw 0 becomes 255 and raw
  // 4095 becomes 0.
  for (int i = 0; i < 4096; ++i) table[i] = static_cast<uint8_t>(255 - i / 16);
  const uint32_t crc = commands::BlockCrc(std::span(table).first(4096));
  // The checksum covers the 4096 entries and follows them low byte first, which makes the block
  // 4100 bytes.
  for (int i = 0; i < 4; ++i) table[4096 + i] = static_cast<uint8_t>(crc >> (8 * i));
  ASSERT_EQ(Out(escape::kAnnounceToScanner, Words({4100, 11})), TransferResult::kOk);
  size_t moved = 0;
  ASSERT_EQ(scanner_->BulkOut(kBulkOutEndpoint, table, moved, 1000), TransferResult::kOk);

  StartScan(16, 1, 0, 600, 1, kWhite);
  const auto grey = ReadImage(16);
  for (int p = 0; p < 16; ++p) {
    const int e = SensorModel::ElementFor(600, p);
    // With noise off the match is exact: a raw value of 3200 would read 255 - 200 = 55.
    EXPECT_EQ(grey[p], 255 - scanner_->sensor().GreyResponse(TargetArea::kWhiteArea, e) / 16);
  }

  // A table whose checksum does not verify is stored but not used.
  table.assign(4100, 0);
  ASSERT_EQ(Out(escape::kAnnounceToScanner, Words({4100, 11})), TransferResult::kOk);
  ASSERT_EQ(scanner_->BulkOut(kBulkOutEndpoint, table, moved, 1000), TransferResult::kOk);
  EXPECT_EQ(scanner_->Block(11)->checksum, ChecksumKind::kNone);
  StartScan(16, 1, 0, 600, 1, kWhite);
  // The same image as before shows that the last table that verified stays in use after a bad
  // upload.
  EXPECT_EQ(ReadImage(16), grey);
}

TEST_F(ScanEngineTest, LineArtPacksDarkPixelsAsSetBits) {
  StartScan(10, 2, 0, 300, 2, kBlack);
  // Ten pixels take two bytes: eight set bits, then two at the top of the second byte (0xC0) with
  // the six spare bits left clear. The next line starts on a new byte.
  EXPECT_EQ(ReadImage(4), (std::vector<uint8_t>{0xFF, 0xC0, 0xFF, 0xC0}));
  StartScan(10, 2, 0, 300, 2, kWhite);
  EXPECT_EQ(ReadImage(4), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(ScanEngineTest, DataBecomesAvailableAtTheScanRate) {
  Make("lines_per_second=100");
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({0, 1}));  // no scan yet: nothing, ended
  StartScan(50, 300, 0, 600, 1, kWhite);
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({0, 0}));
  clock_->Advance(1000);
  // One second at 100 lines a second makes 100 lines of 50 bytes.
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({100 * 50, 0}));
  // A read waits on the clock for lines still to come.
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({150 * 50, 1})), TransferResult::kOk);
  TransferResult result;
  EXPECT_EQ(Bulk(kImageInEndpoint, 150 * 50, &result).size(), 150u * 50);
  EXPECT_EQ(result, TransferResult::kOk);
  // 100 of the 150 lines were ready at 1000 ms. The other 50 take 500 ms more, and the read moves
  // the virtual clock on by that much.
  EXPECT_EQ(clock_->NowMs(), 1500);
  clock_->Advance(5000);
  // The 150 lines already read no longer count, so 150 of the 300 remain.
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({150 * 50, 1}));  // all 300 lines made
}

TEST_F(ScanEngineTest, StopEndsTheScanAndAbortIsFlagged) {
  Make("lines_per_second=100,abort_after_lines=40");
  StartScan(50, 300, 0, 600, 1, kWhite);
  clock_->Advance(200);
  ASSERT_EQ(Out(escape::kStopScan, {1}), TransferResult::kOk);
  clock_->Advance(5000);
  // The stop came at 200 ms, after 20 lines and before the abort at 40, so the flag is a plain
  // end. The extra five seconds add no lines.
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({20 * 50, 1}));

  StartScan(50, 300, 0, 600, 1, kWhite);
  clock_->Advance(5000);
  // The new scan starts from nothing: the 20 unread lines of the stopped scan are not added to its
  // 40.
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({40 * 50, 0x10}));
  // Reading past what was made ends at what there is.
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({100 * 50, 1})), TransferResult::kOk);
  TransferResult result;
  // 5000 bytes were announced but only 2000 exist, so the read returns those and reports a short
  // transfer instead of waiting.
  EXPECT_EQ(Bulk(kImageInEndpoint, 100 * 50, &result).size(), 40u * 50);
  EXPECT_EQ(result, TransferResult::kShort);
}

TEST_F(ScanEngineTest, RefusesWindowsItCannotScan) {
  EXPECT_EQ(Out(escape::kStartScan, {1}), TransferResult::kFailed);  // no window yet
  for (const auto& window :
       {Words({0, 10, 0, 0, 600, 600, 0}), Words({10, 0, 0, 0, 600, 600, 0}),
        Words({10, 10, -1, 0, 600, 600, 0}), Words({10, 10, 0, 0, 900, 900, 0}),
        Words({10, 10, 0, 0, 2400, 2400, 0}), Words({10, 10, 0, 0, 600, 600, 9}),
        Words({131073, 10, 0, 0, 600, 600, 0}), Words({10, 10, 0, 0, 600, 600})}) {
    // In turn: no width, no length, a negative start, two resolutions, a mode, a width that is too
    // large, and a window one word short.
    EXPECT_EQ(Out(escape::kSetScanWindow, window), TransferResult::kFailed);
  }
  EXPECT_EQ(Out(escape::kSetScanWindow, Words({10, 10, 0, 0, 1200, 1200, 0x103})),
            TransferResult::kOk);
}

TEST_F(ScanEngineTest, FullWidthScanStreamsLineByLine) {
  // 1240 lines of 51280 pixels at 1200 dpi, read in pieces that do not align with lines.
  Make("noise=2");
  StartScan(51280, 1240, 0, 1200, 1, kWhite);
  clock_->Advance(1000000);
  const uint64_t total = 51280ull * 1240;
  // The total is 63,587,200 bytes, which fits the signed word that carries it.
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({static_cast<int32_t>(total), 1})),
            TransferResult::kOk);
  std::vector<uint8_t> piece(1000003);
  uint64_t read = 0;
  size_t moved = 0;
  uint8_t last_pixel = 0;
  while (read < total) {
    const TransferResult r = scanner_->BulkIn(kImageInEndpoint, piece, moved, 1000);
    // 63 full pieces leave 587,011 bytes, so even when the others come back full the last read is
    // shorter than the buffer.
    ASSERT_TRUE(r == TransferResult::kOk || r == TransferResult::kShort);
    // A read that moved nothing would keep this loop running for ever.
    ASSERT_GT(moved, 0u);
    read += moved;
    last_pixel = piece[moved - 1];
  }
  EXPECT_EQ(read, total);
  // The last byte belongs to pixel 51279, the end of the line, so a slip anywhere in the stream
  // would tend to show here. At 1200 dpi pixel and element numbers are the same.
  EXPECT_TRUE(ThroughPowerUpTable(
      last_pixel, scanner_->sensor().GreyResponse(TargetArea::kWhiteArea, 51279), 2));
  EXPECT_EQ(In(escape::kGetDataState, 8), Words({0, 1}));
}

}  // namespace
}  // namespace orvik::sim
