/*
 * Checks the USB device object from opening to closing, the choice of backend by environment
 * variable, and the loading of port settings. The fixture joins a device to a virtual scanner on a
 * virtual clock; requests pass from the device through the backend to the scanner, whose log shows
 * what arrived. Printed diagnostics are gathered as lines. Small fake backends cover open steps
 * that fail and speeds that print nothing. Transfers work only between a successful OpenDevice and
 * CloseDevice, and several tests hold the device to that. The settings tests work on files in a
 * temporary configuration folder.
 */
#include "usb_component/usb_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "core/commands/checksum.h"
#include "platform/clock/virtual_clock.h"
#include "protocol/virtual_scanner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/words.h"
#include "usb_component/libusb_backend.h"
#include "usb_component/usb_backend_factory.h"
#include "usb_component/virtual_scanner_backend.h"

namespace orvik::usb {
namespace {

using orvik::testing::Words;
using usb_port::ApplyUsbPortSettingsText;
using usb_port::FormatUsbPortSettings;
using usb_port::kDefaultBulkTimeoutMs;
using usb_port::kDefaultControlTimeoutMs;
using usb_port::kDefaultProductId;
using usb_port::kDefaultReadStallLimitMs;
using usb_port::kDefaultVendorId;
using usb_port::LoadUsbPortSettings;
using usb_port::ParseUsbIds;
using usb_port::ReadUsbSettingsFile;
using usb_port::UdevRuleLine;
using usb_port::UsbPortSettings;
using usb_port::UserUsbSettingsPath;

class UsbDeviceTest : public ::testing::Test {
 protected:
  // Replaces both the scanner and the device, so a test can call it again for another profile. The
  // clock and the gathered lines carry over. The settings allow 1000 ms for a control transfer and
  // 3000 ms for a bulk one, which the time-out test counts on.
  void Make(const std::string& profile_text) {
    auto profile = sim::ParseScannerProfile(profile_text, nullptr);
    ASSERT_TRUE(profile);
    scanner_ = std::make_shared<sim::VirtualScanner>(*profile, clock_);
    device_ = std::make_unique<CUSBDevice>(
        VirtualScannerFactory(scanner_)(), UsbPortSettings{0x1209, 0x0001, 1000, 3000},
        [this](std::string_view line) { lines_.emplace_back(line); });
  }
  // Empty text gives the default profile; tests that need another model or state call Make again.
  void SetUp() override { Make(""); }

