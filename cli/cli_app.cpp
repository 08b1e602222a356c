/*
 * Turns the program's arguments into one command run and an exit status. RunCli reads the options
 * before the command word into GlobalOptions, looks the command up, sorts the words after it, and
 * parses them against the command's declaration. Only then does it set up the virtual scanner and
 * the record, build a TerminalFace for messages and pauses, and start the command with a
 * CliContext. Helpers that may end the run early return an optional status, where nullopt means
 * carry on. A stop signal replaces the command's status at the end.
 */
#include "cli/cli_app.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "cli/bash_completion.h"
#include "cli/cli_texts.h"
#include "cli/command_list.h"
#include "cli/program_usage.h"
#include "cli/record_option.h"
#include "cli/stop_signals.h"
#include "core/operator/pause_service.h"
#include "core/operator/terminal_operator.h"
#include "core/operator/terminal_pause_service.h"
#include "core/session/activity_log.h"
#include "core/session/display_texts.h"
#include "core/session/virtual_time_scale.h"
#include "platform/clock/system_clock.h"
#include "protocol/virtual_scanner.h"
#include "simulator/scanner_profile.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kSimulateOption = "--simulate";
// The USB component writes its device lines to standard error as well when this is set.
constexpr const char* kComponentVerboseVariable = "ORVIK_USB_VERBOSE";

bool IsYes(std::string_view arg) { return arg == "--yes" || arg == "-y"; }
bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

struct GlobalOptions {
  bool assume_yes = false;
  // Being set, whatever its text, is what asks for the virtual scanner.
  std::optional<std::string> profile;  // --simulate's
  std::optional<std::string> record;   // --record's file
  bool record_scan_data = false;
  size_t command = 0;  // where the command word stands
};

std::string RecordNeedsFile() {
  return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 needs %2"), {"--record", "FILE"});
}

// Reads the options before the command word. An exit status when they are all there is to do
// (--help, --version, --completion) or wrong.
std::optional<int> ReadGlobalOptions(std::span<const std::string> args, const CommandList& commands,
                                     std::ostream& out, std::ostream& err, GlobalOptions& global) {
  // A reference, so the position is already stored in global when the loop stops: for {"--yes",
  // "scan"} it is 1.
  size_t& next = global.command;
  for (; next < args.size(); ++next) {
    const std::string& arg = args[next];
    if (IsYes(arg)) {
      global.assume_yes = true;
    } else if (arg == kSimulateOption) {
      global.profile = "";
    } else if (arg.starts_with(std::string(kSimulateOption) + "=")) {
      global.profile = arg.substr(kSimulateOption.size() + 1);
    } else if (arg == "--record" || arg.starts_with("--record=")) {
      // Tested before the file is taken, because ++next would otherwise read past the last
      // argument.
      if (arg == "--record" && next + 1 >= args.size()) {
        err << "orvik-cli: " << RecordNeedsFile() << '\n';
        return kExitUsage;
      }
      // The separate form uses up the next word, even one that starts with a dash; the loop then
      // moves on past it. "--record=" gives an empty name, refused below.
      global.record = arg == "--record" ? args[++next] : arg.substr(std::strlen("--record="));
      if (global.record->empty()) {
        err << "orvik-cli: " << RecordNeedsFile() << '\n';
        return kExitUsage;
      }
    } else if (arg == "--record-scan-data") {
      // Whether --record goes with it is checked after the loop, as the two may come in either
      // order.
      global.record_scan_data = true;
    } else if (arg == "--verbose") {
      ::setenv(kComponentVerboseVariable, "1", 1);
    } else if (IsHelp(arg)) {
      PrintProgramUsage(out, commands);
      return kExitOk;
    } else if (arg == "--version") {
      if (next + 1 < args.size()) {
        return ProgramUsageError(
            err,
            CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 takes nothing after it"), {"--version"}));
      }
      out << "orvik-cli " << session::UtilityVersionNumber() << '\n';
      return kExitOk;
    } else if (arg == "--completion") {
      if (next + 2 == args.size() && args[next + 1] == "bash") {
        out << BashCompletionScript(commands);
        return kExitOk;
      }
      return ProgramUsageError(err,
                               CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 takes the shell: %2"),
                                       {"--completion", "bash"}));
    } else if (arg.starts_with("-")) {
      // Comes after the known options, so it catches what is left, a lone "-" or "--" among them.
      return ProgramUsageError(
          err, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "unknown option %1"), {arg}));
    } else {
      return std::nullopt;
    }
  }
  // No command word was found. RunCli relies on this status, as next is now past the end of args.
  return ProgramUsageError(err, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "give a command")));
}

// The options that only make sense together.
std::optional<int> CheckGlobalOptions(const GlobalOptions& global, std::ostream& err) {
  if (global.record_scan_data && !global.record) {
    err << "orvik-cli: "
        << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 goes with %2"),
                   {"--record-scan-data", "--record FILE"})
        << '\n';
    return kExitUsage;
  }
  return std::nullopt;
}

int ShowHelp(std::span<const std::string> topics, const CommandList& commands, std::ostream& out,
             std::ostream& err) {
  if (topics.empty()) {
    PrintProgramUsage(out, commands);
    return kExitOk;
  }
  if (const CliCommand* command = FindCommand(commands, topics[0])) {
    if (topics.size() > 1) {
      return ProgramUsageError(
          err, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 takes one command, not '%2'"),
                       {"help", topics[1]}));
    }
    out << command->Help();
    return kExitOk;
  }
  return ProgramUsageError(err,
                           CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "no command %1"), {topics[0]}));
}

