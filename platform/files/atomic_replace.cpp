#include "platform/files/atomic_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/held_stop_signals.h"
#include "platform/files/unique_fd.h"

namespace orvik::files {
namespace {

namespace fs = std::filesystem;

// /dev and /proc hold the names of streams ("/dev/stdout", "/proc/self/fd/1") that lead to
// whatever the descriptor is, a regular file included: those are always written through.
bool InKernelFolder(const fs::path& path) {
  std::error_code error;
  const std::string absolute = fs::absolute(path, error).lexically_normal().string();
  return absolute.starts_with("/dev/") || absolute.starts_with("/proc/");
}

// What stands in a sticky folder (a link, a file, a FIFO, a socket) is used only when it belongs
// to the caller or to the folder's owner: otherwise another user may have planted it to steer
// the write, or to receive it.
bool Planted(const fs::path& path, const struct stat& link) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return true;
  if ((info.st_mode & S_ISVTX) == 0) return false;
  return link.st_uid != ::geteuid() && link.st_uid != info.st_uid;
}

UniqueFd ConnectSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  if (name.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return {};
  }
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd.valid()) return fd;
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return {};
  }
  return fd;
}

// Writes into what stands at `path` without replacing it. A regular file is reached only
// through the stream names of InKernelFolder; it is then truncated as a shell redirection does.
int WriteThrough(const fs::path& path, bool follow, const ContentWriter& write) {
  struct stat info {};
  const bool socket = ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
  UniqueFd fd = socket ? ConnectSocket(path)
                       : UniqueFd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK |
                                                           O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
  if (!fd.valid()) return errno;
  if (::fstat(fd.get(), &info) != 0) return errno;
  if (S_ISREG(info.st_mode)) {
    // Something swapped in after the checks is not written.
    if (!InKernelFolder(path)) return EINVAL;
    if (::ftruncate(fd.get(), 0) != 0) return errno;
  } else if (S_ISDIR(info.st_mode) || S_ISBLK(info.st_mode)) {
    return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  }
  // O_NONBLOCK only kept the open from waiting for a FIFO's reader; the writes may wait.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  if (const int error = write(fd.get()); error != 0) return error;
  if (S_ISREG(info.st_mode) && ::fsync(fd.get()) != 0) return errno;
  return ::close(fd.Release()) == 0 ? 0 : errno;
}

fs::path FolderOf(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// A name beside `target`, after it, that nothing is likely to hold: ".NAME.XXXXXXXX".
bool TemporaryName(const fs::path& folder, const fs::path& target, std::string& name) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char random[8];
  if (::getrandom(random, sizeof random, 0) != sizeof random) return false;
  std::string suffix;
  for (const unsigned char r : random) suffix += kLetters[r % (sizeof kLetters - 1)];
  name = (folder / ("." + target.filename().string() + "." + suffix)).string();
  return true;
}

// Makes a new named file beside `target`, with `mode` less the umask.
UniqueFd MakeTemporary(const fs::path& folder, const fs::path& target, mode_t mode,
                       std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (!TemporaryName(folder, target, name)) return {};
    UniqueFd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return {};
}

// An unnamed file in `folder`, when the file system makes one and it can be given a name later
// (through /proc/self/fd, or AT_EMPTY_PATH for a caller allowed it); invalid otherwise, with
// errno from the open.
UniqueFd MakeUnnamed(const fs::path& folder, mode_t mode) {
  if (::access("/proc/self/fd", X_OK) != 0 && ::geteuid() != 0) {
    errno = EOPNOTSUPP;
    return {};
  }
  return UniqueFd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
}

