/*
 * Turns finished correction tables into something a person can read: CSV rows, an SVG plot and
 * per-camera counts. A table is first put back into measured pixel order, and every output is
 * derived from that ReportTable, never from the uploaded order. The plot goes through an
 * intermediate ReportPlot in data coordinates, which PlotSvg maps to the page with PlotLayout.
 * CalibrationReport collects tables and notes during the run, then builds all its files in memory
 * and saves them as one set. The save functions treat 0 as success and turn other codes into a
 * message naming the file or folder.
 */
#include "core/calibration/calibration_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

#include "core/calibration/plot_layout.h"
#include "core/operator/translatable.h"
#include "core/operator/translation.h"
#include "platform/files/atomic_replace.h"

namespace orvik::calibration {
namespace {

// Indexed by channel number and used for both panels, so a channel keeps its colour from black
// level to gain.
constexpr uint32_t kChannelColours[3] = {0xC0392B, 0x1E8449, 0x2471A3};
constexpr uint32_t kGreyColour = 0x505050;

// Names follow the order of kNames, not the numeric order of the bits. A pixel with the black bit
// of channel 0 and the white bit of channel 2 gives "black0+white2"; no bits give an empty string.
std::string ClippedText(uint8_t bits) {
  static constexpr std::pair<uint8_t, const char*> kNames[] = {
      {clip_bit::kBlack[0], "black0"}, {clip_bit::kBlack[1], "black1"},
      {clip_bit::kBlack[2], "black2"}, {clip_bit::kGreyBlack, "grey_black"},
      {clip_bit::kWhite[0], "white0"}, {clip_bit::kWhite[1], "white1"},
      {clip_bit::kWhite[2], "white2"}, {clip_bit::kGreyWhite, "grey_white"}};
  std::string text;
  for (const auto& [bit, name] : kNames) {
    if ((bits & bit) == 0) continue;
    if (!text.empty()) text += '+';
    text += name;
  }
  return text;
}

// Stops at the first match, so a pixel with several words at the limit still counts once in its
// camera's gain_at_limit.
bool AnyGainAtLimit(const PixelEntry& e) {
  for (size_t w : pixel_word::kGain) {
    if (e[w] == kGainLimit) return true;
  }
  return e[pixel_word::kGreyGain] == kGainLimit;
}

// One series of word `word` over all pixels, as low/high pairs per bucket.
PlotSeries Series(const ReportTable& table, size_t word, std::string name, uint32_t rgb,
                  int buckets, double& y_max) {
  // The table must hold at least one pixel, because std::clamp needs its upper bound n to be no
  // lower than 1; MakeReportPlot checks this before calling. The caller's y_max is only ever
  // raised, so several series can share one scale.
  PlotSeries series{std::move(name), rgb, {}};
  const size_t n = table.entries.size();
  // The inner max keeps a zero or negative `buckets` from becoming a huge size_t. The upper bound
  // n ensures that no bucket is without a pixel.
  const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(buckets, 1)), 1, n);
  series.points.reserve(2 * count);
  for (size_t b = 0; b < count; ++b) {
    // Multiplying before dividing spreads the remainder over the buckets. With 10 pixels and 4
    // buckets the ranges are 0-1, 2-4, 5-6 and 7-9, with no gap or overlap.
    const size_t first = b * n / count;
    const size_t last = std::max(first + 1, (b + 1) * n / count);
    uint16_t lo = UINT16_MAX;
    uint16_t hi = 0;
    for (size_t p = first; p < last; ++p) {
      lo = std::min(lo, table.entries[p][word]);
      hi = std::max(hi, table.entries[p][word]);
    }
    // The middle of the bucket's first and last pixel: pixels 2 to 4 are drawn at x = 3.
    const double x = 0.5 * static_cast<double>(first + last - 1);
    series.points.push_back({x, static_cast<double>(lo)});
    // Low and high share one x, so the polyline draws a vertical stroke as tall as the bucket's
    // spread. A flat bucket needs only one point.
    if (hi != lo) series.points.push_back({x, static_cast<double>(hi)});
    y_max = std::max(y_max, static_cast<double>(hi));
  }
  return series;
}

// A round upper end for an axis: 1, 2 or 5 times a power of ten, at least `value`.
double NiceCeiling(double value) {
  // Also keeps zero and negative values away from log10, and gives an all-zero panel an axis of
  // non-zero height.
  if (value <= 1) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  // For 730 the power is 100; 100, 200 and 500 are too small, so the result is 1000. For 130 it is
  // 200.
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * power >= value) return step * power;
  }
  return 10 * power;
}

