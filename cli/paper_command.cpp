/*
 * Sets one of two paper values in the scanner's settings block, chosen by the first argument. Run
 * turns the word and number into a choice and a value, passes the factory gate, opens a session
 * with a complete settings block and has the Paper Staging page store and send the value.
 */
#include "cli/paper_command.h"

#include <vector>

#include "cli/command_arguments.h"
#include "cli/factory_gate.h"
#include "cli/scanner_session.h"
#include "core/pages/paper_staging.h"

namespace orvik::cli {

std::string_view PaperCommand::Summary() const {
  return "set the paper stage or the paper end value";
}

std::string_view PaperCommand::Help() const {
  static const std::string text =
      std::string(
          "usage: orvik-cli [--simulate[=PROFILE]] paper stage|end N [--password-stdin]\n"
          "\n"
          "Stores N as the paper stage or the paper end value and sends the settings block, as\n"
          "\"Set paper stage\" and \"Set paper end\" of the \"Paper Staging\" page do. No limit "
          "is\n"
          "applied (the diagnostics accept a paper stage of 500 to 1500 and a paper end of 1000\n"
          "to 2500). Belongs to the factory interface. ") +
      std::string(kFactoryGateHelp);
  return text;
}

int PaperCommand::Run(CliContext& context, std::span<const std::string> args) {
  std::vector<std::string> rest(args.begin(), args.end());
  const bool from_stdin = TakeFlag(rest, kPasswordStdinOption);
  // Both flags are false unless exactly two arguments remain, which also keeps rest[1] from being
  // read when it does not exist.
  const bool stage = rest.size() == 2 && rest[0] == "stage";
  const bool end = rest.size() == 2 && rest[0] == "end";
  const auto value = (stage || end) ? ParseInt32(rest[1]) : std::nullopt;
  // Covers a wrong word, a wrong count and an unreadable number alike.
  if (!value) {
    context.err << Help();
    return kExitUsage;
  }
  std::vector<std::string> gate;
  if (from_stdin) gate.emplace_back(kPasswordStdinOption);
  if (!PassFactoryGate(context, gate)) return kExitFailure;
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused() || !SettingsBlockArrived(context, session)) return kExitFailure;
  pages::PaperStaging paper(session.link, context.ui);
  paper.Open();
  // A value exists only if one of the two words matched, so "not stage" surely means "end" here.
  if (!(stage ? paper.SetPaperStage(*value) : paper.SetPaperEnd(*value))) return kExitFailure;
  // Both values are shown whichever was set, as they travel in the same block.
  context.out << "Paper stage  " << paper.PaperStage() << '\n'
              << "Paper end    " << paper.PaperEnd() << '\n';
  return kExitOk;
}

}  // namespace orvik::cli
