// The installer through the scanner link and the USB component to the virtual scanner: the
// scanner holds the images byte for byte, and the version the images carry shows after its next
// power-up.

#include <gtest/gtest.h>

#include "core/firmware/firmware_installer.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/virtual_scanner.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/transfer_sweep.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::firmware {
namespace {

using testing::CabMember;
using testing::FirmwareParts;
using testing::RoutineOf;
using testing::ScriptedOperator;

constexpr char kProfile[] = "model=61,firmware=1.03,time_scale=0";

// A cabinet whose second image carries the virtual scanner's version tag for 1.07.
FirmwareParts TaggedParts(ChecksumRoutine routine) {
  auto second = testing::PatternBytes(50000, 4);
  const std::string tag = "ORVIK-VIRTUAL-FW 1.07\n";
  std::copy(tag.begin(), tag.end(), second.begin());
  return testing::MakeFirmwareParts(routine, {61}, testing::PatternBytes(70001, 3),
                                    std::move(second));
}

// The transfers that wrote to the scanner: block announcements and bulk data.
size_t WritesIn(const std::vector<sim::TransferRecord>& log) {
  size_t writes = 0;
  for (const auto& record : log) {
    if (record.kind == sim::TransferKind::kBulkOut ||
        (record.kind == sim::TransferKind::kControlOut && record.target == 111)) {
      ++writes;
    }
  }
  return writes;
}

TEST(InstallerOnVirtualScanner, TheScannerHoldsTheImagesAndRunsTheirVersionAfterAPowerCycle) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  struct Case {
    InstallVariant variant;
    ChecksumRoutine routine;
    sim::ChecksumKind verdict;
  };
  const Case cases[] = {
      {InstallVariant::kWebVariant, ChecksumRoutine::kBlockCrc, sim::ChecksumKind::kBlock},
      {InstallVariant::kFileVariant, ChecksumRoutine::kImageCrc, sim::ChecksumKind::kImage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.variant));
    testing::TempDir dir;
    auto clock = std::make_shared<clock::VirtualClock>();
    ScriptedOperator ui(clock);
    auto scanner = testing::MakeVirtualScanner("model=61,firmware=1.03", clock);

    const auto first = testing::PatternBytes(70001, 3);
    auto second = testing::PatternBytes(50000, 4);
    const std::string tag = "ORVIK-VIRTUAL-FW 1.07\n";
    std::copy(tag.begin(), tag.end(), second.begin());
    const auto cabinet = dir / "fw.cab";
    ASSERT_TRUE(testing::MakeFirmwareCabinet(
        cabinet, testing::MakeFirmwareParts(c.routine, {61}, first, second)));

    const auto link = testing::VirtualScannerLink(ui, scanner, *clock);
    ASSERT_TRUE(link->Connect());
    ui.Answer(true);
    ASSERT_EQ(InstallFirmwareCabinet(*link, ui, cabinet, c.variant), InstallOutcome::kInstalled);

    auto padded = PaddedFirstImage(first);
    std::vector<uint8_t> block1 = padded, block2 = second;
    for (auto* image : {&block1, &block2}) {
      const uint32_t crc = FirmwareChecksum(c.routine, *image);
      for (int i = 0; i < 4; ++i) image->push_back(static_cast<uint8_t>(crc >> (8 * i)));
    }
    ASSERT_NE(scanner->Block(1), nullptr);
    ASSERT_NE(scanner->Block(2), nullptr);
    EXPECT_EQ(scanner->Block(1)->bytes, block1);
    EXPECT_EQ(scanner->Block(2)->bytes, block2);
    EXPECT_EQ(scanner->Block(1)->checksum, c.verdict);
    EXPECT_EQ(scanner->Block(2)->checksum, c.verdict);

    commands::DeviceInfoRecord info;
    ASSERT_TRUE(link->GetDeviceInfo(info));
    EXPECT_EQ(info.firmware_version / 100, 103);  // the old firmware runs until the power cycle
    scanner->SetPlugged(false);
    scanner->SetPlugged(true);
    ASSERT_TRUE(link->Connect());
    ASSERT_TRUE(link->GetDeviceInfo(info));
    EXPECT_EQ(info.firmware_version / 100, 107);
  }
}

