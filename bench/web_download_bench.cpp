// Resident memory while the web update downloads a cabinet of the whole 512 MiB it accepts from
// the loopback HTTPS server of the tests: the body is streamed to the temporary file, so the
// process's resident set must grow by far less than the body (goal: under 16 MiB).

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "core/firmware/web_update.h"
#include "core/operator/quiet_operator.h"
#include "tests/core/firmware/https_test_server.h"

namespace {

// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
int64_t StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
  }
  return -1;
}

// The quiet operator, keeping the last text shown (a failure's reason).
class SilentOperator final : public orvik::operators::QuietOperator {
 public:
  SilentOperator() : QuietOperator(/*target_prompt_answer=*/false) {}
  void ShowText(std::string_view text) override { shown = text; }
  std::string shown;
};

void BM_Download512MiB(benchmark::State& state) {
  orvik::testing::HttpsTestServer server;
  if (!server.ok()) {
    state.SkipWithError("the loopback HTTPS server did not start");
    return;
  }
  ::setenv("no_proxy", "127.0.0.1,localhost", 1);
  ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  orvik::firmware::WebSettings web;
  web.ca_file = server.CaFile().string();
  web.server_base = server.Base("/cab/" + std::to_string(orvik::firmware::kCabinetLimit) + "/0");
  SilentOperator ui;
  int64_t growth_kb = 0;
  uintmax_t file_size = 0;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak (VmHWM) from now
    const int64_t before = StatusKb("VmRSS");
    orvik::firmware::DownloadAndInstallFirmware(web, ui, ui,
                                                [&](const orvik::firmware::CabinetSource& cabinet) {
                                                  struct stat st {};
                                                  if (::fstat(cabinet.fd(), &st) == 0)
                                                    file_size = static_cast<uintmax_t>(st.st_size);
                                                });
    growth_kb = StatusKb("VmHWM") - before;
  }
  if (!ui.shown.empty()) state.SkipWithError(ui.shown.c_str());
  state.counters["rss_growth_MiB"] = static_cast<double>(growth_kb) / 1024.0;
  state.counters["file_MiB"] = static_cast<double>(file_size) / (1024.0 * 1024.0);
  state.SetBytesProcessed(static_cast<int64_t>(file_size) * state.iterations());
}
BENCHMARK(BM_Download512MiB)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
