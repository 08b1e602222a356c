// The SANE backend's scan path against the component's raw read of the same bytes, in one run:
//   raw       this process reads a full-width 600-dpi colour page of 11 inches (25184 x 6600
//             pixels, 500 MB) through the scanner link and the component, as the backend does;
//   scanimage the scanning programs' own client scans the same window through the dll backend
//             and this build's libsane-orvik to /dev/null.
// Both talk to the virtual scanner at time_scale=0 (its line making is in both figures). Then the
// peak resident memory (colour, 300 dpi, the chart's length set alike) for pages 1 and 4 letters
// long, of two clients: a child process that streams the page through the backend's entry points
// and drops it (the backend's own memory: it must not grow with the page), and scanimage, which
// keeps a page of unknown length in memory until its end to write the PNM header.
//
// Usage: scan_bench [--lines N]   (N: lines of the page at 600 dpi, default 6600)
// Skips (exit 0 with a note) when scanimage is not installed.

#include <sane/sane.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLetterMm = 279.4;
constexpr int32_t kResolution = 600;
// 1066 mm (the model scans 1066.8) at 600 dpi, padded to whole words as the backend pads it.
constexpr int32_t kPixels = 25184;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Reads the page through the link: the bytes and the seconds it took.
bool RawRead(int32_t lines, uint64_t& bytes, double& seconds) {
  orvik::link::ScannerLink link;
  if (!link.Connect()) return false;
  const auto start = Clock::now();
  if (!link.SetScanWindow(kPixels, lines, kResolution, 0) || !link.StartScan()) return false;
  const uint64_t total = uint64_t{3} * kPixels * static_cast<uint64_t>(lines);
  std::vector<uint8_t> buffer(256 * 1024 / (3 * kPixels) * 3 * kPixels + 3 * kPixels);
  bytes = 0;
  while (bytes < total) {
    const auto want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), total - bytes));
    uint32_t actual = 0;
    if (!link.ReadScanData(std::span(buffer).first(want), 3 * kPixels, actual) || actual == 0)
      break;
    bytes += actual;
  }
  link.StopScan();
  seconds = Seconds(start);
  return bytes == total;
}

struct ChildRun {
  bool ok = false;
  double seconds = 0;
  long max_rss_kb = 0;
};

// A child that scans through the backend's entry points and drops the data.
ChildRun Streamed(const std::string& profile, double length_mm, int resolution) {
  ChildRun run;
  std::fflush(nullptr);  // the child must not write out what this process has buffered
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    setenv("ORVIK_VIRTUAL_SCANNER", profile.c_str(), 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(1);
    SANE_Handle handle = nullptr;
    if (sane_init(nullptr, nullptr) != SANE_STATUS_GOOD ||
        sane_open("orvik:virtual", &handle) != SANE_STATUS_GOOD) {
      _exit(1);
    }
    SANE_Word words[] = {resolution, SANE_FIX(1066.0), SANE_FIX(length_mm)};
    const char* names[] = {"resolution", "br-x", "br-y"};
    for (SANE_Int i = 1; const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle, i);
         ++i) {
      for (int k = 0; k < 3; ++k) {
        if (d->name != nullptr && std::strcmp(d->name, names[k]) == 0) {
          sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &words[k], nullptr);
        }
      }
    }
    if (sane_start(handle) != SANE_STATUS_GOOD) _exit(1);
    std::vector<SANE_Byte> buffer(256 * 1024);
    SANE_Int length = 0;
    SANE_Status status;
    while ((status = sane_read(handle, buffer.data(), static_cast<SANE_Int>(buffer.size()),
                               &length)) == SANE_STATUS_GOOD) {
    }
    sane_close(handle);
    sane_exit();
    _exit(status == SANE_STATUS_EOF ? 0 : 1);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.max_rss_kb = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// scanimage of the page to /dev/null with `profile` for the virtual scanner.