  // Time-outs move this clock forward instead of making the test wait.
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<CUSBDevice> device_;
  std::vector<std::string> lines_;
};

TEST_F(UsbDeviceTest, OpenPrintsPathSpeedAndEndpoints) {
  ASSERT_TRUE(device_->OpenDevice());
  // Pipe IDs are endpoint addresses in decimal. Bit 0x80 marks the direction towards the host, so
  // 1 is an output pipe, while 130 (0x82) and 131 (0x83) are inputs.
  EXPECT_EQ(lines_, (std::vector<std::string>{
                        "Device path:  virtual scanner\n",
                        "Device speed: 3 (High speed).\n",
                        "Endpoint index: 0 Pipe type: Bulk Pipe ID: 1.\n",
                        "Endpoint index: 1 Pipe type: Bulk Pipe ID: 130.\n",
                        "Endpoint index: 2 Pipe type: Bulk Pipe ID: 131.\n",
                    }));
  EXPECT_EQ(device_->speed(), 3);
  for (auto [text, line] : {std::pair{"speed=low", "Device speed: 1 (Low speed).\n"},
                            std::pair{"speed=full", "Device speed: 2 (Full speed).\n"}}) {
    Make(text);
    // Make keeps the old lines, and without this index 1 would still be the speed line of the
    // first open.
    lines_.clear();
    ASSERT_TRUE(device_->OpenDevice());
    EXPECT_EQ(lines_.at(1), line);
  }
}

TEST_F(UsbDeviceTest, ReadsIdentityAndMovesABlockBothWays) {
  Make("model=52,firmware=1.07");
  ASSERT_TRUE(device_->OpenDevice());
  uint8_t identity[48] = {};
  ASSERT_TRUE(device_->ControlRead(120, identity, sizeof identity));
  // The model number stands at byte 4. Firmware 1.07 is stored with its minor part first, 7 at
  // byte 12 and 1 at byte 13.
  EXPECT_EQ(identity[4], 52);
  EXPECT_EQ(identity[12], 7);
  EXPECT_EQ(identity[13], 1);

  std::vector<uint8_t> block(512);
  // The last four bytes are left for the checksum. Values wrap at 256, for example 100 * 3 = 300
  // is stored as 44.
  for (size_t i = 0; i < 508; ++i) block[i] = static_cast<uint8_t>(i * 3);
  const uint32_t crc = commands::BlockCrc(block.data(), 508);
  // The checksum goes in lowest byte first, behind the 508 bytes it covers.
  for (int i = 0; i < 4; ++i) block[508 + i] = static_cast<uint8_t>(crc >> (8 * i));
  // The bulk pipe carries bare data, so a control request has to announce the length and block
  // number first: 512 bytes for block 7. Request 111 announces a write, and 112 below a read of
  // the same block.
  ASSERT_TRUE(device_->ControlWrite(111, Words({512, 7})));
  ASSERT_TRUE(device_->WriteDataPipe(block));
  // Shows that the scanner stored the block under number 7 and recognised its checksum.
  EXPECT_EQ(scanner_->Block(7)->checksum, sim::ChecksumKind::kBlock);

  ASSERT_TRUE(device_->ControlWrite(112, Words({512, 7})));
  std::vector<uint8_t> back(512);
  uint32_t count = 0;
  ASSERT_TRUE(device_->ReadDataPipe(back, count));
  EXPECT_EQ(count, 512u);
  EXPECT_EQ(back, block);
  EXPECT_TRUE(commands::BlockCrcValid(back));

  // The vendor requests went out as type 0xC2 / 0x42 with the request numbers given.
  const auto& log = scanner_->log();
  // One entry for each transfer: the identity read, the write announcement, the bulk write, the
  // read announcement and the bulk read.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].target, 120);
  EXPECT_EQ(log[1].data, Words({512, 7}));
  EXPECT_EQ(log[2].target, sim::kBulkOutEndpoint);
}

TEST_F(UsbDeviceTest, FailedOpenLeavesEveryTransferFailingWithoutTraffic) {
  Make("unplugged=1");
  EXPECT_FALSE(device_->OpenDevice());
  EXPECT_EQ(lines_, (std::vector<std::string>{"Error LIBUSB_ERROR_NOT_FOUND.\n"}));
  scanner_->SetPlugged(true);  // too late: the device object stays closed
  uint8_t buffer[64] = {};
  // Starts at a value no transfer here would give, so the 0 expected below proves that a refused
  // read resets the count.
  uint32_t count = 99;
  EXPECT_FALSE(device_->ControlRead(120, buffer, 48));
  EXPECT_FALSE(device_->ControlWrite(104, buffer, 1));
  EXPECT_FALSE(device_->ReadDataPipe(buffer, 64, count));
  EXPECT_EQ(count, 0u);
  EXPECT_FALSE(device_->ReadImagePipe(buffer, 64, count));
  EXPECT_FALSE(device_->WriteDataPipe(buffer, 64));
  // The scanner is plugged in again by now, so an empty log means that the device refused the
  // calls itself.
  EXPECT_TRUE(scanner_->log().empty());
}

TEST_F(UsbDeviceTest, RefusesBadBuffersBeforeAnyTransfer) {
  ASSERT_TRUE(device_->OpenDevice());
  uint32_t count = 0;
  EXPECT_FALSE(device_->ControlRead(120, nullptr, 48));
  EXPECT_FALSE(device_->ControlWrite(135, nullptr, 12));
  EXPECT_FALSE(device_->ReadDataPipe(nullptr, 10, count));
  EXPECT_FALSE(device_->ReadImagePipe(nullptr, 10, count));
  EXPECT_FALSE(device_->WriteDataPipe(nullptr, 10));
  // One byte more than a control request can ask for, since the length field of a USB setup packet
  // has 16 bits.
  std::vector<uint8_t> big(65536);
  EXPECT_FALSE(device_->ControlWrite(197, big));
  EXPECT_FALSE(device_->ControlRead(120, big));
  // Checked before the request that is allowed, so that none of the refused calls can hide behind
  // it.
  EXPECT_TRUE(scanner_->log().empty());
  // A request of 65535 bytes still goes out.
  EXPECT_TRUE(device_->ControlWrite(197, std::span(big).first(65535)));
  EXPECT_EQ(scanner_->log().size(), 1u);
}

TEST_F(UsbDeviceTest, TransfersAreBoundedByThePortTimeOuts) {
  ASSERT_TRUE(device_->OpenDevice());
  std::vector<uint8_t> buffer(64);
  uint32_t count = 5;
  EXPECT_FALSE(device_->ReadDataPipe(buffer, count));  // nothing announced
  EXPECT_EQ(count, 0u);
  // The bulk limit of 3000 ms has run out in full. The silent control read then adds its own 1000
  // ms, which makes 4000.
  EXPECT_EQ(clock_->NowMs(), 3000);
  scanner_->SetAnswering(false);
  EXPECT_FALSE(device_->ControlRead(120, std::span(buffer).first(48)));
  EXPECT_EQ(clock_->NowMs(), 4000);
}

TEST_F(UsbDeviceTest, CloseFailsLaterTransfersAndReopenWorks) {
  ASSERT_TRUE(device_->OpenDevice());
  device_->CloseDevice();
  uint8_t identity[48];
  EXPECT_FALSE(device_->ControlRead(120, identity, 48));
  // Closing is not final: the same object can be opened again and its transfers work as before.
  ASSERT_TRUE(device_->OpenDevice());
  EXPECT_TRUE(device_->ControlRead(120, identity, 48));
}

// A backend whose open steps can be made to fail, counting the transfers it is asked for.
class FakeBackend final : public UsbBackend {
 public:
  // The speed value is still filled in when this is set, so the device has to go by the returned
  // status.
  bool speed_fails = false;
  uint8_t speed = 3;
  // Applies to index 1, the second of the two pipes reported, so the first is always answered.
  bool last_pipe_fails = false;
  int transfers = 0;
  int closes = 0;

