#pragma once
// The web update: is newer firmware published on the maker's server than the scanner runs, and
// if so, fetch the published cabinet and hand it to the installer.
//
// Nothing here shows a window of its own: the main window asks its question (update_question.h),
// orvik-cli its own, and both then call DownloadAndInstallFirmware. With no server set, no
// connection is ever made and no update is reported.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/firmware/cabinet_reader.h"
#include "core/firmware/version_text.h"
#include "core/firmware/web_settings.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::firmware {

// At most this much of the version text is read.
inline constexpr int64_t kVersionTextLimit = 1023;
// The longest cabinet: a server that announces a longer one is refused before its body is read,
// and so is a body whose cabinet header gives a longer one; a body that goes on past this much,
// or past the end its cabinet header gives, is refused as soon as it does.
inline constexpr int64_t kCabinetLimit = 536'870'912;
// The step named in the download's progress reports (bytes received of the announced length).
inline constexpr std::string_view kDownloadStep =
    ORVIK_TRANSLATE_NOOP("FixedText", "Downloading firmware");

struct PublishedCheck {
  bool server_set = false;
  // The published version; nullopt when the server could not be reached, did not answer 200, or
  // its text does not begin with "major.minor". `problem` then says which.
  std::optional<FirmwareVersion> published;
  std::string problem;
  std::string problem_text;  // `problem` in the language in use, for the operator
  // The scanner's version; nullopt when its device information cannot be read.
  std::optional<FirmwareVersion> scanner;

  // A newer version is published (false whenever either side is unknown).
  bool Newer() const { return published && scanner && IsNewer(*published, *scanner); }
};

// The scanner's firmware version number, or nullopt when it cannot be read.
using ScannerVersionNumber = std::function<std::optional<int32_t>()>;
// The number from the link's device information.
ScannerVersionNumber LinkVersionNumber(link::ScannerLink& link);

// Fetches the version text and reads the scanner's version. The scanner is asked only when the
// server gave a readable version. The request follows the address as written (http too) and
// ends within web.connect_timeout_seconds + web.version_reply_seconds.
//
// Holds no state of its own: safe to call from a thread other than the user interface's when
// `scanner_number` is (KnownVersionNumber is; LinkVersionNumber is not, it asks the scanner).
PublishedCheck CheckPublishedFirmware(const WebSettings& web,
                                      const ScannerVersionNumber& scanner_number);

// True when the server publishes a newer version than the scanner's. Threads: as above.
bool CheckWebFirmwareVersion(const WebSettings& web, const ScannerVersionNumber& scanner_number);

// A number read beforehand (the device information of the start-up), for a check that runs
// away from the scanner link.
ScannerVersionNumber KnownVersionNumber(std::optional<int32_t> number);

// Installs the downloaded cabinet (the installer's web variant); it tells the user the outcome.
using InstallCabinet = std::function<void(const CabinetSource& cabinet)>;

// Downloads the published cabinet over https into a new private file (mkstemp "fwXXXXXX" in
// $TMPDIR, or /tmp, mode 0600) that is removed from its folder as soon as it is made, so that no
// way out of the program (a crash or SIGKILL included) leaves it behind; the download and
// `install` work through the open file. At most kCabinetLimit bytes are taken, and a transfer
// slower than web.min_download_bytes_per_second over the stall time-out is given up. Progress
// goes to `progress` as kDownloadStep, with the announced length as the total; its
// StopRequested abandons the download. Only one whole cabinet is installed: the body must begin
// with a cabinet header and end exactly where that header says the cabinet ends. An address
// that is not https, a network failure, a status other than 200, a body that is not one whole
// cabinet, a stop or a file that cannot be written is told to the user through `ui`
// (kDownloadFailedText and the reason) and installs nothing, so no question about installing
// is asked.
// False only when no temporary file could be made (or no server is set); true otherwise.
bool DownloadAndInstallFirmware(const WebSettings& web, operators::IOperatorInterface& ui,
                                operators::IPauseService& progress, const InstallCabinet& install);

// The message shown when the download fails, with the reason after it.
inline constexpr std::string_view kDownloadFailedText =
    ORVIK_TRANSLATE_NOOP("FixedText", "The firmware could not be downloaded: ");
// The reason given when ServerBase is not an https address, followed by the address.
inline constexpr std::string_view kHttpsOnlyText = ORVIK_TRANSLATE_NOOP(
    "FixedText",
    "firmware is downloaded over https only; settings.xml, section Web, ServerBase is ");

}  // namespace orvik::firmware
