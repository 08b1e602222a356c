#pragma once
// Where the running program lives, so that a program started from the build tree finds the
// build's own files (component registration, manual) without being told, while an installed
// program keeps to the installed ones.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace orvik::paths {

// The running program's file (from /proc/self/exe); nullopt when it cannot be read.
std::optional<std::filesystem::path> ProgramPath();

// The build tree this code was compiled in, when the running program lies inside it and the tree
// can be trusted (IsTrustedPath for the effective user). nullopt for an installed program (its
// record of the tree is blanked), one copied elsewhere, or a tree someone else could change.
std::optional<std::filesystem::path> BuildTreeOfProgram();

// True when `path` is absolute and exactly the object named: no component of it is a symbolic
// link, and the object itself belongs to `caller` or to root and is not writable by its group or
// by others. A file of the build tree is used only when this holds for it.
bool IsTrustedPath(const std::filesystem::path& path, uid_t caller);

}  // namespace orvik::paths
