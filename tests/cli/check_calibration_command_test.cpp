// orvik-cli check-calibration in-process over virtual scanners that share a state folder, so a
// calibration made by one is what the next one holds: uncalibrated it fails, calibrated it
// passes (noise or not), a camera whose stored gains are off fails whichever way they are off, a
// dead element that fails after the calibration is the one defective column, and a failed
// transfer or a sheet that is not the target ends without a verdict.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/calibration/check_thresholds.h"
#include "core/commands/checksum.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/sensor_model.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::cli {
namespace {

using nlohmann::json;
using testing::ScopedEnv;
using testing::TempDir;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Multiplies the gains of `camera` in planes [first, end) of a 600-dpi correction block (entries
// of 3 bytes, the gain in bits 12-23, entry k of a plane belonging to camera k % 5) and seals the
// block again: what a calibration that measured the camera wrongly would have stored.
void ScaleGains(std::vector<uint8_t>& block, size_t camera, double factor, size_t first = 0,
                size_t end = 3) {
  constexpr size_t kPlaneBytes = 77760;
  end = std::min(end, (block.size() - 4) / kPlaneBytes);
  for (size_t plane = first; plane < end; ++plane) {
    for (size_t k = camera; k < kPlaneBytes / 3; k += 5) {
      uint8_t* entry = block.data() + plane * kPlaneBytes + 3 * k;
      const uint32_t gain = (entry[1] >> 4) | (uint32_t{entry[2]} << 4);
      const auto scaled =
          std::min<uint32_t>(4095, static_cast<uint32_t>(std::lround(gain * factor)));
      entry[1] = static_cast<uint8_t>((entry[1] & 0x0F) | (scaled & 0x0F) << 4);
      entry[2] = static_cast<uint8_t>(scaled >> 4);
    }
  }
  const uint32_t crc = commands::BlockCrc(block.data(), static_cast<int32_t>(block.size() - 4));
  std::memcpy(block.data() + block.size() - 4, &crc, 4);
}

class CheckCalibrationCommand : public ::testing::Test {
 protected:
  // Runs `args` on a fresh virtual scanner of `profile` over the shared state folder.
  int Run(const std::string& profile, const std::vector<std::string>& args) {
    scanner_ = testing::MakeVirtualScanner(
        "time_scale=0,state=" + (home_ / "scanner").string() + "," + profile, clock_);
    scanner_->set_recording(false);  // the scans' data would fill the transfer log
    cli_ = std::make_unique<testing::CliRunner>(clock_, [this](operators::IOperatorInterface& ui) {
      return testing::VirtualScannerLink(ui, scanner_, *clock_);
    });
    return cli_->Run(args);
  }
  json Check(const std::string& profile, int expected_status) {
    const int status = Run("sheet=target," + profile, {"--yes", "check-calibration", "--json"});
    EXPECT_EQ(status, expected_status) << cli_->out() << cli_->err();
    return json::parse(cli_->out(), nullptr, /*allow_exceptions=*/false);
  }
  void Calibrate(const std::string& profile) {
    ASSERT_EQ(Run(profile, {"--yes", "calibrate"}), 0) << cli_->out() << cli_->err();
  }
  std::filesystem::path BlockFile(uint32_t id) const {
    return home_ / "scanner" / ("block-" + std::to_string(id) + ".bin");
  }

  TempDir home_;
  ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<testing::CliRunner> cli_;
};

TEST_F(CheckCalibrationCommand, FailsUncalibratedAndPassesAfterCalibrate) {
  // Uncalibrated, in words, with its report: the figures and the files come with a "Fail" too.
  const auto report = home_ / "report";
  EXPECT_EQ(Run("sheet=target", {"--yes", "check-calibration", "--report", report.string()}), 1);
  EXPECT_TRUE(cli_->out().starts_with("Fail\n")) << cli_->out();
  EXPECT_NE(cli_->out().find(": too large"), std::string::npos);
  EXPECT_NE(cli_->out().find("Check report in " + report.string()), std::string::npos);
  std::ifstream csv(report / "calibration-check.csv");
  size_t rows = 0;
  for (std::string line; std::getline(csv, line);) ++rows;
  EXPECT_EQ(rows, 1 + calibration::check::kColumns);
  EXPECT_GT(std::filesystem::file_size(report / "calibration-check.svg"), 10000u);

  // Hot elements are hidden by the calibration, as it means to.
  Calibrate("hot_pixels=100");
  const json after = Check("hot_pixels=100", 0);
  EXPECT_EQ(after["verdict"], "pass");
  EXPECT_LT(after["spread"].get<double>(), 1.0);
  for (const auto& step : after["seam_steps"]) EXPECT_LT(step.get<double>(), 1.0);
  EXPECT_EQ(after["defective_columns"], json::array());
  EXPECT_EQ(after["too_bright"], json::array());
  // The JSON object's keys and shapes, as scripts read them.
  for (const char* key : {"verdict", "camera_means", "spread", "seam_steps", "defective_columns",
                          "top_code_share", "too_bright", "thresholds"}) {
    EXPECT_TRUE(after.contains(key)) << key;
  }
  for (const char* channel : {"grey", "red", "green", "blue"}) {
    for (const char* key : {"camera_means", "top_code_share"}) {
      ASSERT_TRUE(after[key].contains(channel)) << key << " " << channel;
      EXPECT_EQ(after[key][channel].size(), 5u) << key << " " << channel;
    }
  }
  EXPECT_EQ(after["seam_steps"].size(), 4u);
  EXPECT_EQ(after["thresholds"], (json{{"spread", 4.0},
                                       {"seam_step", 3.0},
                                       {"defective_columns", 0},
                                       {"defect_deviation", 12.0},
                                       {"clipped_top_code_share", 0.99},
                                       {"grey_top_code_share", 0.75},
                                       {"bright_top_code_share", 0.9}}));
}

TEST_F(CheckCalibrationCommand, NoiseDoesNotFailACalibratedScanner) {
  // The most noise the virtual scanner offers, in the calibration and in the check alike (the
  // seed is the sensor's: it stays).
  Calibrate("noise=200,seed=7");
  const json result = Check("noise=200,seed=7", 0);
  EXPECT_EQ(result["verdict"], "pass");
  EXPECT_LT(result["spread"].get<double>(), calibration::check::kMaxSpread / 4);
}

TEST_F(CheckCalibrationCommand, FailsACameraWhoseGainsAreOffEitherWay) {
  // After a good calibration, the stored gains of one camera raised or lowered: too high, the
  // camera clips at 255 and is too bright; too low, it is darker than its neighbours by more
  // than a seam may step. Grey is block 4, red, green and blue the planes of block 3.
  Calibrate("");
  const std::vector<uint8_t> colour = ReadFile(BlockFile(3));
  const std::vector<uint8_t> grey = ReadFile(BlockFile(4));
  ASSERT_EQ(colour.size(), 233284u);
  ASSERT_EQ(grey.size(), 77764u);
  struct Change {
    uint32_t block;
    size_t camera;
    double factor;
    size_t plane = 0, plane_end = 3;  // of block 3: red, green, blue
  };
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::set<std::string> too_bright;  // "channel camera"
    std::vector<std::string> darker;   // "channel camera": below the rest by a seam's limit
  };
  const std::set<std::string> all_too_bright = [] {
    std::set<std::string> all;
    for (const char* channel : {"grey", "red", "green", "blue"}) {
      for (int m = 0; m < 5; ++m) all.insert(std::string(channel) + " " + std::to_string(m));
    }
    return all;
  }();
  const Case cases[] = {
      {"grey 3 % high on camera 0, colour 6 % low on camera 3",
       {{4, 0, 1.03}, {3, 3, 0.94}},
       {"grey 0"},
       {"red 3", "green 3", "blue 3"}},
      {"colour 6 % high on camera 1, grey 3 % low on camera 4",
       {{3, 1, 1.06}, {4, 4, 0.97}},
       {"red 1", "green 1", "blue 1"},
       {"grey 4"}},
      {"grey 10 % high on camera 2", {{4, 2, 1.10}}, {"grey 2"}, {}},
      {"blue 3 % high on camera 4", {{3, 4, 1.03, 2, 3}}, {"blue 4"}, {}},
      {"every gain 3 % high: the cameras alike, each too bright",
       {{3, 0, 1.03},
        {3, 1, 1.03},
        {3, 2, 1.03},
        {3, 3, 1.03},
        {3, 4, 1.03},
        {4, 0, 1.03},
        {4, 1, 1.03},
        {4, 2, 1.03},
        {4, 3, 1.03},
        {4, 4, 1.03}},
       all_too_bright,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> blocks[2] = {colour, grey};
    for (const Change& change : c.changes) {
      ScaleGains(blocks[change.block == 3 ? 0 : 1], change.camera, change.factor, change.plane,
                 change.plane_end);
    }
    WriteFile(BlockFile(3), blocks[0]);
    WriteFile(BlockFile(4), blocks[1]);
    const json result = Check("", 1);
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["verdict"], "fail");
    std::set<std::string> too_bright;
    for (const auto& b : result["too_bright"]) {
      too_bright.insert(b["channel"].get<std::string>() + " " +
                        std::to_string(b["camera"].get<int>()));
      EXPECT_GE(b["top_code_share"].get<double>(), calibration::check::kClippedShare);
    }
    EXPECT_EQ(too_bright, c.too_bright);
    for (const std::string& darker : c.darker) {
      const std::string channel = darker.substr(0, darker.find(' '));
      const int camera = std::stoi(darker.substr(darker.find(' ') + 1));
      const auto& means = result["camera_means"][channel];
      for (int m = 0; m < 5; ++m) {
        if (m == camera) continue;
        EXPECT_GT(means[m].get<double>() - means[camera].get<double>(),
                  calibration::check::kMaxSeamStep)
            << darker << " against camera " << m;
      }
    }
    // Too bright alone lifts no camera's mean by more than a level: only the top code tells.
    if (c.darker.empty()) {
      EXPECT_LE(result["spread"].get<double>(), 1.0);
    }
  }
}

TEST_F(CheckCalibrationCommand, ADeadElementAfterTheCalibrationIsOneDefectiveColumn) {
  // A defect seed whose one dead element a 600-dpi pixel reads (pixel p reads element 2p).
  int dead = -1;
  uint32_t seed = 1;
  for (; dead < 0 || dead % 2 != 0; ++seed) {
    const sim::SensorModel sensor(1, 0, sim::SensorDefects{.dead = 1, .seed = seed});
    for (int e = 0; e < sim::SensorModel::kElements; ++e) {
      if (sensor.DefectOf(e) == sim::Defect::kDead) dead = e;
    }
  }
  --seed;
  Calibrate("");
  const json result = Check("dead_pixels=1,defect_seed=" + std::to_string(seed), 1);
  EXPECT_EQ(result["verdict"], "fail");
  EXPECT_EQ(result["defective_columns"], json::array({dead / 2}));
  ASSERT_EQ(result["defective_columns_mm"].size(), 1u);
  EXPECT_NEAR(result["defective_columns_mm"][0].get<double>(), dead / 2 * 25.4 / 600, 0.01);
  // One column does not move the camera means.
  EXPECT_LT(result["spread"].get<double>(), 1.0);
}

TEST_F(CheckCalibrationCommand, FaultsEndWithoutAVerdict) {
  struct Case {
    const char* what;
    std::string profile;
    const char* says;
  };
  const Case cases[] = {
      // The scanner is found in fewer transfers; the scans take thousands.
      {"a failed transfer", "fail_at=1000", "the scanner did not deliver the scan data"},
      {"a sheet shorter than the check needs", "chart_length_mm=150",
       "the sheet is too short (at least 170 mm are needed)"},
      {"no sheet", "paper=0", "there is no sheet in the scanner"},
      {"a jam", "abort_after_lines=2000", "the scanner aborted the scan"},
      {"the test chart in place of the target", "sheet=page",
       "the sheet is not the calibration target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run("sheet=target," + c.profile, {"--yes", "check-calibration", "--json"}), 1);
    EXPECT_EQ(cli_->out(), "");  // no JSON object: no verdict
    EXPECT_NE(cli_->err().find(std::string("orvik-cli: check-calibration: No check: ") + c.says),
              std::string::npos)
        << cli_->err();
  }
  // A declined prompt scans nothing.
  scanner_ = testing::MakeVirtualScanner("time_scale=0,sheet=target", clock_);
  EXPECT_EQ(cli_->Run({"check-calibration"}, "n\n"), 1);
  EXPECT_NE(cli_->err().find("cancelled at the target prompt"), std::string::npos);
  EXPECT_EQ(cli_->out().find("Pass"), std::string::npos);
}

}  // namespace
}  // namespace orvik::cli