// Titles, series names and notes pass through here before entering the SVG, where a bare '&' or
// '<' would make the XML malformed.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Colour(uint32_t rgb) {
  // Exactly '#', six hex digits and the terminator; the mask below keeps a value with high bits
  // set from needing more.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Why a report file was not written, in the language in use.
std::string ReasonText(int failed) {
  return failed == files::kNotRegularFile
             ? operators::Translate(operators::kFixedTextContext,
                                    ORVIK_TRANSLATE_NOOP("FixedText", "not a regular file"))
             : files::SaveErrorText(failed);
}

}  // namespace

bool WriteReportFile(const std::filesystem::path& path, const std::string& text,
                     std::string* error) {
  // The span only views the bytes of `text`, without a copy.
  const int failed = files::ReplaceFileAtomically(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (failed == 0) return true;
  if (error) *error = path.string() + ": " + ReasonText(failed);
  return false;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

bool WriteReportFolder(const std::filesystem::path& folder,
                       std::span<const files::FolderFile> report,
                       std::span<const std::string> stale, std::string* error) {
  // Receives the file the save failed on. If it is still empty, the message names the folder
  // instead.
  std::string name;
  const int failed = files::SaveFilesIntoFolder(folder, report, stale, &name);
  if (failed == 0) return true;
  if (error) {
    *error = (name.empty() ? folder : folder / name).string() + ": " + ReasonText(failed);
  }
  return false;
}

// Works in two passes, because the camera counts depend on pixel positions that are right only
// once every entry has been moved to its measured place.
ReportTable MakeReportTable(const PixelCorrectionTable& table) {
  ReportTable report;
  report.resolution = table.resolution();
  const size_t n = table.pixels();
  report.entries.resize(n);
  report.clipped.resize(n);
  report.entry_index.resize(n);
  const auto entries = table.entries();
  const auto clipped = table.clipped();
  for (size_t index = 0; index < n; ++index) {
    const size_t pixel = table.SensorPixel(index);
    // Guards the writes below against a position outside the vectors. A pixel that no index maps
    // to keeps its value-initialised entry.
    if (pixel >= n) continue;
    report.entries[pixel] = entries[index];
    report.clipped[pixel] = clipped[index];
    report.entry_index[pixel] = index;
  }
  const size_t per_camera = report.pixels_per_camera();
  for (size_t pixel = 0; pixel < n; ++pixel) {
    // With 5128 pixels per camera, pixel 5127 belongs to camera 0 and 5128 to camera 1. The min
    // gives pixels left over by the integer division to the last camera instead of indexing past
    // the array.
    CameraSummary& camera =
        report.cameras[std::min<size_t>(pixel / per_camera, protocol::sensor::kCameras - 1)];
    ++camera.pixels;
    if (AnyGainAtLimit(report.entries[pixel])) ++camera.gain_at_limit;
    if (report.clipped[pixel] != 0) ++camera.clipped;
  }
  return report;
}

std::vector<std::string> CameraSummaryLines(const ReportTable& table) {
  std::vector<std::string> lines;
  for (int m = 0; m < protocol::sensor::kCameras; ++m) {
    const CameraSummary& c = table.cameras[m];
    // The 4095 in this text is kGainLimit written out; the two must change together. The same
    // lines serve as the plot's notes and in the summary file.
    lines.push_back("camera " + std::to_string(m) + ": " + std::to_string(c.pixels) + " pixels, " +
                    std::to_string(c.gain_at_limit) + " with gain 4095, " +
                    std::to_string(c.clipped) + " clipped");
  }
  return lines;
}

ReportPlot MakeReportPlot(const ReportTable& table, int buckets) {
  ReportPlot plot;
  plot.title = "Calibration at " + std::to_string(table.resolution) + " dpi";
  // At least 1, so that the x axis has an extent even for an empty table.
  plot.x_max = static_cast<double>(std::max<size_t>(table.entries.size(), 1));
  for (int m = 0; m < protocol::sensor::kCameras; ++m) {
    plot.camera_starts.push_back(static_cast<double>(m * table.pixels_per_camera()));
  }
  PlotPanel black{ORVIK_TRANSLATE_NOOP("CCalibrationReportDlg", "Black level"), 1, {}};
  PlotPanel gain{ORVIK_TRANSLATE_NOOP("CCalibrationReportDlg", "Gain (1024 = x1)"), kGainLimit, {}};
  // Takes the maximum that Series reports, but does not set the axis: the gain panel always ends
  // at kGainLimit, so plots of different runs compare directly.
  double gain_max = 0;
  if (!table.entries.empty()) {
    for (int c = 0; c < 3; ++c) {
      black.series.push_back(Series(table, pixel_word::kBlack[c], "channel " + std::to_string(c),
                                    kChannelColours[c], buckets, black.y_max));
      gain.series.push_back(Series(table, pixel_word::kGain[c], "channel " + std::to_string(c),
                                   kChannelColours[c], buckets, gain_max));
    }
    black.series.push_back(Series(table, pixel_word::kGreyBlack,
                                  ORVIK_TRANSLATE_NOOP("CCalibrationReportDlg", "grey"),
                                  kGreyColour, buckets, black.y_max));
    gain.series.push_back(
        Series(table, pixel_word::kGreyGain, "grey", kGreyColour, buckets, gain_max));
  }
  // Must follow the last black series, since each may raise y_max. A highest black level of 37
  // gives an axis up to 50.
  black.y_max = NiceCeiling(black.y_max);
  plot.panels.push_back(std::move(black));
  plot.panels.push_back(std::move(gain));
  plot.notes = CameraSummaryLines(table);
  return plot;
}

std::string PlotSvg(const ReportPlot& plot, int width, int height) {
  static constexpr PlotMargins kMargins{.left = 70,
                                        .right = 20,
                                        .top = 40,
                                        .gap = 40,
                                        .legend = 24,
                                        .notes_padding = 10,
                                        .legend_start = 200,
                                        .legend_step = 100};
  const PlotLayout layout(plot, width, height, kMargins);

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
         " " + std::to_string(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
  svg += "<text x=\"" + Number(width / 2.0) +
         "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\">" + Escape(plot.title) + "</text>\n";

  // SVG paints later elements over earlier ones, so within a panel the order is frame, camera
  // borders, marks and then curves, which stay visible on top.
  for (size_t i = 0; i < plot.panels.size(); ++i) {
    const PlotPanel& panel = plot.panels[i];
    const PlotFrame frame = layout.Frame(i);
    const double top = frame.top;
    const double h = frame.height;

    svg += "<text x=\"" + Number(frame.left) + "\" y=\"" + Number(top - 8) +
           "\" font-weight=\"bold\">" + Escape(panel.title) + "</text>\n";
    for (size_t k = 0; k < panel.series.size(); ++k) {
      const PlotSeries& s = panel.series[k];
      const double legend_x = layout.LegendX(k);
      svg += "<rect x=\"" + Number(legend_x) + "\" y=\"" + Number(top - 17) +
             "\" width=\"12\" height=\"10\" fill=\"" + Colour(s.rgb) + "\"/>";
      svg += "<text x=\"" + Number(legend_x + 16) + "\" y=\"" + Number(top - 8) + "\">" +
             Escape(s.name) + "</text>\n";
    }
    svg += "<rect x=\"" + Number(frame.left) + "\" y=\"" + Number(top) + "\" width=\"" +
           Number(frame.width) + "\" height=\"" + Number(h) +
           "\" fill=\"none\" stroke=\"#888888\"/>\n";
    // Labels the foot, middle and top of the axis, rounded to whole numbers: the gain panel shows
    // 0, 2048 (from 2047.5) and 4095. The 4 added to y lowers the text baseline so that the label
    // sits beside its level.
    for (double y : {panel.y_min, (panel.y_min + panel.y_max) / 2, panel.y_max}) {
      svg += "<text x=\"" + Number(frame.left - 6) + "\" y=\"" + Number(layout.Y(i, y) + 4) +
             "\" text-anchor=\"end\">" + std::to_string(std::lround(y)) + "</text>\n";
    }
    for (size_t m = 0; m < plot.camera_starts.size(); ++m) {
      const double x = layout.CameraLeft(m);
      // Camera 0 gets no divider, as the frame's left edge already marks its start.
      if (m > 0) {
        svg += "<line x1=\"" + Number(x) + "\" y1=\"" + Number(top) + "\" x2=\"" + Number(x) +
               "\" y2=\"" + Number(top + h) + "\" stroke=\"#AAAAAA\" stroke-dasharray=\"4 3\"/>\n";
      }
      svg += "<text x=\"" + Number((x + layout.CameraRight(m)) / 2) + "\" y=\"" +
             Number(top + h + 15) + "\" text-anchor=\"middle\" fill=\"#555555\">camera " +
             std::to_string(m) + "</text>\n";
    }
    for (double mark : plot.marks) {
      svg += "<line x1=\"" + Number(layout.X(mark)) + "\" y1=\"" + Number(top) + "\" x2=\"" +
             Number(layout.X(mark)) + "\" y2=\"" + Number(top + h) +
             "\" stroke=\"#E67E22\" stroke-width=\"2\" stroke-opacity=\"0.7\"/>\n";
    }
    for (const PlotSeries& s : panel.series) {
      // An empty series draws no line but keeps its legend entry.
      if (s.points.empty()) continue;
      svg += "<polyline fill=\"none\" stroke-width=\"1\" stroke-opacity=\"0.8\" stroke=\"" +
             Colour(s.rgb) + "\" points=\"";
      for (const auto& [x, y] : s.points) {
        svg += Number(layout.X(x)) + "," + Number(layout.Y(i, y)) + " ";
      }
      svg += "\"/>\n";
    }
  }
  for (size_t n = 0; n < plot.notes.size(); ++n) {
    svg += "<text x=\"" + Number(kMargins.left) + "\" y=\"" + Number(layout.NoteY(n)) + "\">" +
           Escape(plot.notes[n]) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

std::string ReportCsv(const ReportTable& table) {
  std::string csv =
      "pixel,camera,entry,black0,gain0,black1,gain1,black2,gain2,grey_black,grey_gain,clipped\n";
  // At least 1, so that a table with fewer pixels than cameras does not divide by zero in the
  // loop.
  const size_t per_camera = std::max<size_t>(table.pixels_per_camera(), 1);
  // Large enough for the widest row: three 64-bit numbers of 20 digits, eight 16-bit words of 5
  // and 11 commas make 111 characters.
  char row[160];
  for (size_t p = 0; p < table.entries.size(); ++p) {
    const PixelEntry& e = table.entries[p];
    // The words go out in table order except the last two: grey black is word 7 and grey gain word
    // 6, and the header puts black first. The arguments must stay in step with the header's
    // columns.
    std::snprintf(row, sizeof row, "%zu,%zu,%zu,%u,%u,%u,%u,%u,%u,%u,%u,", p, p / per_camera,
                  table.entry_index[p], unsigned{e[0]}, unsigned{e[1]}, unsigned{e[2]},
                  unsigned{e[3]}, unsigned{e[4]}, unsigned{e[5]}, unsigned{e[7]}, unsigned{e[6]});
    csv += row;
    csv += ClippedText(table.clipped[p]);
    csv += '\n';
  }
  return csv;
}

void CalibrationReport::Add(const PixelCorrectionTable& table) {
  tables_.push_back(MakeReportTable(table));
}

// Write and FileNames both build names from this stem, so the files written match those a later
// run looks for when removing old ones.
std::string CalibrationReport::FileStem(int32_t resolution) {
  return "calibration-" + std::to_string(resolution) + "dpi";
}

std::vector<std::string> CalibrationReport::FileNames() {
  std::vector<std::string> names;
  // Lists both resolutions whether or not a table exists for them. A further resolution has to be
  // added here too, or its old files would not be removed by a later report.
  for (const int32_t resolution : {600, 1200}) {
    names.push_back(FileStem(resolution) + ".csv");
    names.push_back(FileStem(resolution) + ".svg");
  }
  names.push_back(kSummaryName);
  return names;
}

// Tables appear in the order they were added, and notes come before them in the summary. A report
// without tables still writes the summary file.
bool CalibrationReport::Write(const std::filesystem::path& folder, std::string* error) const {
  std::vector<files::FolderFile> report;
  std::string summary;
  for (const std::string& note : notes_) summary += note + "\n";  // what the run could not check
  for (const ReportTable& table : tables_) {
    const std::string stem = FileStem(table.resolution);
    report.push_back({stem + ".csv", Bytes(ReportCsv(table))});
    report.push_back({stem + ".svg", Bytes(PlotSvg(MakeReportPlot(table)))});
    summary += std::to_string(table.resolution) + " dpi\n";
    for (const std::string& line : CameraSummaryLines(table)) summary += "  " + line + "\n";
  }
  report.push_back({kSummaryName, Bytes(summary)});
  // Passing every possible name as stale clears leftovers: after a run with only a 600 dpi table,
  // the 1200 dpi CSV and SVG of an earlier run are removed, so the folder does not mix two runs.
  return WriteReportFolder(folder, report, FileNames(), error);
}

}  // namespace orvik::calibration
