#pragma once
// Writing a file's whole content so that a reader, a crash or a full disk only ever sees the
// old content or the new one, never a mixture or a truncated file, and so that an output path
// naming a device, a pipe or another user's link is treated as such.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace orvik::files {

// Writes `bytes` as the whole content of `path`. What happens depends on what stands there:
// - nothing: a new regular file is made (a temporary file in the same folder, flushed, then
//   renamed into place) with mode `new_file_mode` less the umask;
// - a regular file: it is replaced the same way, keeping its mode (and, for root, its owner);
// - a character device, a FIFO or a socket, or any path below /dev or /proc ("/dev/stdout",
//   "/dev/null", "/proc/self/fd/3"): it is written through, never renamed over; a FIFO without a
//   reader is an error (ENXIO) rather than a wait;
// - a symbolic link: refused with EACCES when it lies in a sticky folder (such as /tmp) and
//   belongs neither to the caller nor to the folder's owner, the rule the kernel applies with
//   protected_symlinks on; a link to a device, FIFO or socket is written through; otherwise the
//   link itself is replaced by the new regular file and the file it pointed to is left alone;
// - a folder: EISDIR; a block device: EINVAL.
// Returns 0 on success; otherwise the errno of the step that failed, no temporary file is left
// and a replaced file keeps its old content.
int ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                          mode_t new_file_mode = 0666);

}  // namespace orvik::files
