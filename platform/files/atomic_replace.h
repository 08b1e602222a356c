#pragma once
// Writing a file's whole content so that a reader, a crash or a full disk only ever sees the
// old content or the new one, never a mixture or a truncated file, and so that an output path
// naming a device, a pipe or another user's link is treated as such.

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace orvik::files {

// The error of a save whose path names something other than a regular file, a character
// device or a folder (a FIFO, a socket, a block device).
inline constexpr int kNotRegularFile = EINVAL;

// The reason of a save's error for a person: "not a regular file" for kNotRegularFile, the
// system's text otherwise.
std::string SaveErrorText(int error);

// Writes `bytes` as the whole content of `path`. What happens depends on what stands there:
// - nothing: a new regular file is made (a temporary file in the same folder, flushed, then
//   renamed into place) with mode `new_file_mode` less the umask;
// - a regular file: it is replaced the same way; the caller's own file keeps its mode (and its
//   group where the caller may give it), another user's file becomes the caller's, made as a
//   new one;
// - a character device, or a link below /dev or /proc ("/dev/stdout", "/proc/self/fd/3", which
//   lead to whatever the descriptor is, a pipe included): it is written through, never renamed
//   over;
// - a FIFO or a socket, or a link to one: kNotRegularFile, as a block device; a folder: EISDIR;
// - a symbolic link to anything else: the link itself is replaced by the new regular file and
//   the file it pointed to is left alone.
// In a sticky folder (such as /tmp) anything that stands there and belongs neither to the
// caller nor to the folder's owner (a file, a link, a FIFO, a socket another user may have
// planted) is refused with EACCES, the rule the kernel applies with protected_symlinks,
// protected_fifos and protected_regular on.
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
// it can be tried; otherwise the errno it would fail with (EISDIR for a folder, kNotRegularFile
// for a FIFO, a socket or a block device, EACCES for something planted at `path` or on the way,
// ENOENT for a missing folder, EACCES, EROFS or ENOTDIR for a folder that cannot take a new
// file). Devices are not opened here.
int CheckReplaceable(const std::filesystem::path& path);

}  // namespace orvik::files
