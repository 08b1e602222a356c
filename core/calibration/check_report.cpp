/*
 * Turns a finished CheckResult into a CSV table with one row per column and an SVG plot with one
 * grey and one colour panel. WriteCheckReport builds both in memory and hands them to the folder
 * writer; the plot carries the text of CheckSummaryLines as its notes. The functions share no
 * state and only read the result, so verdicts and limits are printed as the check stored them and
 * are not computed again here.
 */
#include "core/calibration/check_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/operator/translatable.h"

namespace orvik::calibration {
namespace {

// Indexed by channel number like profile.levels, so both must keep the same order.
constexpr uint32_t kChannelColours[kCheckChannels] = {0x505050, 0xC0392B, 0x1E8449, 0x2471A3};

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The levels of one channel as low/high pairs per bucket, so a single dark column stays visible
// however many columns share a bucket.
PlotSeries Series(const std::vector<double>& levels, size_t channel, int buckets) {
  PlotSeries series{std::string(CheckChannelName(channel)), kChannelColours[channel], {}};
  const size_t n = levels.size();
  if (n == 0) return series;
  // At least one and at most n buckets, so no bucket is empty and a zero or negative request still
  // draws.
  const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(buckets, 1)), 1, n);
  for (size_t b = 0; b < count; ++b) {
    // With 10 columns and 4 buckets the ranges are 0-1, 2-4, 5-6 and 7-9: no gap and no overlap
    // even when the division leaves a remainder.
    const size_t first = b * n / count;
    const size_t last = std::max(first + 1, (b + 1) * n / count);
    const auto [lo, hi] = std::minmax_element(levels.begin() + static_cast<ptrdiff_t>(first),
                                              levels.begin() + static_cast<ptrdiff_t>(last));
    const double x = 0.5 * static_cast<double>(first + last - 1);
    series.points.push_back({x, *lo});
    // Both points share the bucket's centre x, which draws the spread as a vertical stroke; a flat
    // bucket needs just one point.
    if (*hi != *lo) series.points.push_back({x, *hi});
  }
  return series;
}

// The panel's range: the camera means with room below for the fall-off towards a camera's
// edges, in steps of 10 levels.
void FitRange(PlotPanel& panel, const CheckResult& result, std::initializer_list<size_t> channels) {
  // The bounds start crossed and stay so when no channel has a usable mean, which selects the full
  // 0 to 255 axis below.
  double lo = INFINITY, hi = -INFINITY;
  for (size_t c : channels) {
    for (double mean : result.camera_means[c]) {
      if (std::isnan(mean) || result.profile.levels[c].empty()) continue;
      lo = std::min(lo, mean);
      hi = std::max(hi, mean);
    }
  }
  // Levels are 8-bit: the axis never runs past the brightest one.
  constexpr double kTopLevel = 255;
  if (lo > hi) {
    panel.y_min = 0;
    panel.y_max = kTopLevel;
    return;
  }
  // Means from 183 to 201 give an axis from 160 to 210; a top mean of 252 would round up to 260
  // and is held at 255.
  panel.y_min = std::max(0.0, std::floor((lo - 20) / 10) * 10);
  panel.y_max = std::min(kTopLevel, std::ceil((hi + 5) / 10) * 10);
}

}  // namespace

std::string CheckCsv(const CheckResult& result) {
  std::string csv = "column,mm,camera,grey,red,green,blue,defective\n";
  const size_t n = result.profile.columns();
  // Kept at 1 or more so the camera number can be divided out even with fewer columns than
  // cameras.
  const size_t per_camera = std::max<size_t>(n / check::kCameraCount, 1);
  std::vector<bool> defective(n, false);
  // The index is unchecked: each listed column must be below n.
  for (const DefectiveColumn& d : result.defective) defective[d.column] = true;
  char row[160];
  for (size_t x = 0; x < n; ++x) {
    std::snprintf(row, sizeof row, "%zu,%.3f,%zu", x,
                  static_cast<double>(x) * 25.4 / check::kResolution, x / per_camera);
    csv += row;
    for (const auto& levels : result.profile.levels) {
      csv += ',';
      // A channel without a value here still gets its comma, so the later fields stay under their
      // headings.
      if (x < levels.size()) csv += Fixed(levels[x], 2);
    }
    csv += defective[x] ? ",1\n" : ",0\n";
  }
  return csv;
}