TEST(InstallerOnVirtualScanner, ACabinetThatFailsAnyCheckSendsNothing) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  const FirmwareParts parts = TaggedParts(ChecksumRoutine::kBlockCrc);
  auto bad_second = parts.second_image;
  bad_second[100] ^= 1;
  auto longer = parts.descriptor;  // sealed at 408 only, four bytes more
  longer.resize(longer.size() + 4, 0);
  struct Case {
    const char* name;
    std::vector<CabMember> members;
    const char* message;
  };
  const Case cases[] = {
      {"no .bin member",
       {{"fw.sec", parts.descriptor}, {"fw.spi", parts.first_image}},
       "Error 13. Data corrupt"},
      {".bin failing its checksum",
       {{"fw.sec", parts.descriptor}, {"fw.spi", parts.first_image}, {"fw.bin", bad_second}},
       "Error 02. Scanner Error.  Firmware image update failed"},
      {"a descriptor of another length",
       {{"fw.sec", longer}, {"fw.spi", parts.first_image}, {"fw.bin", parts.second_image}},
       "Error 13. Data corrupt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const auto cabinet = dir / "fw.cab";
    ASSERT_TRUE(testing::MakeCabinet(cabinet, c.members));
    auto clock = std::make_shared<clock::VirtualClock>();
    ScriptedOperator ui(clock);
    auto scanner = testing::MakeVirtualScanner(kProfile, clock);
    auto link = testing::VirtualScannerLink(ui, scanner, *clock);
    ASSERT_TRUE(link->Connect());
    scanner->ClearLog();
    ui.Answer(true);
    EXPECT_NE(WebVariant(*link, ui, cabinet), InstallOutcome::kInstalled);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(WritesIn(scanner->log()), 0u);
    EXPECT_EQ(scanner->Block(1), nullptr);
    EXPECT_EQ(scanner->Block(2), nullptr);
  }
}

// The N-th transfer of the installation fails, for every N: the run either ends installed with
// the scanner holding exactly what a fault-free run leaves, or with the failure message and
// nothing told as success.
TEST(InstallerOnVirtualScanner, AFailedTransferAnywhereIsNeverReportedAsSuccess) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  for (const InstallVariant variant : {InstallVariant::kWebVariant, InstallVariant::kFileVariant}) {
    SCOPED_TRACE(static_cast<int>(variant));
    testing::TempDir dir;
    const auto cabinet = dir / "fw.cab";
    ASSERT_TRUE(testing::MakeFirmwareCabinet(cabinet, TaggedParts(RoutineOf(variant))));

    // Runs the installation with the `fail`-th of its transfers failing (0: none); returns the
    // number of transfers it made.
    struct Run {
      InstallOutcome outcome;
      std::vector<std::string> messages;
      std::vector<uint8_t> block1, block2;
      int64_t transfers;
    };
    const auto run = [&](int64_t fail) {
      auto clock = std::make_shared<clock::VirtualClock>();
      ScriptedOperator ui(clock);
      auto scanner = testing::MakeVirtualScanner(kProfile, clock);
      auto link = testing::VirtualScannerLink(ui, scanner, *clock);
      EXPECT_TRUE(link->Connect());
      const testing::TransferFault fault(*scanner, fail);
      ui.Answer(true);
      Run result;
      result.outcome = InstallFirmwareCabinet(*link, ui, cabinet, variant);
      result.messages = ui.Messages();
      if (const auto* b = scanner->Block(1)) result.block1 = b->bytes;
      if (const auto* b = scanner->Block(2)) result.block2 = b->bytes;
      result.transfers = fault.transfers();
      return result;
    };

    const Run clean = run(0);
    ASSERT_EQ(clean.outcome, InstallOutcome::kInstalled);
    ASSERT_FALSE(clean.block1.empty());
    ASSERT_FALSE(clean.block2.empty());
    ASSERT_GT(clean.transfers, 0);
    testing::SweepEveryTransfer(clean.transfers, [&](int64_t n) {
      const Run faulty = run(n);
      if (faulty.outcome == InstallOutcome::kInstalled) {
        EXPECT_EQ(faulty.messages, clean.messages);
        // Compared whole; a difference is not worth printing byte by byte.
        EXPECT_TRUE(faulty.block1 == clean.block1) << "block 1 differs";
        EXPECT_TRUE(faulty.block2 == clean.block2) << "block 2 differs";
      } else {
        EXPECT_EQ(faulty.outcome, InstallOutcome::kImageFailed);
        EXPECT_EQ(faulty.messages, std::vector<std::string>{
                                       "Error 02. Scanner Error.  Firmware image update failed"});
      }
      // Never one new image beside an old one.
      EXPECT_EQ(faulty.block1 == clean.block1, faulty.block2 == clean.block2) << "a mix of images";
    });
  }
}

