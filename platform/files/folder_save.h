#pragma once
// Folders for a program's output, and a set of files put into one whole.
//
// Both walk the path one folder at a time through open descriptors, so what is made is made in
// the folder that was checked: a symbolic link on the way is followed only when it does not lie
// in a sticky folder (such as /tmp) as another user's (one that belongs neither to the caller nor
// to the folder's owner); such a link is refused with EACCES, and no folder is ever created
// through it.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace orvik::files {

// Makes `folder` and the folders missing on the way to it (mode `mode` less the umask). Returns
// 0 when it is a folder afterwards; otherwise the errno that stopped it (EACCES for a planted
// link, ENOTDIR for a file on the way, EACCES or EROFS for a folder that takes no new entry).
int MakeFolders(const std::filesystem::path& folder, mode_t mode = 0777);

// One file of a set: its name inside the folder (no '/'), its whole content, and the mode a new
// file gets (less the umask).
struct FolderFile {
  std::string name;
  std::vector<uint8_t> bytes;
  mode_t mode = 0666;
};

// What a save of files named `names` into `folder` would meet, without writing anything: 0 when
// it can be tried; otherwise the errno it would fail with, as for ReplaceFileAtomically (EISDIR
// for a folder in a file's place, kNotRegularFile for a FIFO or a socket, EACCES for another
// user's entry in a sticky folder), and those of MakeFolders.
int CheckFolderSave(const std::filesystem::path& folder, std::span<const std::string> names);

// Puts `files` into `folder` (made as by MakeFolders) as one set: every file is first written
// whole and flushed in a new private folder inside `folder`, and only then are they all moved
// into place, which takes no further space; then the files named in `stale` that this set does
// not hold (another run's) are removed, and the private folder too. A failure while they are
// written (a full disk) leaves `folder` as it was. Each file is a regular file: the caller's own
// file of the same name keeps its mode, any other is made with its FolderFile::mode less the umask.
// Entries of the folder that are neither in `files` nor in `stale` are left alone. The stop
// signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) are held back meanwhile, so no stop leaves the
// private folder behind. Returns 0, or
// the errno of the step that failed, with the file's name in `failed_name` when one is to blame.
int SaveFilesIntoFolder(const std::filesystem::path& folder, std::span<const FolderFile> files,
                        std::span<const std::string> stale, std::string* failed_name = nullptr);

}  // namespace orvik::files
