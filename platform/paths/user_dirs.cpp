/*
 * Finds per-user folders and creates private ones. Each lookup takes an absolute path from the
 * environment first; the XDG folders then fall back to a subfolder of the home folder, and the
 * home folder to the password entry of the real user id. Lookups touch no folder, so creating one
 * is a separate call.
 */
#include "platform/paths/user_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace orvik::paths {
namespace {

std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> XdgOrHome(const char* name, const char* fallback) {
  if (auto dir = AbsoluteFromEnv(name)) return dir;
  if (auto home = HomeDir()) return *home / fallback;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> HomeDir() {
  if (auto home = AbsoluteFromEnv("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
      result != nullptr && result->pw_dir != nullptr && result->pw_dir[0] == '/') {
    return std::filesystem::path(result->pw_dir);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ConfigHome() {
  return XdgOrHome("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> StateHome() {
  return XdgOrHome("XDG_STATE_HOME", ".local/state");
}

bool EnsurePrivateDir(const std::filesystem::path& dir) {
  if (dir.empty()) return false;
  std::filesystem::path partial;
  for (const auto& part : dir) {
    partial /= part;
    // Runs for each prefix in turn: /a/b tries /, /a, then /a/b. EEXIST also covers a plain file,
    // so the stat below decides.
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace orvik::paths