// The second image's transfers keep failing after the first image went in: the installation
// gives up after three tries, says that the scanner holds a mix and must be installed again, and
// the same installation run again completes the pair.
TEST(InstallerOnVirtualScanner, ASecondImageThatCannotBeWrittenIsTriedAgainThenReported) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  testing::TempDir dir;
  const auto cabinet = dir / "fw.cab";
  ASSERT_TRUE(testing::MakeFirmwareCabinet(cabinet, TaggedParts(ChecksumRoutine::kImageCrc)));
  auto clock = std::make_shared<clock::VirtualClock>();
  ScriptedOperator ui(clock);
  auto scanner = testing::MakeVirtualScanner(kProfile, clock);
  auto link = testing::VirtualScannerLink(ui, scanner, *clock);
  ASSERT_TRUE(link->Connect());

  // Where the second image's announcement starts, from a clean run on a scanner of its own.
  int64_t second_image_at = 0;
  std::vector<uint8_t> new_block1, new_block2;
  {
    auto reference = testing::MakeVirtualScanner(kProfile, clock);
    auto reference_link = testing::VirtualScannerLink(ui, reference, *clock);
    ASSERT_TRUE(reference_link->Connect());
    reference->ClearLog();
    const int64_t start = reference->transfers_answered();
    ui.Answer(true);
    ASSERT_EQ(FileVariant(*reference_link, ui, cabinet), InstallOutcome::kInstalled);
    int announcements = 0;
    for (size_t i = 0; i < reference->log().size(); ++i) {
      const auto& record = reference->log()[i];
      if (record.kind == sim::TransferKind::kControlOut && record.target == 111 &&
          ++announcements == 2) {
        second_image_at = start + static_cast<int64_t>(i);
      }
    }
    new_block1 = reference->Block(1)->bytes;
    new_block2 = reference->Block(2)->bytes;
  }
  ASSERT_GT(second_image_at, 0);

  // The scanner stops answering as the second image begins: three tries, then the message.
  scanner->StopAnsweringAfter(second_image_at - scanner->transfers_answered());
  ui.Answer(true);
  EXPECT_EQ(FileVariant(*link, ui, cabinet), InstallOutcome::kImagesMixed);
  EXPECT_EQ(ui.Messages().back(),
            "The scanner holds a mix of old and new firmware images - run the same installation "
            "again before the scanner is switched off");
  EXPECT_EQ(scanner->Block(1)->bytes, new_block1);
  EXPECT_EQ(scanner->Block(2), nullptr);

  scanner->SetAnswering(true);
  ASSERT_TRUE(link->Connect());
  ui.Answer(true);
  EXPECT_EQ(FileVariant(*link, ui, cabinet), InstallOutcome::kInstalled);
  EXPECT_EQ(scanner->Block(1)->bytes, new_block1);
  ASSERT_NE(scanner->Block(2), nullptr);
  EXPECT_EQ(scanner->Block(2)->bytes, new_block2);
}

// A transfer of an image that fails is sent again, announcement and data.
TEST(InstallerOnVirtualScanner, AFailedImageTransferIsSentAgain) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  testing::TempDir dir;
  const auto cabinet = dir / "fw.cab";
  ASSERT_TRUE(testing::MakeFirmwareCabinet(cabinet, TaggedParts(ChecksumRoutine::kBlockCrc)));
  auto clock = std::make_shared<clock::VirtualClock>();
  ScriptedOperator ui(clock);
  auto scanner = testing::MakeVirtualScanner(kProfile, clock);
  auto link = testing::VirtualScannerLink(ui, scanner, *clock);
  ASSERT_TRUE(link->Connect());
  scanner->ClearLog();
  scanner->FailNext(sim::TransferKind::kBulkOut, 2);  // the first image's data, twice
  ui.Answer(true);
  EXPECT_EQ(WebVariant(*link, ui, cabinet), InstallOutcome::kInstalled);
  EXPECT_EQ(ui.Messages(),
            std::vector<std::string>{"Please power cycle scanner and restart software"});
  size_t announcements = 0;
  for (const auto& record : scanner->log()) {
    announcements += record.kind == sim::TransferKind::kControlOut && record.target == 111;
  }
  EXPECT_EQ(announcements, 4u);  // image 1 three times, image 2 once
  EXPECT_NE(scanner->Block(1), nullptr);
  EXPECT_NE(scanner->Block(2), nullptr);
}

}  // namespace
}  // namespace orvik::firmware
