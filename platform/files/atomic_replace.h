#pragma once
// Replacing a file's whole content so that a reader, a crash or a full disk only ever sees the
// old content or the new one, never a mixture or a truncated file.

#include <cstdint>
#include <filesystem>
#include <span>

namespace orvik::files {

// Writes `bytes` to a new temporary file in the folder of `path` (mode 0600, or the mode of the
// file it replaces), flushes it to the disk, renames it over `path` and flushes the folder.
// When `path` is a symbolic link, the file it points to is replaced and the link kept.
// Returns 0 on success; otherwise the errno of the step that failed, the temporary file is
// removed and `path` keeps its old content.
int ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace orvik::files
