// The profile keys that shape a calibration run: the state folder, sensor defects, time scale.

#include <gtest/gtest.h>

#include <fstream>

#include "core/commands/checksum.h"
#include "protocol/escape_codes.h"
#include "tests/simulator/scanner_fixture.h"
#include "tests/support/temp_dir.h"

namespace orvik::sim {
namespace {

namespace escape = protocol::escape;

using ScannerKeysTest = ScannerTest;

// Writes `block` as block `id` the way a host does.
void WriteBlock(VirtualScanner& scanner, uint32_t id, std::span<const uint8_t> block) {
  ASSERT_EQ(scanner.ControlOut(
                111, Words({static_cast<int32_t>(block.size()), static_cast<int32_t>(id)}), 1000),
            TransferResult::kOk);
  size_t moved = 0;
  ASSERT_EQ(scanner.BulkOut(kBulkOutEndpoint, block, moved, 1000), TransferResult::kOk);
}

std::vector<uint8_t> SealedBlock(size_t size, uint8_t fill) {
  std::vector<uint8_t> block(size, fill);
  SealBlock(block);
  return block;
}

TEST_F(ScannerKeysTest, StateFolderCarriesBlocksAndLastingStateToTheNextScanner) {
  testing::TempDir home;
  const auto folder = home / "nested" / "scanner";  // made when missing
  Make("state=" + folder.string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(scanner_->state_warnings().empty());

  // A new block 23, the firmware blocks 1 and 2, a correction block, a stored control value and
  // a routine.
  auto calibration = SealedBlock(1024, 0);
  calibration[0] = 1;
  SealBlock(calibration);
  const auto firmware_1 = SealedBlock(4000, 0x11);
  const auto firmware_2 = SealedBlock(3000, 0x22);
  const auto correction = SealedBlock(233284, 0x5A);
  WriteBlock(*scanner_, 23, calibration);
  WriteBlock(*scanner_, 23, calibration);
  WriteBlock(*scanner_, 1, firmware_1);
  WriteBlock(*scanner_, 2, firmware_2);
  WriteBlock(*scanner_, 3, correction);
  ASSERT_EQ(Out(escape::kSetScanLevel, Words({7})), TransferResult::kOk);
  ASSERT_EQ(Out(escape::kControlRequest, Words({1, 16, 0})), TransferResult::kOk);

  // Each block is there as its raw bytes.
  EXPECT_EQ(testing::ReadFileBytes(folder / "block-23.bin"), calibration);
  EXPECT_EQ(testing::ReadFileBytes(folder / "block-3.bin"), correction);

  // A second scanner on the same folder starts where the first one ended.
  auto second = std::make_shared<VirtualScanner>(
      *ParseScannerProfile("state=" + folder.string(), nullptr), clock_);
  const std::vector<uint8_t>* const sealed_calibration = &calibration;
  for (const auto& [id, bytes] : {std::pair{23u, sealed_calibration}, std::pair{1u, &firmware_1},
                                  std::pair{2u, &firmware_2}, std::pair{3u, &correction}}) {
    const StoredBlock* block = second->Block(id);
    ASSERT_NE(block, nullptr) << id;
    EXPECT_EQ(block->bytes, *bytes) << id;
    EXPECT_EQ(block->checksum, ChecksumKind::kBlock) << id;
  }
  EXPECT_EQ(second->Block(23)->writes, 2u);
  EXPECT_EQ(second->Block(7)->writes, 0u);  // never written: the factory block
  EXPECT_EQ(second->LastValue(103), Words({7}));
  EXPECT_EQ(second->RoutineStarts(16), 1u);
  EXPECT_TRUE(second->state_warnings().empty());
  // The routine's busy time did not survive the power cycle; reads answer the stored block.
  EXPECT_FALSE(second->Busy());
  ASSERT_EQ(second->ControlOut(escape::kAnnounceFromScanner, Words({1024, 23}), 1000),
            TransferResult::kOk);
  std::vector<uint8_t> read(1024);
  size_t moved = 0;
  ASSERT_EQ(second->BulkIn(kBlockInEndpoint, read, moved, 1000), TransferResult::kOk);
  EXPECT_EQ(read, calibration);
}

TEST_F(ScannerKeysTest, StateFolderSkipsFilesThatAreNotBlocks) {
  testing::TempDir home;
  std::ofstream(home / "block-5.bin", std::ios::binary);  // empty
  std::ofstream(home / "block-x.bin") << "not a block id";
  std::ofstream(home / "scanner-state.txt") << "writes 23 nonsense\nvalue 999 00\ngarbage\n";
  Make("state=" + home.path().string());
  EXPECT_EQ(scanner_->Block(5), nullptr);
  EXPECT_EQ(scanner_->state_warnings().size(), 1u);
  // The factory blocks stand.
  ASSERT_NE(scanner_->Block(23), nullptr);
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(23)->bytes));
}

TEST_F(ScannerKeysTest, DefectsReachEveryBranchOfTheFormulas) {
  Make("dead_pixels=20,hot_pixels=30,dim_pixels=40,defect_seed=9,noise=0");
  const SensorModel& sensor = scanner_->sensor();
  int counts[4] = {};
  for (int e = 0; e < SensorModel::kElements; ++e) {
    const Defect defect = sensor.DefectOf(e);
    ++counts[static_cast<int>(defect)];
    for (int c = 0; c < 3; ++c) {
      const int black = sensor.Response(TargetArea::kBlackBand, e, c);
      const int white = sensor.Response(TargetArea::kWhiteArea, e, c);
      switch (defect) {
        case Defect::kDead:
          ASSERT_EQ(white, black) << e;
          break;
        case Defect::kHot:
          ASSERT_GT(black, 511) << e;
          ASSERT_GT(white, black) << e;
          break;
        case Defect::kDim:
          ASSERT_LT(white, black) << e;
          break;
        case Defect::kNone:
          ASSERT_LE(black, 511) << e;
          ASSERT_GT(white, black + 1000) << e;
          break;
      }
    }
  }
  EXPECT_EQ(counts[static_cast<int>(Defect::kDead)], 20);
  EXPECT_EQ(counts[static_cast<int>(Defect::kHot)], 30);
  EXPECT_EQ(counts[static_cast<int>(Defect::kDim)], 40);

  // The defects show in a capture: through an uploaded linear table a dim pixel reads darker on
  // the white area than on the black band.
  std::vector<uint8_t> tables(3 * 4096 + 4);
  for (int i = 0; i < 3 * 4096; ++i) tables[i] = static_cast<uint8_t>((i % 4096) / 16);
  SealBlock(tables);
  WriteBlock(*scanner_, 10, tables);
  int dim = -1;
  for (int p = 0; p < 25640 && dim < 0; ++p) {
    if (sensor.DefectOf(SensorModel::ElementFor(600, p)) == Defect::kDim) dim = p;
  }
  ASSERT_GE(dim, 0);
  StartScan(1, 1, dim, 600, 0, 1200);
  const auto black = ReadImage(3);
  StartScan(1, 1, dim, 600, 0, 3000);
  const auto white = ReadImage(3);
  const int e = SensorModel::ElementFor(600, dim);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(black[c], sensor.Response(TargetArea::kBlackBand, e, c) / 16);
    EXPECT_EQ(white[c], sensor.Response(TargetArea::kWhiteArea, e, c) / 16);
    EXPECT_LT(white[c], black[c]);
  }
}

