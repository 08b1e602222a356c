/*
 * Builds correction tables by hand and checks what the report makes of them. The first test
 * follows marked pixels from stored order back to measured order, then through the per-camera
 * counts into the CSV text. The second takes a table with one outlier through the plot and SVG,
 * then writes the report to disk, once successfully and once against a blocked path.
 */
#include "core/calibration/calibration_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace orvik::calibration {
namespace {

// A finished 600-dpi table whose every word names its pixel, so order can be followed.
PixelCorrectionTable FinishedTable() {
  PixelCorrectionTable table(600);
  auto entries = table.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // As stored for the scanner: entry i holds what was measured at SensorPixel(i).
    entries[i].fill(static_cast<uint16_t>(1000));
  }
  // The view taken above is written through again after this call, so the helper relies on the
  // table keeping the same storage when it is finished.
  table.set_finished();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Only this word carries the mark; the others stay at 1000. Marks repeat every 4096 pixels:
    // pixel 5128 gets 1032 and pixel 25639 gets 1063.
    entries[i][pixel_word::kBlack[0]] = static_cast<uint16_t>(table.SensorPixel(i) % 4096);
  }
  return table;
}

TEST(CalibrationReport, PutsPixelsBackInMeasuredOrderAndCountsPerCamera) {
  PixelCorrectionTable table = FinishedTable();
  // Measured pixel 5128 (camera 1's first) is stored as camera 1's last entry, 10255.
  ASSERT_EQ(table.SensorPixel(10255), 5128u);
  table.entries()[10255][pixel_word::kGain[1]] = kGainLimit;       // camera 1
  table.entries()[20000][pixel_word::kGreyGain] = kGainLimit;      // camera 3
  table.clipped()[20000] = clip_bit::kGreyWhite;                   // the same pixel
  // Two bits on one pixel must count as one clipped pixel, so camera 0 is expected to show 1, not
  // 2.
  table.clipped()[3] = clip_bit::kBlack[0] | clip_bit::kWhite[2];  // camera 0

  const ReportTable report = MakeReportTable(table);
  ASSERT_EQ(report.entries.size(), 25640u);
  // Samples sit at camera edges, where a wrong reversal shows first: 5128 and 10255 bound camera
  // 1, and 15383 ends camera 2.
  for (size_t p : {size_t{0}, size_t{5128}, size_t{10255}, size_t{15383}, size_t{25639}}) {
    EXPECT_EQ(report.entries[p][pixel_word::kBlack[0]], p % 4096) << p;
  }
  EXPECT_EQ(report.entry_index[5128], 10255u);
  EXPECT_EQ(report.entries[5128][pixel_word::kGain[1]], kGainLimit);

  const size_t gain[5] = {0, 1, 0, 1, 0};
  const size_t clipped[5] = {1, 0, 0, 1, 0};
  for (int m = 0; m < protocol::sensor::kCameras; ++m) {
    EXPECT_EQ(report.cameras[m].pixels, 5128u);
    EXPECT_EQ(report.cameras[m].gain_at_limit, gain[m]) << m;
    EXPECT_EQ(report.cameras[m].clipped, clipped[m]) << m;
  }

  const std::string csv = ReportCsv(report);
  std::istringstream lines(csv);
  std::string header, row;
  std::getline(lines, header);
  EXPECT_EQ(header,
            "pixel,camera,entry,black0,gain0,black1,gain1,black2,gain2,grey_black,grey_gain,"
            "clipped");
  // Four reads after the header (pixels 0 to 3) leave the row of pixel 3, the one with two clip
  // bits.
  for (int i = 0; i <= 3; ++i) std::getline(lines, row);
  EXPECT_EQ(row, "3,0,3,3,1000,1000,1000,1000,1000,1000,1000,black0+white2");
  // One header plus 25640 pixel rows, each ending in a newline.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 25641);
}

TEST(CalibrationReport, PlotKeepsSinglePixelSpikesAndWritesEveryFile) {
  PixelCorrectionTable table(1200);
  for (auto& e : table.entries()) e.fill(1400);
  table.entries()[777][pixel_word::kGain[0]] = kGainLimit;  // one bad pixel among 51280
  table.set_finished();
  CalibrationReport report;
  report.Add(table);
  const ReportPlot plot = MakeReportPlot(report.tables()[0], 100);
  ASSERT_EQ(plot.panels.size(), 2u);
  const PlotSeries& gain0 = plot.panels[1].series[0];
  // Averaging the spike with its neighbours at 1400 would miss the exact limit checked below.
  double highest = 0;
  for (const auto& point : gain0.points) highest = std::max(highest, point[1]);
  EXPECT_EQ(highest, kGainLimit);
  // 51280 pixels over five cameras gives 10256 each.
  EXPECT_EQ(plot.camera_starts, (std::vector<double>{0, 10256, 20512, 30768, 41024}));
  const std::string svg = PlotSvg(plot);
  EXPECT_TRUE(svg.starts_with("<?xml"));
  EXPECT_NE(svg.find("camera 4"), std::string::npos);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));

  testing::TempDir home;
  std::string error;
  // Neither folder level exists yet, so Write has to create both.
  ASSERT_TRUE(report.Write(home / "new" / "report", &error)) << error;
  for (const char* name : {"calibration-1200dpi.csv", "calibration-1200dpi.svg", "summary.txt"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(home / "new" / "report" / name)) << name;
  }
  // A file where the folder should be: a clear error, nothing thrown.
  std::ofstream(home / "blocked") << "x";
  EXPECT_FALSE(report.Write(home / "blocked", &error));
  EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

}  // namespace
}  // namespace orvik::calibration
