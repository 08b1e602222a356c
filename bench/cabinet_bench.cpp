// Cabinet extraction: our reader beside `cabextract -p` on the same cabinet (wall time, ratio in
// one run), and the peak heap an extraction takes beside the member's size.
//
// Cabinets: the 14,689,228-byte LZX member of the shared fixture large-files-cab.cab (window
// 2^21; found through ORVIK_CAB_FIXTURES or the build's setting, skipped when absent), and a
// 10 MiB MSZIP member made with gcab at start-up. gcab makes no LZX, and no other LZX maker is
// at hand, so the LZX figure is for the fixture's longer member.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "core/firmware/cabinet_reader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using orvik::firmware::CabinetStatus;
using orvik::firmware::ExtractMember;

struct BenchCabinet {
  fs::path path;
  std::wstring text;
  size_t size;
};

fs::path ScratchDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "orvik-cab-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

// Runs a program with its output thrown away; true when it exits 0.
bool RunQuiet(std::vector<std::string> args, const fs::path& cwd = {}) {
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const BenchCabinet* LzxCabinet() {
  static const BenchCabinet cabinet = [] {
    const char* env = std::getenv("ORVIK_CAB_FIXTURES");
    const fs::path folder = env && *env ? env : ORVIK_CAB_FIXTURES;
    return BenchCabinet{folder / "large-files-cab.cab", L"large", 14'689'228};
  }();
  return fs::exists(cabinet.path) ? &cabinet : nullptr;
}

// 10 MiB of text-like bytes (compressible, as firmware is) in one MSZIP member.
const BenchCabinet* MszipCabinet() {
  static const BenchCabinet cabinet = [] {
    const fs::path dir = ScratchDir();
    const size_t size = 10u << 20;
    std::vector<char> bytes(size);
    uint32_t x = 12345;
    for (size_t i = 0; i < size; ++i) {
      x = x * 1103515245u + 12345u;
      bytes[i] =
          (x >> 28) < 12 ? static_cast<char>('a' + (i / 7) % 26) : static_cast<char>(x >> 16);
    }
    std::ofstream(dir / "image.bin", std::ios::binary).write(bytes.data(), size);
    RunQuiet({"gcab", "-c", "-z", (dir / "mszip.cab").string(), "image.bin"}, dir);
    return BenchCabinet{dir / "mszip.cab", L".bin", size};
  }();
  return fs::exists(cabinet.path) ? &cabinet : nullptr;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Both extractors in turn in every iteration; the counters are the mean wall times and the
// speed ratio ours / cabextract (above 1: ours is faster).
void VersusCabextract(benchmark::State& state, const BenchCabinet* cabinet) {
  if (cabinet == nullptr) {
    state.SkipWithError("cabinet not available");
    return;
  }
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    auto result = ExtractMember(cabinet->path, cabinet->text, 1u << 24);
    ours += Seconds(start);
    if (result.status != CabinetStatus::kFound || result.member.size() != cabinet->size) {
      state.SkipWithError("extraction failed");
      return;
    }
    benchmark::DoNotOptimize(result.member.bytes().data());
    start = std::chrono::steady_clock::now();
    if (!RunQuiet({"cabextract", "-q", "-p", cabinet->path.string()})) {
      state.SkipWithError("cabextract failed");
      return;
    }
    theirs += Seconds(start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = 1000 * ours / n;
  state.counters["cabextract_ms"] = 1000 * theirs / n;
  state.counters["speed_ratio"] = theirs / ours;
  state.SetBytesProcessed(static_cast<int64_t>(cabinet->size) * state.iterations());
}

// Peak heap of one extraction above what was held before, beside the member's size.
void PeakHeap(benchmark::State& state, const BenchCabinet* cabinet) {
  if (cabinet == nullptr) {
    state.SkipWithError("cabinet not available");
    return;
  }
  int64_t worst = 0;
  for (auto _ : state) {
    const int64_t before = orvik::bench::BytesInUse();
    orvik::bench::ResetPeakBytes();
    {
      auto result = ExtractMember(cabinet->path, cabinet->text, 1u << 24);
      benchmark::DoNotOptimize(result.member.bytes().data());
    }
    worst = std::max(worst, orvik::bench::PeakBytes() - before);
  }
  state.counters["member_MiB"] = static_cast<double>(cabinet->size) / (1 << 20);
  state.counters["peak_MiB"] = static_cast<double>(worst) / (1 << 20);
  state.counters["peak_over_member_MiB"] =
      static_cast<double>(worst - static_cast<int64_t>(cabinet->size)) / (1 << 20);
}

BENCHMARK_CAPTURE(VersusCabextract, Lzx14MiB, LzxCabinet())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(VersusCabextract, Mszip10MiB, MszipCabinet())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(PeakHeap, Lzx14MiB, LzxCabinet())->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PeakHeap, Mszip10MiB, MszipCabinet())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(ScratchDir(), ignored);
  return 0;
}
