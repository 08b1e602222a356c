// The libusb backend against the virtual scanner on an emulated USB bus. Runs under
// umockdev-wrapper (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands/checksum.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/usbfs_face.h"
#include "tests/support/words.h"
#include "usb_component/libusb_backend.h"
#include "usb_component/usb_device.h"

namespace orvik::usb {
namespace {

using orvik::testing::Words;

constexpr uint16_t kVid = 0x2C42;
constexpr uint16_t kPid = 0x4B30;

// Each test gets its own testbed, virtual clock, scanner and captured lines. Nothing is on the bus
// until AddScanner runs, which lets a test begin with an empty one.
class LibusbUmockdevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so without the wrapper no test
    // goes on to open devices.
    ASSERT_TRUE(sim::UsbfsTestbed::InMockEnvironment()) << "run this test under umockdev-wrapper";
  }
  void AddScanner(const std::string& profile_text) {
    auto profile = sim::ParseScannerProfile(profile_text, nullptr);
    ASSERT_TRUE(profile);
    scanner_ = std::make_shared<sim::VirtualScanner>(*profile, clock_);
    ASSERT_TRUE(testbed_.AddScanner(scanner_, kVid, kPid)) << testbed_.error();
  }
  // `vid` goes to both the backend and the settings, so the two agree on which device is wanted.
  // The line callback holds `this` and appends to lines_, so the device must not outlive the
  // fixture.
  std::unique_ptr<CUSBDevice> Device(uint16_t vid = kVid) {
    return std::make_unique<CUSBDevice>(
        std::make_unique<LibusbBackend>(vid, kPid), usb_port::UsbPortSettings{vid, kPid, 1000, 300},
        [this](std::string_view line) { lines_.emplace_back(line); });
  }

  sim::UsbfsTestbed testbed_;
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::vector<std::string> lines_;
};

TEST_F(LibusbUmockdevTest, OpensWithPathSpeedAndEndpointLines) {
  AddScanner("");
  auto device = Device();
  ASSERT_TRUE(device->OpenDevice());
  // The pipe IDs are USB endpoint addresses in decimal, where bit 7 marks the IN direction: 1 is
  // OUT endpoint 1, 130 is 0x82 (IN endpoint 2) and 131 is 0x83 (IN endpoint 3).
  EXPECT_EQ(lines_, (std::vector<std::string>{
                        "Device path:  /dev/bus/usb/001/002\n",
                        "Device speed: 3 (High speed).\n",
                        "Endpoint index: 0 Pipe type: Bulk Pipe ID: 1.\n",
                        "Endpoint index: 1 Pipe type: Bulk Pipe ID: 130.\n",
                        "Endpoint index: 2 Pipe type: Bulk Pipe ID: 131.\n",
                    }));
}

TEST_F(LibusbUmockdevTest, IdentityBlockRoundTripAndImageData) {
  AddScanner("model=52,firmware=1.07,noise=0");
  auto device = Device();
  ASSERT_TRUE(device->OpenDevice());

  uint8_t identity[48] = {};
  ASSERT_TRUE(device->ControlRead(120, identity, sizeof identity));
  EXPECT_EQ(identity[4], 52);
  // Firmware 1.07 is stored minor part first: 7 in byte 12, 1 in byte 13.
  EXPECT_EQ(identity[12], 7);
  EXPECT_EQ(identity[13], 1);

  std::vector<uint8_t> block(1024);
  // The block is 1020 bytes of pattern followed by their CRC in the last four bytes, low byte
  // first.
  for (size_t i = 0; i < 1020; ++i) block[i] = static_cast<uint8_t>(i ^ 0x5A);
  const uint32_t crc = commands::BlockCrc(block.data(), 1020);
  for (int i = 0; i < 4; ++i) block[1020 + i] = static_cast<uint8_t>(crc >> (8 * i));
  // Command 111 announces the size and the block number, and only then do the bytes follow on the
  // data pipe. Command 112 with the same two words asks for that block back.
  ASSERT_TRUE(device->ControlWrite(111, Words({1024, 23})));
  ASSERT_TRUE(device->WriteDataPipe(block));
  ASSERT_TRUE(device->ControlWrite(112, Words({1024, 23})));
  std::vector<uint8_t> back(1024);
  uint32_t count = 0;
  ASSERT_TRUE(device->ReadDataPipe(back, count));
  EXPECT_EQ(count, 1024u);
  EXPECT_EQ(back, block);
  EXPECT_TRUE(commands::BlockCrcValid(back));

  // Four grey lines of 16 pixels on the white area.
  ASSERT_TRUE(device->ControlWrite(135, Words({3000, 0, 0})));
  // 16 pixels by 4 lines in grey at one byte per pixel makes the 64 bytes expected below.
  ASSERT_TRUE(device->ControlWrite(100, Words({16, 4, 0, 0, 600, 600, 1})));
  const uint8_t start = 1;
  ASSERT_TRUE(device->ControlWrite(104, &start, 1));
  // The scan runs on the virtual clock, so the test moves time forward itself instead of sleeping.
  clock_->Advance(1000);
  uint8_t state[8] = {};
  ASSERT_TRUE(device->ControlRead(113, state, 8));
  EXPECT_EQ(state[0], 64);
  EXPECT_EQ(state[4], 0x01);
  // The second word selects what the scanner sends: 1 is the image here, where 23 was a stored
  // block above.
  ASSERT_TRUE(device->ControlWrite(112, Words({64, 1})));
  // Byte 63 is the last pixel of the last line, 3 * 16 + 15, which is why the expected value is
  // computed for pixel 15.
  std::vector<uint8_t> image(64);
  ASSERT_TRUE(device->ReadImagePipe(image, count));
  EXPECT_EQ(count, 64u);
  // Through the power-up tone table: no table was uploaded.
  EXPECT_EQ(image[63], sim::PowerUpToneTable(scanner_->sensor().GreyResponse(
                           sim::TargetArea::kWhiteArea, sim::SensorModel::ElementFor(600, 15))));
}

