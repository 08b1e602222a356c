#include "cli/factory_gate.h"

#include "cli/cli_texts.h"
#include "cli/secret_input.h"
#include "core/operator/translation.h"
#include "core/settings/factory_password.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"

namespace orvik::cli {
namespace {

// Every byte of UTF-8 but a continuation byte starts a character, as the password is counted
// when it is set.
size_t Utf8Characters(std::string_view text) {
  size_t characters = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

}  // namespace

bool PassFactoryGate(CliContext& context, bool from_stdin) {
  bool too_long = false;
  // The password box's label as the prompt.
  const std::string prompt = operators::Translate("CPassDlg", "Password") + ": ";
  const auto typed = ReadSecret(context, from_stdin ? "" : prompt, &too_long);
  if (!typed) {
    context.err << "orvik-cli: "
                << (too_long ? SecretTooLongText()
                             : CliText(ORVIK_TRANSLATE_NOOP(
                                   "OrvikCli", "no factory password given; nothing changed")))
                << '\n';
    return false;
  }
  const auto settings = settings::OpenProgramSettings(settings::kSettingsFileName);
  // The password box takes at most 31 characters (not bytes: a stored password of accented
  // letters is as long as it looks); no stored password is longer.
  std::string problem;
  if (Utf8Characters(*typed) > settings::kMaxFactoryPasswordLength ||
      !settings::FactoryPasswordMatches(*settings, *typed, &problem)) {
    if (!problem.empty()) {
      context.err << "orvik-cli: " << problem << ' '
                  << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Nothing changed.")) << '\n';
    } else {
      context.err << "orvik-cli: "
                  << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                  "wrong factory password; nothing changed"))
                  << '\n';
    }
    return false;
  }
  return true;
}

}  // namespace orvik::cli
