/*
 * Runs the scanner's calibration sequence from a terminal and tells how it ended as text lines or
 * one JSON object, with a folder of report files on request. Prepare passes the folder and the
 * report's file names to a shared helper. Run sets the options, starts the sequence and lets an
 * observer collect the correction tables while it runs; the report is written only after a
 * complete run that delivered tables. A RunSummary carries the outcome and the state of the report
 * to the JSON printer, which comes last because it states whether the report was written.
 */
#include "cli/calibrate_command.h"

#include <filesystem>

#include "cli/cli_texts.h"
#include "cli/json_output.h"
#include "cli/report_folder.h"
#include "core/calibration/calibration_report.h"
#include "core/calibration/calibration_sequence.h"
#include "core/operator/translation.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"

namespace orvik::cli {
namespace {

// Shared by the declaration, Prepare and Run, so the option that is declared is also the one
// looked up.
constexpr std::string_view kReportOption = "--report";

// The line that names the correction tables the scanner did not give back, on the terminal.
std::string NotComparedText(const std::vector<int32_t>& blocks) {
  std::string ids;
  // The separator goes in front of every id but the first: blocks 3 and 7 give "3, 7", a single
  // block gives "3" with no comma.
  for (const int32_t block : blocks) ids += (ids.empty() ? "" : ", ") + std::to_string(block);
  return blocks.size() == 1
             ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                            "Correction tables sent but not compared: the scanner "
                                            "does not give back block %1"),
                       {ids})
             : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                            "Correction tables sent but not compared: the scanner "
                                            "does not give back blocks %1"),
                       {ids});
}

// These words are the values of "result" in the JSON object and are not translated, so changing
// one changes what scripts read. The switch has no default, which lets a compiler warn about an
// enumerator left out; the cancelled case shares the last return.
std::string_view ResultName(calibration::CalibrationResult result) {
  switch (result) {
    case calibration::CalibrationResult::kComplete:
      return "complete";
    case calibration::CalibrationResult::kFailed:
      return "failed";
    case calibration::CalibrationResult::kCancelled:
      break;
  }
  return "cancelled";
}

// Built like ResultName. A run that took neither path reads "none", not null.
std::string_view PathName(calibration::CalibrationPath path) {
  switch (path) {
    case calibration::CalibrationPath::kHostCalibration:
      return "host";
    case calibration::CalibrationPath::kSelfCalibration:
      return "self";
    case calibration::CalibrationPath::kNone:
      break;
  }
  return "none";
}

// What a run ended with, for the text lines and the JSON object alike.
struct RunSummary {
  calibration::CalibrationOutcome outcome;
  std::filesystem::path report_folder;  // empty: no report asked for
  // Stays false when no report was asked for, when the run did not complete, when no table arrived
  // and when writing failed.
  bool report_written = false;
  // Borrowed, not owned: Run points it at its own local report, which lives until the summary has
  // been printed. PrintJsonSummary dereferences it only when report_written is true, so that flag
  // must not be set while this is null.
  const calibration::CalibrationReport* report = nullptr;
};

// The same keys are written whatever the outcome, so a reader need not test for their presence:
// "failure" and "report_folder" turn null when there is nothing to tell, and "report" turns into
// an empty array.
void PrintJsonSummary(std::ostream& out, const RunSummary& summary) {
  nlohmann::json object;
  object["result"] = ResultName(summary.outcome.result);
  object["path"] = PathName(summary.outcome.path);
  object["failure"] = summary.outcome.failure == calibration::CalibrationFailure::kNone
                          ? nlohmann::json()
                          : nlohmann::json(calibration::FailureText(summary.outcome.failure));
  object["report_folder"] = summary.report_folder.empty()
                                ? nlohmann::json()
                                : nlohmann::json(summary.report_folder.string());
  object["report_written"] = summary.report_written;
  nlohmann::json tables = nlohmann::json::array();
  // Tables that were measured but could not be written are left out as well, so a filled "report"
  // array means that the files exist.
  if (summary.report_written) {
    for (const auto& table : summary.report->tables()) {
      nlohmann::json cameras = nlohmann::json::array();
      // The camera number is the position in the table, counted from 0, as in the text lines that
      // Run prints.
      for (size_t camera = 0; camera < table.cameras.size(); ++camera) {
        cameras.push_back({{"camera", camera},
                           {"pixels", table.cameras[camera].pixels},
                           {"gain_at_limit", table.cameras[camera].gain_at_limit},
                           {"clipped", table.cameras[camera].clipped}});
      }
      tables.push_back({{"resolution", table.resolution}, {"cameras", cameras}});
    }
  }
  object["report"] = tables;
  // Correction blocks sent whole that the scanner did not give back to compare.
  object["tables_not_compared"] = summary.outcome.unchecked_blocks;
  PrintJson(out, object);
}

}  // namespace

// The function-local static is built on the first call and lives until the program ends, so the
// returned reference stays valid. File names and limits quoted in the help are plain text and have
// to be kept in step with the code by hand.
const CommandDeclaration& CalibrateCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "calibrate",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "calibrate the scanner (the Calibrate button), optionally with a report"),
      .forms = {{.options = {{.name = kReportOption, .value = "DIR", .kind = ValueKind::kFolder}},
                 .asks = true,
                 .json = true}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Runs the Calibrate button's sequence. First asks \"Insert Calibration target as\n"
          "shown\" as a y/N question (--yes answers it). Scanners with firmware before 1.07 are\n"
          "calibrated by the utility: black and white captures at 600 and 1200 dpi, correction\n"
          "tables computed and uploaded, about four minutes of fixed waits plus the transfers;\n"
          "later firmware calibrates itself while the utility waits. On a terminal a progress\n"
          "bar shows the step that runs; otherwise each step is one plain line. Ends with\n"
          "\"Complete\" or \"Failed\". Every block written is read back and compared; a scanner\n"
          "that does not give the correction tables back cannot show them: they count as\n"
          "sent, and a line (and the activity log, the report's summary.txt and --json's\n"
          "tables_not_compared) says which were not compared.\n"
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
          "scanner or a report that could not be written; 2 for a wrong command line.\n")};
  return kDeclaration;
}