  FindResult Find() override { return {UsbStatus::kOk, true, "fake"}; }
  UsbStatus Claim() override { return UsbStatus::kOk; }
  UsbStatus QuerySpeed(uint8_t& reported) override {
    reported = speed;
    return speed_fails ? UsbStatus::kIo : UsbStatus::kOk;
  }
  UsbStatus QueryInterface(uint8_t& count) override {
    count = 2;
    return UsbStatus::kOk;
  }
  UsbStatus QueryPipe(uint8_t index, PipeInfo& pipe) override {
    // The addresses are 0x81 and 0x82, which the device prints as 129 and 130.
    pipe = {PipeType::kBulk, static_cast<uint8_t>(0x81 + index)};
    return last_pipe_fails && index == 1 ? UsbStatus::kIo : UsbStatus::kOk;
  }
  void Close() override { ++closes; }
  UsbStatus ControlIn(const ControlSetup&, std::span<uint8_t>, uint32_t, size_t&) override {
    return Count();
  }
  UsbStatus ControlOut(const ControlSetup&, std::span<const uint8_t>, uint32_t, size_t&) override {
    return Count();
  }
  UsbStatus BulkIn(uint8_t, std::span<uint8_t>, uint32_t, size_t&) override { return Count(); }
  UsbStatus BulkOut(uint8_t, std::span<const uint8_t>, uint32_t, size_t&) override {
    return Count();
  }

