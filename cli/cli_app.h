#pragma once
// orvik-cli's command line: global options, then one subcommand with its arguments.
//
//   orvik-cli [--simulate[=PROFILE]] [--yes] COMMAND [ARGS...]
//   orvik-cli help [COMMAND] | --help | --version

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"
#include "platform/clock/clock.h"

namespace orvik::cli {

// What the program takes from its surroundings; tests replace them.
struct CliServices {
  // Makes the scanner link; empty: the program's link (core/session/program_link.h), over the
  // platform's transports with the activity log.
  std::function<std::unique_ptr<link::ScannerLink>(operators::IOperatorInterface&)> make_link;
  // Times the pauses; empty: the system clock.
  std::shared_ptr<clock::Clock> clock;
  // Whether `out` is a terminal (a person reads the results rather than a program).
  bool out_is_terminal = false;
  // Whether `err` is a terminal: progress is then a bar redrawn in place, otherwise plain lines.
  bool err_is_terminal = false;
  // The signal that asked the program to stop (SIGINT, SIGTERM, SIGHUP,
  // SIGQUIT), 0 for none; empty: never.
  // Long operations ask it at their safe points; a command that ran while one came ends with
  // status 128 + its number.
  std::function<int()> stop_signal;
  // Holds the stop signals (true) or lets them act again (false): see IPauseService::HoldStops.
  // Empty: nothing is held.
  std::function<void(bool)> hold_stop_signals;
};

// Runs one command line (without the program name) and returns the exit status. Results go to
// `out`; operator messages, questions, progress and usage errors to `err`; questions read from
// `in`.
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, CliServices services = {});

}  // namespace orvik::cli
