/*
 * Declares the firmware command with its three subcommands and hands each one to the function that
 * does the work. An install passes through here twice: Prepare checks the cabinet before the
 * scanner is opened, and Run installs it once the session stands. The other two subcommands do all
 * their work in Run.
 */
#include "cli/firmware_command.h"

namespace orvik::cli {

const CommandDeclaration& FirmwareCommand::Declaration() const {
  // Static, since the parsed command points to one of these forms. The flags decide what the
  // parser accepts: --json exists for "check" alone, so "install FILE.cab --json" is refused as an
  // unknown option. The `asks` flag puts [--yes] into the usage lines of the two subcommands that
  // install.
  static const CommandDeclaration kDeclaration{
      .name = "firmware",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "install scanner firmware from a cabinet file or the maker's web server"),
      .forms = {{.word = "install",
                 .summary = ORVIK_TRANSLATE_NOOP(
                     "OrvikCli", "install scanner firmware from a firmware cabinet on disk"),
                 .arguments = {{.name = "FILE.cab", .kind = ValueKind::kFile}},
                 .asks = true},
                {.word = "check",
                 .summary = ORVIK_TRANSLATE_NOOP(
                     "OrvikCli",
                     "show the firmware the maker's web server publishes and the scanner's"),
                 .json = true},
                {.word = "update",
                 .summary = ORVIK_TRANSLATE_NOOP(
                     "OrvikCli", "download and install newer firmware from the maker's web server"),
                 .asks = true}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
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
          "Exit status: 0 installed, 1 not installed (declined, refused or failed), 2 usage.\n"
          "\n"
          "check: asks the maker's web server (settings.xml, section Web, ServerBase) which\n"
          "scanner firmware it publishes, and prints that version and the scanner's. Exit\n"
          "status: 0 up to date, 100 newer firmware is published, 1 when either version cannot\n"
          "be had (no server set, the server unreachable, the scanner refused).\n"
          "\n"
          "update: checks as 'check' does; when newer firmware is published, asks \"new firmware\n"
          "is available, autoinstall ?\" (--yes answers it), downloads the published cabinet with\n"
          "a progress bar of the bytes received and installs it as the desktop utility does (the\n"
          "installer asks its own warning first). Exit status: 0 up to date or installed, 1\n"
          "otherwise.\n")};
  return kDeclaration;
}

int FirmwareCommand::Prepare(CliContext& context, const ParsedCommand& command) {
  // This test has to come first: the other subcommands take no arguments, so arguments()[0] would
  // not exist for them.
  if (command.word() != "install") return kExitOk;
  // The parser has already made sure of exactly one argument that is not empty. A status other
  // than kExitOk ends the command in Execute, so a cabinet refused here never leads to a session.
  return CheckFirmwareCabinet(context, command.arguments()[0]);
}

int FirmwareCommand::Run(CliContext& context, const ParsedCommand& command,
                         const ScannerSession& scanner_session) {
  // The words are compared as declared above; renaming one there means changing it here and in
  // Prepare.
  if (command.word() == "install")
    return InstallFirmware(context, command.arguments()[0], scanner_session);
  if (command.word() == "check")
    return CheckFirmware(context, command.Has(kJsonOption), scanner_session);
  // Only "update" is left, as the parser refuses undeclared words. A fourth subcommand would end
  // up here too unless it gets its own test above.
  return UpdateFirmware(context, scanner_session);
}

}  // namespace orvik::cli
