// Processed reads (code 150, selector 1) through CUSBSimpleComs::Escape against the virtual
// scanner with the data already there: bytes delivered to the caller per second, on direct
// paths and on enlarged (interpolated) paths, beside a plain memcpy of the same bytes. The
// scanner records no transfers and makes noise-free lines, so the figures are the host's side
// and the scanner model's line making. "EscapeReadReady" runs the same reads over a backend that
// answers at once from a ready pattern (each bulk read one memcpy), which leaves the component's
// own cost. Compare figures within one run.
//
// Every allocation of the program is counted; "allocations" is the count inside the timed loop,
// after one read has set up what the window needs. A read that allocates fails the benchmark.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "platform/clock/clock.h"
#include "protocol/escape_codes.h"
#include "simulator/scanner_profile.h"
#include "simulator/virtual_scanner.h"
#include "tests/support/words.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/usb_backend.h"
#include "usb_component/usb_backend_factory.h"

namespace {

using orvik::testing::Words;
namespace escape = orvik::protocol::escape;

// A code as the USB transport sends it.
constexpr uint32_t Sent(int32_t code) { return escape::kComponentBase + code; }

using orvik::com::S_OK;

// Virtual time that keeps no record of its pauses (a recording clock would allocate as its
// record grows).
class FreeClock final : public orvik::clock::Clock {
 public:
  int64_t NowMs() const override { return now_ms_; }
  void SleepMs(int64_t ms) override { now_ms_ += ms > 0 ? ms : 0; }

 private:
  int64_t now_ms_ = 0;
};

using orvik::usb::UsbStatus;

// A scanner that always has data: the data state reports 1 GiB available, image reads copy from
// a fixed pattern, every other transfer succeeds (identity: model code 0).
class ReadyBackend final : public orvik::usb::UsbBackend {
 public:
  ReadyBackend() : pattern_(1 << 16) {
    for (size_t i = 0; i < pattern_.size(); ++i) pattern_[i] = static_cast<uint8_t>(i * 131 + 7);
  }
  orvik::usb::FindResult Find() override { return {UsbStatus::kOk, true, "ready"}; }
  UsbStatus Claim() override { return UsbStatus::kOk; }
  UsbStatus QuerySpeed(uint8_t& speed) override {
    speed = 3;
    return UsbStatus::kOk;
  }
  UsbStatus QueryInterface(uint8_t& endpoint_count) override {
    endpoint_count = 3;
    return UsbStatus::kOk;
  }
  UsbStatus QueryPipe(uint8_t index, orvik::usb::PipeInfo& pipe) override {
    static constexpr uint8_t kIds[] = {0x01, 0x82, 0x83};
    pipe = {orvik::usb::PipeType::kBulk, kIds[index % 3]};
    return UsbStatus::kOk;
  }
  void Close() override {}
  UsbStatus ControlIn(const orvik::usb::ControlSetup& setup, std::span<uint8_t> data, uint32_t,
                      size_t& moved) override {
    std::memset(data.data(), 0, data.size());
    if (setup.request == escape::kGetDataState && data.size() >= 4)
      data[3] = 0x40;  // 1 GiB available
    moved = data.size();
    return UsbStatus::kOk;
  }
  UsbStatus ControlOut(const orvik::usb::ControlSetup&, std::span<const uint8_t> data, uint32_t,
                       size_t& moved) override {
    moved = data.size();
    return UsbStatus::kOk;
  }
  UsbStatus BulkIn(uint8_t, std::span<uint8_t> data, uint32_t, size_t& moved) override {
    for (size_t done = 0; done < data.size();) {
      const size_t n = std::min(data.size() - done, pattern_.size());
      std::memcpy(data.data() + done, pattern_.data(), n);
      done += n;
    }
    moved = data.size();
    return UsbStatus::kOk;
  }
  UsbStatus BulkOut(uint8_t, std::span<const uint8_t> data, uint32_t, size_t& moved) override {
    moved = data.size();
    return UsbStatus::kOk;
  }

 private:
  std::vector<uint8_t> pattern_;
};

// Sends standard output to /dev/null for its life: the device layer prints its diagnostics there
// at connect, where the benchmark's own report goes.
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      ::dup2(null_fd, STDOUT_FILENO);
      ::close(null_fd);
    }
  }
  ~QuietStdout() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      ::dup2(saved_, STDOUT_FILENO);
      ::close(saved_);
    }
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

constexpr int32_t kInches = 36;             // a 36-inch line
constexpr int32_t kLength = 2000000;        // lines of the window: never reached in a run
constexpr size_t kReadBytes = 1 << 20;      // about this much per read, in whole lines
constexpr uint32_t kReadyBytes = 16 << 20;  // scanner bytes kept produced ahead of the reads

