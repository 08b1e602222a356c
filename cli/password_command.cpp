/*
 * Changes the factory password without a scanner: Execute reads the new password twice, compares
 * the entries and only then finds and opens the settings store, where SetFactoryPassword decides
 * whether to accept it. A mistyped entry is thus refused before the settings are opened. The
 * failures handled here print a reason to context.err and end with kExitFailure.
 */
#include "cli/password_command.h"

#include "cli/cli_texts.h"
#include "cli/secret_input.h"
#include "core/settings/factory_password.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "core/settings/xml_app_settings.h"
#include "platform/text/wide_text.h"

namespace orvik::cli {
namespace {

void Refuse(CliContext& context, const std::string& why) {
  context.err << "orvik-cli: " << why << '\n';
}

}  // namespace

const CommandDeclaration& PasswordCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "factory-password",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "set the password of the factory settings sheet"),
      .scanner = false,
      .forms = {{}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Asks for a new factory password twice (not shown while typed) and stores it for the\n"
          "dialog application's password box: 1 to 31 characters, no control characters. Only a\n"
          "salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove\n"
          "that value to go back to the delivered password. Needs no scanner.\n")};
  return kDeclaration;
}

int PasswordCommand::Execute(CliContext& context, const ParsedCommand&) {
  // Shared by both reads and looked at when one of them gave nothing; if it is still false, the
  // refusal says that no password was given.
  bool too_long = false;
  const auto first = ReadSecret(
      context, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "New factory password: ")), &too_long);
  const auto second =
      first ? ReadSecret(context, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Type it again: ")),
                         &too_long)
            : std::nullopt;
  // Tests whether an entry was obtained, not whether it has characters; an empty password is left
  // to the kEmpty result. It must come before the comparison, which dereferences both.
  if (!first || !second) {
    Refuse(context, too_long ? SecretTooLongText()
                             : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                            "no password given; nothing changed")));
    return kExitFailure;
  }
  if (*first != *second) {
    Refuse(context,
           CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the two entries differ; nothing changed")));
    return kExitFailure;
  }
  const auto path = settings::ProgramSettingsFile(settings::kSettingsFileName);
  if (!path) {
    Refuse(context, CliText(ORVIK_TRANSLATE_NOOP(
                        "OrvikCli", "the settings folder cannot be used; nothing changed")));
    return kExitFailure;
  }
  // Covers opening the store as well as changing it; an exception other than CAppSettingsException
  // leaves Execute.
  try {
    settings::CXMLAppSettings store(*path);
    // Only kDone returns from inside the switch; the refusals break out to the failure return at
    // the end. There is no default, so a new PasswordChange value needs its own case or it would
    // fail without a message.
    switch (settings::SetFactoryPassword(store, *first)) {
      case settings::PasswordChange::kDone:
        context.out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Factory password changed."))
                    << '\n';
        return kExitOk;
      case settings::PasswordChange::kEmpty:
        Refuse(context,
               CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the password is empty; nothing changed")));
        break;
      case settings::PasswordChange::kTooLong:
        Refuse(context,
               CliText(ORVIK_TRANSLATE_NOOP(
                   "OrvikCli", "the password box takes at most 31 characters; nothing changed")));
        break;
      case settings::PasswordChange::kNotText:
        Refuse(context, CliText(ORVIK_TRANSLATE_NOOP(
                            "OrvikCli", "the password holds control characters; nothing changed")));
        break;
      case settings::PasswordChange::kHashFailed:
        Refuse(context, CliText(ORVIK_TRANSLATE_NOOP(
                            "OrvikCli", "the password could not be hashed; nothing changed")));
        break;
    }
  } catch (const settings::CAppSettingsException& error) {
    // The store's message is wide text and is turned into UTF-8 for the narrow error stream; the
    // path fills %1 and the message %2.
    std::wstring message;
    error.GetErrorMessage(message);
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1: %2; nothing changed"),
                           {path->string(), text::WideToUtf8(message)})
                << '\n';
  }
  return kExitFailure;
}

}  // namespace orvik::cli
