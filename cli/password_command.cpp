#include "cli/password_command.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "platform/text/wide_text.h"
#include "utility/settings/factory_password.h"
#include "utility/settings/program_settings.h"
#include "utility/settings/settings_file_path.h"
#include "utility/settings/xml_app_settings.h"

namespace orvik::cli {
namespace {

// Typing is not echoed while the terminal itself is the input.
class NoEcho {
 public:
  explicit NoEcho(const std::istream& in) {
    if (&in != &std::cin || ::isatty(STDIN_FILENO) == 0) return;
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~NoEcho() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  NoEcho(const NoEcho&) = delete;
  NoEcho& operator=(const NoEcho&) = delete;
  bool active() const { return active_; }

 private:
  termios saved_{};
  bool active_ = false;
};

std::optional<std::string> ReadSecret(CliContext& context, std::string_view prompt) {
  context.out << prompt << std::flush;
  NoEcho no_echo(context.in);
  std::string line;
  const bool got = static_cast<bool>(std::getline(context.in, line));
  if (no_echo.active()) context.out << '\n';
  if (!got) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::string_view PasswordCommand::Summary() const {
  return "set the password of the factory settings sheet";
}

std::string_view PasswordCommand::Help() const {
  return "usage: orvik-cli factory-password\n"
         "\n"
         "Asks for a new factory password twice (not shown while typed) and stores it for the\n"
         "dialog application's password box: 1 to 31 characters, no control characters. Only a\n"
         "salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove\n"
         "that value to go back to the delivered password. Needs no scanner.\n";
}

int PasswordCommand::Run(CliContext& context, std::span<const std::string> args) {
  if (!args.empty()) {
    context.err << Help();
    return kExitUsage;
  }
  const auto first = ReadSecret(context, "New factory password: ");
  const auto second = first ? ReadSecret(context, "Type it again: ") : std::nullopt;
  if (!first || !second) {
    context.err << "orvik-cli: no password given; nothing changed\n";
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
