/*
 * Sets the rewind speed through the Rewind speed page, after checking the word and opening a
 * session that was not refused.
 */
#include "cli/rewind_command.h"

#include "cli/scanner_session.h"
#include "core/pages/rewind_speed.h"

namespace orvik::cli {

std::string_view RewindCommand::Summary() const { return "set the rewind speed (slow or fast)"; }

std::string_view RewindCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] rewind slow|fast\n"
         "\n"
         "Sets the rewind speed in the scanner's calibration block (1 slow, 3 fast) and sends\n"
         "the block, as the \"Rewind speed\" page does; the block is sent also when the speed was\n"
         "already the one chosen.\n";
}

int RewindCommand::Run(CliContext& context, std::span<const std::string> args) {
  // The comparison is exact, so "Fast" is refused.
  if (args.size() != 1 || (args[0] != "slow" && args[0] != "fast")) {
    context.err << Help();
    return kExitUsage;
  }
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;
  pages::RewindSpeed rewind(session.link, context.ui);
  rewind.Open();
  // Only two words pass the check above, so whatever is not "fast" is "slow".
  if (!rewind.SetSpeed(args[0] == "fast" ? pages::Rewind::kFast : pages::Rewind::kSlow)) {
    return kExitFailure;
  }
  // Asks the page for the speed it now holds instead of repeating the argument.
  context.out << "Rewind speed  " << (rewind.Fast() ? "Fast" : "Slow") << '\n';
  return kExitOk;
}

}  // namespace orvik::cli
