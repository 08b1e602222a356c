#include "core/firmware/web_update.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/firmware/http_get.h"
#include "core/operator/translatable.h"
#include "core/operator/translation.h"
#include "platform/files/unique_fd.h"

namespace orvik::firmware {
namespace {

// The total covers connecting and replying together: with 10 seconds to connect and 5 for the
// reply, the request gets 15.
HttpOptions VersionOptions(const WebSettings& web) {
  HttpOptions options;
  options.ca_file = web.ca_file;
  options.connect_timeout_seconds = web.connect_timeout_seconds;
  options.stall_timeout_seconds = web.stall_timeout_seconds;
  options.total_timeout_seconds = web.connect_timeout_seconds + web.version_reply_seconds;
  return options;
}

// A cabinet may take long on a slow but steady line, so a minimum rate is set here and no total
// time. The stop function holds `progress` by reference, so the options must not outlive it.
HttpOptions DownloadOptions(const WebSettings& web, const operators::IPauseService& progress) {
  HttpOptions options;
  options.ca_file = web.ca_file;
  options.connect_timeout_seconds = web.connect_timeout_seconds;
  options.stall_timeout_seconds = web.stall_timeout_seconds;
  options.min_bytes_per_second = web.min_download_bytes_per_second;
  options.https_only = true;
  options.max_announced_bytes = kCabinetLimit;
  options.stop_requested = [&progress] { return progress.StopRequested(); };
  return options;
}

bool IsHttps(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (address.size() < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
  }
  return true;
}

std::filesystem::path TemporaryFolder() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; joined with the file name it would give a path relative to
  // the current folder.
  return (dir != nullptr && dir[0] != '\0') ? dir : "/tmp";
}

// The downloaded cabinet: a private file whose name is removed the moment it exists, so only
// the open descriptor reaches it and the system frees it when the descriptor closes, however
// the process ends.
class TemporaryCabinet {
 public:
  bool Create() {
    std::string pattern = (TemporaryFolder() / "fwXXXXXX").string();
    // mkostemp writes the chosen name over the X's in `pattern`, so the string must be modifiable
    // and the unlink then names the right file. O_CLOEXEC keeps the descriptor out of programs
    // this process executes.
    fd_.Reset(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd_.valid()) return false;
    ::unlink(pattern.c_str());
    ::fchmod(fd_.get(), 0600);
    return true;
  }
  int fd() const { return fd_.get(); }

 private:
  files::UniqueFd fd_;
};

// A problem in the language in use, as the operator reads it.
std::string Shown(std::string_view pattern, std::initializer_list<std::string_view> values = {}) {
  return operators::MakeTemplateText(operators::kFixedTextContext, pattern, values).shown;
}

constexpr std::string_view kNotCabinetText =
    ORVIK_TRANSLATE_NOOP("FixedText", "the server's answer is not a cabinet");
constexpr std::string_view kStatusText =
    ORVIK_TRANSLATE_NOOP("FixedText", "the server answered with status %1");

// Follows the body of a download against the cabinet header at its start: bytes 0 to 3 "MSCF",
// bytes 8 to 11 the whole cabinet's length (little-endian). A body that is not a cabinet, or
// that goes on past the cabinet's end, is refused as it arrives.
class CabinetBody {
 public:
  // False, with the reason, when `piece` (the next bytes of the body) cannot belong to it.
  bool Take(std::span<const uint8_t> piece) {
    for (const uint8_t byte : piece) {
      if (head_.size() == kHeaderBytes) break;
      head_.push_back(byte);
    }
    received_ += static_cast<int64_t>(piece.size());
    if (head_.size() < kHeaderBytes) return true;
    if (!std::equal(head_.begin(), head_.begin() + 4, "MSCF")) {
      problem_ = Shown(kNotCabinetText);
      return false;
    }
    length_ = static_cast<int64_t>(head_[8]) | static_cast<int64_t>(head_[9]) << 8 |
              static_cast<int64_t>(head_[10]) << 16 | static_cast<int64_t>(head_[11]) << 24;
    if (length_ > kCabinetLimit) {
      problem_ = Shown(ORVIK_TRANSLATE_NOOP(
                           "FixedText", "the cabinet is %1 bytes long, more than the %2 accepted"),
                       {std::to_string(length_), std::to_string(kCabinetLimit)});
      return false;
    }
    if (received_ > length_) {
      problem_ = Shown(
          ORVIK_TRANSLATE_NOOP("FixedText", "more data follows the end of the %1-byte cabinet"),
          {std::to_string(length_)});
      return false;
    }
    return true;
  }

  // Whether Take refused a piece.
  bool Refused() const { return !problem_.empty(); }

