/*
 * Makes and checks a report folder in steps that share one error code: a later check runs only
 * while no earlier one has failed, so the first reason is the one printed.
 */
#include "cli/report_folder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace orvik::cli {

int PrepareReportFolder(CliContext& context, std::string_view command,
                        const std::optional<std::string>& folder) {
  if (!folder) return kExitOk;
  const std::filesystem::path path = *folder;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && !std::filesystem::is_directory(path, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  // Adding a file to a folder needs both write and search permission.
  if (!error && ::access(path.c_str(), W_OK | X_OK) != 0) {
    error = std::error_code(errno, std::generic_category());
  }
  if (!error) return kExitOk;
  context.err << "orvik-cli: " << command << ": --report " << path.string() << ": "
              << error.message() << '\n';
  return kExitFailure;
}

}  // namespace orvik::cli
