#include "platform/files/atomic_replace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/files/unique_fd.h"

namespace orvik::files {
namespace {

// The file a save really replaces: a symbolic link is followed so the link survives.
int ResolveTarget(const std::filesystem::path& path, std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
    target = path;
    return 0;
  }
  target = std::filesystem::weakly_canonical(path, error);
  return error ? error.value() : 0;
}

}  // namespace

int ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::filesystem::path target;
  if (const int error = ResolveTarget(path, target)) return error;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  std::string temp_name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  UniqueFd temp(::mkostemp(temp_name.data(), O_CLOEXEC));
  if (!temp.valid()) return errno;

  const auto fail = [&temp_name](int error) {
    ::unlink(temp_name.c_str());
    return error;
  };
  struct stat old_info {};
  if (::stat(target.c_str(), &old_info) == 0 &&
      ::fchmod(temp.get(), old_info.st_mode & 07777) != 0) {
    return fail(errno);
  }
  if (!WriteAll(temp.get(), bytes) || ::fsync(temp.get()) != 0) return fail(errno);
  if (::close(temp.Release()) != 0) return fail(errno);
  if (::rename(temp_name.c_str(), target.c_str()) != 0) return fail(errno);

  // The rename is done; a folder that cannot be flushed does not undo it.
  if (UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.valid()) {
    ::fsync(dir.get());
  }
  return 0;
}

}  // namespace orvik::files