TEST_F(LibusbUmockdevTest, BulkReadWithNothingToSendTimesOut) {
  AddScanner("");
  auto device = Device();
  ASSERT_TRUE(device->OpenDevice());
  std::vector<uint8_t> buffer(512);
  // A start value other than 0 proves that the failed read itself sets the count to 0.
  uint32_t count = 7;
  EXPECT_FALSE(device->ReadDataPipe(buffer, count));
  EXPECT_EQ(count, 0u);
  ASSERT_FALSE(scanner_->log().empty());
  // The last log entry shows that the read got as far as the scanner and timed out there, and did
  // not fail earlier in the device.
  EXPECT_EQ(scanner_->log().back().target, sim::kBlockInEndpoint);
  EXPECT_EQ(scanner_->log().back().result, sim::TransferResult::kTimedOut);
  // The device still works afterwards.
  uint8_t identity[48];
  EXPECT_TRUE(device->ControlRead(120, identity, 48));
}

// A bulk transfer the scanner refuses stalls its endpoint, and the endpoint refuses every later
// transfer until its halt is cleared. The device clears it at once, so that a retry (the
// firmware installer sends a failed image again, announcement and data) reaches the scanner.
TEST_F(LibusbUmockdevTest, AStalledBulkPipeIsClearedForTheRetry) {
  AddScanner("");
  std::vector<uint8_t> block(1024, 0x33);
  {
    // The bus itself keeps the halt: without a clear the retry stalls too.
    LibusbBackend backend(kVid, kPid);
    ASSERT_EQ(backend.Find().status, UsbStatus::kOk);
    ASSERT_EQ(backend.Claim(), UsbStatus::kOk);
    // Only one refusal is armed. The second stall below therefore comes from the endpoint's halt
    // alone.
    scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
    size_t moved = 0;
    EXPECT_EQ(backend.BulkOut(kDataOutPipe, block, 1000, moved), UsbStatus::kPipe);
    const size_t transfers = scanner_->log().size();
    EXPECT_EQ(backend.BulkOut(kDataOutPipe, block, 1000, moved), UsbStatus::kPipe);
    EXPECT_EQ(scanner_->log().size(), transfers);  // refused on the bus, not by the scanner
    EXPECT_EQ(backend.ClearHalt(kDataOutPipe), UsbStatus::kOk);
    // Request type 0x42 is a vendor request from host to device, addressed to an endpoint.
    const ControlSetup announce{0x42, 111, 0, 0};
    const auto header = Words({1024, 2});
    ASSERT_EQ(backend.ControlOut(announce, header, 1000, moved), UsbStatus::kOk);
    EXPECT_EQ(backend.BulkOut(kDataOutPipe, block, 1000, moved), UsbStatus::kOk);
    // The backend is closed before CUSBDevice opens the same scanner below.
    backend.Close();
  }
  auto device = Device();
  ASSERT_TRUE(device->OpenDevice());
  scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
  // The first half already stored the 0x33 pattern as block 2. Changing one byte makes the
  // comparison below pass only if this retry arrived.
  block[0] = 0x44;
  ASSERT_TRUE(device->ControlWrite(111, Words({1024, 2})));
  EXPECT_FALSE(device->WriteDataPipe(block));
  ASSERT_TRUE(device->ControlWrite(111, Words({1024, 2})));
  EXPECT_TRUE(device->WriteDataPipe(block));
  ASSERT_NE(scanner_->Block(2), nullptr);
  EXPECT_EQ(scanner_->Block(2)->bytes, block);
  // The same for a read that stalled.
  std::vector<uint8_t> back(1024);
  uint32_t count = 0;
  // The refused read is retried like the write, with its announcement repeated, because the
  // scanner needs the 112 request before it sends the block.
  scanner_->FailNext(sim::TransferKind::kBulkIn, 1);
  ASSERT_TRUE(device->ControlWrite(112, Words({1024, 2})));
  EXPECT_FALSE(device->ReadDataPipe(back, count));
  ASSERT_TRUE(device->ControlWrite(112, Words({1024, 2})));
  EXPECT_TRUE(device->ReadDataPipe(back, count));
  EXPECT_EQ(back, block);
}

TEST_F(LibusbUmockdevTest, ReportsNotFoundCleanly) {
  {
    auto device = Device();  // an empty bus
    EXPECT_FALSE(device->OpenDevice());
    EXPECT_EQ(lines_, (std::vector<std::string>{"Error LIBUSB_ERROR_NOT_FOUND.\n"}));
    uint8_t identity[48];
    EXPECT_FALSE(device->ControlRead(120, identity, 48));
  }
  AddScanner("");
  // Both devices write to the same lines_, so the first error must go before the second is
  // checked.
  lines_.clear();
  auto other = Device(0x1111);  // a device with other ids is not the scanner
  EXPECT_FALSE(other->OpenDevice());
  EXPECT_EQ(lines_, (std::vector<std::string>{"Error LIBUSB_ERROR_NOT_FOUND.\n"}));
  // An empty log means that looking for the other ids sent no transfer to this scanner.
  EXPECT_TRUE(scanner_->log().empty());
}

}  // namespace
}  // namespace orvik::usb
