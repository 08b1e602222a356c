// Checksum throughput: the table-driven functions beside a plain byte-at-a-time table loop and
// Boost.CRC, over a 10 MiB firmware-sized buffer and a 512-byte settings block. Compare ratios
// within one run only: absolute figures move with the machine's load.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/crc.hpp>
#include <cstdint>
#include <random>
#include <vector>

#include "core/commands/checksum.h"

namespace {

// Built once from a fixed seed, so every benchmark reads the same bytes. Run takes a prefix of
// this buffer, so no registered size may exceed its 10 MiB.
const std::vector<uint8_t>& Data() {
  static std::vector<uint8_t> data = [] {
    std::vector<uint8_t> bytes(10 * 1024 * 1024);
    std::mt19937 rng(1);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    return bytes;
  }();
  return data;
}

std::array<uint32_t, 256> ByteTable(uint32_t polynomial) {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    // The index starts in the top byte because the CRC runs most significant bit first. For i = 1,
    // seven shifts give 0x80000000 and the eighth drops that bit and XORs in the polynomial, so
    // table[1] is the polynomial itself.
    uint32_t reg = i << 24;
    for (int bit = 0; bit < 8; ++bit)
      reg = (reg & 0x80000000u) ? (reg << 1) ^ polynomial : reg << 1;
    table[i] = reg;
  }
  return table;
}

// The textbook loop: one table lookup per byte.
uint32_t ByteAtATime(const std::array<uint32_t, 256>& table, const uint8_t* p, size_t n) {
  uint32_t reg = 0xFFFFFFFF;
  // The register's top byte XOR the data byte stays within 0 to 255, so it always indexes the
  // table. With n = 0 the result is ~0xFFFFFFFF, which is 0.
  for (size_t i = 0; i < n; ++i) reg = (reg << 8) ^ table[(reg >> 24) ^ p[i]];
  return ~reg;
}

template <typename Fn>
void Run(benchmark::State& state, Fn fn) {
  const size_t size = static_cast<size_t>(state.range(0));
  // Fetched before the loop, so filling the buffer is not timed.
  const uint8_t* data = Data().data();
  for (auto _ : state) benchmark::DoNotOptimize(fn(data, size));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_BlockCrc(benchmark::State& state) {
  Run(state, [](const uint8_t* p, size_t n) {
    return orvik::commands::BlockCrc(p, static_cast<int32_t>(n));
  });
}
void BM_ImageCrc(benchmark::State& state) {
  Run(state, [](const uint8_t* p, size_t n) {
    return orvik::commands::ImageCrc(p, static_cast<int32_t>(n));
  });
}
void BM_ByteAtATimeBlock(benchmark::State& state) {
  // Static, so the table is built once outside the timed loop and the lambda can use it without a
  // capture.
  static const auto table = ByteTable(0x04C11DB7);
  Run(state, [](const uint8_t* p, size_t n) { return ByteAtATime(table, p, n); });
}
void BM_ByteAtATimeImage(benchmark::State& state) {
  static const auto table = ByteTable(0x1EDC6F41);
  Run(state, [](const uint8_t* p, size_t n) { return ByteAtATime(table, p, n); });
}
void BM_BoostBlock(benchmark::State& state) {
  Run(state, [](const uint8_t* p, size_t n) {
    // All-ones start and final XOR with no reflection match ByteAtATime. A fresh object per call
    // restarts the register.
    boost::crc_optimal<32, 0x04C11DB7, 0xFFFFFFFF, 0xFFFFFFFF, false, false> crc;
    crc.process_bytes(p, n);
    return crc.checksum();
  });
}
void BM_BoostImage(benchmark::State& state) {
  Run(state, [](const uint8_t* p, size_t n) {
    boost::crc_optimal<32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, false, false> crc;
    crc.process_bytes(p, n);
    return crc.checksum();
  });
}

// Equal to the size of Data(), the most a run may ask for.
constexpr int64_t kLarge = 10 * 1024 * 1024;
constexpr int64_t kBlock = 512;

BENCHMARK(BM_BlockCrc)->Arg(kLarge)->Arg(kBlock);
BENCHMARK(BM_ByteAtATimeBlock)->Arg(kLarge)->Arg(kBlock);
BENCHMARK(BM_BoostBlock)->Arg(kLarge)->Arg(kBlock);
BENCHMARK(BM_ImageCrc)->Arg(kLarge)->Arg(kBlock);
BENCHMARK(BM_ByteAtATimeImage)->Arg(kLarge)->Arg(kBlock);
BENCHMARK(BM_BoostImage)->Arg(kLarge)->Arg(kBlock);

}  // namespace

BENCHMARK_MAIN();
