#pragma once
// The calibration check's report: the column profile as a CSV file and as a plot, and the verdict
// in a few lines, for orvik-cli check-calibration --report and the dialog application.
//
// CSV, one row per column:
//   column,mm,camera,grey,red,green,blue,defective
// column: the pixel from the scanner's origin at 600 dpi; mm: its left edge; the four levels the
// column's mean (two decimals); defective: 1 for a defective column.
// The plot (a ReportPlot, drawn as SVG by PlotSvg and on screen by the dialog application): a
// grey panel and a colour panel across the line, camera boundaries dashed, defective columns
// marked, the verdict's figures as notes.

#include <filesystem>
#include <string>
#include <vector>

#include "core/calibration/calibration_check.h"
#include "core/calibration/calibration_report.h"

namespace orvik::calibration {

// File names in a report folder.
inline constexpr char kCheckCsvName[] = "calibration-check.csv";
inline constexpr char kCheckSvgName[] = "calibration-check.svg";

std::string CheckCsv(const CheckResult& result);

// Lines such as "spread of the camera means 0.3 levels (at most 4)"; the first is the verdict,
// the last the defective columns.
std::vector<std::string> CheckSummaryLines(const CheckResult& result);

ReportPlot MakeCheckPlot(const CheckResult& result, int buckets = 800);

// Writes the CSV and the SVG plot into `folder` (made when missing) as one set
// (WriteReportFolder).
// False with `error` set (the file and the reason) when a file cannot be written.
bool WriteCheckReport(const CheckResult& result, const std::filesystem::path& folder,
                      std::string* error);

}  // namespace orvik::calibration
