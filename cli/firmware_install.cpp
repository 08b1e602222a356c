// orvik-cli firmware install FILE.cab

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "cli/firmware_command.h"
#include "cli/scanner_session.h"
#include "core/firmware/firmware_installer.h"
#include "platform/files/unique_fd.h"

namespace orvik::cli {

int RunFirmwareInstall(CliContext& context, std::span<const std::string> args) {
  if (args.size() != 1 || args[0].empty() || args[0].starts_with("-")) {
    context.err << "usage: orvik-cli [--simulate[=PROFILE]] [--yes] firmware install FILE.cab\n";
    return kExitUsage;
  }
  const std::filesystem::path cabinet = args[0];
  // A path that cannot be read is the person's typing error: say so before the scanner is
  // touched (the installer would only say "Data corrupt" after the warning).
  if (!files::OpenRegularFile(cabinet, O_RDONLY).valid()) {
    context.err << "orvik-cli firmware install: " << cabinet.string() << ": "
                << std::strerror(errno) << '\n';
    return kExitFailure;
  }
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;
  const auto outcome =
      firmware::FileVariant(*session.link, context.ui, std::filesystem::absolute(cabinet));
  return firmware::Succeeded(outcome) ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
