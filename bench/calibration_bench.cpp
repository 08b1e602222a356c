// Calibration on the host: the summation of one capture beside memcpy over the same bytes, and a
// whole 1200-dpi procedure against a scanner whose data is always ready, beside memcpy of the
// procedure's 246 MB of capture data. Pauses cost nothing. Compare figures within one run;
// bytes_per_second is over the capture's bytes in every case. The procedure's "host_ms" counter
// is its wall time per run without the time the scanner spent making (copying) the lines; set it
// beside the memcpy benchmark's time per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "core/calibration/calibration_progress.h"
#include "core/calibration/calibration_tables.h"
#include "core/calibration/calibrator.h"
#include "core/link/scanner_link.h"
#include "core/operator/quiet_operator.h"
#include "core/transport/scanner_transport.h"
#include "protocol/block_layouts.h"
#include "protocol/escape_codes.h"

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
  state.SetLabel(calibration::SumColumnsKernel());
}
BENCHMARK(BM_SumColumns)->Unit(benchmark::kMillisecond);

void BM_SumColumnsPlain(benchmark::State& state) {
  const auto& image = Capture();
  std::vector<uint32_t> sums(kLineBytes);
  for (auto _ : state) {
    calibration::SumColumnsPlain(image, kLineBytes, kLines, sums);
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

// A protocol-2 scanner whose image data is always there: reads are filled from a ready pattern
// (one memcpy per chunk), every other command is answered at once.
class ReadyScanner final : public transport::IScannerCommand {
 public:
  ReadyScanner() : pattern_(1 << 18) {
    for (size_t i = 0; i < pattern_.size(); ++i) pattern_[i] = static_cast<uint8_t>(i * 131 + 7);
  }
  bool Open() override {
    family_base_ = protocol::escape::kComponentBase;
    protocol_version_ = 2;
    return true;
  }
  void Close() override {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override {
    *actual = 0;
    switch (code) {
      case protocol::escape::kGetDeviceIdentity:  // model 40, firmware 1.03
        if (out_len >= 48) {
          std::fill(out, out + out_len, 0);
          out[4] = 40;
          out[12] = 3;
          out[13] = 1;
        }
        *actual = out_len;
        return true;
      case protocol::escape::kGetDataState:  // plenty available, scan running
        if (out_len >= 8) {
          std::fill(out, out + 8, 0xFF);
          std::fill(out + 4, out + 8, 0);
          out[3] = 0x7F;
        }
        *actual = out_len;
        return true;
      case protocol::escape::kReadData:
        if (in_len >= 8 && in[4] == protocol::block::kImageDataSelector) {
          const auto start = std::chrono::steady_clock::now();
          for (uint32_t done = 0; done < out_len;) {
            const uint32_t n = std::min<uint32_t>(out_len - done, pattern_.size());
            std::memcpy(out + done, pattern_.data(), n);
            done += n;
          }
          copied_ += out_len;
          copy_ns_ +=
              std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                  .count();
        }
        *actual = out_len;
        return true;
      default:
        return true;
    }
  }
  uint64_t copied() const { return copied_; }
  // Time spent making the data (copying the pattern), in nanoseconds.
  double copy_ns() const { return copy_ns_; }

 private:
  double copy_ns_ = 0;
  std::vector<uint8_t> pattern_;
  uint64_t copied_ = 0;
};

// Capture bytes of the 1200-dpi procedure: two colour and two grey captures of 600 lines.
constexpr size_t kCapture1200Bytes = 2 * 92304000 + 2 * 30768000;  // 246,144,000

void BM_Calibrate1200DpiReady(benchmark::State& state) {
  operators::QuietOperator ui;
  ReadyScanner* scanner = nullptr;
  link::LinkEnvironment environment;
  environment.transports = {};
  environment.transports.usb = [&scanner] {
    auto made = std::make_unique<ReadyScanner>();
    scanner = made.get();
    return made;
  };
  environment.connection_settings = [] { return settings::ConnectionSettings{}; };
  link::ScannerLink link(ui, std::move(environment));
  if (!link.Connect()) {
    state.SkipWithError("no scanner");
    return;
  }
  double run_ns = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    calibration::CalibrationProgress progress(ui.Pauses(), 0);
    calibration::Calibrator calibrator(&link, progress);
    if (!calibrator.Calibrate1200Dpi()) state.SkipWithError("procedure failed");
    run_ns +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  // The host's own work: everything but making the lines.
  state.counters["host_ms"] =
      (run_ns - scanner->copy_ns()) / 1e6 / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCapture1200Bytes));
  state.counters["copied_MB"] =
      static_cast<double>(scanner->copied()) / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Calibrate1200DpiReady)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