ChildRun Scanimage(const std::string& profile, double length_mm, int resolution = 600) {
  ChildRun run;
  const auto start = Clock::now();
  std::fflush(nullptr);  // the child must not write out what this process has buffered
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    setenv("ORVIK_VIRTUAL_SCANNER", profile.c_str(), 1);
    const std::string length = std::to_string(length_mm);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(1);
    const std::string dpi = std::to_string(resolution);
    execlp("scanimage", "scanimage", "-d", "orvik:virtual", "--mode", "Color", "--resolution",
           dpi.c_str(), "-l", "0", "-t", "0", "-x", "1066", "-y", length.c_str(), "--format=pnm",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = Seconds(start);
  run.max_rss_kb = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t lines = 6600;
  if (argc == 3 && std::strcmp(argv[1], "--lines") == 0) lines = std::atoi(argv[2]);
  if (lines <= 0) {
    std::fprintf(stderr, "usage: scan_bench [--lines N]\n");
    return 2;
  }
  if (std::system("command -v scanimage >/dev/null") != 0) {
    std::printf("scanimage is not installed (Debian sane-utils): skipped\n");
    return 0;
  }
  // Only this build's backend, beside its component.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("scan_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  std::ofstream(config / "dll.conf") << "orvik\n";
  setenv("SANE_CONFIG_DIR", config.c_str(), 1);
  const char* old_path = std::getenv("LD_LIBRARY_PATH");
  const std::string library_path =
      std::string(ORVIK_SANE_BACKEND_DIR) + (old_path ? std::string(":") + old_path : "");
  setenv("LD_LIBRARY_PATH", library_path.c_str(), 1);
  setenv("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION, 1);

  const double page_mm = lines * 25.4 / kResolution;
  const std::string profile = "time_scale=0,chart_length_mm=" + std::to_string(page_mm);
  setenv("ORVIK_VIRTUAL_SCANNER", profile.c_str(), 1);

  uint64_t raw_bytes = 0;
  double raw_seconds = 0;
  if (!RawRead(lines, raw_bytes, raw_seconds)) {
    std::fprintf(stderr, "the raw read failed after %llu bytes\n",
                 static_cast<unsigned long long>(raw_bytes));
    return 1;
  }
  const ChildRun scan = Scanimage(profile, page_mm);
  if (!scan.ok) {
    std::fprintf(stderr, "scanimage failed\n");
    return 1;
  }
  const double raw_rate = raw_bytes / raw_seconds / 1e6;
  const double scan_rate = raw_bytes / scan.seconds / 1e6;
  std::printf("page: %d x %d pixels, colour, 600 dpi, %.1f MB\n", kPixels, lines, raw_bytes / 1e6);
  std::printf("raw read through the link:  %7.2f s  %8.1f MB/s\n", raw_seconds, raw_rate);
  std::printf("scanimage to /dev/null:     %7.2f s  %8.1f MB/s  (%.2f of the raw rate)\n",
              scan.seconds, scan_rate, scan_rate / raw_rate);

  // Peak memory for a page one and four letters long, at 300 dpi.
  for (const bool streamed : {true, false}) {
    long peaks[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const double mm = kLetterMm * (i == 0 ? 1 : 4);
      const std::string text = "time_scale=0,chart_length_mm=" + std::to_string(mm);
      const ChildRun run = streamed ? Streamed(text, mm, 300) : Scanimage(text, mm, 300);
      if (!run.ok) {
        std::fprintf(stderr, "the scan of %.1f mm failed\n", mm);
        return 1;
      }
      peaks[i] = run.max_rss_kb;
    }
    std::printf("%s peak RSS, 300 dpi: 1 page %ld KiB, 4 pages %ld KiB, growth %ld KiB\n",
                streamed ? "backend, streamed:" : "scanimage (keeps the page):", peaks[0], peaks[1],
                peaks[1] - peaks[0]);
  }
  std::filesystem::remove_all(config);
  return 0;
}
