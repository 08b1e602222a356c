/*
 * Writes a new power save time into the scanner's settings block. Unlike a usage error, a number
 * outside the range does not stop the command: it is reported, and SetPowerSave decides what is
 * stored. The change is made in the link's current copy of the block, which is then sent whole, so
 * that copy must have arrived intact first.
 */
#include "cli/power_save_command.h"

#include "cli/command_arguments.h"
#include "cli/scanner_session.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/session/power_save.h"

namespace orvik::cli {

std::string_view PowerSaveCommand::Summary() const {
  return "set the scanner's power save time in minutes (the main window's Apply)";
}

std::string_view PowerSaveCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] power-save MINUTES\n"
         "\n"
         "Writes the power save time as the main window's Apply does: the accepted range is 2 to\n"
         "240 minutes; a number outside it is reported and written as Apply writes it (above 240\n"
         "becomes 240, below 2 keeps the stored time), and power save is switched on in every\n"
         "case. The whole settings block is sent, with the other values as the scanner holds\n"
         "them. When the settings block did not arrive whole (a failed, short or corrupted\n"
         "read), nothing is written and the exit status is 1.\n";
}

int PowerSaveCommand::Run(CliContext& context, std::span<const std::string> args) {
  // The range plays no part here; only a missing, extra or unreadable number is a usage error.
  const auto minutes = args.size() == 1 ? ParseInt32(args[0]) : std::nullopt;
  if (!minutes) {
    context.err << Help();
    return kExitUsage;
  }
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;
  // There is no return in this branch. With 300 the message appears, the command goes on, and the
  // time stored is 240 as the help describes.
  if (*minutes < app::kMinPowerSaveMinutes || *minutes > app::kMaxPowerSaveMinutes) {
    context.ui.ShowText("Please enter an integer between " +
                        std::to_string(app::kMinPowerSaveMinutes) + " and " +
                        std::to_string(app::kMaxPowerSaveMinutes) + ".");
  }
  if (!SettingsBlockArrived(context, session)) return kExitFailure;
  // A reference, because SendSettings takes no block: it sends what this object holds, so the edit
  // has to be made in place.
  link::CurrentBlocks& current = session.link->Current();
  app::SetPowerSave(current.Settings(), *minutes);
  if (!current.SendSettings(context.ui.Pauses())) return kExitFailure;
  // The block holds seconds. A stored 14400 is shown as 14400 / 60 = 240, which may differ from
  // the number typed.
  context.out << "Power save timer (mins)  "
              << link::BlockWord(current.Settings(), link::settings_block::kPowerSaveSeconds) / 60
              << '\n';
  return kExitOk;
}

}  // namespace orvik::cli
