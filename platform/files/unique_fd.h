#pragma once
// File descriptors for the small files the programs keep per user (logs, settings): an owning
// handle and the few POSIX calls every one of them needs, with EINTR and short transfers handled.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace orvik::files {

// Owns one file descriptor and closes it when the scope ends.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes the descriptor held (if any) and takes `fd`.
  void Reset(int fd = -1);
  // Gives the descriptor up without closing it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Opens `path` with `flags` (O_RDONLY, O_RDWR | O_CREAT | O_NOFOLLOW, ...; O_CLOEXEC and
// O_NONBLOCK are always added, so a pipe in the file's place cannot block the caller) and `mode`
// for a file it creates. Anything but a regular file is refused (errno EISDIR for a folder, EINVAL
// otherwise). Returns an invalid handle on failure, errno telling why.
UniqueFd OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode = 0600);

// Writes every byte, retrying after EINTR and short writes. False (errno set) when a write
// fails or makes no progress.
bool WriteAll(int fd, std::span<const uint8_t> bytes);

// Reads from the current position to the end of the file, or until `limit` bytes have come,
// into `bytes` (replacing its content). False (errno set) on a read error.
bool ReadAll(int fd, std::vector<uint8_t>& bytes, size_t limit = SIZE_MAX);

}  // namespace orvik::files