  // After the body ended: the reason (in the language in use) it is not one whole cabinet, or
  // empty.
  std::string Problem() const {
    if (!problem_.empty()) return problem_;
    if (head_.size() < kHeaderBytes) return Shown(kNotCabinetText);
    if (received_ < length_) {
      return Shown(ORVIK_TRANSLATE_NOOP("FixedText", "the cabinet ends after %1 of its %2 bytes"),
                   {std::to_string(received_), std::to_string(length_)});
    }
    return {};
  }

 private:
  static constexpr size_t kHeaderBytes = 12;
  std::vector<uint8_t> head_;
  int64_t received_ = 0;
  int64_t length_ = 0;
  std::string problem_;
};

}  // namespace

ScannerVersionNumber LinkVersionNumber(link::ScannerLink& link) {
  return [&link]() -> std::optional<int32_t> {
    commands::DeviceInfoRecord record;
    if (!link.GetDeviceInfo(record)) return std::nullopt;
    return record.firmware_version;
  };
}

namespace {

void SetProblem(PublishedCheck& check, std::string_view pattern,
                std::initializer_list<std::string_view> values = {}) {
  auto text = operators::MakeTemplateText(operators::kFixedTextContext, pattern, values);
  check.problem = std::move(text.english);
  check.problem_text = std::move(text.shown);
}

}  // namespace

PublishedCheck CheckPublishedFirmware(const WebSettings& web,
                                      const ScannerVersionNumber& scanner_number) {
  PublishedCheck check;
  if (!web.problem.empty()) {
    check.problem = web.problem;
    check.problem_text = web.problem;
    return check;
  }
  check.server_set = web.HasServer();
  if (!check.server_set) {
    SetProblem(check, ORVIK_TRANSLATE_NOOP("FixedText", "no web server is set"));
    return check;
  }
  std::string text;
  const HttpResult got =
      HttpGet(web.server_base + std::string(kVersionTextPath), VersionOptions(web),
              kVersionTextLimit, [&text](std::span<const uint8_t> piece) {
                text.append(piece.begin(), piece.end());
                return true;
              });
  if (!got.answered) {
    check.problem = got.error;
    check.problem_text = got.error_text;
    return check;
  }
  if (got.status != 200) {
    SetProblem(check, kStatusText, {std::to_string(got.status)});
    return check;
  }
  // The text ends at its first NUL, as a C string would.
  text.resize(std::min(text.size(), text.find('\0')));
  check.published = ParsePublishedVersion(text);
  if (!check.published) {
    SetProblem(check,
               ORVIK_TRANSLATE_NOOP("FixedText", "the published version text is not a version"));
    return check;
  }
  if (const auto number = scanner_number()) check.scanner = ScannerVersion(*number);
  return check;
}

bool CheckWebFirmwareVersion(const WebSettings& web, const ScannerVersionNumber& scanner_number) {
  return CheckPublishedFirmware(web, scanner_number).Newer();
}

ScannerVersionNumber KnownVersionNumber(std::optional<int32_t> number) {
  return [number] { return number; };
}

bool DownloadAndInstallFirmware(const WebSettings& web, operators::IOperatorInterface& ui,
                                operators::IPauseService& progress, const InstallCabinet& install) {
  if (!web.HasServer()) return false;
  // Firmware is code the scanner runs: over plain http only a CRC would vouch for it.
  if (!IsHttps(web.server_base)) {
    ui.ShowText(std::string(kDownloadFailedText) + std::string(kHttpsOnlyText) + web.server_base);
    return true;
  }
  TemporaryCabinet cabinet;
  if (!cabinet.Create()) return false;

  const int fd = cabinet.fd();
  CabinetBody body;
  const HttpResult got = HttpGet(
      web.server_base + std::string(kCabinetPath), DownloadOptions(web, progress), kCabinetLimit,
      [fd, &body](std::span<const uint8_t> piece) {
        return body.Take(piece) && files::WriteAll(fd, piece);
      },
      [&progress](int64_t received, int64_t total) {
        progress.Progress(kDownloadStep, received, total);
      });
  // Only a whole cabinet goes on to the installer and its question.
  std::string problem = body.Problem();
  if (!got.answered) {
    problem = body.Refused() && !got.stopped ? problem : got.error_text;
  } else if (got.status != 200) {
    problem = Shown(kStatusText, {std::to_string(got.status)});
  } else if (got.capped) {
    problem =
        Shown(ORVIK_TRANSLATE_NOOP("FixedText", "the cabinet is longer than the %1 bytes accepted"),
              {std::to_string(kCabinetLimit)});
  }
  if (!problem.empty()) {
    ui.ShowText(std::string(kDownloadFailedText) + problem);
    return true;
  }
  install(CabinetSource::OpenFile(fd));
  return true;
}

}  // namespace orvik::firmware
