/*
 * Filters messages by the level in the environment, read afresh for each message, and writes those
 * that pass to standard error.
 */
#include "sane/backend_log.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvik::sane_backend {

bool LogEnabled(LogLevel level) {
  const char* setting = std::getenv(kDebugVariable);
  if (setting == nullptr) return false;
  const std::string_view text(setting);
  int wanted = 0;
  // Only leading digits count: "2x" gives 2, while "x", an empty value or a number too large for
  // int leaves the log off.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wanted);
  return ec == std::errc() && wanted >= static_cast<int>(level);
}

void Log(LogLevel level, std::string_view message) {
  if (!LogEnabled(level)) return;
  // One write a line, so lines of two devices never mix.
  const std::string line = "[orvik] " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace orvik::sane_backend
