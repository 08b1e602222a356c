#pragma once
// Where the running program lives, so that a program started from the build tree finds the
// build's own files (component registration, manual) without being told, while an installed
// program keeps to the installed ones.

#include <filesystem>
#include <optional>

namespace orvik::paths {

// The running program's file (from /proc/self/exe); nullopt when it cannot be read.
std::optional<std::filesystem::path> ProgramPath();

// The build tree this code was compiled in, when the running program lies inside it; nullopt
// for an installed program (or one copied elsewhere).
std::optional<std::filesystem::path> BuildTreeOfProgram();

}  // namespace orvik::paths
