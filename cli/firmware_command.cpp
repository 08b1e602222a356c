#include "cli/firmware_command.h"

#include <iomanip>
#include <sstream>

#include "cli/firmware_web_command.h"

namespace orvik::cli {
namespace {

// The subcommands of "firmware", in the order the help lists them.
constexpr FirmwareSubcommand kSubcommands[] = {
    {"install", "FILE.cab", "install scanner firmware from a firmware cabinet on disk",
     RunFirmwareInstall},
    {"check", "", "show the firmware the maker's web server publishes and the scanner's",
     RunFirmwareCheck},
    {"update", "", "download and install newer firmware from the maker's web server",
     RunFirmwareUpdate},
};

}  // namespace

std::string_view FirmwareCommand::Summary() const {
  return "install scanner firmware from a cabinet file or the maker's web server";
}

std::string_view FirmwareCommand::Help() const {
  if (!help_.empty()) return help_;
  std::ostringstream text;
  for (const FirmwareSubcommand& sub : kSubcommands) {
    text << (&sub == kSubcommands ? "usage: " : "       ")
         << "orvik-cli [--simulate[=PROFILE]] [--yes] firmware " << sub.name
         << (sub.usage.empty() ? "" : " ") << sub.usage << '\n';
  }
  text << "\nSubcommands:\n";
  for (const FirmwareSubcommand& sub : kSubcommands) {
    text << "  " << std::left << std::setw(10) << sub.name << std::right << sub.summary << '\n';
  }
  text << "\n"
          "install: finds the scanner as 'info' does, asks the firmware warning (message 105)\n"
          "as a y/N question (--yes answers it), then checks the cabinet's descriptor and both\n"
          "images with the file checksum and writes them as blocks 1 and 2, waiting 40 s after\n"
          "the first and 30 s after the second (do not power off or unplug the scanner\n"
          "meanwhile). It ends with the message the utility shows: \"Please power cycle scanner\n"
          "and restart software\" when done, \"Error 13. Data corrupt\" for a cabinet that is\n"
          "missing, damaged or incomplete (nothing is sent then), \"Error 02. Scanner Error. \n"
          " Firmware image update failed\" for an image that does not match its descriptor or\n"
          "a transfer the scanner refused. A cabinet set that spans several files is read from\n"
          "its first file only.\n"
          "Exit status: 0 installed, 1 not installed (declined, refused or failed), 2 usage.\n";
  text << '\n' << FirmwareWebHelp();
  help_ = text.str();
  return help_;
}

int FirmwareCommand::Run(CliContext& context, std::span<const std::string> args) {
  if (!args.empty()) {
    for (const FirmwareSubcommand& sub : kSubcommands) {
      if (args[0] == sub.name) return sub.run(context, args.subspan(1));
    }
    context.err << "orvik-cli firmware: no subcommand " << args[0] << "\n\n";
  }
  context.err << Help();
  return kExitUsage;
}

}  // namespace orvik::cli
