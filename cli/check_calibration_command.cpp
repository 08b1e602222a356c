#include "cli/check_calibration_command.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "cli/json_output.h"
#include "cli/report_folder.h"
#include "core/calibration/check_report.h"
#include "core/scan/calibration_check_run.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kReportOption = "--report";

double Rounded(double value) { return std::isnan(value) ? value : std::round(value * 100) / 100; }

nlohmann::json Number(double value) {
  return std::isnan(value) ? nlohmann::json() : nlohmann::json(Rounded(value));
}

// A share from 0 to 1, to four decimals.
nlohmann::json Share(double value) {
  return std::isnan(value) ? nlohmann::json() : nlohmann::json(std::round(value * 1e4) / 1e4);
}

void PrintJsonResult(std::ostream& out, const calibration::CheckResult& result) {
  nlohmann::json object;
  object["verdict"] = result.pass() ? "pass" : "fail";
  nlohmann::json means = nlohmann::json::object();
  for (size_t c = 0; c < calibration::kCheckChannels; ++c) {
    nlohmann::json cameras = nlohmann::json::array();
    for (double mean : result.camera_means[c]) cameras.push_back(Number(mean));
    means[std::string(calibration::CheckChannelName(c))] = cameras;
  }
  object["camera_means"] = means;
  object["spread"] = Number(result.spread);
  nlohmann::json steps = nlohmann::json::array();
  for (double step : result.seam_steps) steps.push_back(Number(step));
  object["seam_steps"] = steps;
  nlohmann::json columns = nlohmann::json::array();
  nlohmann::json columns_mm = nlohmann::json::array();
  for (const auto& d : result.defective) {
    columns.push_back(d.column);
    columns_mm.push_back(Rounded(d.mm));
  }
  object["defective_columns"] = columns;
  object["defective_columns_mm"] = columns_mm;
  nlohmann::json top = nlohmann::json::object();
  for (size_t c = 0; c < calibration::kCheckChannels; ++c) {
    nlohmann::json cameras = nlohmann::json::array();
    for (double share : result.camera_top_share[c]) cameras.push_back(Share(share));
    top[std::string(calibration::CheckChannelName(c))] = cameras;
  }
  object["top_code_share"] = top;
  nlohmann::json bright = nlohmann::json::array();
  for (const auto& b : result.too_bright) {
    bright.push_back({{"channel", calibration::CheckChannelName(b.channel)},
                      {"camera", b.camera},
                      {"top_code_share", Share(b.top_share)}});
  }
  object["too_bright"] = bright;
  const calibration::CheckThresholds& t = result.thresholds;
  object["thresholds"] = {{"spread", t.max_spread},
                          {"seam_step", t.max_seam_step},
                          {"defective_columns", t.max_defective_columns},
                          {"defect_deviation", t.defect_deviation},
                          {"clipped_top_code_share", t.clipped_top_share},
                          {"grey_top_code_share", t.grey_top_share},
                          {"bright_top_code_share", t.bright_top_share}};
  PrintJson(out, object);
}

// A table of the five cameras per channel: its title, then a row a channel.
using CameraFigures =
    std::array<std::array<double, calibration::check::kCameraCount>, calibration::kCheckChannels>;
void PrintCameraTable(std::ostream& out, const char* title, const CameraFigures& figures,
                      double scale) {
  char row[160];
  std::snprintf(row, sizeof row, "%-25scamera 0  camera 1  camera 2  camera 3  camera 4\n", title);
  out << row;
  for (size_t c = 0; c < calibration::kCheckChannels; ++c) {
    const auto& m = figures[c];
    std::snprintf(row, sizeof row, "  %-22s%8.1f  %8.1f  %8.1f  %8.1f  %8.1f\n",
                  std::string(calibration::CheckChannelName(c)).c_str(), scale * m[0], scale * m[1],
                  scale * m[2], scale * m[3], scale * m[4]);
    out << row;
  }
}

