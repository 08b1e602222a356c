// The calibration check's measurement on made-up column profiles: the verdict at the edges of
// its limits, seams, defective columns and their neighbourhoods, cameras at the top code, the
// sheet that is not the target, and the report made of it.

#include "core/calibration/calibration_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/calibration/check_report.h"

namespace orvik::calibration {
namespace {

namespace check = calibration::check;
constexpr size_t kPerCamera = check::kCameraColumns;

// Every channel at `level`, then `shape` applied per channel and column.
template <typename Shape>
ColumnProfile Profile(double level, Shape shape) {
  ColumnProfile profile;
  for (size_t c = 0; c < kCheckChannels; ++c) {
    profile.levels[c].assign(check::kColumns, level);
    for (size_t x = 0; x < check::kColumns; ++x) shape(c, x, profile.levels[c][x]);
  }
  return profile;
}

ColumnProfile Flat(double level) {
  return Profile(level, [](size_t, size_t, double&) {});
}

TEST(CalibrationCheck, AFlatProfilePassesWithNothingToReport) {
  const CheckResult result = MeasureCheck(Flat(250));
  EXPECT_TRUE(result.pass());
  EXPECT_EQ(result.spread, 0);
  for (double step : result.seam_steps) EXPECT_EQ(step, 0);
  EXPECT_TRUE(result.defective.empty());
  for (const auto& channel : result.camera_means) {
    for (double mean : channel) EXPECT_DOUBLE_EQ(mean, 250);
  }
}

TEST(CalibrationCheck, VerdictAtTheEdgesOfItsLimits) {
  struct Case {
    const char* what;
    double camera2_offset;  // camera 2 lies this much above the others, one channel
    size_t dark_columns;    // columns 50 levels below their neighbours
    bool spread_ok, seams_ok, columns_ok;
  };
  // Camera 2's offset is its spread and the step at both of its seams.
  const Case cases[] = {
      {"spread and steps at their limit pass", check::kMaxSeamStep, 0, true, true, true},
      {"a step just over its limit fails", check::kMaxSeamStep + 0.01, 0, true, false, true},
      {"the spread at its limit passes, its steps do not", check::kMaxSpread, 0, true, false, true},
      {"a spread just over its limit fails", check::kMaxSpread + 0.01, 0, false, false, true},
      {"defective columns at their limit pass", 0, check::kMaxDefectiveColumns, true, true, true},
      {"one more fails", 0, check::kMaxDefectiveColumns + 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult result = MeasureCheck(Profile(240, [&](size_t channel, size_t x, double& v) {
      if (channel == kCheckGreen && x / kPerCamera == 2) v += c.camera2_offset;
      // Dark columns far apart, in the middle of camera 0.
      if (channel == kCheckGrey && x % 100 == 50 && x < 50 + 100 * c.dark_columns) v -= 50;
    }));
    EXPECT_EQ(result.spread_ok, c.spread_ok) << result.spread;
    EXPECT_EQ(result.seams_ok, c.seams_ok) << result.seam_steps[1];
    EXPECT_EQ(result.columns_ok, c.columns_ok) << result.defective.size();
    EXPECT_EQ(result.pass(), c.spread_ok && c.seams_ok && c.columns_ok);
    EXPECT_EQ(result.defective.size(), c.dark_columns);
  }
}

TEST(CalibrationCheck, SeamStepsAreSignedPerChannelAndTakenBySizeForTheVerdict) {
  // Camera 3 reads 5 levels darker in red and 2 brighter in blue; the seam means use only the
  // 16 columns next to the seam, so a slope further in does not count.
  const CheckResult result = MeasureCheck(Profile(200, [](size_t c, size_t x, double& v) {
    const size_t camera = x / kPerCamera;
    if (camera == 3 && c == kCheckRed) v -= 5;
    if (camera == 3 && c == kCheckBlue) v += 2;
    const size_t in_camera = x % kPerCamera;
    if (camera == 1 && in_camera >= check::kSeamColumns &&
        in_camera < kPerCamera - check::kSeamColumns) {
      v -= 1;
    }
  }));
  EXPECT_DOUBLE_EQ(result.channel_seam_steps[kCheckRed][2], -5);
  EXPECT_DOUBLE_EQ(result.channel_seam_steps[kCheckRed][3], 5);
  EXPECT_DOUBLE_EQ(result.channel_seam_steps[kCheckBlue][2], 2);
  EXPECT_DOUBLE_EQ(result.channel_seam_steps[kCheckGrey][0], 0);
  EXPECT_DOUBLE_EQ(result.seam_steps[2], 5);
  EXPECT_DOUBLE_EQ(result.seam_steps[0], 0);
  EXPECT_DOUBLE_EQ(result.channel_spread[kCheckRed], 5);
  EXPECT_DOUBLE_EQ(result.spread, 5);
  EXPECT_FALSE(result.pass());
}

TEST(CalibrationCheck, DefectiveColumnsAgainstTheirNeighbourhood) {
  struct Case {
    const char* what;
    size_t column;
    double offset;  // added to the column in the red channel
    bool defective;
  };
  const Case cases[] = {
      {"dark column", 7000, -200, true},
      {"bright column", 7001, 13, true},
      {"just over the limit", 9000, -(check::kDefectDeviation + 0.01), true},
      {"at the limit", 9000, -check::kDefectDeviation, false},
      {"a camera's first column", kPerCamera, -40, true},
      {"the line's last column", check::kColumns - 1, -40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult result = MeasureCheck(Profile(230, [&](size_t channel, size_t x, double& v) {
      if (channel == kCheckRed && x == c.column) v += c.offset;
    }));
    ASSERT_EQ(result.defective.size(), c.defective ? 1u : 0u);
    if (!c.defective) continue;
    const DefectiveColumn& d = result.defective[0];
    EXPECT_EQ(d.column, c.column);
    EXPECT_NEAR(d.mm, static_cast<double>(c.column) * 25.4 / 600, 1e-9);
    EXPECT_EQ(d.channel, kCheckRed);
    EXPECT_NEAR(d.deviation, c.offset, 1e-9);
    // Counted once: the camera means and the spread leave it out.
    EXPECT_DOUBLE_EQ(result.spread, 0);
  }
}

TEST(CalibrationCheck, ASeamOrASlopeMakesNoDefectiveColumns) {
  // Cameras 10 levels apart, each falling off by 8 levels towards its edges, and two dead
  // columns side by side: only the two are defective, each against its own camera's columns.
  const CheckResult result = MeasureCheck(Profile(0, [](size_t, size_t x, double& v) {
    const double pos = 2.0 * static_cast<double>(x % kPerCamera) / (kPerCamera - 1) - 1;
    v = 220 + 10.0 * static_cast<double>(x / kPerCamera % 2) - 8 * pos * pos;
    if (x == 12000 || x == 12001) v = 5;
  }));
  ASSERT_EQ(result.defective.size(), 2u);
  EXPECT_EQ(result.defective[0].column, 12000u);
  EXPECT_EQ(result.defective[1].column, 12001u);
  EXPECT_NEAR(result.spread, 10, 0.01);
  EXPECT_FALSE(result.spread_ok);
}

TEST(CalibrationCheck, ACameraAtTheTopCodeIsTooBright) {
  struct Case {
    const char* what;
    size_t channel;
    std::array<double, check::kCameraCount> top;  // each camera's share of samples at 255
    std::vector<size_t> too_bright;
  };
  const Case cases[] = {
      {"calibrated grey: a few samples at 255", kCheckGrey, {0.02, 0.08, 0.01, 0.05, 0.02}, {}},
      {"calibrated colour: most at 255, some below", kCheckRed, {0.78, 0.8, 0.77, 0.79, 0.78}, {}},
      {"one grey camera clipped", kCheckGrey, {0.02, 0.08, 1, 0.05, 0.02}, {2}},
      {"grey at three quarters", kCheckGrey, {0.02, 0.08, 0.75, 0.05, 0.02}, {2}},
      {"grey just below", kCheckGrey, {0.02, 0.08, 0.745, 0.05, 0.02}, {}},
      {"colour at three quarters is where it aims", kCheckGreen, {0.5, 0.5, 0.75, 0.5, 0.5}, {}},
      {"colour nearly all at 255", kCheckBlue, {0.78, 0.8, 0.995, 0.79, 0.78}, {2}},
      {"colour at 90 % beside neighbours at half", kCheckRed, {0.5, 0.5, 0.5, 0.905, 0.5}, {3}},
      {"colour just below 90 %", kCheckRed, {0.5, 0.5, 0.5, 0.895, 0.5}, {}},
      {"colour at 90 % beside neighbours at 85 %", kCheckRed, {0.85, 0.85, 0.85, 0.905, 0.85}, {}},
      {"every camera clipped alike", kCheckRed, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}},
      {"the one good camera beside four dark ones", kCheckRed, {0, 0, 0.78, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnProfile profile = Flat(252);
    for (auto& shares : profile.top_share) shares.assign(check::kColumns, 0);
    for (size_t x = 0; x < check::kColumns; ++x) {
      profile.top_share[c.channel][x] = c.top[x / kPerCamera];
    }
    const CheckResult result = MeasureCheck(profile);
    std::vector<size_t> cameras;
    for (const BrightCamera& b : result.too_bright) {
      EXPECT_EQ(b.channel, c.channel);
      EXPECT_NEAR(b.top_share, c.top[b.camera], 1e-9);
      cameras.push_back(b.camera);
    }
    EXPECT_EQ(cameras, c.too_bright);
    EXPECT_EQ(result.brightness_ok, c.too_bright.empty());
    EXPECT_EQ(result.pass(), c.too_bright.empty());
  }

  // Half of a camera's width at 255 is too bright; a quarter is not seen.
  for (const size_t clipped : {kPerCamera / 2, kPerCamera / 4}) {
    SCOPED_TRACE(clipped);
    ColumnProfile profile = Flat(252);
    for (auto& shares : profile.top_share) shares.assign(check::kColumns, 0.02);
    for (size_t x = 2 * kPerCamera - clipped; x < 2 * kPerCamera; ++x) {
      profile.top_share[kCheckGrey][x] = 1;
    }
    const CheckResult result = MeasureCheck(profile);
    EXPECT_NEAR(result.camera_top_share[kCheckGrey][1],
                0.02 + 0.98 * static_cast<double>(clipped) / kPerCamera, 1e-9);
    if (clipped == kPerCamera / 2) {
      ASSERT_EQ(result.too_bright.size(), 1u);
      EXPECT_EQ(result.too_bright[0].camera, 1u);
      EXPECT_NEAR(result.too_bright[0].top_share, 1, 1e-9);
    } else {
      EXPECT_TRUE(result.too_bright.empty());
    }
  }
}

TEST(CalibrationCheck, ASheetWithTooManyForeignColumnsIsNotTheTarget) {
  // 5 % of 25640 columns is 1282. A dark column reads 100 (below 128), a varying one varies by
  // 20 levels down the sheet (more than 12); the first columns are made foreign.
  struct Case {
    const char* what;
    size_t dark, varying;
    double level, variation;  // of the other columns
    size_t foreign;
    bool target;
  };
  const Case cases[] = {
      {"white and even", 0, 0, 250, 1, 0, true},
      {"at the floor and at the variation limit", 0, 0, 128, 12, 0, true},
      {"dark columns at the limit", 1282, 0, 250, 1, 1282, true},
      {"one more", 1283, 0, 250, 1, 1283, false},
      {"varying columns over the limit", 0, 1283, 250, 1, 1283, false},
      {"a column both dark and varying counts once", 1283, 1283, 250, 1, 1283, false},
      {"a grey sheet", 0, 0, 120, 1, check::kColumns, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnProfile profile = Flat(c.level);
    for (size_t ch = 0; ch < kCheckChannels; ++ch) {
      profile.variation[ch].assign(check::kColumns, c.variation);
      // One channel is enough to make a column foreign.
      if (ch != kCheckBlue) continue;
      for (size_t x = 0; x < c.dark; ++x) profile.levels[ch][x] = 100;
      for (size_t x = 0; x < c.varying; ++x) profile.variation[ch][x] = 20;
    }
    const CheckResult result = MeasureCheck(profile);
    EXPECT_EQ(result.foreign_columns, c.foreign);
    EXPECT_EQ(result.sheet_is_target, c.target);
  }
}

TEST(CalibrationCheck, AccumulatorAveragesGreyAndColourLinesSeparately) {
  ColumnAccumulator sums(4);
  sums.AddGreyLine(std::vector<uint8_t>{10, 20, 255, 40});
  sums.AddGreyLine(std::vector<uint8_t>{11, 20, 255, 44});
  sums.AddColourLine(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const ColumnProfile profile = sums.Profile();
  EXPECT_EQ(profile.levels[kCheckGrey], (std::vector<double>{10.5, 20, 255, 42}));
  EXPECT_EQ(profile.levels[kCheckRed], (std::vector<double>{1, 4, 7, 10}));
  EXPECT_EQ(profile.levels[kCheckBlue], (std::vector<double>{3, 6, 9, 12}));
  // Down the sheet: the standard deviation of each column, and its share at 255.
  EXPECT_EQ(profile.variation[kCheckGrey], (std::vector<double>{0.5, 0, 0, 2}));
  EXPECT_EQ(profile.top_share[kCheckGrey], (std::vector<double>{0, 0, 1, 0}));
  EXPECT_EQ(profile.variation[kCheckRed], (std::vector<double>{0, 0, 0, 0}));
}

TEST(CheckReport, CsvPlotAndSummaryCarryTheDefectiveColumn) {
  const CheckResult result = MeasureCheck(Profile(240, [](size_t, size_t x, double& v) {
    if (x == 600) v = 3;
  }));
  const std::string csv = CheckCsv(result);
  std::istringstream lines(csv);
  std::string header, row;
  std::getline(lines, header);
  EXPECT_EQ(header, "column,mm,camera,grey,red,green,blue,defective");
  size_t rows = 0;
  while (std::getline(lines, row)) {
    if (rows == 600) {
      EXPECT_EQ(row, "600,25.400,0,3.00,3.00,3.00,3.00,1");
    }
    if (rows == kPerCamera) {
      EXPECT_EQ(row, "5128,217.085,1,240.00,240.00,240.00,240.00,0");
    }
    ++rows;
  }
  EXPECT_EQ(rows, check::kColumns);

  const ReportPlot plot = MakeCheckPlot(result);
  EXPECT_EQ(plot.marks, std::vector<double>{600});
  ASSERT_EQ(plot.camera_starts.size(), 5u);
  EXPECT_EQ(plot.camera_starts[4], 4.0 * kPerCamera);
  ASSERT_EQ(plot.panels.size(), 2u);
  EXPECT_EQ(plot.panels[1].series.size(), 3u);
  // The range is fitted to the levels, not to the dark column.
  EXPECT_GT(plot.panels[0].y_min, 200);
  EXPECT_GE(plot.panels[0].y_max, 245);
  EXPECT_EQ(plot.notes.front(), "verdict: fail");
  EXPECT_NE(plot.notes.back().find("defective columns 1 (at most 0): 600 (25.4 mm)"),
            std::string::npos);
  // The SVG marks the column across both panels.
  const std::string svg = PlotSvg(plot);
  size_t marks = 0;
  for (size_t at = svg.find("#E67E22"); at != std::string::npos; at = svg.find("#E67E22", at + 1))
    ++marks;
  EXPECT_EQ(marks, 2u);
}

// The level axis stops at 255, the brightest level there is, also for a profile near white and
// for one without levels.
TEST(CheckReport, TheLevelAxisEndsAtTheTopLevel) {
  const ReportPlot bright = MakeCheckPlot(MeasureCheck(Flat(252)));
  const ReportPlot none = MakeCheckPlot(CheckResult{});
  for (const ReportPlot* plot : {&bright, &none}) {
    for (const PlotPanel& panel : plot->panels) EXPECT_EQ(panel.y_max, 255);
  }
  EXPECT_GT(bright.panels[0].y_min, 200);
}

}  // namespace
}  // namespace orvik::calibration
