#include "platform/files/atomic_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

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

// A link in a sticky folder is followed only when it belongs to the caller or to the folder's
// owner: otherwise another user may have planted it to steer the write.
bool PlantedLink(const fs::path& path, const struct stat& link) {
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
int WriteThrough(const fs::path& path, bool follow, std::span<const uint8_t> bytes) {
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
  if (!WriteAll(fd.get(), bytes)) return errno;
  if (S_ISREG(info.st_mode) && ::fsync(fd.get()) != 0) return errno;
  return ::close(fd.Release()) == 0 ? 0 : errno;
}

// Makes a new file beside `target`, named after it, with `mode` less the umask.
UniqueFd MakeTemporary(const fs::path& folder, const fs::path& target, mode_t mode,
                       std::string& name) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[8];
    if (::getrandom(random, sizeof random, 0) != sizeof random) return {};
    std::string suffix;
    for (const unsigned char r : random) suffix += kLetters[r % (sizeof kLetters - 1)];
    name = (folder / ("." + target.filename().string() + "." + suffix)).string();
    UniqueFd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return {};
}

// Writes a temporary file and renames it over `target` (which the rename replaces when it is
// a regular file or a link). `old` describes the regular file replaced, if any.
int RenameInto(const fs::path& target, const struct stat* old, mode_t new_file_mode,
               std::span<const uint8_t> bytes) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temp_name;
  UniqueFd temp = MakeTemporary(folder, target, old ? 0600 : new_file_mode, temp_name);
  if (!temp.valid()) return errno;

  const auto fail = [&temp_name](int error) {
    ::unlink(temp_name.c_str());
    return error;
  };
  if (old != nullptr) {
    // Root saving another user's file keeps it theirs; anyone else cannot, and need not.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      [[maybe_unused]] const int kept = ::fchown(temp.get(), old->st_uid, old->st_gid);
    }
    if (::fchmod(temp.get(), old->st_mode & 07777) != 0) return fail(errno);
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

}  // namespace

int ReplaceFileAtomically(const fs::path& path, std::span<const uint8_t> bytes,
                          mode_t new_file_mode) {
  struct stat here {};
  if (::lstat(path.c_str(), &here) != 0) {
    if (errno != ENOENT) return errno;
    return RenameInto(path, nullptr, new_file_mode, bytes);
  }
  if (S_ISREG(here.st_mode)) return RenameInto(path, &here, new_file_mode, bytes);
  if (S_ISDIR(here.st_mode)) return EISDIR;
  if (S_ISBLK(here.st_mode)) return EINVAL;
  if (!S_ISLNK(here.st_mode)) return WriteThrough(path, /*follow=*/false, bytes);

  if (PlantedLink(path, here)) return EACCES;
  struct stat target {};
  const bool resolves = ::stat(path.c_str(), &target) == 0;
  if (InKernelFolder(path) || (resolves && (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode) ||
                                            S_ISSOCK(target.st_mode)))) {
    return WriteThrough(path, /*follow=*/true, bytes);
  }
  return RenameInto(path, nullptr, new_file_mode, bytes);
}

}  // namespace orvik::files