// The USB component reads the profile when it opens the scanner.
bool UseVirtualScanner(const std::string& profile, std::ostream& err) {
  // Parsed here only for its verdict, so that a bad profile is refused as a usage error before the
  // variable is set.
  std::string error;
  if (!sim::ParseScannerProfile(profile, &error)) {
    ProgramUsageError(err, "--simulate: " + error);
    return false;
  }
  ::setenv(protocol::kVirtualScannerVariable, profile.c_str(), 1);
  return true;
}

// The operator's face on a terminal: messages, questions and progress on `display`, pauses on
// the services' clock, scaled as the virtual scanner asks.
class TerminalFace {
 public:
  // The stop test keeps its own copy of the function, so it does not depend on the services object
  // living on; with no function given it answers false.
  TerminalFace(const CliServices& services, std::istream& in, std::ostream& display,
               bool display_is_terminal, bool assume_yes)
      : clock_pauses_(
            services.clock ? services.clock : clock::SharedSystemClock(), display,
            display_is_terminal,
            [stop_signal = services.stop_signal] { return stop_signal && stop_signal() != 0; },
            services.hold_stop_signals),
        pauses_(clock_pauses_, session::VirtualTimeScale()),
        terminal_(in, display, assume_yes, pauses_, WaitingForInput) {}

  operators::IOperatorInterface& ui() { return terminal_; }

 private:
  // Declaration order matters: members are built in it, and each of the next two is given the one
  // before.
  operators::TerminalPauseService clock_pauses_;
  operators::ScaledPauseService pauses_;
  operators::TerminalOperator terminal_;
};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGQUIT:
      return "SIGQUIT";
    default:
      return nullptr;
  }
}

// Marked but not looked up here, since StoppedText needs the English as well as the translation.
constexpr char kStoppedBy[] = ORVIK_TRANSLATE_NOOP("OrvikCli", "stopped by %1");
constexpr char kStoppedBySignal[] = ORVIK_TRANSLATE_NOOP("OrvikCli", "stopped by a signal");

// Why the program ended, in the language in use (`translated`) or in English for the log.
std::string StoppedText(int signal, bool translated) {
  const char* name = SignalName(signal);
  const auto text = [translated](std::string_view english) {
    return translated ? CliText(english) : std::string(english);
  };
  return "orvik-cli: " +
         (name ? FillPlaceholders(text(kStoppedBy), {name}) : text(kStoppedBySignal));
}

}  // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, CliServices services) {
  const CommandList commands = AllCommands();
  GlobalOptions global;
  if (const auto status = ReadGlobalOptions(args, commands, out, err, global)) return *status;
  if (const auto status = CheckGlobalOptions(global, err)) return *status;
  // In range: a nullopt from ReadGlobalOptions means the loop stopped at a word of args. When it
  // is the last one, rest is empty.
  const std::string& name = args[global.command];
  const std::span<const std::string> rest = args.subspan(global.command + 1);
  if (name == "help") return ShowHelp(rest, commands, out, err);
  CliCommand* command = FindCommand(commands, name);
  if (command == nullptr) {
    return ProgramUsageError(err,
                             CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "no command %1"), {name}));
  }
  // --yes and --help may also follow the command ("orvik-cli calibrate --yes"), but not "--":
  // what comes after it are arguments, whatever they look like.
  std::vector<std::string> command_args;
  // Sorts out the words that belong to the program and keeps the others in order. "--yes a --
  // --yes" sets assume_yes and passes on "a", "--", "--yes": the marker itself goes along for
  // ParseCommandLine.
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& arg = rest[i];
    if (arg == "--") {
      command_args.insert(command_args.end(), rest.begin() + static_cast<std::ptrdiff_t>(i),
                          rest.end());
      break;
    }
    if (IsHelp(arg)) {
      out << command->Help();
      return kExitOk;
    }
    if (IsYes(arg)) {
      global.assume_yes = true;
    } else {
      command_args.push_back(arg);
    }
  }
  std::string why;
  // Parsed before the virtual scanner is set up or a record started, so a wrong command line does
  // neither.
  const auto parsed = ParseCommandLine(command->Declaration(), command_args, &why);
  if (!parsed) return command->UsageError(err, why);
  if (global.profile && !UseVirtualScanner(*global.profile, err)) return kExitUsage;
  // Stands before StartRecord, so a refusal here starts no record. A null pointer says that none
  // is asked for.
  if (global.profile &&
      !CheckReplayFile(*global.profile, global.record ? &*global.record : nullptr, err)) {
    return kExitUsage;
  }
  if (global.record && !StartRecord(*global.record, global.record_scan_data, err)) {
    return kExitFailure;
  }

  // Results on standard output; what the operator is told or asked, and the progress, on
  // standard error, so that a script reads only the results and a person sees the rest.
  std::ostream& display = err;
  // Made after UseVirtualScanner, as its pauses take their scale from VirtualTimeScale, and
  // declared before the context, which keeps a reference to its ui.
  TerminalFace face(services, in, display, services.err_is_terminal, global.assume_yes);
  CliContext context{in,
                     out,
                     err,
                     display,
                     face.ui(),
                     services.make_link,
                     services.out_is_terminal,
                     session::VirtualTimeScale()};
  const int status = command->Start(context, *parsed);
  // Asked once the command has returned. A signal outranks whatever status it gave, success
  // included: SIGINT, number 2, ends as 130.
  if (const int signal = services.stop_signal ? services.stop_signal() : 0; signal != 0) {
    // Flushed at once so that the stream's state tells below whether the line got through.
    err << StoppedText(signal, true) << '\n' << std::flush;
    // With its terminal gone the program still leaves word of why it ended (the log in English).
    if (!err.good()) session::AppendLogLine(session::LogLineOf(StoppedText(signal, false)));
    return 128 + signal;
  }
  return status;
}

}  // namespace orvik::cli
