// Enlargement throughput in bytes of output per second: the interpolator beside the plain
// per-pixel formula and OpenCV's bilinear resize (single-threaded), on 48-inch lines (28800
// pixels at 600 dpi) of 8-bit grey and 24-bit colour, enlarged to 800, 1600, 2400 and 1000 dpi,
// and a memcpy of the bytes each enlargement writes.
// OpenCV centres its pixels differently, so its bytes differ; it is here for speed only.
// Compare figures within one run: absolute numbers move with the machine's load.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "bench/allocation_counter.h"
#include "tests/usb_component/interpolate_reference.h"
#include "usb_component/interpolate_data.h"

#if defined(ORVIK_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

// Every allocation of the program is counted, so a run shows that reads allocate nothing once
// the window is set (the "allocations" counter: allocations inside the timed loop).
namespace {

constexpr int32_t kWidth600 = 28800;
// Source lines per benchmark iteration; at every ratio they give whole output lines.
constexpr int32_t kLines = 24;

struct Window {
  int32_t dpi;
  int32_t depth;
  double sx;
  double sy;
  int32_t channels() const { return depth / 8; }
};

// The scale factors as a window of that resolution makes them: requested / 600-dpi size.
Window MakeWindow(const benchmark::State& state) {
  const auto dpi = static_cast<int32_t>(state.range(0));
  const auto depth = static_cast<int32_t>(state.range(1));
  const int32_t width = kWidth600 * dpi / 600;
  const int32_t length600 = 300;
  const int32_t length = length600 * dpi / 600;
  return {dpi, depth, static_cast<double>(width) / kWidth600,
          static_cast<double>(length) / length600};
}

// kLines + 1 random source lines (one more to prime with).
const std::vector<uint8_t>& Source(int32_t channels) {
  static std::vector<uint8_t> lines[4];
  std::vector<uint8_t>& bytes = lines[channels];
  if (bytes.empty()) {
    bytes.resize(static_cast<size_t>(kLines + 1) * kWidth600 * channels);
    std::mt19937 rng(static_cast<uint32_t>(channels));
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
  }
  return bytes;
}

// Feeds kLines source lines per iteration through an interpolator with the caller's order:
// copy the line into NextLineBuffer, then Interpolate into the output.
template <typename Interpolator, typename NextBuffer>
void Stream(benchmark::State& state, Interpolator& interpolator, NextBuffer next_buffer,
            int32_t source_bytes, int32_t output_bytes, double sy) {
  const std::vector<uint8_t>& source = Source(source_bytes / kWidth600);
  const auto max_lines = static_cast<int32_t>(kLines * sy) + kLines;
  std::vector<uint8_t> out(static_cast<size_t>(max_lines) * output_bytes);
  std::memcpy(next_buffer(), source.data(), static_cast<size_t>(source_bytes));
  int64_t total = 0;
  const int64_t allocations = orvik::bench::AllocationCount();
  for (auto _ : state) {
    int32_t written = 0;
    for (int32_t line = 1; line <= kLines; ++line) {
      std::memcpy(next_buffer(), source.data() + static_cast<size_t>(line) * source_bytes,
                  static_cast<size_t>(source_bytes));
      int32_t pending = 0;
      written +=
          interpolator.Interpolate(out.data() + written, pending,
                                   (static_cast<int32_t>(out.size()) - written) / output_bytes);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    total += written;
  }
  state.counters["allocations"] =
      static_cast<double>(orvik::bench::AllocationCount() - allocations);
  state.SetBytesProcessed(total);
}

// Span-taking adapter for the production class, so Stream can drive both the same way.
struct Production {
  orvik::usb::CInterpolateData& data;
  int32_t Interpolate(uint8_t* out, int32_t& pending, int32_t most) {
    return data.Interpolate({out, static_cast<size_t>(most) * data.OutputLineBytes()}, pending,
                            most);
  }
};

void BM_Interpolator(benchmark::State& state) {
  const Window w = MakeWindow(state);
  auto data = orvik::usb::CInterpolateData::Create(kWidth600, w.sx, w.sy, w.depth);
  if (!data) {
    state.SkipWithError("no interpolator");
    return;
  }
  Production production{*data};
  Stream(
      state, production, [&] { return data->NextLineBuffer().data(); }, data->SourceLineBytes(),
      data->OutputLineBytes(), w.sy);
}

// A window width that is not a whole multiple of the ratio's period (one pixel more): the
// weights leave the binary grid and the double-precision form does the work.
void BM_InterpolatorUnevenWidth(benchmark::State& state) {
  const Window w = MakeWindow(state);
  const double sx = static_cast<double>(kWidth600 * w.dpi / 600 + 1) / kWidth600;
  auto data = orvik::usb::CInterpolateData::Create(kWidth600, sx, w.sy, w.depth);
  if (!data) {
    state.SkipWithError("no interpolator");
    return;
  }
  Production production{*data};
  Stream(
      state, production, [&] { return data->NextLineBuffer().data(); }, data->SourceLineBytes(),
      data->OutputLineBytes(), w.sy);
}

// A window length that is not a whole multiple of the period (one 600-dpi line short of it):
// exact columns, but line weights off the binary grid.
void BM_InterpolatorUnevenLength(benchmark::State& state) {
  const Window w = MakeWindow(state);
  const double sy = static_cast<double>(300 * w.dpi / 600) / 299;
  auto data = orvik::usb::CInterpolateData::Create(kWidth600, w.sx, sy, w.depth);
  if (!data) {
    state.SkipWithError("no interpolator");
    return;
  }
  Production production{*data};
  Stream(
      state, production, [&] { return data->NextLineBuffer().data(); }, data->SourceLineBytes(),
      data->OutputLineBytes(), sy);
}

void BM_NaiveFormula(benchmark::State& state) {
  const Window w = MakeWindow(state);
  orvik::usb::testing::ReferenceInterpolator plain(kWidth600, w.sx, w.sy, w.depth);
  Stream(
      state, plain, [&] { return plain.NextLineBuffer(); }, plain.SourceLineBytes(),
      plain.OutputLineBytes(), w.sy);
}

#if defined(ORVIK_HAVE_OPENCV)
void BM_OpenCvResize(benchmark::State& state) {
  cv::setNumThreads(0);
  const Window w = MakeWindow(state);
  const int type = w.depth == 8 ? CV_8UC1 : CV_8UC3;
  const std::vector<uint8_t>& source = Source(w.channels());
  const cv::Mat src(kLines, kWidth600, type, const_cast<uint8_t*>(source.data()));
  const cv::Size size(static_cast<int>(kWidth600 * w.sx + 0.5),
                      static_cast<int>(kLines * w.sy + 0.5));
  cv::Mat dst(size, type);
  for (auto _ : state) {
    cv::resize(src, dst, size, 0, 0, cv::INTER_LINEAR);
    benchmark::DoNotOptimize(dst.data);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(dst.total() * dst.elemSize()));
}
#endif

// A memcpy of as many bytes as the window's enlargement writes, from a buffer of the same size.
void BM_MemcpyOutput(benchmark::State& state) {
  const Window w = MakeWindow(state);
  const auto bytes = static_cast<size_t>(kWidth600 * w.sx + 0.5) * w.channels() *
                     static_cast<size_t>(kLines * w.sy + 0.5);
  std::vector<uint8_t> from(bytes, 7), to(bytes, 1);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void Ratios(benchmark::internal::Benchmark* b) {
  b->ArgNames({"dpi", "bits"});
  for (int64_t depth : {24, 8})
    for (int64_t dpi : {800, 1600, 2400, 1000}) b->Args({dpi, depth});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MemcpyOutput)->Apply(Ratios);
BENCHMARK(BM_NaiveFormula)->Apply(Ratios);
#if defined(ORVIK_HAVE_OPENCV)
BENCHMARK(BM_OpenCvResize)->Apply(Ratios);
#endif
BENCHMARK(BM_Interpolator)->Apply(Ratios);
BENCHMARK(BM_InterpolatorUnevenWidth)->Apply(Ratios);
BENCHMARK(BM_InterpolatorUnevenLength)->Apply(Ratios);

}  // namespace

BENCHMARK_MAIN();
