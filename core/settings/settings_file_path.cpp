/*
 * Works out the full path of a settings file and makes the folders that lead to it.
 * SettingsFilePath first builds the path in memory and tests its length, then creates the base
 * folder and hands each deeper one to MakeFolder. Failures leave as CAppSettingsException, so a
 * returned path has its folders in place.
 */
#include "core/settings/settings_file_path.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "core/settings/app_settings_exception.h"
#include "platform/paths/user_dirs.h"
#include "platform/text/wide_text.h"

namespace orvik::settings {
namespace {

// Makes `folder` when nothing of that name exists; something else in its place is refused.
void MakeFolder(const std::filesystem::path& folder) {
  struct stat info {};
  // stat follows links, so a link to a folder is accepted as a folder.
  if (::stat(folder.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) throw CAppSettingsException::FromSystemError(kErrorCannotMake);
    return;
  }
  if (errno != ENOENT) throw CAppSettingsException::FromSystemError(0);
  if (::mkdir(folder.c_str(), 0700) == 0) return;
  const int error = errno;
  if (error == EEXIST) {  // a dangling link, or made meanwhile by another copy of the program
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw CAppSettingsException::FromSystemError(kErrorCannotMake);
  }
  errno = error;
  throw CAppSettingsException::FromSystemError(0);
}

}  // namespace

std::filesystem::path SettingsFilePath(std::wstring_view company, std::wstring_view application,
                                       std::wstring_view version, std::wstring_view file_name) {
  const std::optional<std::filesystem::path> base = paths::ConfigHome();
  if (!base) throw CAppSettingsException::FromSystemError(kErrorPathNotFound);

  std::vector<std::wstring_view> names = {company, application};
  if (!version.empty()) names.push_back(version);
  // With base /c and the names A, B and 1.1 this holds /c/A, /c/A/B and /c/A/B/1.1, outermost
  // first, because mkdir makes only one level at a time.
  std::vector<std::filesystem::path> folders;
  std::filesystem::path path = *base;
  for (std::wstring_view name : names) {
    path /= text::WideToUtf8(name);
    folders.push_back(path);
  }
  path /= text::WideToUtf8(file_name);
  // Tested before a folder is made, so a refused path leaves nothing behind: 259 characters pass,
  // 260 do not.
  if (text::Utf8ToWide(path.string()).size() > kMaxSettingsPathChars) {
    throw CAppSettingsException::FromSystemError(kErrorFilenameTooLong);
  }

  if (!paths::EnsurePrivateDir(*base)) throw CAppSettingsException::FromSystemError(0);
  for (const auto& folder : folders) MakeFolder(folder);
  return path;
}

}  // namespace orvik::settings