void PrintText(std::ostream& out, const calibration::CheckResult& result) {
  const auto lines = calibration::CheckSummaryLines(result);
  out << (result.pass() ? "Pass" : "Fail") << '\n';
  PrintCameraTable(out, "camera means (levels)", result.camera_means, 1);
  PrintCameraTable(out, "samples at 255 (%)", result.camera_top_share, 100);
  for (size_t i = 1; i < lines.size(); ++i) out << lines[i] << '\n';
}

}  // namespace

const CommandDeclaration& CheckCalibrationCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "check-calibration",
      .summary = "scan the target again and measure how evenly the calibration came out",
      .forms = {{.options = {{.name = kReportOption, .value = "DIR", .kind = ValueKind::kFolder}},
                 .asks = true,
                 .json = true}},
      .description =
          "Asks \"Insert Calibration target as shown\" as a y/N question (--yes answers it); the\n"
          "calibration target or a plain white sheet of at least 170 mm will do. Then scans it\n"
          "at 600 dpi across the whole sensor line, in grey and then in colour, with a progress\n"
          "bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per\n"
          "camera and channel the mean level, the spread of the camera means, the step at each\n"
          "of the four camera seams (16 columns either side), the defective columns (more\n"
          "than 12 levels from the median of their 8 neighbours either side) and the share of\n"
          "the camera's samples at 255, the top code: a camera clipped there is too bright\n"
          "(99 % of its samples at 255 in a channel, 75 % in grey, or 90 % while the other\n"
          "cameras have twice its share below 255). Ends with \"Pass\" or \"Fail\" and the\n"
          "figures: pass when the spread is at most 4 levels, every seam step at most 3, no\n"
          "column defective and no camera too bright. A sheet that is not the calibration\n"
          "target (more than 5 % of its columns darker than 128 or changing down the sheet)\n"
          "gives no verdict: \"No check: the sheet is not the calibration target\".\n"
          "\n"
          "--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per\n"
          "              column: its position, camera, grey, red, green and blue level, whether\n"
          "              defective) and calibration-check.svg (the profile across the line with\n"
          "              the camera boundaries and the defective columns marked).\n"
          "\n"
          "Exit status 0 for \"Pass\"; 1 for \"Fail\", and also for a cancelled prompt, a refused\n"
          "scanner, a scan that failed or a sheet that is not the target (no verdict then: no\n"
          "JSON object, the reason on standard error) or a report that could not be written; 2\n"
          "for a wrong command line.\n"};
  return kDeclaration;
}

int CheckCalibrationCommand::Prepare(CliContext& context, const ParsedCommand& command) {
  const std::string names[] = {calibration::kCheckCsvName, calibration::kCheckSvgName};
  return PrepareReportFolder(context, "check-calibration", command.Value(kReportOption), names);
}

int CheckCalibrationCommand::Run(CliContext& context, const ParsedCommand& command,
                                 const ScannerSession& session) {
  const bool json = command.Has(kJsonOption);
  const scan::CalibrationCheckRun run = scan::RunCalibrationCheck(*session.link, context.ui);
  switch (run.outcome) {
    case scan::CheckOutcome::kCancelled:
      context.err << "orvik-cli: check-calibration: cancelled at the target prompt\n";
      return kExitFailure;
    case scan::CheckOutcome::kFault:
      context.err << "orvik-cli: check-calibration: " << scan::CheckFaultText(run) << '\n';
      return kExitFailure;
    case scan::CheckOutcome::kMeasured:
      break;
  }
  std::ostream& lines = json ? context.display : context.out;
  if (json) {
    PrintJsonResult(context.out, run.result);
  } else {
    PrintText(context.out, run.result);
  }
  bool report_ok = true;
  if (const auto folder = command.Value(kReportOption)) {
    std::string error;
    report_ok = calibration::WriteCheckReport(run.result, *folder, &error);
    if (report_ok) {
      lines << "Check report in " << *folder << '\n';
    } else {
      context.err << "orvik-cli: check-calibration: report: " << error << '\n';
    }
  }
  return run.result.pass() && report_ok ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
