#include "core/commands/checksum.h"

#include <array>
#include <limits>

#include "protocol/checksums.h"

namespace orvik::commands {
namespace {

// Slice-by-16 tables: kTables[k][b] is the register contribution of byte b followed by k zero
// bytes. kTables[0] is the classic one-byte table; all are made at compile time.
constexpr int kSlices = 16;
using CrcTables = std::array<std::array<uint32_t, 256>, kSlices>;

constexpr CrcTables MakeTables(uint32_t polynomial) {
  CrcTables tables{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t reg = i << 24;
    for (int bit = 0; bit < 8; ++bit) {
      reg = (reg & 0x80000000u) ? (reg << 1) ^ polynomial : reg << 1;
    }
    tables[0][i] = reg;
  }
  for (int k = 1; k < kSlices; ++k) {
    for (uint32_t i = 0; i < 256; ++i) {
      const uint32_t prev = tables[k - 1][i];
      tables[k][i] = (prev << 8) ^ tables[0][prev >> 24];
    }
  }
  return tables;
}

constexpr CrcTables kBlockTables = MakeTables(protocol::kBlockCrcPolynomial);
constexpr CrcTables kImageTables = MakeTables(protocol::kImageCrcPolynomial);

inline uint32_t LoadBigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Runs the register update `reg = (reg << 8) ^ T[(reg >> 24) ^ b]` over every byte, sixteen bytes
// per step where it can.
uint32_t Update(const CrcTables& t, uint32_t reg, const uint8_t* p, size_t n) {
  while (n >= kSlices) {
    const uint32_t w = reg ^ LoadBigEndian(p);
    reg = t[15][w >> 24] ^ t[14][(w >> 16) & 0xFF] ^ t[13][(w >> 8) & 0xFF] ^ t[12][w & 0xFF] ^
          t[11][p[4]] ^ t[10][p[5]] ^ t[9][p[6]] ^ t[8][p[7]] ^ t[7][p[8]] ^ t[6][p[9]] ^
          t[5][p[10]] ^ t[4][p[11]] ^ t[3][p[12]] ^ t[2][p[13]] ^ t[1][p[14]] ^ t[0][p[15]];
    p += kSlices;
    n -= kSlices;
  }
  while (n-- > 0) reg = (reg << 8) ^ t[0][(reg >> 24) ^ *p++];
  return reg;
}

uint32_t Checksum(const CrcTables& tables, const void* data, int32_t length) {
  if (length <= 0 || data == nullptr) return 0;
  const uint32_t reg = Update(tables, protocol::kCrcInitial, static_cast<const uint8_t*>(data),
                              static_cast<size_t>(length));
  return __builtin_bswap32(~reg);
}

int32_t ClampedLength(std::span<const uint8_t> data) {
  // Longer spans than a signed 32-bit count can name are refused like a bad length.
  return data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())
             ? -1
             : static_cast<int32_t>(data.size());
}

}  // namespace

uint32_t BlockCrc(const void* data, int32_t length) { return Checksum(kBlockTables, data, length); }

uint32_t BlockCrc(std::span<const uint8_t> data) {
  return BlockCrc(data.data(), ClampedLength(data));
}

bool BlockCrcValid(const void* data, int32_t length) {
  if (length <= 0 || data == nullptr) return false;
  return Update(kBlockTables, protocol::kCrcInitial, static_cast<const uint8_t*>(data),
                static_cast<size_t>(length)) == protocol::kBlockCrcResidue;
}

bool BlockCrcValid(std::span<const uint8_t> data) {
  return BlockCrcValid(data.data(), ClampedLength(data));
}

uint32_t ImageCrc(const void* data, int32_t length) { return Checksum(kImageTables, data, length); }

uint32_t ImageCrc(std::span<const uint8_t> data) {
  return ImageCrc(data.data(), ClampedLength(data));
}

}  // namespace orvik::commands
