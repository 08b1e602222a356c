// orvik-forget-build-tree FILE...: blanks the build tree's path in installed programs and
// libraries (platform/paths/build_tree_record.h), so that an installed program never looks for
// a build tree. Files without the record are left as they are. Run by the install step.
//
// Exit status: 0 done, 1 a file could not be read or written.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/files/unique_fd.h"
#include "platform/paths/build_tree_record.h"

namespace {

// Zeroes every record's path in `bytes`; returns how many records it found.
int BlankRecords(std::vector<uint8_t>& bytes) {
  const std::string_view marker(orvik::paths::kBuildTreeRecordMarker);
  int found = 0;
  auto at = bytes.begin();
  for (;;) {
    at = std::search(at, bytes.end(), marker.begin(), marker.end());
    if (at == bytes.end()) return found;
    ++found;
    at += static_cast<std::ptrdiff_t>(marker.size());
    for (; at != bytes.end() && *at != 0; ++at) *at = 0;
  }
}

bool Forget(const char* name) {
  struct stat info {};
  if (::lstat(name, &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) return true;  // links and folders of the install carry no code
  orvik::files::UniqueFd fd(::open(name, O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  std::vector<uint8_t> bytes;
  if (!fd.valid() || !orvik::files::ReadAll(fd.get(), bytes)) return false;
  if (BlankRecords(bytes) == 0) return true;
  return ::lseek(fd.get(), 0, SEEK_SET) == 0 && orvik::files::WriteAll(fd.get(), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    if (!Forget(argv[i])) {
      std::fprintf(stderr, "orvik-forget-build-tree: %s: %s\n", argv[i], std::strerror(errno));
      status = 1;
    }
  }
  return status;
}
