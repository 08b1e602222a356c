#include "cli/password_command.h"

#include "cli/secret_input.h"
#include "core/settings/factory_password.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "core/settings/xml_app_settings.h"
#include "platform/text/wide_text.h"

namespace orvik::cli {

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
  bool too_long = false;
  const auto first = ReadSecret(context, "New factory password: ", &too_long);
  const auto second = first ? ReadSecret(context, "Type it again: ", &too_long) : std::nullopt;
  if (!first || !second) {
    context.err << "orvik-cli: "
                << (too_long ? SecretTooLongText() : std::string("no password given"))
                << "; nothing changed\n";
    return kExitFailure;
  }
  if (*first != *second) {
    context.err << "orvik-cli: the two entries differ; nothing changed\n";
    return kExitFailure;
  }
  const auto path = settings::ProgramSettingsFile(settings::kSettingsFileName);
  if (!path) {
    context.err << "orvik-cli: the settings folder cannot be used; nothing changed\n";
    return kExitFailure;
  }
  try {
    settings::CXMLAppSettings store(*path);
    switch (settings::SetFactoryPassword(store, *first)) {
      case settings::PasswordChange::kDone:
        context.out << "Factory password changed.\n";
        return kExitOk;
      case settings::PasswordChange::kEmpty:
        context.err << "orvik-cli: the password is empty; nothing changed\n";
        break;
      case settings::PasswordChange::kTooLong:
        context.err << "orvik-cli: the password box takes at most 31 characters; nothing changed\n";
        break;
      case settings::PasswordChange::kNotText:
        context.err << "orvik-cli: the password holds control characters; nothing changed\n";
        break;
      case settings::PasswordChange::kHashFailed:
        context.err << "orvik-cli: the password could not be hashed; nothing changed\n";
        break;
    }
  } catch (const settings::CAppSettingsException& error) {
    std::wstring message;
    error.GetErrorMessage(message);
    context.err << "orvik-cli: " << path->string() << ": " << text::WideToUtf8(message)
                << "; nothing changed\n";
  }
  return kExitFailure;
}

}  // namespace orvik::cli
