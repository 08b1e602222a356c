#pragma once
// One orvik-cli subcommand, and what every subcommand is given.

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the operation failed or the scanner was refused
inline constexpr int kExitUsage = 2;    // the command line was wrong

struct CliContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  ui::IOperatorInterface& ui;
  // Makes the scanner link the program publishes (the real transports unless a test injects
  // others).
  std::function<std::unique_ptr<link::ScannerLink>(ui::IOperatorInterface&)> make_link;
  // Whether `out` is a terminal (a person watching) rather than a pipe or a file.
  bool out_is_terminal = false;
  // The factor the virtual scanner's time_scale puts on pauses; 1 for a real scanner.
  double time_scale = 1.0;
};

class CliCommand {
 public:
  virtual ~CliCommand() = default;

  // The word that selects the command ("info", "blocks", ...).
  virtual std::string_view Name() const = 0;
  // One line for the command list.
  virtual std::string_view Summary() const = 0;
  // The full help text, starting with its usage line.
  virtual std::string_view Help() const = 0;
  // Runs with the arguments after the command word; returns the exit status.
  virtual int Run(CliContext& context, std::span<const std::string> args) = 0;
};

}  // namespace orvik::cli
