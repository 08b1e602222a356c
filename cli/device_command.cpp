/*
 * Runs a scanner command in fixed steps: Prepare, then the session, then Run. For a command that
 * writes data, Run fills a buffer while the standard output descriptor points to standard error,
 * and the buffer is written out once both the session and the diversion have ended.
 */
#include "cli/device_command.h"

#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace orvik::cli {
namespace {

// Sends what the program writes to the standard output descriptor (the component's device
// diagnostics among it) to standard error for the life of the object, so that data on standard
// output stays clean.
class StdoutToStderr {
 public:
  StdoutToStderr() {
    // Text buffered earlier still belongs on the real standard output, so it has to leave before
    // the switch.
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    // If dup fails nothing is diverted, since there would be no way back.
    if (saved_ >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~StdoutToStderr() {
    // Flushed before the descriptor is restored; otherwise buffered diagnostics would land among
    // the data.
    std::fflush(stdout);
    if (saved_ >= 0) {
      ::dup2(saved_, STDOUT_FILENO);
      ::close(saved_);
    }
  }
  StdoutToStderr(const StdoutToStderr&) = delete;
  StdoutToStderr& operator=(const StdoutToStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

int ScannerCommand::Prepare(CliContext&, const ParsedCommand&) { return kExitOk; }

int ScannerCommand::Execute(CliContext& context, const ParsedCommand& command) {
  if (const int status = Prepare(context, command); status != kExitOk) return status;
  if (!WritesData(command)) return RunSession(context, command);

  std::ostringstream data;
  int status = kExitFailure;
  {
    const StdoutToStderr diverted;
    CliContext data_context{context.in,
                            data,
                            context.err,
                            context.display,
                            context.ui,
                            context.make_link,
                            context.out_is_terminal,
                            context.time_scale};
    status = RunSession(data_context, command);
  }
  const std::string bytes = data.str();
  context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  context.out.flush();
  // A failed write turns success into failure, while a status that already reports a failure is
  // kept.
  return context.out || status != kExitOk ? status : kExitFailure;
}

int ScannerCommand::RunSession(CliContext& context, const ParsedCommand& command) {
  // A local of this function, so the session ends on return, before Execute writes the data.
  const ScannerSession scanner_session = OpenScannerSession(context);
  if (scanner_session.startup.Refused()) return kExitFailure;
  return Run(context, command, scanner_session);
}

}  // namespace orvik::cli
