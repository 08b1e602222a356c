// orvik-cli firmware check | update: the web update from a terminal.

#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/download_progress.h"
#include "cli/firmware_command.h"
#include "cli/json_output.h"
#include "core/firmware/firmware_installer.h"
#include "core/firmware/web_update.h"
#include "core/session/update_question.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"

namespace orvik::cli {
namespace {

// A version as the scanner's firmware box shows it: the minor with two digits ("2.05").
std::string VersionText(const firmware::FirmwareVersion& version) {
  // The %02d sets a least width, not a limit: minor 5 prints as "05", while a minor of 123 would
  // keep its three digits. snprintf cuts the text at the array's size and still ends it with a
  // zero.
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", version.major, version.minor);
  return text;
}

// Keeps the web settings beside the result, because UpdateFirmware must download with the same
// settings the check was made with.
struct Checked {
  firmware::WebSettings web;
  firmware::PublishedCheck check;
};

// Asks the server which firmware it publishes.
Checked CheckServer(const ScannerSession& scanner_session) {
  Checked checked;
  const auto settings_xml = settings::OpenProgramSettings(settings::kSettingsFileName);
  checked.web = firmware::ReadWebSettings(*settings_xml);
  // LinkVersionNumber is an argument here, so the scanner's version is fetched before the check
  // itself begins.
  checked.check = firmware::CheckPublishedFirmware(
      checked.web, firmware::LinkVersionNumber(*scanner_session.link));
  return checked;
}

// Without a published version there is nothing to compare, so the first line gives the problem and
// the scanner's line is left out.
void PrintVersions(std::ostream& out, const firmware::PublishedCheck& check) {
  constexpr size_t kLabelWidth = 20;
  out << PaddedTo(CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Published firmware")), kLabelWidth)
      << (check.published
              ? VersionText(*check.published)
              : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "unknown: %1"), {check.problem_text}))
      << '\n';
  if (check.published) {
    out << PaddedTo(CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Scanner firmware")), kLabelWidth)
        << (check.scanner ? VersionText(*check.scanner)
                          : CliText(ORVIK_TRANSLATE_NOOP(
                                "OrvikCli", "unknown: the device information cannot be read")))
        << '\n';
  }
}

std::string UpToDateText() {
  return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "The scanner's firmware is up to date."));
}

// A missing version becomes JSON null, so the key is present in the object either way.
nlohmann::json Version(const std::optional<firmware::FirmwareVersion>& version) {
  return version ? nlohmann::json(VersionText(*version)) : nlohmann::json();
}

}  // namespace

int CheckFirmware(CliContext& context, bool json, const ScannerSession& scanner_session) {
  const firmware::PublishedCheck check = CheckServer(scanner_session).check;
  // Missing versions are tested first: an unknown version must end in kExitFailure and not pass
  // for "up to date".
  const int status = !check.published || !check.scanner ? kExitFailure
                     : check.Newer()                    ? kExitUpdateAvailable
                                                        : kExitOk;
  if (json) {
    nlohmann::json object;
    object["published_firmware"] = Version(check.published);
    object["scanner_firmware"] = Version(check.scanner);
    object["newer_published"] = check.Newer();
    // Null as soon as the published version is known, even when the scanner's is not; that case
    // shows only as a null scanner_firmware and in the exit status.
    object["problem"] = check.published ? nlohmann::json() : nlohmann::json(check.problem);
    PrintJson(context.out, object);
    // Returns before the plain text, so the output holds the JSON object alone.
    return status;
  }
  PrintVersions(context.out, check);
  if (status == kExitUpdateAvailable) {
    context.out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Newer firmware is published."))
                << '\n';
  }
  if (status == kExitOk) context.out << UpToDateText() << '\n';
  return status;
}

int UpdateFirmware(CliContext& context, const ScannerSession& scanner_session) {
  const Checked checked = CheckServer(scanner_session);
  const auto& check = checked.check;
  PrintVersions(context.out, check);
  // PrintVersions has already told which version is unknown, so no further message is needed.
  // Nothing is installed unless both versions could be compared.
  if (!check.published || !check.scanner) return kExitFailure;
  if (!check.Newer()) {
    context.out << UpToDateText() << '\n';
    return kExitOk;
  }
  // A "no" counts as failure, since newer firmware stays uninstalled.
  if (!context.ui.AskYesNoText(session::kUpdateQuestionText)) return kExitFailure;

  DownloadProgress progress(context.display, context.ui.Pauses());
  // Set only inside the callback below. It starts false so that a download which never reaches the
  // installer ends in kExitFailure.
  bool installed = false;
  link::ScannerLink& link = *scanner_session.link;
  const bool downloaded = firmware::DownloadAndInstallFirmware(
      checked.web, context.ui, progress, [&](const firmware::CabinetSource& cabinet) {
        installed = firmware::Succeeded(firmware::WebVariant(link, context.ui, cabinet));
      });
  if (!downloaded) {
    context.out << CliText(ORVIK_TRANSLATE_NOOP(
                       "OrvikCli", "No temporary file could be made for the download."))
                << '\n';
    return kExitFailure;
  }
  return installed ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
