#pragma once
// The calibration report: what each host procedure measured, kept for a person to look at.
//
// The report copies every finished PixelCorrectionTable it is given (600 dpi, then 1200 dpi)
// and puts its entries back in the order the pixels were measured (cameras 1 and 3 are stored
// reversed for the scanner). For each table it offers
//   - a CSV file, one row per pixel:
//       pixel,camera,entry,black0,gain0,black1,gain1,black2,gain2,grey_black,grey_gain,clipped
//     pixel: the measured pixel (0 = camera 0's first); entry: where the scanner gets it in the
//     uploaded table; the black and gain words exactly as uploaded (black levels scaled, a gain
//     of 1024 a factor of 1); clipped: the averages that reached the end of the 8-bit range,
//     "black0".."black2", "grey_black", "white0".."white2", "grey_white", joined by '+';
//   - a plot of black level and gain across the line, camera by camera (ReportPlot), drawn as
//     SVG here and on screen by the dialog application;
//   - per camera, how many pixels ended with a gain of 4095 (in any channel or grey) and how many
//     had an average that clipped: a dirty glass or a failing camera shows at a glance.
// No Qt here: orvik-cli and the dialog application share it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calibration/pixel_correction_table.h"
#include "platform/files/folder_save.h"

namespace orvik::calibration {

inline constexpr uint16_t kGainLimit = 4095;

struct CameraSummary {
  size_t pixels = 0;
  size_t gain_at_limit = 0;  // pixels with any gain word at 4095
  size_t clipped = 0;        // pixels with any clipped average
};

// One procedure's table in measured pixel order.
struct ReportTable {
  int32_t resolution = 600;
  std::vector<PixelEntry> entries;  // [pixel]
  std::vector<uint8_t> clipped;     // [pixel], clip_bit bits
  std::vector<size_t> entry_index;  // [pixel]: its place in the uploaded table
  std::array<CameraSummary, protocol::sensor::kCameras> cameras{};

  size_t pixels_per_camera() const { return entries.size() / protocol::sensor::kCameras; }
};

ReportTable MakeReportTable(const PixelCorrectionTable& table);

// A plot as lines in data coordinates: x is the pixel (0 to x_max), y the word's value.
struct PlotSeries {
  std::string name;
  uint32_t rgb = 0;  // 0xRRGGBB
  // A polyline; every bucket of pixels adds its lowest and its highest value, so single bad
  // pixels stay visible however many pixels share a bucket.
  std::vector<std::array<double, 2>> points;
};

struct PlotPanel {
  std::string title;
  double y_max = 1;
  std::vector<PlotSeries> series;
  double y_min = 0;  // the frame's foot; values below it are drawn at the foot
};

struct ReportPlot {
  std::string title;
  double x_max = 1;
  std::vector<double> camera_starts;  // first pixel of each camera
  std::vector<double> marks;          // pixels marked across every panel (defective columns)
  std::vector<PlotPanel> panels;      // black level, then gain
  std::vector<std::string> notes;     // one line per camera: its counts
};

// `buckets`: how many x positions the line is drawn with (at most one per pixel).
ReportPlot MakeReportPlot(const ReportTable& table, int buckets = 800);

// The plot as a standalone SVG document (width x height pixels).
std::string PlotSvg(const ReportPlot& plot, int width = 1200, int height = 720);

// The CSV text described above.
std::string ReportCsv(const ReportTable& table);

// Writes `text` to `path` as a report file, replaced whole. False with `error` set (the file and
// the reason) when it cannot be written.
bool WriteReportFile(const std::filesystem::path& path, const std::string& text,
                     std::string* error);

// The text's bytes, as a report file holds them.
std::vector<uint8_t> Bytes(std::string_view text);

// Puts `report` into `folder` (made when missing) as one set: every file is written whole
// before any is put in place, so a failure (a full disk) leaves the folder as the previous run
// left it; then the files named in `stale` that this report lacks (a previous run's) are removed.
// Other files of the folder stay. False with `error` set (the file or folder, and the reason)
// when the report cannot be written.
bool WriteReportFolder(const std::filesystem::path& folder,
                       std::span<const files::FolderFile> report,
                       std::span<const std::string> stale, std::string* error);

// "camera 0: 5128 pixels, 0 with gain 4095, 3 clipped" lines, one per camera.
std::vector<std::string> CameraSummaryLines(const ReportTable& table);

class CalibrationReport {
 public:
  // Copies the finished table (the procedure frees its own).
  void Add(const PixelCorrectionTable& table);
  // A line for the top of "summary.txt" (what the run could not check, for one).
  void AddNote(std::string note) { notes_.push_back(std::move(note)); }
  const std::vector<ReportTable>& tables() const { return tables_; }
  bool empty() const { return tables_.empty(); }

  // File names in a report folder for one resolution: "calibration-600dpi.csv" and ".svg".
  static std::string FileStem(int32_t resolution);

  // Every file a report may hold: both resolutions' CSV and SVG files and kSummaryName.
  static std::vector<std::string> FileNames();

  // Writes a CSV and an SVG plot per table, and "summary.txt" with the camera counts, into
  // `folder` as one set (WriteReportFolder); files of a previous report that this one lacks are
  // removed. False with `error` set (the file and the reason) when it cannot be written.
  bool Write(const std::filesystem::path& folder, std::string* error) const;

  static constexpr char kSummaryName[] = "summary.txt";

 private:
  std::vector<ReportTable> tables_;
  std::vector<std::string> notes_;
};

}  // namespace orvik::calibration
