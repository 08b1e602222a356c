/*
 * Prompts, then reads one line while a scope object keeps terminal echo off; its destructor puts
 * the saved terminal mode back on each way out of the function.
 */
#include "cli/secret_input.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace orvik::cli {
namespace {

// Typing is not echoed while the terminal itself is the input.
class NoEcho {
 public:
  explicit NoEcho(const std::istream& in) {
    // Piped input and streams other than std::cin leave the terminal alone, so active_ stays false
    // and nothing is restored.
    if (&in != &std::cin || ::isatty(STDIN_FILENO) == 0) return;
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~NoEcho() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  NoEcho(const NoEcho&) = delete;
  NoEcho& operator=(const NoEcho&) = delete;
  bool active() const { return active_; }

 private:
  termios saved_{};
  bool active_ = false;
};

}  // namespace

std::optional<std::string> ReadSecret(CliContext& context, std::string_view prompt) {
  if (!prompt.empty()) context.display << prompt << std::flush;
  NoEcho no_echo(context.in);
  std::string line;
  const bool got = static_cast<bool>(std::getline(context.in, line));
  // The Enter that ended the line was not echoed either, so the line break is printed here.
  if (no_echo.active()) context.display << '\n';
  if (!got) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace orvik::cli
