/*
 * Runs the calibration check scan and presents its measured result as translated text tables or as
 * one JSON object, with an optional report folder. Run first sorts out the cancelled and faulty
 * outcomes, which end with a message on the error stream and no result. A measured result then
 * goes to PrintJsonResult or PrintText, and after that to the report writer. Both printers read
 * the same CheckResult, in which the channel index selects the row of figures and also the
 * channel's name.
 */
#include "cli/check_calibration_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/json_output.h"
#include "cli/report_folder.h"
#include "core/calibration/check_report.h"
#include "core/operator/translation.h"
#include "core/scan/calibration_check_run.h"

namespace orvik::cli {
namespace {

// Used by the declaration, Prepare and Run alike, so the three cannot drift apart.
constexpr std::string_view kReportOption = "--report";

// Two decimals, halves away from zero: 2.346 becomes 234.6, then 235, then 2.35. NaN comes back as
// it is.
double Rounded(double value) { return std::isnan(value) ? value : std::round(value * 100) / 100; }

// NaN stands for a figure without a value and becomes JSON null, so the array around it keeps its
// length and the positions of its neighbours.
nlohmann::json Number(double value) {
  return std::isnan(value) ? nlohmann::json() : nlohmann::json(Rounded(value));
}

// A share from 0 to 1, to four decimals.
nlohmann::json Share(double value) {
  // Four decimals because shares are small numbers: 0.98768 becomes 9876.8, then 9877, then
  // 0.9877. Two decimals would blur shares that lie close to a threshold.
  return std::isnan(value) ? nlohmann::json() : nlohmann::json(std::round(value * 1e4) / 1e4);
}

// Keys and channel names stay in English here, unlike in PrintText, so scripts read the same
// object in every language. Measured figures are rounded for display only; the verdict comes from
// result.pass() and is not worked out again from the rounded values.
void PrintJsonResult(std::ostream& out, const calibration::CheckResult& result) {
  nlohmann::json object;
  object["verdict"] = result.pass() ? "pass" : "fail";
  nlohmann::json means = nlohmann::json::object();
  // Gives one array per channel under the channel's name, with the cameras in index order.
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
  // The two arrays are filled in step: entry i of the millimetre array is the position of entry i
  // of the column array.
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
  // Holds one object per channel and camera pair that was judged too bright, so a camera can
  // appear under more than one channel.
  for (const auto& b : result.too_bright) {
    bright.push_back({{"channel", calibration::CheckChannelName(b.channel)},
                      {"camera", b.camera},
                      {"top_code_share", Share(b.top_share)}});
  }
  object["too_bright"] = bright;
  // The limits are taken from the result itself, not from constants here, and are written
  // unrounded, so a reader can set the figures against the limits that came with them.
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

// A table of the five cameras per channel in the language in use: its title, then a row a
// channel; the first column as wide as its longest text, and at least as the English one.
constexpr char kCheckWindow[] = "CCalibrationCheckDlg";
using CameraFigures =
    std::array<std::array<double, calibration::check::kCameraCount>, calibration::kCheckChannels>;
// The scale turns stored values into printed ones: 1 leaves levels alone, 100 makes a share of
// 0.25 read 25.0 percent.
void PrintCameraTable(std::ostream& out, std::string_view title, const CameraFigures& figures,
                      double scale) {
  const std::string header = CliText(title);
  std::string channels[calibration::kCheckChannels];
  // Widths are measured with DisplayWidth, not in bytes, because translated text may hold
  // characters of several bytes. The English "camera means (levels)" takes 21 columns, plus 1 is
  // 22, so the minimum of 24 holds.
  size_t width = std::max<size_t>(24, DisplayWidth(header) + 1);
  for (size_t c = 0; c < calibration::kCheckChannels; ++c) {
    channels[c] = operators::Translate(kCheckWindow, calibration::CheckChannelName(c));
    // Counts two columns of indent, the name and one space after it: a name 25 wide widens the
    // column to 28. All names are measured before anything is printed, since the header needs the
    // final width.
    width = std::max(width, 2 + DisplayWidth(channels[c]) + 1);
  }
  out << PaddedTo(header, width);
  for (size_t camera = 0; camera < calibration::check::kCameraCount; ++camera) {
    const std::string name =
        CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "camera %1"), {std::to_string(camera)});
    // A space and a name padded to 9 make 10 columns, the same as "%8.1f" and its two spaces in
    // the rows below. The last name is not padded, so the line has no trailing blanks.
    out << ' ' << (camera + 1 < calibration::check::kCameraCount ? PaddedTo(name, 9) : name);
  }
  out << '\n';
  for (size_t c = 0; c < calibration::kCheckChannels; ++c) {
    char row[160];
    const auto& m = figures[c];
    // The five values are written out by index while the header loops up to kCameraCount, so a
    // change of the camera count has to be made here too. A usual row takes 49 characters with its
    // newline; snprintf cuts anything longer than the buffer and still terminates it.
    std::snprintf(row, sizeof row, "%8.1f  %8.1f  %8.1f  %8.1f  %8.1f\n", scale * m[0],
                  scale * m[1], scale * m[2], scale * m[3], scale * m[4]);
    // The indent has already used two columns, so the name is padded to two less than the width.
    out << "  " << PaddedTo(channels[c], width - 2) << row;
  }
}

// A line of the check's summary in the language in use: its fixed words are looked up, its
// figures stay as they are; a word without a translation stays English.
std::string TranslatedSummaryLine(std::string line) {
  // The words are replaced one after another in the same line, so a later word is also searched
  // for in text that an earlier one has put in.
  static constexpr std::string_view kWords[] = {
      ORVIK_TRANSLATE_NOOP("OrvikCli", "spread of the camera means"),
      ORVIK_TRANSLATE_NOOP("OrvikCli", "seam steps"),
      ORVIK_TRANSLATE_NOOP("OrvikCli", "defective columns"),
      ORVIK_TRANSLATE_NOOP("OrvikCli", "levels"),
      ORVIK_TRANSLATE_NOOP("OrvikCli", "at most"),
      ORVIK_TRANSLATE_NOOP("OrvikCli", "too large"),
  };
  // Knows ASCII letters only; digits, signs and the bytes of other UTF-8 characters count as word
  // boundaries.
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const std::string_view word : kWords) {
    const std::string translated = CliText(word);
    // An unchanged word needs no replacement, which makes the whole function a plain copy when the
    // language has no translations.
    if (translated == word) continue;
    for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at)) {
      const size_t end = at + word.size();
      // Only whole words count: "levels" is replaced in "4 levels," but not inside a longer word
      // such as "sublevels". After such a hit the search goes on behind it.
      if ((at > 0 && letter(line[at - 1])) || (end < line.size() && letter(line[end]))) {
        at = end;
        continue;
      }
      line.replace(at, word.size(), translated);
      // Steps over the inserted text. Without this, a translation that contains the English word
      // would be found again and the loop would not end.
      at += translated.size();
    }
  }
  return line;
}