// The option's value is passed on whether present or not, and the helper's result is returned
// unchanged. The names come from CalibrationReport, so the list is not repeated here.
int CalibrateCommand::Prepare(CliContext& context, const ParsedCommand& command) {
  return PrepareReportFolder(context, "calibrate", command.Value(kReportOption),
                             calibration::CalibrationReport::FileNames());
}

int CalibrateCommand::Run(CliContext& context, const ParsedCommand& command,
                          const ScannerSession& scanner_session) {
  RunSummary summary;
  // An absent option becomes an empty path, which the tests below take as no report wanted.
  summary.report_folder = command.Value(kReportOption).value_or("");
  const bool json = command.Has(kJsonOption);
  calibration::CalibrationReport report;
  summary.report = &report;
  calibration::CalibrationOptions options;
  const auto settings_xml = settings::OpenProgramSettings(settings::kSettingsFileName);
  // The bound for a scanner that calibrates itself is in milliseconds and comes from the program
  // settings, not from the command line.
  options.self_calibration_bound_ms = settings::RoutineTimeLimitMs(*settings_xml);
  if (!summary.report_folder.empty()) {
    // The lambda holds the report by reference, so the report must outlive the sequence call.
    // Without a folder no observer is set and the report receives no tables.
    options.table_observer = [&report](const calibration::PixelCorrectionTable& table) {
      report.Add(table);
    };
  }
  summary.outcome = calibration::RunCalibrationSequence(*scanner_session.link, context.ui, options);
  // Progress is ended before the first result line, so that the two do not mix on a terminal.
  context.ui.Pauses().EndProgress();

  const auto& outcome = summary.outcome;
  // The text lines about the report go where the operator reads, the JSON object carries them.
  std::ostream& lines = json ? context.display : context.out;
  // The uncompared blocks are worded twice: this text goes into the report and, when empty, means
  // there is nothing to tell; NotComparedText gives the line for the operator. The note has to be
  // added before Write is called.
  const std::string not_compared = calibration::TablesNotComparedText(outcome.unchecked_blocks);
  if (!not_compared.empty()) {
    lines << NotComparedText(outcome.unchecked_blocks) << '\n';
    report.AddNote(not_compared);  // summary.txt stays in English, as the rest of the report
  }
  // Starts true so that a run without a report to write keeps its exit status; only a failed Write
  // clears it.
  bool report_ok = true;
  // A cancelled run matches neither branch and so gets no line about the report.
  if (!summary.report_folder.empty() && outcome.result == calibration::CalibrationResult::kFailed) {
    // Tables from a failed run are not what the scanner holds: no report is made of them.
    lines << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                          "No calibration report written: the calibration "
                                          "failed (%1)"),
                     {operators::TranslatedFixedText(calibration::FailureText(outcome.failure))})
          << '\n';
  } else if (!summary.report_folder.empty() &&
             outcome.result == calibration::CalibrationResult::kComplete) {
    // A complete run can still leave the report empty; the path taken decides which of two reasons
    // is given.
    if (report.empty()) {
      lines << (outcome.path == calibration::CalibrationPath::kSelfCalibration
                    ? CliText(ORVIK_TRANSLATE_NOOP(
                          "OrvikCli", "No calibration report: the scanner calibrated itself"))
                    : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                   "No calibration report: no table was measured")))
            << '\n';
    } else {
      std::string error;
      report_ok = report.Write(summary.report_folder, &error);
      summary.report_written = report_ok;
      if (report_ok) {
        lines << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Calibration report in %1"),
                         {summary.report_folder.string()})
              << '\n';
        for (const auto& table : report.tables()) {
          lines << "  " << table.resolution << " dpi\n";
          for (size_t camera = 0; camera < table.cameras.size(); ++camera) {
            // The placeholders are filled in order: camera 2 with 5000 pixels, 3 at the limit and
            // none clipped reads "camera 2: 5000 pixels, 3 with gain 4095, 0 clipped".
            const calibration::CameraSummary& c = table.cameras[camera];
            // The line the report window shows under its plot, in the window's words.
            lines << "    "
                  << FillPlaceholders(operators::Translate(
                                          "CCalibrationReportDlg",
                                          "camera %1: %2 pixels, %3 with gain 4095, %4 clipped"),
                                      {std::to_string(camera), std::to_string(c.pixels),
                                       std::to_string(c.gain_at_limit), std::to_string(c.clipped)})
                  << '\n';
          }
        }
      } else {
        // Goes to the error stream in both modes, which keeps standard output free for the JSON
        // object.
        context.err << "orvik-cli: calibrate: report: " << error << '\n';
      }
    }
  }
  if (json) PrintJsonSummary(context.out, summary);
  const bool complete = outcome.result == calibration::CalibrationResult::kComplete;
  // The condition is the whole of "complete && report_ok": a complete calibration whose report
  // could not be written still exits with kExitFailure.
  return complete && report_ok ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
