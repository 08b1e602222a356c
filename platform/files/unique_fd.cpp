/*
 * Wraps POSIX descriptors so that opening refuses anything but a regular file and transfers loop
 * until they are complete, with errno carrying the reason for a failure.
 */
#include "platform/files/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orvik::files {

void UniqueFd::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

UniqueFd OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode) {
  UniqueFd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode));
  if (!fd.valid()) return fd;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) {
    // Kept aside because the close inside Reset may overwrite errno.
    const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    fd.Reset();
    errno = error;
  }
  return fd;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Without this, a write that takes nothing would loop forever.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::vector<uint8_t>& bytes, size_t limit) {
  bytes.clear();
  uint8_t chunk[65536];
  while (bytes.size() < limit) {
    // Never asks past the limit: with 100000 the requests are at most 65536, then 34464 after a
    // full first read.
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return true;
}

}  // namespace orvik::files
