#pragma once
// Writing a file's whole content so that a reader, a crash or a full disk only ever sees the
// old content or the new one, never a mixture or a truncated file, and so that an output path
// naming a device, a pipe or another user's link is treated as such.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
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
// A folder on the way that is such a planted link (another user's, in a sticky folder) is
// refused with EACCES as well. The new content is written into an unnamed file where the file
// system offers one (O_TMPFILE), which gets its name only for the moment of the rename, with
// the stop signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) held back for that moment: a program
// ended while it writes leaves no temporary file.
// Returns 0 on success; otherwise the errno of the step that failed, no temporary file is left
// and a replaced file keeps its old content.
int ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                          mode_t new_file_mode = 0666);

// Makes the new content: writes it to `fd` (open for writing, at the start of an empty file or
// of what is written through) and returns 0, or the errno that ends the save (the destination
// then keeps its old content).
using ContentWriter = std::function<int(int fd)>;

// The same with content too large to hold in memory, made by `write` as the save goes.
int ReplaceFileAtomically(const std::filesystem::path& path, const ContentWriter& write,
                          mode_t new_file_mode = 0666);

// What a save at `path` would meet before its content is made, without writing anything: 0 when
// it can be tried; otherwise the errno it would fail with (EISDIR for a folder, EINVAL for a
// block device, EACCES for a planted link on the way, ENOENT for a missing folder, EACCES,
// EROFS or ENOTDIR for a folder that cannot take a new file). Devices, FIFOs and sockets are
// not opened here (a FIFO's reader would see its end).
int CheckReplaceable(const std::filesystem::path& path);

}  // namespace orvik::files