struct Case {
  int32_t dpi;
  int32_t mode;  // 0 colour, 1 grey, 2 bitonal
};

// Caller's bytes of one output line of the window.
size_t CallerLineBytes(const Case& c) {
  const auto width = static_cast<size_t>(kInches) * static_cast<size_t>(c.dpi);
  return c.mode == 0 ? 3 * width : c.mode == 1 ? width : width / 8;
}

size_t ReadSize(const Case& c) {
  const size_t line = CallerLineBytes(c);
  return std::max<size_t>(1, kReadBytes / line) * line;
}

void EscapeRead(benchmark::State& state, Case c, bool ready_backend) {
  auto clock = std::make_shared<FreeClock>();
  orvik::sim::ScannerProfile profile;
  profile.noise = 0;
  profile.lines_per_second = 1000;
  auto scanner = std::make_shared<orvik::sim::VirtualScanner>(profile, clock);
  scanner->set_recording(false);
  orvik::usb::UsbBackendFactory factory = orvik::usb::VirtualScannerFactory(scanner);
  if (ready_backend) factory = [] { return std::make_unique<ReadyBackend>(); };
  orvik::usb::CUSBSimpleComs coms(std::move(factory), *clock);

  uint32_t count = 0;
  uint8_t model = 0;
  const auto window = Words({kInches * c.dpi, kLength, 0, 0, c.dpi, 0, c.mode});
  const uint8_t start = 0;
  bool connected = false;
  {
    QuietStdout quiet;
    connected = coms.Escape(Sent(escape::kConnect), nullptr, 0, &model, 1, &count) == S_OK;
  }
  if (!connected ||
      coms.Escape(Sent(escape::kSetScanWindow), window.data(), 28, nullptr, 0, &count) != S_OK ||
      coms.Escape(Sent(escape::kStartScan), &start, 1, nullptr, 0, &count) != S_OK) {
    state.SkipWithError("the window was not taken");
    return;
  }

  const size_t read_size = ReadSize(c);
  std::vector<uint8_t> out(read_size);
  const auto request = Words({static_cast<int32_t>(read_size), 1});
  orvik::sim::ScanEngine& engine = scanner->scan_engine();
  const auto keep_ready = [&] {
    if (ready_backend) return;
    const uint64_t line = std::max<uint64_t>(engine.bytes_per_line(), 1);
    const uint32_t available = engine.GetDataState().available;
    if (available < kReadyBytes) {
      clock->SleepMs(static_cast<int64_t>((kReadyBytes - available) / line + 1));
    }
  };
  const auto read = [&] {
    count = 0;
    const auto result = coms.Escape(Sent(escape::kReadData), request.data(), 8, out.data(),
                                    static_cast<uint32_t>(out.size()), &count);
    return result == S_OK && count == read_size;
  };

  keep_ready();
  if (!read()) {  // the first read primes the enlargement and grows the bitonal buffer
    state.SkipWithError("the first read came back short");
    return;
  }
  int64_t delivered = 0;
  bool short_read = false;
  const int64_t allocations = orvik::bench::AllocationCount();
  for (auto _ : state) {
    keep_ready();
    short_read |= !read();
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    delivered += count;
  }
  const int64_t allocated = orvik::bench::AllocationCount() - allocations;
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["read_bytes"] = static_cast<double>(read_size);
  state.SetBytesProcessed(delivered);
  if (short_read) state.SkipWithError("a read came back short");
  if (allocated != 0) state.SkipWithError("a read allocated");
}

// The same bytes moved by memcpy from one buffer to another.
void Memcpy(benchmark::State& state, Case c) {
  const size_t read_size = ReadSize(c);
  std::vector<uint8_t> from(read_size, 0x5A);
  std::vector<uint8_t> to(read_size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), read_size);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(read_size));
}

void Register(const char* name, Case c) {
  benchmark::RegisterBenchmark((std::string("EscapeRead/") + name).c_str(), EscapeRead, c, false);
  benchmark::RegisterBenchmark((std::string("EscapeReadReady/") + name).c_str(), EscapeRead, c,
                               true);
  benchmark::RegisterBenchmark((std::string("Memcpy/") + name).c_str(), Memcpy, c);
}

}  // namespace

int main(int argc, char** argv) {
  Register("DirectColour300", {300, 0});
  Register("DirectGrey600", {600, 1});
  Register("DirectBitonal300", {300, 2});
  Register("ScaledColour800", {800, 0});
  Register("ScaledColour2400", {2400, 0});
  Register("ScaledGrey2400", {2400, 1});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
