// orvik-cli check-calibration in-process over virtual scanners that share a state folder, so a
// calibration made by one is what the next one holds: uncalibrated it fails, calibrated it
// passes (noise or not), a dead element that fails after the calibration is the one defective
// column, and a failed transfer ends without a verdict.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/calibration/check_thresholds.h"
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
  // The JSON object's keys and shapes, as scripts read them.
  for (const char* key :
       {"verdict", "camera_means", "spread", "seam_steps", "defective_columns", "thresholds"}) {
    EXPECT_TRUE(after.contains(key)) << key;
  }
  for (const char* channel : {"grey", "red", "green", "blue"}) {
    ASSERT_TRUE(after["camera_means"].contains(channel)) << channel;
    EXPECT_EQ(after["camera_means"][channel].size(), 5u) << channel;
  }
  EXPECT_EQ(after["seam_steps"].size(), 4u);
  EXPECT_EQ(after["thresholds"], (json{{"spread", 4.0},
                                       {"seam_step", 3.0},
                                       {"defective_columns", 0},
                                       {"defect_deviation", 12.0}}));
}

TEST_F(CheckCalibrationCommand, NoiseDoesNotFailACalibratedScanner) {
  // The most noise the virtual scanner offers, in the calibration and in the check alike (the
  // seed is the sensor's: it stays).
  Calibrate("noise=200,seed=7");
  const json result = Check("noise=200,seed=7", 0);
  EXPECT_EQ(result["verdict"], "pass");
  EXPECT_LT(result["spread"].get<double>(), calibration::check::kMaxSpread / 4);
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
