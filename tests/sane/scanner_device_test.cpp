// The backend's device over the scan path: the calibrate button between scans of one session,
// and the device names. The device runs in this process over a link to a virtual scanner the
// test holds.

#include "sane/scanner_device.h"

#include <gtest/gtest.h>
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "protocol/virtual_scanner.h"
#include "sane/backend_config.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::sane_backend {
namespace {

using orvik::testing::ScriptedOperator;
using orvik::testing::TempDir;

// An uncalibrated scanner (dead and hot elements, cameras of unequal levels) with a uniform grey
// page in it, the backend's device over it, and a grey 600-dpi area across the whole sensor.
class ScannerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      std::ofstream out(dir_ / "grey.pgm", std::ios::binary);
      constexpr int kWidth = 2150, kHeight = 20;  // 50 dpi: the whole sensor, 10 mm
      out << "P5\n" << kWidth << ' ' << kHeight << "\n255\n";
      out << std::string(kWidth * kHeight, static_cast<char>(128));
    }
    scanner_ = orvik::testing::MakeVirtualScanner(
        "time_scale=0,noise=0,document_dpi=50,dead_pixels=60,hot_pixels=60,defect_seed=9,"
        "document=" +
            (dir_ / "grey.pgm").string(),
        ui_.SharedClock());
    auto link = orvik::testing::VirtualScannerLink(ui_, scanner_, ui_.Clock());
    ASSERT_TRUE(link->Connect());
    device_ = std::make_unique<ScannerDevice>(std::move(link), ui_);
    Set(kOptMode, SANE_VALUE_SCAN_MODE_GRAY);
    const SANE_Word resolution = 600;
    Set(kOptResolution, &resolution);
    for (auto [option, mm] : {std::pair{kOptTlX, 0.0}, std::pair{kOptTlY, 0.0},
                              std::pair{kOptBrX, 1066.0}, std::pair{kOptBrY, 4.0}}) {
      const SANE_Word fixed = SANE_FIX(mm);
      Set(option, &fixed);
    }
  }

  void Set(SANE_Int option, const void* value) {
    ASSERT_EQ(device_->options().Control(option, SANE_ACTION_SET_VALUE, const_cast<void*>(value),
                                         nullptr),
              SANE_STATUS_GOOD);
  }

  // Per-column means of a whole scan.
  std::vector<double> ColumnMeans(const std::vector<uint8_t>& image) {
    SANE_Parameters p{};
    device_->GetParameters(p);
    std::vector<double> means(static_cast<size_t>(p.pixels_per_line), 0.0);
    for (int y = 0; y < p.lines; ++y) {
      for (int x = 0; x < p.pixels_per_line; ++x) {
        means[static_cast<size_t>(x)] += image[static_cast<size_t>(y) * p.bytes_per_line + x];
      }
    }
    for (double& m : means) m /= p.lines;
    return means;
  }

  std::vector<uint8_t> Run() {
    std::vector<uint8_t> image;
    EXPECT_EQ(device_->Start(), SANE_STATUS_GOOD);
    std::vector<SANE_Byte> buffer(65536);
    SANE_Int length = 0;
    SANE_Status status = SANE_STATUS_GOOD;
    while ((status = device_->Read(buffer.data(), static_cast<SANE_Int>(buffer.size()), &length)) ==
           SANE_STATUS_GOOD) {
      image.insert(image.end(), buffer.begin(), buffer.begin() + length);
    }
    EXPECT_EQ(status, SANE_STATUS_EOF);
    return image;
  }

  TempDir dir_;
  ScriptedOperator ui_;
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<ScannerDevice> device_;
};

TEST_F(ScannerDeviceTest, CalibrateButtonFlattensTheNextScanOfTheSameSession) {
  auto spread = [&] {
    const auto means = ColumnMeans(Run());
    const auto [lo, hi] = std::minmax_element(means.begin(), means.end());
    return *hi - *lo;
  };
  EXPECT_GE(spread(), 40.0);
  ui_.AnswerTargetPrompt(true);  // the backend's own operator always answers OK
  EXPECT_EQ(device_->Control(kOptCalibrate, SANE_ACTION_SET_VALUE, nullptr, nullptr),
            SANE_STATUS_GOOD);
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Complete"});
  // The calibration left its linear tone tables in the scanner; the scan sends its own again.
  EXPECT_LE(spread(), 3.0);
  SANE_Word value = 0;
  EXPECT_EQ(device_->Control(kOptCalibrate, SANE_ACTION_GET_VALUE, &value, nullptr),
            SANE_STATUS_INVAL);
  // Not in the middle of a scan.
  ASSERT_EQ(device_->Start(), SANE_STATUS_GOOD);
  EXPECT_EQ(device_->Control(kOptCalibrate, SANE_ACTION_SET_VALUE, nullptr, nullptr),
            SANE_STATUS_DEVICE_BUSY);
}

