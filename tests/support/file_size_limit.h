#pragma once
// Makes every write past `max_bytes` into any regular file fail with EFBIG for the life of the
// object (the process's file size limit; SIGXFSZ is ignored meanwhile). A real short write and a
// real failing write, as a full disk gives them, without privileges or test hooks in the code.

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace orvik::testing {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(size_t max_bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  struct sigaction old_action_ {};
};

}  // namespace orvik::testing
