// orvik-cli: the utility's operations from a terminal.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/cli_texts.h"
#include "cli/stop_signals.h"
#include "core/operator/translation.h"
#include "platform/files/standard_fds.h"

namespace {

// Output that did not arrive is a failure, also when the command itself succeeded: a script
// must not take a cut result for a whole one.
int FinishOutput(int status) {
  errno = 0;
  std::cout.flush();
  const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (written) return status;
  const int error = errno;
  std::cerr << "orvik-cli: "
            << (error != 0
                    ? orvik::cli::CliText(
                          ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot write standard output: %1"),
                          {std::strerror(error)})
                    : orvik::cli::CliText(
                          ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot write standard output")))
            << '\n';
  return status == orvik::cli::kExitOk ? orvik::cli::kExitFailure : status;
}

}  // namespace

int main(int argc, char** argv) {
  if (!orvik::files::EnsureStandardFds()) return orvik::cli::kExitFailure;
  orvik::cli::InstallStopSignals();
  // The texts in the user's language; the usage line, option names and data stay English.
  orvik::operators::UseUserLanguage();
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    orvik::cli::CliServices services;
    services.out_is_terminal = ::isatty(STDOUT_FILENO) == 1;
    services.err_is_terminal = ::isatty(STDERR_FILENO) == 1;
    services.stop_signal = orvik::cli::StopSignal;
    services.hold_stop_signals = orvik::cli::HoldStopSignals;
    return FinishOutput(
        orvik::cli::RunCli(args, std::cin, std::cout, std::cerr, std::move(services)));
  } catch (const std::exception& error) {
    std::cerr << "orvik-cli: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "orvik-cli: "
              << orvik::cli::CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "unexpected error")) << '\n';
  }
  return orvik::cli::kExitFailure;
}