// Names the unnamed file `fd` beside `target` and renames it over `target`. The named file exists
// only between its link and its rename, so no stop may end the program there.
int PublishUnnamed(int fd, const fs::path& folder, const fs::path& target) {
  const HeldStopSignals held;
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  std::string name;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (!TemporaryName(folder, target, name)) return errno;
    int linked = ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
    if (linked != 0 && errno != EEXIST) {
      linked = ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    }
    if (linked == 0) {
      if (::rename(name.c_str(), target.c_str()) == 0) return 0;
      const int error = errno;
      ::unlink(name.c_str());
      return error;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Writes a temporary file and renames it over `target` (which the rename replaces when it is
// a regular file or a link). `old` describes the regular file replaced, if any.
int RenameInto(const fs::path& target, const struct stat* old, mode_t new_file_mode,
               const ContentWriter& write) {
  const fs::path folder = FolderOf(target);
  // Only the caller's own file passes its mode on: another user's file does not make the new
  // content theirs, nor readable as theirs was.
  if (old != nullptr && old->st_uid != ::geteuid()) old = nullptr;
  const mode_t mode = old ? 0600 : new_file_mode;
  std::string temp_name;  // empty while the file has no name
  UniqueFd temp = MakeUnnamed(folder, mode);
  if (!temp.valid()) {
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    temp = MakeTemporary(folder, target, mode, temp_name);
    if (!temp.valid()) return errno;
  }

  const auto fail = [&temp_name](int error) {
    if (!temp_name.empty()) ::unlink(temp_name.c_str());
    return error;
  };
  if (old != nullptr) {
    if (old->st_gid != ::getegid()) {
      [[maybe_unused]] const int kept = ::fchown(temp.get(), static_cast<uid_t>(-1), old->st_gid);
    }
    if (::fchmod(temp.get(), old->st_mode & 07777) != 0) return fail(errno);
  }
  if (const int error = write(temp.get()); error != 0) return fail(error);
  if (::fsync(temp.get()) != 0) return fail(errno);
  if (temp_name.empty()) {
    if (const int error = PublishUnnamed(temp.get(), folder, target); error != 0) return error;
    if (::close(temp.Release()) != 0) return errno;
  } else {
    if (::close(temp.Release()) != 0) return fail(errno);
    if (::rename(temp_name.c_str(), target.c_str()) != 0) return fail(errno);
  }

  // The rename is done; a folder that cannot be flushed does not undo it.
  if (UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.valid()) {
    ::fsync(dir.get());
  }
  return 0;
}

// The folders on the way to `path`: EACCES when one of them is a link planted in a sticky
// folder, as for the file's own link.
int PlantedFolderOnTheWay(const fs::path& path) {
  fs::path prefix;
  for (const fs::path& part : path.parent_path()) {
    prefix /= part;
    if (part == prefix.root_path() || part == "." || part == "..") continue;
    struct stat info {};
    if (::lstat(prefix.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && Planted(prefix, info)) {
      return EACCES;
    }
  }
  return 0;
}

// What stands at `path` and what a save does with it.
enum class Way { kRename, kRenameKeeping, kWriteThrough, kFollowThrough };

int Classify(const fs::path& path, struct stat& here, Way& way) {
  if (const int error = PlantedFolderOnTheWay(path); error != 0) return error;
  if (::lstat(path.c_str(), &here) != 0) {
    if (errno != ENOENT) return errno;
    way = Way::kRename;
    return 0;
  }
  if (S_ISDIR(here.st_mode)) return EISDIR;
  if (Planted(path, here)) return EACCES;
  if (S_ISREG(here.st_mode)) {
    way = Way::kRenameKeeping;
    return 0;
  }
  // A device is made by root alone; a FIFO or a socket would hand the content to whoever
  // listens on it.
  if (S_ISCHR(here.st_mode)) {
    way = Way::kWriteThrough;
    return 0;
  }
  if (!S_ISLNK(here.st_mode)) return kNotRegularFile;
  struct stat target {};
  const bool resolves = ::stat(path.c_str(), &target) == 0;
  if (InKernelFolder(path) || (resolves && S_ISCHR(target.st_mode))) {
    way = Way::kFollowThrough;
  } else if (resolves && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
    return kNotRegularFile;
  } else {
    way = Way::kRename;
  }
  return 0;
}

}  // namespace

int ReplaceFileAtomically(const fs::path& path, const ContentWriter& write, mode_t new_file_mode) {
  struct stat here {};
  Way way = Way::kRename;
  if (const int error = Classify(path, here, way); error != 0) return error;
  switch (way) {
    case Way::kRename:
      return RenameInto(path, nullptr, new_file_mode, write);
    case Way::kRenameKeeping:
      return RenameInto(path, &here, new_file_mode, write);
    case Way::kWriteThrough:
      return WriteThrough(path, /*follow=*/false, write);
    case Way::kFollowThrough:
      return WriteThrough(path, /*follow=*/true, write);
  }
  return EINVAL;
}

int ReplaceFileAtomically(const fs::path& path, std::span<const uint8_t> bytes,
                          mode_t new_file_mode) {
  return ReplaceFileAtomically(
      path, [bytes](int fd) { return WriteAll(fd, bytes) ? 0 : errno; }, new_file_mode);
}

std::string SaveErrorText(int error) {
  return error == kNotRegularFile ? "not a regular file" : std::strerror(error);
}

int CheckReplaceable(const fs::path& path) {
  struct stat here {};
  Way way = Way::kRename;
  if (const int error = Classify(path, here, way); error != 0) return error;
  if (way != Way::kRename && way != Way::kRenameKeeping) return 0;
  // The folder must take a new file: an unnamed one shows it and leaves no trace.
  const fs::path folder = FolderOf(path);
  UniqueFd probe = MakeUnnamed(folder, 0600);
  if (probe.valid()) return 0;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace orvik::files
