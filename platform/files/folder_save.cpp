#include "platform/files/folder_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/atomic_replace.h"
#include "platform/files/held_stop_signals.h"
#include "platform/files/unique_fd.h"

namespace orvik::files {
namespace {

namespace fs = std::filesystem;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// An entry of a sticky folder is the caller's to use only when it or the folder's owner owns it.
bool PlantedIn(int dir, const struct stat& entry) {
  struct stat folder {};
  if (::fstat(dir, &folder) != 0) return true;
  if ((folder.st_mode & S_ISVTX) == 0) return false;
  return entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid;
}

// Opens `folder` one part at a time; with `make`, creates the parts that are missing.
int OpenFolder(const fs::path& folder, bool make, mode_t mode, UniqueFd& opened) {
  UniqueFd dir(::open(folder.is_absolute() ? "/" : ".", kFolderFlags));
  if (!dir.valid()) return errno;
  for (const fs::path& part : folder.relative_path()) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    struct stat info {};
    if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !make) return errno;
      if (::mkdirat(dir.get(), name.c_str(), mode) != 0 && errno != EEXIST) return errno;
      if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    }
    int flags = kFolderFlags;
    if (S_ISLNK(info.st_mode)) {
      if (PlantedIn(dir.get(), info)) return EACCES;
    } else if (S_ISDIR(info.st_mode)) {
      flags |= O_NOFOLLOW;  // what was checked is what is opened
    } else {
      return ENOTDIR;
    }
    UniqueFd next(::openat(dir.get(), name.c_str(), flags));
    if (!next.valid()) return errno;
    dir = std::move(next);
  }
  opened = std::move(dir);
  return 0;
}

// What stands at `name` in `dir`, for a file of the set to take its place.
int CheckEntry(int dir, const std::string& name) {
  struct stat info {};
  if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? 0 : errno;
  }
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (PlantedIn(dir, info)) return EACCES;
  // A link is replaced itself, like a file; nothing is written through.
  return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) ? 0 : kNotRegularFile;
}

int CheckNames(int dir, std::span<const std::string> names, std::string* failed_name) {
  for (const std::string& name : names) {
    const int error =
        name.empty() || name.find('/') != std::string::npos ? EINVAL : CheckEntry(dir, name);
    if (error != 0) {
      if (failed_name) *failed_name = name;
      return error;
    }
  }
  return 0;
}

// Makes a new private folder ".report-XXXXXXXX" in `dir`.
int MakeStaging(int dir, std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[8];
    if (::getrandom(random, sizeof random, 0) != sizeof random) return errno;
    name = ".report-";
    for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
    if (::mkdirat(dir, name.c_str(), 0700) == 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Writes one file of the set into the staging folder, whole and flushed.
int WriteStaged(int dir, int staging, const FolderFile& file) {
  struct stat old {};
  const bool keep = ::fstatat(dir, file.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISREG(old.st_mode) && old.st_uid == ::geteuid();
  UniqueFd fd(::openat(staging, file.name.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       keep ? 0600 : file.mode));
  if (!fd.valid()) return errno;
  if (keep) {
    if (old.st_gid != ::getegid()) {
      [[maybe_unused]] const int kept = ::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd.get(), old.st_mode & 07777) != 0) return errno;
  }
  if (!WriteAll(fd.get(), file.bytes)) return errno;
  if (::fsync(fd.get()) != 0) return errno;
  return ::close(fd.Release()) == 0 ? 0 : errno;
}

}  // namespace

int MakeFolders(const fs::path& folder, mode_t mode) {
  UniqueFd dir;
  return OpenFolder(folder, /*make=*/true, mode, dir);
}

int CheckFolderSave(const fs::path& folder, std::span<const std::string> names) {
  UniqueFd dir;
  if (const int error = OpenFolder(folder, /*make=*/false, 0, dir); error != 0) return error;
  if (const int error = CheckNames(dir.get(), names, nullptr); error != 0) return error;
  return ::faccessat(dir.get(), ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int SaveFilesIntoFolder(const fs::path& folder, std::span<const FolderFile> files,
                        std::span<const std::string> stale, std::string* failed_name) {
  UniqueFd dir;
  if (const int error = OpenFolder(folder, /*make=*/true, 0777, dir); error != 0) return error;
  std::vector<std::string> names;
  for (const FolderFile& file : files) names.push_back(file.name);
  if (const int error = CheckNames(dir.get(), names, failed_name); error != 0) return error;

  // From the private folder's making to its removal no stop may end the program: it would
  // leave the folder behind. Writing a report takes well under a second.
  const HeldStopSignals held;
  std::string staging_name;
  if (const int error = MakeStaging(dir.get(), staging_name); error != 0) return error;
  UniqueFd staging(::openat(dir.get(), staging_name.c_str(), kFolderFlags | O_NOFOLLOW));
  size_t staged = 0;  // files[0 .. staged) stand in the staging folder
  const auto fail = [&](int error, size_t from, const std::string& name) {
    for (size_t i = from; i < staged; ++i) ::unlinkat(staging.get(), names[i].c_str(), 0);
    ::unlinkat(dir.get(), staging_name.c_str(), AT_REMOVEDIR);
    if (failed_name && !name.empty()) *failed_name = name;
    return error;
  };
  if (!staging.valid()) return fail(errno, 0, {});
  for (const FolderFile& file : files) {
    const int error = WriteStaged(dir.get(), staging.get(), file);
    ++staged;  // made, whole or not
    if (error != 0) return fail(error, 0, file.name);
  }

  for (size_t i = 0; i < files.size(); ++i) {
    if (::renameat(staging.get(), names[i].c_str(), dir.get(), names[i].c_str()) != 0) {
      return fail(errno, i, names[i]);
    }
  }
  for (const std::string& name : stale) {
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    if (name.empty() || name.find('/') != std::string::npos) continue;
    struct stat info {};
    if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if ((S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && !PlantedIn(dir.get(), info)) {
      ::unlinkat(dir.get(), name.c_str(), 0);
    }
  }
  ::unlinkat(dir.get(), staging_name.c_str(), AT_REMOVEDIR);
  ::fsync(dir.get());
  return 0;
}

}  // namespace orvik::files
