#include "cli/calibrate_command.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "cli/scanner_session.h"
#include "core/calibration/calibration_report.h"
#include "core/calibration/calibration_sequence.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"

namespace orvik::cli {
namespace {

// Makes the report folder before the run, so that a wrong path is known before minutes of
// calibration rather than after.
bool PrepareReportFolder(const std::filesystem::path& folder, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && !std::filesystem::is_directory(folder, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = std::error_code(errno, std::generic_category());
  }
  if (!error) return true;
  err << "orvik-cli: calibrate: --report " << folder.string() << ": " << error.message() << '\n';
  return false;
}

}  // namespace

std::string_view CalibrateCommand::Summary() const {
  return "calibrate the scanner (the Calibrate button), optionally with a report";
}

std::string_view CalibrateCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] [--yes] calibrate [--report DIR]\n"
         "\n"
         "Runs the Calibrate button's sequence. First asks \"Insert Calibration target as\n"
         "shown\" as a y/N question (--yes answers it). Scanners with firmware before 1.07 are\n"
         "calibrated by the utility: black and white captures at 600 and 1200 dpi, correction\n"
         "tables computed and uploaded, about four minutes of fixed waits plus the transfers;\n"
         "later firmware calibrates itself while the utility waits. On a terminal a progress\n"
         "bar shows the step that runs; otherwise each step is one plain line. Ends with\n"
         "\"Complete\" or \"Failed\".\n"
         "\n"
         "--report DIR  after a complete calibration by the utility, writes into DIR (made when\n"
         "              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one\n"
         "              row per pixel: camera, every black and gain word, clipped averages)\n"
         "              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across\n"
         "              the line, camera by camera), and summary.txt: per camera the pixels\n"
         "              whose gain ended at 4095 or whose average clipped. After \"Failed\"\n"
         "              no report is written; a line says so and why.\n"
         "\n"
         "Exit status 0 only for \"Complete\"; 1 for \"Failed\", a cancelled prompt, a refused\n"
         "scanner or a report that could not be written; 2 for a wrong command line.\n";
}

int CalibrateCommand::Run(CliContext& context, std::span<const std::string> args) {
  std::filesystem::path report_folder;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--report" && i + 1 < args.size() && !args[i + 1].empty()) {
      report_folder = args[++i];
    } else {
      context.err << "orvik-cli: calibrate: unexpected argument " << args[i] << "\n\n" << Help();
      return kExitUsage;
    }
  }
  if (!report_folder.empty() && !PrepareReportFolder(report_folder, context.err)) {
    return kExitFailure;
  }

  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;

  calibration::CalibrationReport report;
  calibration::CalibrationOptions options;
  const auto settings_xml = settings::OpenProgramSettings(settings::kSettingsFileName);
  options.self_calibration_bound_ms = settings::RoutineTimeLimitMs(*settings_xml);
  if (!report_folder.empty()) {
    options.table_observer = [&report](const calibration::PixelCorrectionTable& table) {
      report.Add(table);
    };
  }
  const calibration::CalibrationOutcome outcome =
      calibration::RunCalibrationSequence(*session.link, context.ui, options);
  context.ui.Pauses().EndProgress();

  bool report_ok = true;
  if (!report_folder.empty() && outcome.result == calibration::CalibrationResult::kFailed) {
    // Tables from a failed run are not what the scanner holds: no report is made of them.
    context.out << "No calibration report written: the calibration failed ("
                << calibration::FailureText(outcome.failure) << ")\n";
  } else if (!report_folder.empty() &&
             outcome.result == calibration::CalibrationResult::kComplete) {
    if (report.empty()) {
      context.out << "No calibration report: "
                  << (outcome.path == calibration::CalibrationPath::kSelfCalibration
                          ? "the scanner calibrated itself\n"
                          : "no table was measured\n");
    } else {
      std::string error;
      report_ok = report.Write(report_folder, &error);
      if (report_ok) {
        context.out << "Calibration report in " << report_folder.string() << '\n';
        for (const auto& table : report.tables()) {
          context.out << "  " << table.resolution << " dpi\n";
          for (const auto& line : calibration::CameraSummaryLines(table)) {
            context.out << "    " << line << '\n';
          }
        }
      } else {
        context.err << "orvik-cli: calibrate: report: " << error << '\n';
      }
    }
  }
  const bool complete = outcome.result == calibration::CalibrationResult::kComplete;
  return complete && report_ok ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
