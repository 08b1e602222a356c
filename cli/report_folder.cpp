#include "cli/report_folder.h"

#include <filesystem>

#include "cli/cli_texts.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/folder_save.h"

namespace orvik::cli {

int PrepareReportFolder(CliContext& context, std::string_view command,
                        const std::optional<std::string>& folder,
                        std::span<const std::string> names) {
  if (!folder) return kExitOk;
  const std::filesystem::path path = *folder;
  int error = files::MakeFolders(path);
  if (error == 0) error = files::CheckFolderSave(path, names);
  if (error == 0) return kExitOk;
  context.err << "orvik-cli: " << command << ": --report " << path.string() << ": "
              << FileErrorText(error) << '\n';
  return kExitFailure;
}

}  // namespace orvik::cli
