#pragma once
// The service report: one archive (tar.gz) with what a developer needs to understand a scanner
// that misbehaves: versions and identity, blocks 7 and 23 raw and decoded, the settings check,
// the activity log, the component's trace log, the USB port and connection settings, the last
// escape records the user made, and a README naming each file. orvik-cli report and the
// window's Help menu make it from the same start-up: it only reads from the scanner.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/diagnostics/tar_gz.h"
#include "core/session/scanner_startup.h"

namespace orvik::diagnostics {

// Every member lies in this folder of the archive.
inline constexpr std::string_view kReportFolder = "orvik-report/";

struct ReportFile {
  ArchiveMember file;  // its name with kReportFolder
  std::string what;    // one line, as the README says it
  bool cut = false;    // a log or record larger than 64 MiB, kept to its first 64 MiB
};

// The report's files, README.txt first, from `startup` (the program's start-up just made, also
// one that was refused) and the user's files; `program` names the program in the README.
std::vector<ReportFile> ServiceReportFiles(const session::StartupResult& startup,
                                           std::string_view program);

// Writes the archive of `files` to `path`, whole or not at all (mode 0600), dated now. 0, or
// the errno of the failure (ENOMEM when the archive could not be made).
int WriteServiceReport(const std::filesystem::path& path, const std::vector<ReportFile>& files);

// "orvik-report-YYYYMMDD-HHMMSS.tar.gz", the time now in UTC.
std::string DefaultServiceReportName();

// `pattern` (strftime's, e.g. "orvik-record-%Y%m%d-%H%M%S.rec") filled with the time now in UTC.
std::string NameWithUtcTime(const char* pattern);

}  // namespace orvik::diagnostics
