// The SANE backend's scan path against the component's raw read of the same bytes, in one run:
//   raw       this process reads a full-width 600-dpi colour page of 11 inches (25184 x 6600
//             pixels, 500 MB) through the scanner link and the component, as the backend does;
//   scanimage the scanning programs' own client scans the same window through the dll backend
//             and this build's libsane-orvik to /dev/null.
// Both talk to the virtual scanner at time_scale=0 (its line making is in both figures).
// Then the line rate at the scanner's own pace (time_scale=1): full-width colour scans at 600,
// 1200 and 2400 dpi against a 100 mm window at the same resolution, through the backend's entry
// points; a reader that keeps up gets the scanner's rate for both. Then the peak resident memory
// (colour, 300 dpi, the chart's length set alike) for pages 1 and 4 letters long, of two
// clients: a child process that streams the page through the backend's entry points and drops
// it (the backend's own memory: it must not grow with the page), and scanimage asked for the
// whole sheet (its length unknown until the end), which keeps the page in memory. Between the
// two, orvik-cli scans a colour letter page into PNM, PNG and TIFF files beside scanimage into a
// PNM file, at 300 and 600 dpi.
//
// Usage: scan_bench [--lines N] [--rate-lines N]
//   --lines N       lines of the time_scale=0 page at 600 dpi (default 6600)
//   --rate-lines N  scanner lines of each paced scan (default 800, two seconds at 400 lines/s)
// Skips (exit 0 with a note) when scanimage is not installed. Ctrl-C removes its temporary
// configuration folder.

