#include "cli/report_command.h"

#include <cstring>

#include "cli/cli_texts.h"
#include "cli/json_output.h"
#include "cli/scanner_session.h"
#include "core/diagnostics/service_report.h"
#include "platform/files/atomic_replace.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kOutputOption = "--output";

std::string CannotWrite(const std::filesystem::path& file, int error) {
  return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot write %1: %2"),
                 {file.string(), FileErrorText(error)});
}

}  // namespace

const CommandDeclaration& ReportCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "report",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "make one archive of versions, blocks, logs and records to send to a developer"),
      .forms = {{.options = {{.name = kOutputOption,
                              .short_name = "-o",
                              .value = "FILE",
                              .kind = ValueKind::kFile}},
                 .json = true}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Finds the scanner as 'info' does, reads its blocks 7 and 23 and writes one archive\n"
          "(tar.gz) with: the utility's and the scanner's versions and identity, both blocks\n"
          "raw and decoded, the settings check (the range check without autocorrection), the\n"
          "activity log, the USB component's trace log, the USB port settings and the\n"
          "connection settings, the last three escape records made with --record, and a\n"
          "README naming each file. It writes nothing to the scanner, and the report is made\n"
          "also when no scanner answers. The archive holds no password; a record made with\n"
          "--record-scan-data holds the scanned images.\n"
          "\n"
          "--output, -o  the archive (default: orvik-report-YYYYMMDD-HHMMSS.tar.gz here, UTC)\n"
          "--json        list what went in, as JSON on standard output\n"
          "Exit status: 0 written, 1 the archive could not be written, 2 usage.\n")};
  return kDeclaration;
}

int ReportCommand::Execute(CliContext& context, const ParsedCommand& command) {
  const std::filesystem::path file =
      command.Value(kOutputOption).value_or(diagnostics::DefaultServiceReportName());
  if (const int error = files::CheckReplaceable(file); error != 0) {
    context.err << "orvik-cli: report: " << CannotWrite(file, error) << '\n';
    return kExitFailure;
  }
  const ScannerSession session = OpenScannerSession(context);
  const std::vector<diagnostics::ReportFile> members =
      diagnostics::ServiceReportFiles(session.startup, "orvik-cli");
  if (const int error = diagnostics::WriteServiceReport(file, members); error != 0) {
    context.err << "orvik-cli: report: " << CannotWrite(file, error) << '\n';
    return kExitFailure;
  }
  if (command.Has(kJsonOption)) {
    nlohmann::json list = nlohmann::json::array();
    for (const diagnostics::ReportFile& member : members) {
      list.push_back({{"name", member.file.name},
                      {"bytes", member.file.bytes.size()},
                      {"what", member.what},
                      {"cut", member.cut}});
    }
    PrintJson(context.out, {{"archive", file.string()},
                            {"scanner_found", !session.startup.Refused()},
                            {"files", list}});
  } else {
    context.out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Report written to %1 (%2 files)"),
                           {file.string(), std::to_string(members.size())})
                << '\n';
  }
  return kExitOk;
}

}  // namespace orvik::cli