 private:
  // Counts the call and reports success without moving data. A transfer that got this far would
  // not fail, so a false from the device means the device refused it.
  UsbStatus Count() {
    ++transfers;
    return UsbStatus::kOk;
  }
};

TEST(UsbDeviceOpenTest, FailedSpeedOrLastPipeQueryClosesTheDevice) {
  for (bool speed_fails : {true, false}) {
    auto backend = std::make_unique<FakeBackend>();
    // The device takes over the backend below; this plain pointer stays valid as long as the
    // device of the same turn lives.
    FakeBackend* fake = backend.get();
    // Each turn makes exactly one of the two steps fail.
    fake->speed_fails = speed_fails;
    fake->last_pipe_fails = !speed_fails;
    std::vector<std::string> lines;
    CUSBDevice device(std::move(backend), UsbPortSettings{},
                      [&](std::string_view line) { lines.emplace_back(line); });
    // Read after construction, so that only calls to Close made during the failed open count.
    const int closes_before = fake->closes;
    EXPECT_FALSE(device.OpenDevice());
    EXPECT_GT(fake->closes, closes_before);
    uint8_t byte = 0;
    EXPECT_FALSE(device.ControlWrite(104, &byte, 1));
    EXPECT_EQ(fake->transfers, 0);
    if (speed_fails) {
      // Index 0 is the device path, which is printed before the speed is asked for.
      EXPECT_EQ(lines.at(1), "Error getting device speed: LIBUSB_ERROR_IO.\n");
    } else {
      // The first pipe answered and was printed; the last did not.
      EXPECT_EQ(lines.back(), "Endpoint index: 0 Pipe type: Bulk Pipe ID: 129.\n");
    }
  }
}

TEST(UsbDeviceOpenTest, UnknownOrFasterSpeedPrintsNothingAndOpens) {
  // libusb's unknown speed and the speeds above high come through as they are.
  EXPECT_EQ(SpeedFromLibusb(0), 0);
  EXPECT_EQ(SpeedFromLibusb(3), 3);
  EXPECT_EQ(SpeedFromLibusb(4), 4);
  EXPECT_EQ(SpeedFromLibusb(5), 5);
  // The path and endpoint lines still appear and the open succeeds; only the speed line is left
  // out.
  for (uint8_t speed : {0, 4, 5}) {
    auto backend = std::make_unique<FakeBackend>();
    backend->speed = speed;
    std::vector<std::string> lines;
    CUSBDevice device(std::move(backend), UsbPortSettings{},
                      [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(device.OpenDevice()) << int{speed};
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Device path:  fake\n",
                         "Endpoint index: 0 Pipe type: Bulk Pipe ID: 129.\n",
                         "Endpoint index: 1 Pipe type: Bulk Pipe ID: 130.\n",
                     }));
  }
}

TEST(UsbDeviceOpenTest, DiagnosticsGoToStandardErrorAsWholeLines) {
  class NotFound final : public UsbBackend {
   public:
    // Fails the very first step of opening, so the results of the other methods do not matter to
    // this test.
    FindResult Find() override { return {UsbStatus::kNotFound, true, ""}; }
    UsbStatus Claim() override { return UsbStatus::kOk; }
    UsbStatus QuerySpeed(uint8_t&) override { return UsbStatus::kOk; }
    UsbStatus QueryInterface(uint8_t&) override { return UsbStatus::kOk; }
    UsbStatus QueryPipe(uint8_t, PipeInfo&) override { return UsbStatus::kOk; }
    void Close() override {}
    UsbStatus ControlIn(const ControlSetup&, std::span<uint8_t>, uint32_t, size_t&) override {
      return UsbStatus::kIo;
    }
    UsbStatus ControlOut(const ControlSetup&, std::span<const uint8_t>, uint32_t,
                         size_t&) override {
      return UsbStatus::kIo;
    }
    UsbStatus BulkIn(uint8_t, std::span<uint8_t>, uint32_t, size_t&) override {
      return UsbStatus::kIo;
    }
    UsbStatus BulkOut(uint8_t, std::span<const uint8_t>, uint32_t, size_t&) override {
      return UsbStatus::kIo;
    }
  };
  // The default sink writes to standard error only when asked (orvik-cli --verbose).
  const testing::TempDir dir;
  // Keeps anything written under the state folder during the test inside the temporary one.
  const testing::ScopedEnv state("XDG_STATE_HOME", dir.path().c_str());
  // The null turn runs with the variable unset, and then nothing may be printed at all.
  for (const char* verbose : {"1", static_cast<const char*>(nullptr)}) {
    const testing::ScopedEnv setting(kVerboseVariable, verbose);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    {
      // Created without settings or a sink, so the default sink is the one in use. The inner block
      // destroys the device before the output is collected.
      CUSBDevice device(std::make_unique<NotFound>());
      EXPECT_FALSE(device.OpenDevice());
      EXPECT_FALSE(device.OpenDevice());
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, verbose != nullptr
                       ? "Error LIBUSB_ERROR_NOT_FOUND.\nError LIBUSB_ERROR_NOT_FOUND.\n"
                       : "");
  }
}

TEST(UsbBackendFactoryTest, EnvironmentChoosesTheBackend) {
  {
    testing::ScopedEnv env(orvik::protocol::kVirtualScannerVariable, "model=61");
    auto backend = DefaultUsbBackendFactory()();
    // The type has to be looked at here, before the backend is moved into the device.
    ASSERT_NE(dynamic_cast<VirtualScannerBackend*>(backend.get()), nullptr);
    CUSBDevice device(std::move(backend), UsbPortSettings{}, nullptr);
    ASSERT_TRUE(device.OpenDevice());
    uint8_t identity[48] = {};
    ASSERT_TRUE(device.ControlRead(120, identity, 48));
    EXPECT_EQ(identity[4], 61);
  }
  {
    // A profile that cannot be read does not fall back to real hardware: the factory still
    // returns, and the error appears when the device is opened.
    testing::ScopedEnv env(orvik::protocol::kVirtualScannerVariable, "model=oops");
    CUSBDevice device(DefaultUsbBackendFactory()(), UsbPortSettings{}, nullptr);
    EXPECT_FALSE(device.OpenDevice());
  }
  {
    testing::ScopedEnv env(orvik::protocol::kVirtualScannerVariable, nullptr);
    auto backend = DefaultUsbBackendFactory()();
    // Only the type is checked and nothing is opened, so no scanner needs to be connected.
    EXPECT_NE(dynamic_cast<LibusbBackend*>(backend.get()), nullptr);
  }
}

TEST(UsbBackendFactoryTest, ProcessScannerKeepsItsBlocksAcrossConnects) {
  auto first = ProcessVirtualScanner("model=44");
  ASSERT_NE(first, nullptr);
  // The same text yields the same scanner object, which is how stored blocks outlive a single
  // connection. A different text yields another scanner.
  EXPECT_EQ(ProcessVirtualScanner("model=44"), first);
  EXPECT_NE(ProcessVirtualScanner("model=45"), first);
}

TEST(UsbPortSettingsTest, EnvironmentOverridesTheDefaults) {
  testing::TempDir dir;
  // Points at an empty folder, so that a settings file of the user running the tests has no
  // effect.
  testing::ScopedEnv config("XDG_CONFIG_HOME", dir.path().c_str());
  struct Case {
    const char* vid;
    const char* control;
    uint16_t want_vid;
    uint32_t want_control;
  };
  // A null entry leaves the variable unset. IDs are hexadecimal with or without 0x, and time-outs
  // are whole decimal numbers. Values that do not fit fall back to the default: 0x10000 needs more
  // than 16 bits, 0 is no usable time-out, and 12ms has trailing letters.
  for (const Case& c : {Case{nullptr, nullptr, kDefaultVendorId, kDefaultControlTimeoutMs},
                        Case{"0x04b8", "250", 0x04B8, 250}, Case{"2C42", "600000", 0x2C42, 600000},
                        Case{"0x10000", "0", kDefaultVendorId, kDefaultControlTimeoutMs},
                        Case{"xyz", "12ms", kDefaultVendorId, kDefaultControlTimeoutMs}}) {
    testing::ScopedEnv vid("ORVIK_USB_VID", c.vid);
    testing::ScopedEnv control("ORVIK_USB_CONTROL_TIMEOUT_MS", c.control);
    const UsbPortSettings settings = LoadUsbPortSettings();
    EXPECT_EQ(settings.vendor_id, c.want_vid) << (c.vid ? c.vid : "unset");
    EXPECT_EQ(settings.control_timeout_ms, c.want_control);
    // The other settings must not be touched by the two variables above; this relies on their own
    // variables being unset.
    EXPECT_EQ(settings.product_id, kDefaultProductId);
    EXPECT_EQ(settings.bulk_timeout_ms, kDefaultBulkTimeoutMs);
    EXPECT_EQ(settings.read_stall_limit_ms, kDefaultReadStallLimitMs);
  }
}

// A user's file that is not a settings file is used not at all: no wait on a FIFO, no endless
// device, no fragment of an oversized file.
TEST(UsbPortSettingsTest, FilesThatAreNotSettingsFilesApplyNothing) {
  testing::TempDir dir;
  testing::ScopedEnv config("XDG_CONFIG_HOME", dir.path().c_str());
  // The environment wins over the file, so a value set there would hide what the file does.
  testing::ScopedEnv bulk("ORVIK_USB_BULK_TIMEOUT_MS", nullptr);
  const std::filesystem::path file = dir.path() / "orvik" / "usb.conf";
  std::filesystem::create_directories(file.parent_path());
  // A valid line, padded with comments so that 64 KiB end in the middle of the last line.
  const std::string oversized =
      "bulk_timeout_ms = 45000\n" + std::string(65536 - 44, '#') + "\nbulk_timeout_ms = 3000\n";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  // The oversized text has 24 + 65492 + 1 + 23 = 65540 bytes. A reader that simply stopped at
  // 65536 would see the last line as "bulk_timeout_ms = 3" and take 3 ms as the time-out.
  const Case cases[] = {
      {"folder", [&] { std::filesystem::create_directory(file); }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"/dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"oversized", [&] { testing::WriteFileText(file, oversized); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one path, so what the previous case made has to go first. For the symbolic
    // link this removes the link and not the device behind it.
    std::filesystem::remove_all(file);
    c.make();
    EXPECT_EQ(LoadUsbPortSettings().bulk_timeout_ms, kDefaultBulkTimeoutMs);
    std::string text;
    std::string error;
    // Loading falls back to the defaults, whereas reading the file directly has to report the
    // refusal and give a reason.
    EXPECT_FALSE(ReadUsbSettingsFile(file, text, &error));
    EXPECT_FALSE(error.empty());
  }
  // Exactly 64 KiB is still a settings file.
  std::filesystem::remove_all(file);
  // The sizes add up to 24 + 65511 + 1 = 65536 bytes, the largest size accepted.
  testing::WriteFileText(file, "bulk_timeout_ms = 45000\n" + std::string(65536 - 25, '#') + "\n");
  EXPECT_EQ(LoadUsbPortSettings().bulk_timeout_ms, 45000u);
}

TEST(UsbPortSettingsTest, UserFileSetsIdsTimeOutsAndStallLimit) {
  testing::TempDir dir;
  testing::ScopedEnv config("XDG_CONFIG_HOME", dir.path().c_str());
  testing::ScopedEnv vid("ORVIK_USB_VID", nullptr);
  testing::ScopedEnv pid("ORVIK_USB_PID", "0x0bad");
  testing::ScopedEnv stall("ORVIK_USB_READ_STALL_LIMIT_MS", nullptr);
  ASSERT_EQ(UserUsbSettingsPath(), dir.path() / "orvik" / "usb.conf");
  std::filesystem::create_directories(dir.path() / "orvik");
  // The lines vary on purpose: a CR LF ending, leading blanks, no spaces around the equals sign,
  // and IDs with and without 0x. A bad or unknown line must not keep the later ones from being
  // applied.
  testing::WriteFileText(dir.path() / "orvik" / "usb.conf",
                         "# a comment\n"
                         "vendor_id = 04b8\r\n"
                         "  product_id=0x0142\n"
                         "\n"
                         "bulk_timeout_ms = 0\n"  // out of range: kept
                         "colour = blue\n"        // unknown: ignored
                         "read_stall_limit_ms = 90000\n");
  const UsbPortSettings settings = LoadUsbPortSettings();
  EXPECT_EQ(settings.vendor_id, 0x04B8);
  EXPECT_EQ(settings.product_id, 0x0BAD);  // the environment wins over the file
  EXPECT_EQ(settings.bulk_timeout_ms, kDefaultBulkTimeoutMs);
  EXPECT_EQ(settings.read_stall_limit_ms, 90000u);

  // What usb-setup writes reads back as the same settings.
  UsbPortSettings written;
  written.vendor_id = 0x2C42;
  written.product_id = 0x0007;
  UsbPortSettings read;
  // Formatted and parsed again into a fresh object, so the IDs can only have come from the text.
  ApplyUsbPortSettingsText(FormatUsbPortSettings(written), "test", read);
  EXPECT_EQ(read.vendor_id, 0x2C42);
  EXPECT_EQ(read.product_id, 0x0007);
  EXPECT_EQ(ParseUsbIds("04b8:0142"), (std::pair<uint16_t, uint16_t>{0x04B8, 0x0142}));
  // Both parts are required, zero is refused as a vendor, and 10000 is hexadecimal here and so one
  // past the 16-bit range.
  EXPECT_FALSE(ParseUsbIds("04b8"));
  EXPECT_FALSE(ParseUsbIds("0:1"));
  EXPECT_FALSE(ParseUsbIds("10000:1"));
  // The IDs are written as four lower-case hexadecimal digits with leading zeros, because udev
  // compares them as text with the attributes the kernel shows. The uaccess tag gives the user
  // logged in at the machine access to the device.
  EXPECT_EQ(UdevRuleLine(0x04B8, 0x0142),
            "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"04b8\", "
            "ATTR{idProduct}==\"0142\", TAG+=\"uaccess\"");
}

}  // namespace
}  // namespace orvik::usb
