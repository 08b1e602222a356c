#include "cli/firmware_web_command.h"

#include <cstdio>

#include "cli/download_progress.h"
#include "cli/scanner_session.h"
#include "core/firmware/firmware_installer.h"
#include "core/firmware/web_update.h"
#include "core/session/update_question.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"

namespace orvik::cli {
namespace {

struct CheckedSession {
  ScannerSession session;
  firmware::WebSettings web;
  firmware::PublishedCheck check;
};

// Opens the scanner and checks the server; prints both versions. False when the scanner was
// refused (the refusal has been shown).
bool CheckAndPrint(CliContext& context, CheckedSession& checked) {
  checked.session = OpenScannerSession(context);
  if (checked.session.startup.Refused()) return false;
  const auto settings_xml = settings::OpenProgramSettings(settings::kSettingsFileName);
  checked.web = firmware::ReadWebSettings(*settings_xml);
  checked.check = firmware::CheckPublishedFirmware(
      checked.web, firmware::LinkVersionNumber(*checked.session.link));
  const auto& check = checked.check;
  context.out << "Published firmware  "
              << (check.published ? VersionText(*check.published) : "unknown: " + check.problem)
              << '\n';
  if (check.published) {
    context.out << "Scanner firmware    "
                << (check.scanner ? VersionText(*check.scanner)
                                  : std::string("unknown: the device information cannot be read"))
                << '\n';
  }
  return true;
}

bool Usage(CliContext& context, std::span<const std::string> args, std::string_view help) {
  if (args.empty()) return true;
  context.err << help;
  return false;
}

}  // namespace

std::string VersionText(const firmware::FirmwareVersion& version) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", version.major, version.minor);
  return text;
}

std::string_view FirmwareWebHelp() {
  return "check: asks the maker's web server (settings.xml, section Web, ServerBase) which\n"
         "scanner firmware it publishes, and prints that version and the scanner's. Exit\n"
         "status: 0 up to date, 100 newer firmware is published, 1 when either version cannot\n"
         "be had (no server set, the server unreachable, the scanner refused).\n"
         "\n"
         "update: checks as 'check' does; when newer firmware is published, asks \"new firmware\n"
         "is available, autoinstall ?\" (--yes answers it), downloads the published cabinet with\n"
         "a progress bar of the bytes received and installs it as the desktop utility does (the\n"
         "installer asks its own warning first). Exit status: 0 up to date or installed, 1\n"
         "otherwise.\n";
}

int RunFirmwareCheck(CliContext& context, std::span<const std::string> args) {
  if (!Usage(context, args, "usage: orvik-cli firmware check\n")) return kExitUsage;
  CheckedSession checked;
  if (!CheckAndPrint(context, checked)) return kExitFailure;
  const auto& check = checked.check;
  if (!check.published || !check.scanner) return kExitFailure;
  if (check.Newer()) {
    context.out << "Newer firmware is published.\n";
    return kExitUpdateAvailable;
  }
  context.out << "The scanner's firmware is up to date.\n";
  return kExitOk;
}

int RunFirmwareUpdate(CliContext& context, std::span<const std::string> args) {
  if (!Usage(context, args, "usage: orvik-cli [--yes] firmware update\n")) return kExitUsage;
  CheckedSession checked;
  if (!CheckAndPrint(context, checked)) return kExitFailure;
  const auto& check = checked.check;
  if (!check.published || !check.scanner) return kExitFailure;
  if (!check.Newer()) {
    context.out << "The scanner's firmware is up to date.\n";
    return kExitOk;
  }
  if (!context.ui.AskYesNoText(app::kUpdateQuestionText)) return kExitFailure;

  DownloadProgress progress(context.out, context.ui.Pauses());
  bool installed = false;
  link::ScannerLink& link = *checked.session.link;
  const bool downloaded = firmware::DownloadAndInstallFirmware(
      checked.web, context.ui, progress, [&](const firmware::CabinetSource& cabinet) {
        installed = firmware::Succeeded(firmware::WebVariant(link, context.ui, cabinet));
      });
  if (!downloaded) {
    context.out << "No temporary file could be made for the download.\n";
    return kExitFailure;
  }
  return installed ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
