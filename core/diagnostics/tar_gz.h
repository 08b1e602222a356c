#pragma once
// A gzip-compressed tar archive (POSIX ustar) made in memory from named files, for the service
// report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik::diagnostics {

struct ArchiveMember {
  std::string name;  // a relative path of at most 99 bytes ("report/README.txt")
  std::vector<uint8_t> bytes;
};

// The archive of `members` in order, each a regular file of mode 0600 dated `mtime` (seconds
// since 1970). nullopt when a name is empty, absolute or too long, or compression failed.
std::optional<std::vector<uint8_t>> MakeTarGz(const std::vector<ArchiveMember>& members,
                                              int64_t mtime);

}  // namespace orvik::diagnostics
