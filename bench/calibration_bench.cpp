// Calibration on the host: the summation of one capture beside memcpy over the same bytes, and a
// whole 1200-dpi procedure through the component against the virtual scanner, beside memcpy of
// the procedure's 246 MB of capture data. Pauses cost nothing. Compare figures within one run;
// bytes_per_second is over the capture's bytes in every case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/calibration/calibration_progress.h"
#include "core/calibration/calibration_tables.h"
#include "core/calibration/calibrator.h"
#include "core/link/scanner_link.h"
#include "core/operator/quiet_operator.h"
#include "core/transport/scanner_transport.h"
#include "platform/clock/clock.h"
#include "protocol/block_layouts.h"
#include "protocol/escape_codes.h"
#include "simulator/scanner_profile.h"
#include "simulator/virtual_scanner.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/virtual_scanner_backend.h"

namespace {

using namespace orvik;

// One 600-dpi colour capture: 800 lines of 76920 bytes.
constexpr size_t kLineBytes = 76920;
constexpr size_t kLines = 800;

const std::vector<uint8_t>& Capture() {
  static const std::vector<uint8_t> capture = [] {
    std::vector<uint8_t> bytes(kLineBytes * kLines);
    std::mt19937 random(1);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
  }();
  return capture;
}

void BM_SumColumns(benchmark::State& state) {
  const auto& image = Capture();
  std::vector<uint32_t> sums(kLineBytes);
  for (auto _ : state) {
    calibration::SumColumns(image, kLineBytes, kLines, sums);
    benchmark::DoNotOptimize(sums.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
  state.SetLabel(calibration::ColumnSumKernels().front().name);
}
BENCHMARK(BM_SumColumns)->Unit(benchmark::kMillisecond);

void BM_SumColumnsPlain(benchmark::State& state) {
  const auto& image = Capture();
  std::vector<uint32_t> sums(kLineBytes);
  for (auto _ : state) {
    std::fill(sums.begin(), sums.end(), 0u);
    calibration::ColumnSumKernels().back().add(image.data(), kLineBytes, kLines, sums.data());
    benchmark::DoNotOptimize(sums.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_SumColumnsPlain)->Unit(benchmark::kMillisecond);

void BM_MemcpyCapture(benchmark::State& state) {
  const auto& image = Capture();
  std::vector<uint8_t> copy(image.size(), 1);
  for (auto _ : state) {
    std::memcpy(copy.data(), image.data(), image.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_MemcpyCapture)->Unit(benchmark::kMillisecond);

// ---- A whole procedure -------------------------------------------------------------------------

// Virtual time that keeps no record of its pauses.
class FreeClock final : public clock::Clock {
 public:
  int64_t NowMs() const override { return now_ms_; }
  void SleepMs(int64_t ms) override { now_ms_ += ms > 0 ? ms : 0; }

 private:
  int64_t now_ms_ = 0;
};

// The virtual scanner's backend, with the time the scanner spends making image data (its reads
// of 0x83) kept apart from the host's.
class TimedBackend final : public usb::UsbBackend {
 public:
  TimedBackend(std::shared_ptr<sim::VirtualScanner> scanner, double& model_ns)
      : inner_(std::move(scanner)), model_ns_(model_ns) {}
  usb::FindResult Find() override { return inner_.Find(); }
  usb::UsbStatus Claim() override { return inner_.Claim(); }
  usb::UsbStatus QuerySpeed(uint8_t& speed) override { return inner_.QuerySpeed(speed); }
  usb::UsbStatus QueryInterface(uint8_t& count) override { return inner_.QueryInterface(count); }
  usb::UsbStatus QueryPipe(uint8_t index, usb::PipeInfo& pipe) override {
    return inner_.QueryPipe(index, pipe);
  }
  void Close() override { inner_.Close(); }
  usb::UsbStatus ControlIn(const usb::ControlSetup& setup, std::span<uint8_t> data, uint32_t t,
                           size_t& moved) override {
    return inner_.ControlIn(setup, data, t, moved);
  }
  usb::UsbStatus ControlOut(const usb::ControlSetup& setup, std::span<const uint8_t> data,
                            uint32_t t, size_t& moved) override {
    return inner_.ControlOut(setup, data, t, moved);
  }
  usb::UsbStatus BulkIn(uint8_t endpoint, std::span<uint8_t> data, uint32_t t,
                        size_t& moved) override {
    const auto start = std::chrono::steady_clock::now();
    const usb::UsbStatus status = inner_.BulkIn(endpoint, data, t, moved);
    if (endpoint == usb::kImageInPipe) {
      model_ns_ +=
          std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
              .count();
    }
    return status;
  }
  usb::UsbStatus BulkOut(uint8_t endpoint, std::span<const uint8_t> data, uint32_t t,
                         size_t& moved) override {
    return inner_.BulkOut(endpoint, data, t, moved);
  }
  void Pause(clock::Clock& clock, int64_t ms) override { inner_.Pause(clock, ms); }

 private:
  usb::VirtualScannerBackend inner_;
  double& model_ns_;
};

// The USB transport's path in this process: the component over the virtual scanner.
class ComponentTransport final : public transport::IScannerCommand {
 public:
  ComponentTransport(std::shared_ptr<sim::VirtualScanner> scanner, clock::Clock& clock,
                     double& model_ns)
      : scanner_(std::move(scanner)), clock_(clock), model_ns_(model_ns) {}
  bool Open() override {
    coms_ = std::make_unique<usb::CUSBSimpleComs>(
        [this] { return std::make_unique<TimedBackend>(scanner_, model_ns_); }, clock_,
        usb::EscapeSettings{}, usb::DiagnosticSink{});
    uint8_t model = 0;
    uint32_t actual = 0;
    const bool answered = Escape(protocol::escape::kConnect, &model, 1, &model, 1, &actual);
    family_base_ = protocol::escape::kComponentBase;
    protocol_version_ = 2;
    return answered;
  }
  void Close() override { coms_.reset(); }
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override {
    return coms_ && coms_->Escape(static_cast<uint32_t>(WireCode(code)), in, in_len, out, out_len,
                                  actual) == com::S_OK;
  }

 private:
  std::shared_ptr<sim::VirtualScanner> scanner_;
  clock::Clock& clock_;
  double& model_ns_;
  std::unique_ptr<usb::CUSBSimpleComs> coms_;
};

// Capture bytes of the 1200-dpi procedure: two colour and two grey captures of 600 lines.
constexpr size_t kCapture1200Bytes = 2 * 92304000 + 2 * 30768000;  // 246,144,000
// The largest image buffer it fills: one colour capture.
constexpr size_t kLargestCaptureBytes = 92304000;

// A line of /proc/self/status ("VmHWM", "VmRSS") in MiB; 0 when it cannot be read.
double StatusMib(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}
// Starts the peak (VmHWM) again from the present resident size.
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The real 1200-dpi procedure against the virtual scanner with no time (time_scale=0, no noise).
// "host_ms" is its time per run without the time the scanner model spent making the lines: set
// it beside BM_Memcpy1200DpiCaptures. "peak_growth_MiB" is how far the process's peak resident
// memory rose over the first run (scanner and link included), beside "largest_capture_MiB".
void BM_Calibrate1200DpiVirtual(benchmark::State& state) {
  ResetPeakRss();
  const double rss_before = StatusMib("VmRSS");
  operators::QuietOperator ui;
  auto clock = std::make_shared<FreeClock>();
  std::string error;
  const auto profile = sim::ParseScannerProfile("time_scale=0,noise=0", &error);
  auto scanner = std::make_shared<sim::VirtualScanner>(*profile, clock);
  scanner->set_recording(false);
  double model_ns = 0;
  link::LinkEnvironment environment;
  environment.transports = {};
  environment.transports.usb = [&]() -> std::unique_ptr<transport::IScannerCommand> {
    return std::make_unique<ComponentTransport>(scanner, *clock, model_ns);
  };
  environment.connection_settings = [] { return settings::ConnectionSettings{}; };
  link::ScannerLink link(ui, std::move(environment));
  if (!link.Connect()) {
    state.SkipWithError("no scanner");
    return;
  }
  double run_ns = 0;
  double peak_growth = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    calibration::CalibrationProgress progress(ui.Pauses(), 0);
    calibration::Calibrator calibrator(&link, progress);
    if (!calibrator.Calibrate1200Dpi()) {
      state.SkipWithError("procedure failed");
      break;
    }
    run_ns +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if (peak_growth == 0) peak_growth = StatusMib("VmHWM") - rss_before;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["host_ms"] = (run_ns - model_ns) / 1e6 / runs;
  state.counters["model_ms"] = model_ns / 1e6 / runs;
  state.counters["peak_growth_MiB"] = peak_growth;
  state.counters["largest_capture_MiB"] = static_cast<double>(kLargestCaptureBytes) / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCapture1200Bytes));
}
BENCHMARK(BM_Calibrate1200DpiVirtual)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Memcpy1200DpiCaptures(benchmark::State& state) {
  // The same bytes copied as the procedure receives them: into one buffer, from its start.
  std::vector<uint8_t> source(92304000, 5);
  std::vector<uint8_t> target(92304000, 1);
  for (auto _ : state) {
    for (size_t bytes : {92304000u, 92304000u, 30768000u, 30768000u}) {
      std::memcpy(target.data(), source.data(), bytes);
      benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCapture1200Bytes));
}
BENCHMARK(BM_Memcpy1200DpiCaptures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
