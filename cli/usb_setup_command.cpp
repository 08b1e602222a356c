/*
 * Saves a pair of USB ids from the command line in the user's settings file, writes a matching
 * udev rule beside it and prints the commands that install the rule. The argument is parsed twice,
 * first to reject bad ids with a message and later to use the values, so Execute relies on
 * CheckArguments having passed. Execute builds both file contents in memory before it saves either
 * one. Each failure prints one message to the error stream and returns kExitFailure before any of
 * the success text appears.
 */
#include "cli/usb_setup_command.h"

#include <cstring>
#include <span>

#include "cli/cli_texts.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/folder_save.h"
#include "platform/paths/user_dirs.h"
#include "platform/usb_port/usb_port_settings.h"

namespace orvik::cli {
namespace {

constexpr char kNewFileHeader[] =
    "# USB settings of the Orvik scanner utilities (written by orvik-cli usb-setup).\n";
// The saved file and the path in the printed install command both use this name, so the two cannot
// differ.
constexpr char kRuleFileName[] = "70-orvik-scanner.rules";
constexpr char kRuleFileHeader[] =
    "# The scanner's udev rule, for its own USB ids (written by orvik-cli usb-setup): gives the\n"
    "# user logged in at the seat access to the device node. Install it in /etc/udev/rules.d.\n";

// `text` in single quotes for a shell command line.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Inside single quotes the shell has no escape for a single quote, so each one closes the
  // string, adds an escaped quote and opens the string again: a'b becomes 'a'\''b'. Other
  // characters, spaces and $ included, stay literal.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

const CommandDeclaration& UsbSetupCommand::Declaration() const {
  // Built on the first call and kept from then on, so the returned reference stays valid between
  // calls.
  static const CommandDeclaration kDeclaration{
      .name = "usb-setup",
      .summary =
          ORVIK_TRANSLATE_NOOP("OrvikCli", "use the scanner with these USB ids (from lsusb)"),
      .scanner = false,
      .forms = {{.arguments = {{.name = "VID:PID"}}}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Makes the utilities look for the scanner with USB vendor id VID and product id PID\n"
          "(hexadecimal, as lsusb shows them: 'Bus 001 Device 005: ID VID:PID ...'). The ids go\n"
          "into your settings file ($XDG_CONFIG_HOME/orvik/usb.conf, ~/.config/orvik/usb.conf by\n"
          "default); its other lines and comments stay as they are. The environment variables\n"
          "ORVIK_USB_VID and ORVIK_USB_PID still override it. Then writes the udev rule that\n"
          "lets you open the scanner without root beside it (70-orvik-scanner.rules), and\n"
          "prints the rule and the commands that install it (the rule the package installs\n"
          "names placeholder ids and is inactive).\n")};
  return kDeclaration;
}

std::string UsbSetupCommand::CheckArguments(const ParsedCommand& command) const {
  const std::string& ids = command.arguments()[0];
  // An empty string accepts the command; any other text is the message that explains the refusal.
  if (usb_port::ParseUsbIds(ids)) return {};
  return CliText(ORVIK_TRANSLATE_NOOP(
                     "OrvikCli", "'%1' is not VID:PID (two hexadecimal numbers from 1 to ffff)"),
                 {ids});
}

int UsbSetupCommand::Execute(CliContext& context, const ParsedCommand& command) {
  const auto ids = usb_port::ParseUsbIds(command.arguments()[0]);
  const auto path = usb_port::UserUsbSettingsPath();
  // The test for a missing path must come first, because the folder is taken from the path's
  // value.
  if (!path || !paths::EnsurePrivateDir(path->parent_path())) {
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                "no folder for the settings file (is HOME set?)"))
                << '\n';
    return kExitFailure;
  }
  // Only the two ids change in the user's own file: its other lines and comments stay, and
  // values from the environment or the system-wide file are not copied into it.
  std::string text;
  std::string reason;
  // Stopping here keeps a file that could not be read from being replaced by one that holds little
  // more than the new ids.
  if (!usb_port::ReadUsbSettingsFile(*path, text, &reason)) {
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot read %1: %2; nothing changed"),
                           {path->string(), reason})
                << '\n';
    return kExitFailure;
  }
  // Text that already has content gets no header, so running the command again does not add a
  // second one.
  if (text.empty()) text = kNewFileHeader;
  text = usb_port::SetUsbIdsInText(text, ids->first, ids->second);
  // Kept apart from the file header because the bare rule is also printed to the terminal below.
  const std::string rule = usb_port::UdevRuleLine(ids->first, ids->second);
  const std::string rule_text = std::string(kRuleFileHeader) + rule + "\n";
  const auto rule_path = path->parent_path() / kRuleFileName;
  // Both files or neither: each is written whole before either is put in place. The rule is
  // readable by all: udev reads the installed copy, which keeps this mode.
  const files::FolderFile both[] = {{path->filename().string(), {text.begin(), text.end()}, 0600},
                                    {kRuleFileName, {rule_text.begin(), rule_text.end()}, 0644}};
  std::string failed;
  if (const int error = files::SaveFilesIntoFolder(path->parent_path(), both, {}, &failed);
      error != 0) {
    // The save names the file it failed on; when that name is empty, the message gives the folder
    // instead.
    const auto where = failed.empty() ? path->parent_path() : path->parent_path() / failed;
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot write %1: %2; nothing changed"),
                           {where.string(), FileErrorText(error)})
                << '\n';
    return kExitFailure;
  }
  // Reached only when the save reported no error. The commands stay outside the translated texts
  // because they must be the same in every language, and the rule's path is quoted since a home
  // folder may contain spaces or quotes.
  context.out
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Wrote %1"), {path->string()}) << '\n'
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Wrote the udev rule for these ids to %1:"),
                 {rule_path.string()})
      << '\n'
      << "  " << rule << "\n"
      << "\n"
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "To open the scanner without root, install it:"))
      << '\n'
      << "  sudo install -m 0644 " << ShellQuoted(rule_path.string())
      << " /etc/udev/rules.d/70-orvik-scanner-local.rules\n"
      << "  sudo udevadm control --reload && sudo udevadm trigger\n"
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "then unplug the scanner and plug it in again."))
      << '\n';
  return kExitOk;
}

}  // namespace orvik::cli
