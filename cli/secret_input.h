#pragma once
// Reading a secret (a password) from orvik-cli's input: not echoed while the terminal itself is
// the input.

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_command.h"

namespace orvik::cli {

// The longest secret line taken, in bytes: a password is short (the box takes 31 characters).
inline constexpr size_t kMaxSecretLine = 1024;

// Prints `prompt` (when not empty) and reads one line without echo; a closing CR is dropped.
// nullopt at the end of the input, when a stop signal ended the read, and for a line longer
// than kMaxSecretLine (then `*too_long` is set, when given: the rest of the line is not read).
// While it waits, a stop signal ends the read and the terminal's echo comes back.
std::optional<std::string> ReadSecret(CliContext& context, std::string_view prompt,
                                      bool* too_long = nullptr);

// The message for a secret that was too long, in the language in use: "the password is longer
// than 1024 bytes; nothing changed".
std::string SecretTooLongText();

}  // namespace orvik::cli
