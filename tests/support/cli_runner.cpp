/*
 * Runs orvik-cli for tests in two ways: Run calls it in this process on string streams and keeps
 * what it wrote, while RunProgram starts a shell command and collects its output through a pipe.
 */
#include "tests/support/cli_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>

namespace orvik::testing {

CliRunner::CliRunner(std::shared_ptr<clock::Clock> clock, MakeLink make_link) {
  services_.clock = std::move(clock);
  services_.make_link = std::move(make_link);
}

int CliRunner::Run(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, in, out, err, services_);
  out_ = out.str();
  err_ = err.str();
  return status;
}

ProgramRun RunProgram(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (pipe == nullptr) return {};
  ProgramRun run;
  std::array<char, 4096> chunk;
  size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
    // Appended by count, so zero bytes in the output are kept.
    run.out.append(chunk.data(), got);
  }
  // Only after the output has ended: pclose waits for the command and yields its status.
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

}  // namespace orvik::testing
