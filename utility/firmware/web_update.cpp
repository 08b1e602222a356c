/*
 * Compares the firmware version published on the web server with the scanner's own, and downloads
 * the cabinet for installation. The check collects a small text in memory, parses it and only then
 * asks the scanner for its number through a callback. The download streams into a private
 * temporary file, which is closed before its path goes to the install callback and is removed on
 * return. Both paths stop before any connection when no server is set.
 */
#include "utility/firmware/web_update.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/files/unique_fd.h"
#include "utility/firmware/http_get.h"

namespace orvik::firmware {
namespace {

HttpOptions Options(const WebSettings& web) {
  return {web.ca_file, web.connect_timeout_seconds, web.stall_timeout_seconds};
}

std::filesystem::path TemporaryFolder() {
  const char* dir = std::getenv("TMPDIR");
  return (dir != nullptr && dir[0] != '\0') ? dir : "/tmp";
}

// The downloaded cabinet: created empty and private, removed when the scope ends.
class TemporaryCabinet {
 public:
  bool Create() {
    // mkostemp replaces the X characters in place, so pattern holds the real file name only after
    // the call.
    std::string pattern = (TemporaryFolder() / "fwXXXXXX").string();
    fd_.Reset(::mkostemp(pattern.data(), O_CLOEXEC));
    // path_ is still empty here, so the destructor will not try to remove a file that was never
    // created.
    if (!fd_.valid()) return false;
    ::fchmod(fd_.get(), 0600);
    path_ = pattern;
    return true;
  }
  ~TemporaryCabinet() {
    // After Close the descriptor has already been released, so this closes nothing a second time.
    fd_.Reset();
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  int fd() const { return fd_.get(); }
  // Closes the file before it is installed; false when the last writes failed to land.
  bool Close() { return ::close(fd_.Release()) == 0; }
  const std::filesystem::path& path() const { return path_; }

 private:
  files::UniqueFd fd_;
  std::filesystem::path path_;
};

}  // namespace

ScannerVersionNumber LinkVersionNumber(link::ScannerLink& link) {
  // The link is captured by reference and must outlive the returned function.
  return [&link]() -> std::optional<int32_t> {
    commands::DeviceInfoRecord record;
    if (!link.GetDeviceInfo(record)) return std::nullopt;
    return record.firmware_version;
  };
}

PublishedCheck CheckPublishedFirmware(const WebSettings& web,
                                      const ScannerVersionNumber& scanner_number) {
  PublishedCheck check;
  check.server_set = web.HasServer();
  if (!check.server_set) {
    check.problem = "no web server is set";
    return check;
  }
  std::string text;
  const HttpResult got = HttpGet(web.server_base + std::string(kVersionTextPath), Options(web),
                                 kVersionTextLimit, [&text](std::span<const uint8_t> piece) {
                                   text.append(piece.begin(), piece.end());
                                   return true;
                                 });
  // answered covers the transfer only; a status such as 404 still counts as answered and is caught
  // by the next test.
  if (!got.answered) {
    check.problem = got.error;
    return check;
  }
  if (got.status != 200) {
    check.problem = "the server answered with status " + std::to_string(got.status);
    return check;
  }
  // The text ends at its first NUL, as a C string would.
  text.resize(std::min(text.size(), text.find('\0')));
  check.published = ParsePublishedVersion(text);
  if (!check.published) {
    check.problem = "the published version text is not a version";
    return check;
  }
  // A scanner that gives no number leaves check.scanner unset without setting a problem.
  if (const auto number = scanner_number()) check.scanner = ScannerVersion(*number);
  return check;
}

bool CheckWebFirmwareVersion(const WebSettings& web, const ScannerVersionNumber& scanner_number) {
  return CheckPublishedFirmware(web, scanner_number).Newer();
}

// False means no attempt was made: no server, or no temporary file. A failed download returns
// true, because the operator has already been shown the reason.
bool DownloadAndInstallFirmware(const WebSettings& web, ui::IOperatorInterface& ui,
                                ui::IPauseService& progress, const InstallCabinet& install) {
  if (!web.HasServer()) return false;
  TemporaryCabinet cabinet;
  if (!cabinet.Create()) return false;

  const int fd = cabinet.fd();
  const HttpResult got = HttpGet(
      web.server_base + std::string(kCabinetPath), Options(web), kCabinetLimit,
      [fd](std::span<const uint8_t> piece) { return files::WriteAll(fd, piece); },
      [&progress](int64_t received, int64_t total) {
        progress.Progress(kDownloadStep, received, total);
      });
  // Closed before the result is judged, since a write error may surface only at close.
  const bool closed = cabinet.Close();
  if (!got.answered || !closed) {
    ui.ShowText(std::string(kDownloadFailedText) +
                (got.answered
                     ? ORVIK_TRANSLATE_NOOP("FixedText", "the received data could not be stored")
                     : got.error));
    return true;
  }
  install(cabinet.path());
  return true;
}

}  // namespace orvik::firmware
