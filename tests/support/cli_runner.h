#pragma once
// orvik-cli for tests: in-process through RunCli with its streams captured, or as the built
// program in a shell.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "platform/clock/virtual_clock.h"

namespace orvik::testing {

class CliRunner {
 public:
  using MakeLink =
      std::function<std::unique_ptr<link::ScannerLink>(operators::IOperatorInterface&)>;

  // Pauses run on `clock`; `make_link` makes the scanner link (empty: the real transports).
  explicit CliRunner(std::shared_ptr<clock::Clock> clock = std::make_shared<clock::VirtualClock>(),
                     MakeLink make_link = {});

  // Runs one command line (without the program name) with `input` as standard input; returns
  // the exit status. out() and err() then hold what it wrote.
  int Run(const std::vector<std::string>& args, const std::string& input = "");

  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  // What the next runs are given (the link, the clock, whether out is a terminal).
  cli::CliServices& services() { return services_; }

 private:
  cli::CliServices services_;
  std::string out_;
  std::string err_;
};

// The built program's run: its exit status (-1 when it did not exit) and standard output.
struct ProgramRun {
  int status = -1;
  std::string out;
};

// Runs `command` (shell words, already quoted, with any redirections) through the shell and
// collects its standard output.
ProgramRun RunProgram(const std::string& command);

}  // namespace orvik::testing
