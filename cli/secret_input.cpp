/*
 * Reads one line from the input with the terminal's echo switched off for the length of the read.
 * ReadSecret marks the wait for the signal handler, prints the prompt and creates the guard, whose
 * saved settings the handler can restore too; the guard's destructor brings the echo back on
 * return.
 */
#include "cli/secret_input.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "cli/cli_texts.h"
#include "cli/stop_signals.h"
#include "core/operator/line_input.h"

namespace orvik::cli {
namespace {

// Typing is not echoed while the terminal itself is the input.
class NoEcho {
 public:
  explicit NoEcho(const std::istream& in) {
    // A stream other than std::cin, or input from a pipe or file, has no echo to change.
    if (&in != &std::cin || ::isatty(STDIN_FILENO) == 0) return;
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // A signal that ends the program meanwhile gives the echo back first.
    KeepTerminalToRestore(&saved_);
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    if (!active_) KeepTerminalToRestore(nullptr);
  }
  // The settings go back before the handler lets go of them, so a stop between the two calls still
  // finds them.
  ~NoEcho() {
    if (!active_) return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    KeepTerminalToRestore(nullptr);
  }
  NoEcho(const NoEcho&) = delete;
  NoEcho& operator=(const NoEcho&) = delete;
  bool active() const { return active_; }

 private:
  termios saved_{};
  bool active_ = false;
};

}  // namespace

std::optional<std::string> ReadSecret(CliContext& context, std::string_view prompt,
                                      bool* too_long) {
  if (too_long != nullptr) *too_long = false;
  if (StopSignal() != 0) return std::nullopt;
  // A stop from the prompt on ends the read (stop_signals.h), however early it comes.
  WaitingForInput(true);
  if (!prompt.empty()) context.display << prompt << std::flush;
  NoEcho no_echo(context.in);
  std::string line;
  // This second look catches a stop that came after the first one, while the prompt was printed.
  const operators::LineRead read = StopSignal() != 0
                                       ? operators::LineRead::kEnd
                                       : operators::ReadInputLine(context.in, line, kMaxSecretLine);
  WaitingForInput(false);
  // The Enter that closed the line was not echoed, so the cursor still stands behind the prompt.
  if (no_echo.active() || StopSignal() != 0) context.display << '\n' << std::flush;
  if (read == operators::LineRead::kTooLong && too_long != nullptr) *too_long = true;
  if (read != operators::LineRead::kLine) return std::nullopt;
  return line;
}

std::string SecretTooLongText() {
  return CliText(
      ORVIK_TRANSLATE_NOOP("OrvikCli", "the password is longer than %1 bytes; nothing changed"),
      {std::to_string(kMaxSecretLine)});
}

}  // namespace orvik::cli
