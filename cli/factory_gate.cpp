#include "cli/factory_gate.h"

#include "cli/command_arguments.h"
#include "cli/secret_input.h"
#include "utility/settings/factory_password.h"
#include "utility/settings/program_settings.h"
#include "utility/settings/settings_file_path.h"

namespace orvik::cli {

bool PassFactoryGate(CliContext& context, std::vector<std::string>& args) {
  const bool from_stdin = TakeFlag(args, kPasswordStdinOption);
  const auto typed = ReadSecret(context, from_stdin ? "" : "Password: ");
  if (!typed) {
    context.err << "orvik-cli: no factory password given; nothing changed\n";
    return false;
  }
  const auto settings = settings::OpenProgramSettings(settings::kSettingsFileName);
  // The password box takes at most 31 characters.
  const std::string_view checked =
      std::string_view(*typed).substr(0, settings::kMaxFactoryPasswordLength);
  std::string problem;
  if (typed->size() > settings::kMaxFactoryPasswordLength ||
      !settings::FactoryPasswordMatches(*settings, checked, &problem)) {
    if (!problem.empty()) {
      context.err << "orvik-cli: " << problem << " Nothing changed.\n";
    } else {
      context.err << "orvik-cli: wrong factory password; nothing changed\n";
    }
    return false;
  }
  return true;
}

}  // namespace orvik::cli