std::vector<std::string> CheckSummaryLines(const CheckResult& result) {
  const CheckThresholds& t = result.thresholds;
  std::vector<std::string> lines;
  lines.push_back(std::string("verdict: ") + (result.pass() ? "pass" : "fail"));
  lines.push_back("spread of the camera means " + Fixed(result.spread, 1) + " levels (at most " +
                  Fixed(t.max_spread, 1) + ")" + (result.spread_ok ? "" : ": too large"));
  std::string steps;
  for (double step : result.seam_steps) steps += (steps.empty() ? "" : ", ") + Fixed(step, 1);
  lines.push_back("seam steps " + steps + " levels (at most " + Fixed(t.max_seam_step, 1) + ")" +
                  (result.seams_ok ? "" : ": too large"));
  std::string bright = "cameras too bright (clipped at 255): ";
  if (result.too_bright.empty()) bright += "none";
  for (size_t i = 0; i < result.too_bright.size(); ++i) {
    // top_share is a fraction: 0.25 prints as 25 %.
    const BrightCamera& b = result.too_bright[i];
    bright += (i == 0 ? "" : ", ") + std::string("camera ") + std::to_string(b.camera) + " in " +
              std::string(CheckChannelName(b.channel)) + " (" + Fixed(100 * b.top_share, 0) +
              " % at 255)";
  }
  lines.push_back(bright);
  std::string columns = "defective columns " + std::to_string(result.defective.size()) +
                        " (at most " + std::to_string(t.max_defective_columns) + ")";
  // Names the first eight columns at most, while the count above covers them all.
  for (size_t i = 0; i < result.defective.size() && i < 8; ++i) {
    const DefectiveColumn& d = result.defective[i];
    columns += (i == 0 ? ": " : ", ") + std::to_string(d.column) + " (" + Fixed(d.mm, 1) + " mm)";
  }
  if (result.defective.size() > 8) columns += ", ...";
  lines.push_back(columns);
  return lines;
}

ReportPlot MakeCheckPlot(const CheckResult& result, int buckets) {
  ReportPlot plot;
  plot.title = ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "Calibration check at 600 dpi");
  const size_t n = result.profile.columns();
  plot.x_max = static_cast<double>(std::max<size_t>(n, 1));
  for (size_t m = 0; m < check::kCameraCount; ++m) {
    // Whole-number division as in CheckCsv, so the camera borders in the plot and the table agree.
    plot.camera_starts.push_back(static_cast<double>(m * (n / check::kCameraCount)));
  }
  for (const DefectiveColumn& d : result.defective)
    plot.marks.push_back(static_cast<double>(d.column));
  PlotPanel grey{ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "Grey level"), 1, {}, 0};
  grey.series.push_back(Series(result.profile.levels[kCheckGrey], kCheckGrey, buckets));
  FitRange(grey, result, {kCheckGrey});
  PlotPanel colour{ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "Colour levels"), 1, {}, 0};
  for (size_t c = kCheckRed; c <= kCheckBlue; ++c) {
    colour.series.push_back(Series(result.profile.levels[c], c, buckets));
  }
  // One range over the three colours, so their curves can be compared on the same axis.
  FitRange(colour, result, {kCheckRed, kCheckGreen, kCheckBlue});
  plot.panels.push_back(std::move(grey));
  plot.panels.push_back(std::move(colour));
  plot.notes = CheckSummaryLines(result);
  return plot;
}

bool WriteCheckReport(const CheckResult& result, const std::filesystem::path& folder,
                      std::string* error) {
  const files::FolderFile report[] = {{kCheckCsvName, Bytes(CheckCsv(result))},
                                      {kCheckSvgName, Bytes(PlotSvg(MakeCheckPlot(result)))}};
  return WriteReportFolder(folder, report, {}, error);
}

}  // namespace orvik::calibration
