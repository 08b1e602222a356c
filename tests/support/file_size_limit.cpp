/*
 * The constructor ignores SIGXFSZ before it lowers the process's file size limit, and the
 * destructor restores the two in reverse order.
 */
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>

namespace orvik::testing {

ScopedFileSizeLimit::ScopedFileSizeLimit(size_t max_bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (::sigaction(SIGXFSZ, &ignore, &old_action_) != 0) ADD_FAILURE() << "sigaction failed";
  if (::getrlimit(RLIMIT_FSIZE, &old_limit_) != 0) ADD_FAILURE() << "getrlimit failed";
  rlimit limit = old_limit_;
  // Only the soft limit moves; with the hard limit kept, an unprivileged process may raise it
  // back.
  limit.rlim_cur = max_bytes;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "setrlimit failed";
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_limit_);
  ::sigaction(SIGXFSZ, &old_action_, nullptr);
}

}  // namespace orvik::testing
