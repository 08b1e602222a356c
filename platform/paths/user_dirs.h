#pragma once
// The per-user folders that stand in for the original's special folders:
//   roaming application data -> $XDG_CONFIG_HOME (default ~/.config)
//   local application data   -> $XDG_STATE_HOME  (default ~/.local/state)
// A relative or empty XDG variable is ignored, as the XDG base directory rules say.

#include <filesystem>
#include <optional>

namespace orvik::paths {

// The user's home folder from $HOME, else from the password database; nullopt when neither
// names an absolute path.
std::optional<std::filesystem::path> HomeDir();

std::optional<std::filesystem::path> ConfigHome();
std::optional<std::filesystem::path> StateHome();

// Creates `dir` and any missing parents with mode 0700 (parents that exist are left as they
// are). Returns true when `dir` exists as a folder afterwards.
bool EnsurePrivateDir(const std::filesystem::path& dir);

}  // namespace orvik::paths
