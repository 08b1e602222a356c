/*
 * Sets one value of the scanner's settings block from the command line. Run passes through a fixed
 * chain in which each step can end the command: parse the arguments, pass the factory gate, check
 * the range, open the session, make sure the settings block arrived, then let the Manual Stitch
 * page store and send the value.
 */
#include "cli/load_delay_command.h"

#include <vector>

#include "cli/command_arguments.h"
#include "cli/factory_gate.h"
#include "cli/scanner_session.h"
#include "core/pages/manual_stitch.h"

namespace orvik::cli {

std::string_view LoadDelayCommand::Summary() const {
  return "set the scanner's load delay in milliseconds";
}

std::string_view LoadDelayCommand::Help() const {
  // The text is joined once, on first use, and is static because the returned view points into it.
  static const std::string text =
      std::string(
          "usage: orvik-cli [--simulate[=PROFILE]] load-delay MS [--password-stdin]\n"
          "\n"
          "Stores MS (0 to 5000 milliseconds) as the load delay and sends the settings block,\n"
          "as \"Set Load Delay\" of the \"Manual Stitch\" page does. A value outside the range is\n"
          "refused with nothing sent (exit status 1). Belongs to the factory interface. ") +
      std::string(kFactoryGateHelp);
  return text;
}

int LoadDelayCommand::Run(CliContext& context, std::span<const std::string> args) {
  std::vector<std::string> rest(args.begin(), args.end());
  const bool from_stdin = TakeFlag(rest, kPasswordStdinOption);
  // The count is taken after the password flag has been removed, so only the number itself may
  // remain; anything else shows the help.
  const auto delay = rest.size() == 1 ? ParseInt32(rest[0]) : std::nullopt;
  if (!delay) {
    context.err << Help();
    return kExitUsage;
  }
  std::vector<std::string> gate;
  // The flag taken out above is handed on, since the gate receives its own argument list.
  if (from_stdin) gate.emplace_back(kPasswordStdinOption);
  if (!PassFactoryGate(context, gate)) return kExitFailure;
  // Both limits are accepted values. The check stands before the session is opened, so a refused
  // number never reaches the scanner.
  if (*delay < pages::kMinLoadDelay || *delay > pages::kMaxLoadDelay) {
    // The page's range message; nothing is sent.
    context.ui.ShowText("Please enter an integer between " + std::to_string(pages::kMinLoadDelay) +
                        " and " + std::to_string(pages::kMaxLoadDelay) + ".");
    return kExitFailure;
  }
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused() || !SettingsBlockArrived(context, session)) return kExitFailure;
  pages::ManualStitch stitch(session.link, context.ui);
  stitch.Open();
  if (!stitch.SetLoadDelay(*delay)) return kExitFailure;
  // Shows the value the page holds after the change, not the argument.
  context.out << "Load Delay   " << stitch.LoadDelay() << " mSec\n";
  return kExitOk;
}

}  // namespace orvik::cli