TEST_F(ScannerKeysTest, DefectCountsBeyondTheSensorAreRefused) {
  std::string error;
  EXPECT_FALSE(ParseScannerProfile("dead_pixels=30000,dim_pixels=30000", &error));
  EXPECT_NE(error.find("51280"), std::string::npos) << error;
  EXPECT_FALSE(ParseScannerProfile("time_scale=-1", &error));
  EXPECT_FALSE(ParseScannerProfile("time_scale=fast", &error));
  EXPECT_FALSE(ParseScannerProfile("state=", &error));
  const auto profile = ParseScannerProfile("time_scale=0.25,state=/tmp/a b", &error);
  ASSERT_TRUE(profile) << error;
  EXPECT_EQ(profile->time_scale, 0.25);
  EXPECT_EQ(profile->state, std::filesystem::path("/tmp/a b"));
}

TEST_F(ScannerKeysTest, TimeScaleZeroMakesNoWaits) {
  Make("time_scale=0,selfcal_ms=30000,lines_per_second=10");
  ASSERT_EQ(Out(escape::kControlRequest, Words({1, 16, 0})), TransferResult::kOk);
  EXPECT_FALSE(scanner_->Busy());
  // 1240 lines at 10 lines a second would take two minutes; here they are there at once and
  // the read costs no clock time.
  ASSERT_EQ(Out(escape::kControlRequest, Words({1200, 0, 0})), TransferResult::kOk);
  ASSERT_EQ(Out(escape::kSetScanWindow, Words({100, 1240, 0, 0, 600, 600, 1})),
            TransferResult::kOk);
  ASSERT_EQ(Out(escape::kStartScan, {1}), TransferResult::kOk);
  const int64_t before = clock_->NowMs();
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({124000, 1})), TransferResult::kOk);
  TransferResult result;
  EXPECT_EQ(Bulk(kImageInEndpoint, 124000, &result).size(), 124000u);
  EXPECT_EQ(result, TransferResult::kOk);
  EXPECT_EQ(clock_->NowMs(), before);
}

TEST_F(ScannerKeysTest, TimeScaleStretchesBusyTimeAndScanTime) {
  Make("time_scale=0.5,selfcal_ms=30000,lines_per_second=100");
  ASSERT_EQ(Out(escape::kControlRequest, Words({1, 16, 0})), TransferResult::kOk);
  clock_->Advance(14999);
  EXPECT_TRUE(scanner_->Busy());
  clock_->Advance(1);
  EXPECT_FALSE(scanner_->Busy());
  // 100 lines at 100 lines a second, halved: half a second.
  StartScan(10, 100, 0, 600, 1, 1200);
  const int64_t before = clock_->NowMs();
  ASSERT_EQ(Out(escape::kAnnounceFromScanner, Words({1000, 1})), TransferResult::kOk);
  EXPECT_EQ(Bulk(kImageInEndpoint, 1000).size(), 1000u);
  EXPECT_EQ(clock_->NowMs() - before, 500);
}

}  // namespace
}  // namespace orvik::sim