#include <sane/sane.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/link/scanner_link.h"
#include "core/operator/quiet_operator.h"
#include "protocol/virtual_scanner.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLetterMm = 279.4;
constexpr int32_t kResolution = 600;
// 1066 mm (the model scans 1066.8) at 600 dpi, padded to whole words as the backend pads it.
constexpr int32_t kPixels = 25184;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The temporary configuration folder and its one file, as the signal handler removes them, and
// the child running now, which it stops.
char g_config_file[512] = "";
char g_config_dir[512] = "";
std::atomic<pid_t> g_child{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

void RemoveConfigAndStop(int signal_number) {
  if (const pid_t child = g_child.load(); child > 0) kill(child, SIGTERM);
  if (g_config_file[0] != '\0') unlink(g_config_file);
  if (g_config_dir[0] != '\0') rmdir(g_config_dir);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void Usage(FILE* to) {
  std::fprintf(to,
               "usage: scan_bench [--lines N] [--rate-lines N]\n"
               "  --lines N       lines of the unpaced page at 600 dpi (default 6600)\n"
               "  --rate-lines N  scanner lines of each paced scan (default 800)\n");
}

// Reads the page through the link: the bytes and the seconds it took.
bool RawRead(int32_t lines, uint64_t& bytes, double& seconds) {
  orvik::operators::QuietOperator ui;
  orvik::link::ScannerLink link(ui);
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

SANE_Status SetOptions(SANE_Handle handle,
                       const std::vector<std::pair<const char*, SANE_Word>>& set) {
  for (SANE_Int i = 1; const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle, i);
       ++i) {
    for (const auto& [name, word] : set) {
      if (d->name == nullptr || std::strcmp(d->name, name) != 0) continue;
      SANE_Word value = word;
      const SANE_Status status =
          sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &value, nullptr);
      if (status != SANE_STATUS_GOOD) return status;
    }
  }
  return SANE_STATUS_GOOD;
}

// One colour scan `width_mm` wide and one inch long through the entry points: the seconds from
// the start to the end of the page, 0 when it failed.
double PacedScan(int resolution, double width_mm) {
  SANE_Handle handle = nullptr;
  if (sane_init(nullptr, nullptr) != SANE_STATUS_GOOD ||
      sane_open("orvik:virtual", &handle) != SANE_STATUS_GOOD) {
    return 0;
  }
  // The length set by the caller's profile: the chart ends the page.
  if (SetOptions(handle, {{"resolution", resolution},
                          {"br-x", SANE_FIX(width_mm)},
                          {"length-detection", SANE_TRUE}}) != SANE_STATUS_GOOD) {
    return 0;
  }
  const auto start = Clock::now();
  if (sane_start(handle) != SANE_STATUS_GOOD) return 0;
  std::vector<SANE_Byte> buffer(1 << 20);
  SANE_Int length = 0;
  SANE_Status status;
  while ((status = sane_read(handle, buffer.data(), static_cast<SANE_Int>(buffer.size()),
                             &length)) == SANE_STATUS_GOOD) {
  }
  const double seconds = Seconds(start);
  sane_close(handle);
  sane_exit();
  return status == SANE_STATUS_EOF ? seconds : 0;
}

// A child that scans through the backend's entry points and drops the data.
ChildRun Streamed(const std::string& profile, double length_mm, int resolution) {
  ChildRun run;
  std::fflush(nullptr);  // the child must not write out what this process has buffered
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    setenv(orvik::protocol::kVirtualScannerVariable, profile.c_str(), 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(1);
    SANE_Handle handle = nullptr;
    if (sane_init(nullptr, nullptr) != SANE_STATUS_GOOD ||
        sane_open("orvik:virtual", &handle) != SANE_STATUS_GOOD) {
      _exit(1);
    }
    // The page first: the area's range follows it.
    SetOptions(handle, {{"resolution", resolution},
                        {"page-height", SANE_FIX(length_mm)},
                        {"br-x", SANE_FIX(1066.0)},
                        {"br-y", SANE_FIX(length_mm)}});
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
  g_child.store(pid);
  int status = 0;
  rusage usage{};
  const pid_t waited = wait4(pid, &status, 0, &usage);
  g_child.store(0);
  if (waited != pid) return run;
  run.max_rss_kb = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Runs `argv` with `profile` for the virtual scanner, its standard output into `output` (and its
// standard error dropped).
ChildRun RunProgram(const std::vector<std::string>& argv, const std::string& profile,
                    const std::string& output) {
  ChildRun run;
  const auto start = Clock::now();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    setenv(orvik::protocol::kVirtualScannerVariable, profile.c_str(), 1);
    if (std::freopen(output.c_str(), "w", stdout) == nullptr) _exit(1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  g_child.store(pid);
  int status = 0;
  rusage usage{};
  const pid_t waited = wait4(pid, &status, 0, &usage);
  g_child.store(0);
  if (waited != pid) return run;
  run.seconds = Seconds(start);
  run.max_rss_kb = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// scanimage of the page to /dev/null with `profile` for the virtual scanner: an area
// `length_mm` long, or with `whole_sheet` the whole sheet, whose length is known only at its end.
ChildRun Scanimage(const std::string& profile, double length_mm, int resolution = 600,
                   bool whole_sheet = false) {
  const std::string length = std::to_string(length_mm);
  // The page before the area, whose range follows it; the whole sheet by length detection.
  std::vector<std::string> argv = {"scanimage",
                                   "-d",
                                   "orvik:virtual",
                                   "--mode",
                                   "Color",
                                   "--resolution",
                                   std::to_string(resolution),
                                   "--page-height",
                                   length,
                                   "-l",
                                   "0",
                                   "-t",
                                   "0",
                                   "-x",
                                   "1066"};
  if (whole_sheet) {
    argv.push_back("--length-detection=yes");
  } else {
    argv.insert(argv.end(), {"-y", length});
  }
  argv.push_back("--format=pnm");
  return RunProgram(argv, profile, "/dev/null");
}

// The median of three runs' seconds; 0 when one failed.
double MedianSeconds(const std::vector<std::string>& argv, const std::string& profile,
                     const std::string& output) {
  std::vector<double> seconds;
  for (int i = 0; i < 3; ++i) {
    const ChildRun run = RunProgram(argv, profile, output);
    if (!run.ok) return 0;
    seconds.push_back(run.seconds);
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[1];
}

// orvik-cli scan of a letter page (colour) into PNM, PNG and TIFF files beside scanimage of the
// same area into a PNM file, at 300 and 600 dpi, each the median of three runs.
bool CliFormats(const std::filesystem::path& folder) {
  const std::string profile = "time_scale=0,chart_length_mm=" + std::to_string(kLetterMm);
  std::printf("\norvik-cli scan to a file beside scanimage, colour letter page, time_scale=0:\n");
  for (const int resolution : {300, 600}) {
    const std::string dpi = std::to_string(resolution);
    const std::string pnm = (folder / "page.pnm").string();
    const double scanimage =
        MedianSeconds({"scanimage", "-d", "orvik:virtual", "--mode", "Color", "--resolution", dpi,
                       "-l", "0", "-t", "0", "-x", "215.9", "-y", "279.4", "--format=pnm"},
                      profile, pnm);
    double seconds[3] = {};
    const char* names[3] = {"pnm", "png", "tiff"};
    for (int f = 0; f < 3; ++f) {
      const std::string file = (folder / (std::string("page.") + names[f])).string();
      seconds[f] = MedianSeconds(
          {ORVIK_CLI, "scan", "--resolution", dpi, "--area", "0,0,215.9,279.4", "-o", file},
          profile, "/dev/null");
    }
    if (scanimage <= 0 || seconds[0] <= 0 || seconds[1] <= 0 || seconds[2] <= 0) {
      std::fprintf(stderr, "a scan at %d dpi failed\n", resolution);
      return false;
    }
    std::printf(
        "  %3d dpi: scanimage %.2f s, PNM %.2f s, PNG %.2f s, TIFF %.2f s; PNG / PNM %.2f (goal: "
        "at most 1.3), PNM / scanimage %.2f, TIFF / scanimage %.2f (goal: at most 1.05)\n",
        resolution, scanimage, seconds[0], seconds[1], seconds[2], seconds[1] / seconds[0],
        seconds[0] / scanimage, seconds[2] / scanimage);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t lines = 6600;
  int32_t rate_lines = 800;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    }
    int32_t* target = arg == "--lines" ? &lines : arg == "--rate-lines" ? &rate_lines : nullptr;
    if (target == nullptr || i + 1 >= argc || (*target = std::atoi(argv[++i])) <= 0) {
      Usage(stderr);
      return 2;
    }
  }
  if (std::system("command -v scanimage >/dev/null") != 0) {
    std::printf("scanimage is not installed (Debian sane-utils): skipped\n");
    return 0;
  }
  // Only this build's backend, beside its component. A stop by signal removes the folder too.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("scan_bench." + std::to_string(getpid()));
  std::snprintf(g_config_dir, sizeof g_config_dir, "%s", config.c_str());
  std::snprintf(g_config_file, sizeof g_config_file, "%s", (config / "dll.conf").c_str());
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    ::signal(signal_number, RemoveConfigAndStop);
  }
  std::filesystem::create_directories(config);
  std::ofstream(config / "dll.conf") << "orvik\n";
  struct RemoveOnReturn {
    std::filesystem::path path;
    ~RemoveOnReturn() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } remove_config{config};
  setenv("SANE_CONFIG_DIR", config.c_str(), 1);
  const char* old_path = std::getenv("LD_LIBRARY_PATH");
  const std::string library_path =
      std::string(ORVIK_SANE_BACKEND_DIR) + (old_path ? std::string(":") + old_path : "");
  setenv("LD_LIBRARY_PATH", library_path.c_str(), 1);
  setenv("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION, 1);

  const double page_mm = lines * 25.4 / kResolution;
  const std::string profile = "time_scale=0,chart_length_mm=" + std::to_string(page_mm);
  setenv(orvik::protocol::kVirtualScannerVariable, profile.c_str(), 1);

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
  std::printf("page: %d x %d pixels, colour, 600 dpi, %.1f MB, time_scale=0\n", kPixels, lines,
              raw_bytes / 1e6);
  std::printf("raw read through the link:  %7.2f s  %8.1f MB/s\n", raw_seconds, raw_rate);
  std::printf("scanimage to /dev/null:     %7.2f s  %8.1f MB/s\n", scan.seconds, scan_rate);
  std::printf("ratio scanimage / raw read: %.2f (goal: at least 0.90)\n", scan_rate / raw_rate);

  // The line rate at the scanner's pace: the sheet is `rate_lines` scanner lines long, and
  // the area reaches its end, so both windows take the same scanner lines.
  const double sheet_mm = rate_lines * 25.4 / kResolution;
  const std::string paced = "time_scale=1,chart_length_mm=" + std::to_string(sheet_mm);
  setenv(orvik::protocol::kVirtualScannerVariable, paced.c_str(), 1);
  std::printf("\nline rate at the scanner's pace (time_scale=1), colour, %.1f mm sheet:\n",
              sheet_mm);
  for (const int resolution : {600, 1200, 2400}) {
    const double window_s = PacedScan(resolution, 100.0);
    const double full_s = PacedScan(resolution, 1066.8);
    if (window_s <= 0 || full_s <= 0) {
      std::fprintf(stderr, "the paced scan at %d dpi failed\n", resolution);
      return 1;
    }
    const double lines_out = sheet_mm / 25.4 * resolution;
    std::printf(
        "  %4d dpi: 100 mm %7.1f lines/s, full width %7.1f lines/s, ratio %.2f "
        "(goal: at least 0.95)\n",
        resolution, lines_out / window_s, lines_out / full_s, window_s / full_s);
  }

  if (!CliFormats(config)) return 1;

  // Peak memory for a page one and four letters long, at 300 dpi.
  enum class Client { kStreamed, kScanimageKnown, kScanimageWholeSheet };
  for (const Client client :
       {Client::kStreamed, Client::kScanimageKnown, Client::kScanimageWholeSheet}) {
    long peaks[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const double mm = kLetterMm * (i == 0 ? 1 : 4);
      const std::string text = "time_scale=0,chart_length_mm=" + std::to_string(mm);
      const ChildRun run = client == Client::kStreamed
                               ? Streamed(text, mm, 300)
                               : Scanimage(text, mm, 300, client == Client::kScanimageWholeSheet);
      if (!run.ok) {
        std::fprintf(stderr, "the scan of %.1f mm failed\n", mm);
        return 1;
      }
      peaks[i] = run.max_rss_kb;
    }
    const char* name = client == Client::kStreamed         ? "backend, streamed:"
                       : client == Client::kScanimageKnown ? "scanimage, length set:"
                                                           : "scanimage, whole sheet:";
    std::printf("%-24s peak RSS, 300 dpi: 1 page %ld KiB, 4 pages %ld KiB, growth %ld KiB\n", name,
                peaks[0], peaks[1], peaks[1] - peaks[0]);
  }
  return 0;
}
