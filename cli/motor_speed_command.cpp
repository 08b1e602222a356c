/*
 * Stores a motor speed in the scanner's settings block through the Manual Stitch page. The
 * argument is parsed first, then the factory gate must be passed, and only then is a scanner
 * session opened and the value set and sent.
 */
#include "cli/motor_speed_command.h"

#include <vector>

#include "cli/command_arguments.h"
#include "cli/factory_gate.h"
#include "cli/scanner_session.h"
#include "core/pages/manual_stitch.h"

namespace orvik::cli {

std::string_view MotorSpeedCommand::Summary() const { return "set the scanner's motor speed"; }

std::string_view MotorSpeedCommand::Help() const {
  // Static storage keeps the returned view valid after the call.
  static const std::string text =
      std::string(
          "usage: orvik-cli [--simulate[=PROFILE]] motor-speed N [--password-stdin]\n"
          "\n"
          "Stores N as the motor speed and sends the settings block, as \"Set Motor Speed\" of\n"
          "the \"Manual Stitch\" page does. No limit is applied (the diagnostics accept 70000 to\n"
          "85000). Belongs to the factory interface. ") +
      std::string(kFactoryGateHelp);
  return text;
}

int MotorSpeedCommand::Run(CliContext& context, std::span<const std::string> args) {
  std::vector<std::string> rest(args.begin(), args.end());
  const bool from_stdin = TakeFlag(rest, kPasswordStdinOption);
  // One argument must be left once the flag is taken out; a missing, extra or unreadable number
  // ends in the usage text before a password is asked for.
  const auto speed = rest.size() == 1 ? ParseInt32(rest[0]) : std::nullopt;
  if (!speed) {
    context.err << Help();
    return kExitUsage;
  }
  std::vector<std::string> gate;
  if (from_stdin) gate.emplace_back(kPasswordStdinOption);
  if (!PassFactoryGate(context, gate)) return kExitFailure;
  const auto session = OpenScannerSession(context);
  // A session can be accepted and still lack its settings block. The setter sends the block as a
  // whole, so nothing is changed without it.
  if (session.startup.Refused() || !SettingsBlockArrived(context, session)) return kExitFailure;
  pages::ManualStitch stitch(session.link, context.ui);
  stitch.Open();
  if (!stitch.SetMotorSpeed(*speed)) return kExitFailure;
  // Read back from the page, so the line shows what is now held there.
  context.out << "Motor Speed  " << stitch.MotorSpeed() << '\n';
  return kExitOk;
}

}  // namespace orvik::cli
