// The installer through the scanner link and the USB component to the virtual scanner: the
// scanner holds the images byte for byte, and the version the images carry shows after its next
// power-up.

#include <gtest/gtest.h>

#include "platform/clock/virtual_clock.h"
#include "simulator/virtual_scanner.h"
#include "tests/firmware/cabinet_files.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "usb_component/usb_backend_factory.h"
#include "usb_component/usb_simple_coms.h"
#include "utility/firmware/firmware_installer.h"

namespace orvik::firmware {
namespace {

using testing::ScriptedOperator;

// The USB component in this process over the virtual scanner, as the link's transport.
class InProcessUsb : public link::IScannerCommand {
 public:
  // The scanner is shared with the test, so what it holds survives when the link replaces this
  // transport. The clock is passed by reference and must outlive it.
  InProcessUsb(std::shared_ptr<sim::VirtualScanner> scanner, clock::Clock& clock)
      : coms_(usb::VirtualScannerFactory(std::move(scanner)), clock) {}
  bool Open() override {
    uint8_t model = 0;
    uint32_t actual = 0;
    // The probe goes straight to the component as code 1, without WireCode, and uses one byte as
    // input and output.
    const bool answered = coms_.Escape(1, &model, 1, &model, 1, &actual) == com::S_OK;
    // Both numbers are set even when the probe went unanswered.
    family_base_ = 1000;
    protocol_version_ = 2;
    return answered;
  }
  // Nothing to release: coms_ is a member and lives as long as this object.
  void Close() override {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override {
    // Only S_OK counts as success; other statuses, S_FALSE among them, give false.
    return coms_.Escape(static_cast<uint32_t>(WireCode(code)), in, in_len, out, out_len, actual) ==
           com::S_OK;
  }

 private:
  usb::CUSBSimpleComs coms_;
};

TEST(InstallerOnVirtualScanner, TheScannerHoldsTheImagesAndRunsTheirVersionAfterAPowerCycle) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  struct Case {
    InstallVariant variant;
    ChecksumRoutine routine;
    sim::ChecksumKind verdict;
  };
  // Each variant is paired with the checksum routine its images are built with and the kind of
  // checksum the scanner must recognise.
  const Case cases[] = {
      {InstallVariant::kWebVariant, ChecksumRoutine::kBlockCrc, sim::ChecksumKind::kBlock},
      {InstallVariant::kFileVariant, ChecksumRoutine::kImageCrc, sim::ChecksumKind::kImage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.variant));
    testing::TempDir dir;
    auto clock = std::make_shared<clock::VirtualClock>();
    ScriptedOperator ui(clock);
    // Model 61 is also the one the firmware parts below are made for, and 1.03 is the version that
    // must still show right after the install.
    auto profile = sim::ParseScannerProfile("model=61,firmware=1.03", nullptr);
    auto scanner = std::make_shared<sim::VirtualScanner>(*profile, clock);

    const auto first = testing::PatternBytes(70001, 3);
    auto second = testing::PatternBytes(50000, 4);
    const std::string tag = "ORVIK-VIRTUAL-FW 1.07\n";
    // The tag replaces the first 22 bytes, so the image keeps its 50000 bytes. Its 1.07 is the
    // version expected after the power cycle.
    std::copy(tag.begin(), tag.end(), second.begin());
    const auto cabinet = dir / "fw.cab";
    ASSERT_TRUE(testing::MakeFirmwareCabinet(
        cabinet, testing::MakeFirmwareParts(c.routine, {61}, first, second)));

    link::LinkEnvironment environment;
    // Emptied first, so that the USB transport set below is the only one the link can use.
    environment.transports = {};
    // The lambda refers to the local scanner and clock; both are declared before the link and so
    // outlive it. Each call makes a new transport over the same scanner.
    environment.transports.usb = [&]() -> std::unique_ptr<link::IScannerCommand> {
      return std::make_unique<InProcessUsb>(scanner, *clock);
    };
    link::ScannerLink link(ui, std::move(environment));
    ASSERT_TRUE(link.Connect());
    // Given beforehand, because the install call below returns only when it is finished.
    ui.Answer(true);
    ASSERT_EQ(InstallFirmwareCabinet(link, ui, cabinet, c.variant), InstallOutcome::kInstalled);

    auto padded = PaddedFirstImage(first);
    std::vector<uint8_t> block1 = padded, block2 = second;
    for (auto* image : {&block1, &block2}) {
      const uint32_t crc = FirmwareChecksum(c.routine, *image);
      // The checksum is appended low byte first: 0x12345678 becomes 78 56 34 12. It is computed
      // before the first append, so it does not cover itself.
      for (int i = 0; i < 4; ++i) image->push_back(static_cast<uint8_t>(crc >> (8 * i)));
    }
    ASSERT_NE(scanner->Block(1), nullptr);
    ASSERT_NE(scanner->Block(2), nullptr);
    EXPECT_EQ(scanner->Block(1)->bytes, block1);
    EXPECT_EQ(scanner->Block(2)->bytes, block2);
    EXPECT_EQ(scanner->Block(1)->checksum, c.verdict);
    EXPECT_EQ(scanner->Block(2)->checksum, c.verdict);

    commands::DeviceInfoRecord info;
    ASSERT_TRUE(link.GetDeviceInfo(info));
    EXPECT_EQ(info.firmware_version / 100, 103);  // the old firmware runs until the power cycle
    // Unplugging and plugging in again is the power cycle, and the link has to connect anew after
    // it.
    scanner->SetPlugged(false);
    scanner->SetPlugged(true);
    ASSERT_TRUE(link.Connect());
    ASSERT_TRUE(link.GetDeviceInfo(info));
    // The division drops the last two digits, so any value from 10700 to 10799 passes as 1.07.
    EXPECT_EQ(info.firmware_version / 100, 107);
  }
}

}  // namespace
}  // namespace orvik::firmware