TEST(DeviceNames, NamesOfTheVirtualUsbAndNetworkScanners) {
  {
    orvik::testing::ScopedEnv none(orvik::protocol::kVirtualScannerVariable, nullptr);
    EXPECT_EQ(ParseDeviceName("orvik:usb")->Name(), "usb");
    EXPECT_FALSE(ParseDeviceName("orvik:virtual"));
  }
  orvik::testing::ScopedEnv virtual_scanner(orvik::protocol::kVirtualScannerVariable,
                                            "time_scale=0");
  EXPECT_FALSE(ParseDeviceName("orvik:usb"));
  EXPECT_EQ(ParseDeviceName("virtual")->kind, DeviceAddress::Kind::kVirtual);
  const auto net = ParseDeviceName("orvik:net:192.168.1.20:5000");
  ASSERT_TRUE(net);
  EXPECT_EQ(net->host, "192.168.1.20");
  EXPECT_EQ(net->port, 5000);
  EXPECT_EQ(net->Name(), "net:192.168.1.20:5000");
  for (const char* bad : {"orvik:net:scanner.local:5000", "orvik:net:192.168.1.20", "net:1.2.3.4:0",
                          "net:1.2.3.4:65536", "net:1.2.3.4:5x", "net::5000", "orvik:other", ""}) {
    EXPECT_FALSE(ParseDeviceName(bad)) << bad;
  }
}

// orvik.conf: the usb and net lines a SANE user writes; anything else is named, by line, and
// left out, never taken for something it is not.
TEST(BackendConfig, UsbAndNetLinesAreReadAndOthersNamed) {
  const BackendConfig config = ParseBackendConfig(
      "# Plenvo scanners\n"
      "usb 0x04a9 1f2E   # the scanner's ids\n"
      "\n"
      "net 192.168.1.20:5000\n"
      "net 10.0.0.7:70000\n"
      "usb 1234\n"
      "net scanner.local:5000\n"
      "option foo\n"
      "  net 10.0.0.8:6000");
  ASSERT_TRUE(config.usb_ids);
  EXPECT_EQ(config.usb_ids->first, 0x04a9);
  EXPECT_EQ(config.usb_ids->second, 0x1f2e);
  EXPECT_EQ(config.network_devices,
            (std::vector<std::string>{"net:192.168.1.20:5000", "net:10.0.0.8:6000"}));
  ASSERT_EQ(config.problems.size(), 4u);
  EXPECT_TRUE(config.problems[0].starts_with("orvik.conf line 5: ")) << config.problems[0];
  EXPECT_TRUE(config.problems[3].starts_with("orvik.conf line 8: unknown line"))
      << config.problems[3];
  // Listed after the scanner the program finds itself, each once.
  orvik::testing::ScopedEnv virtual_scanner(orvik::protocol::kVirtualScannerVariable,
                                            "time_scale=0");
  const auto devices =
      CandidateDevices({"net:192.168.1.20:5000", "net:192.168.1.20:5000", "net:10.0.0.8:6000"});
  ASSERT_GE(devices.size(), 3u);
  EXPECT_EQ(devices[0].Name(), "virtual");
  EXPECT_EQ(devices[devices.size() - 2].Name(), "net:192.168.1.20:5000");
  EXPECT_EQ(devices.back().Name(), "net:10.0.0.8:6000");
}

TEST(BackendConfig, FoldersFollowSaneConfigDir) {
  using Paths = std::vector<std::filesystem::path>;
  const std::filesystem::path built_in = "/etc/sane.d";
  EXPECT_EQ(ConfigFolders(nullptr, built_in), Paths{built_in});
  EXPECT_EQ(ConfigFolders("/a:/b", built_in), (Paths{"/a", "/b"}));
  EXPECT_EQ(ConfigFolders("/a:", built_in), (Paths{"/a", built_in}));
  EXPECT_EQ(ConfigFolders("", built_in), Paths{built_in});
}

}  // namespace
}  // namespace orvik::sane_backend
