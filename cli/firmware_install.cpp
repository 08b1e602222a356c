// orvik-cli firmware install FILE.cab

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "cli/cli_texts.h"
#include "cli/firmware_command.h"
#include "core/firmware/firmware_installer.h"
#include "platform/files/unique_fd.h"

namespace orvik::cli {

int CheckFirmwareCabinet(CliContext& context, const std::string& cabinet) {
  // A path that cannot be read is the person's typing error: say so before the scanner is
  // touched (the installer would only say "Data corrupt" after the warning).
  if (!files::OpenRegularFile(cabinet, O_RDONLY).valid()) {
    context.err << "orvik-cli firmware install: " << cabinet << ": " << FileErrorText(errno)
                << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

int InstallFirmware(CliContext& context, const std::string& cabinet,
                    const ScannerSession& scanner_session) {
  const auto outcome =
      firmware::FileVariant(*scanner_session.link, context.ui, std::filesystem::absolute(cabinet));
  return firmware::Succeeded(outcome) ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