void PrintText(std::ostream& out, const calibration::CheckResult& result) {
  const auto lines = calibration::CheckSummaryLines(result);
  out << operators::Translate(kCheckWindow, result.pass() ? "Pass" : "Fail") << '\n';
  PrintCameraTable(out, ORVIK_TRANSLATE_NOOP("OrvikCli", "camera means (levels)"),
                   result.camera_means, 1);
  PrintCameraTable(out, ORVIK_TRANSLATE_NOOP("OrvikCli", "samples at 255 (%)"),
                   result.camera_top_share, 100);
  // Starts at 1, so the first summary line is left out; the translated verdict above is printed
  // from pass() instead. With no lines at all the loop does nothing.
  for (size_t i = 1; i < lines.size(); ++i) out << TranslatedSummaryLine(lines[i]) << '\n';
}

}  // namespace

// Built once, on the first call, and kept until the program ends, so callers may hold the
// reference. The limits named in the help text are not tied to CheckThresholds and must be changed
// along with them.
const CommandDeclaration& CheckCalibrationCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "check-calibration",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "scan the target again and measure how evenly the calibration came out"),
      .forms = {{.options = {{.name = kReportOption, .value = "DIR", .kind = ValueKind::kFolder}},
                 .asks = true,
                 .json = true}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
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
          "for a wrong command line.\n")};
  return kDeclaration;
}

// Passes on the two file names that belong to the check's report, with the folder as given or
// absent, and returns the helper's result as its own.
int CheckCalibrationCommand::Prepare(CliContext& context, const ParsedCommand& command) {
  const std::string names[] = {calibration::kCheckCsvName, calibration::kCheckSvgName};
  return PrepareReportFolder(context, "check-calibration", command.Value(kReportOption), names);
}

int CheckCalibrationCommand::Run(CliContext& context, const ParsedCommand& command,
                                 const ScannerSession& scanner_session) {
  const bool json = command.Has(kJsonOption);
  const scan::CalibrationCheckRun run =
      scan::RunCalibrationCheck(*scanner_session.link, context.ui);
  // Both early returns come before anything is written to standard output, so a run without a
  // verdict gives no JSON object and no report.
  switch (run.outcome) {
    case scan::CheckOutcome::kCancelled:
      context.err << "orvik-cli: check-calibration: "
                  << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cancelled at the target prompt"))
                  << '\n';
      return kExitFailure;
    case scan::CheckOutcome::kFault:
      context.err << "orvik-cli: check-calibration: "
                  << operators::TranslatedFixedText(scan::CheckFaultText(run)) << '\n';
      return kExitFailure;
    case scan::CheckOutcome::kMeasured:
      break;
  }
  // With JSON asked for, the line about the report moves to the display stream and standard output
  // holds the object alone.
  std::ostream& lines = json ? context.display : context.out;
  if (json) {
    // Printed before the report is written, so the object cannot tell whether that worked; the
    // exit status and the error stream do.
    PrintJsonResult(context.out, run.result);
  } else {
    PrintText(context.out, run.result);
  }
  bool report_ok = true;
  // The report does not depend on the verdict: a check that ends in "Fail" gets its files too.
  if (const auto folder = command.Value(kReportOption)) {
    std::string error;
    report_ok = calibration::WriteCheckReport(run.result, *folder, &error);
    if (report_ok) {
      lines << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Check report in %1"), {*folder}) << '\n';
    } else {
      context.err << "orvik-cli: check-calibration: report: " << error << '\n';
    }
  }
  // Both parts must hold: a passing check whose report could not be written exits with
  // kExitFailure, just like a failing one.
  return run.result.pass() && report_ok ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
