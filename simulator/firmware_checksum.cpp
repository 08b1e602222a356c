/*
 * Computes the two CRCs that a stored block may end in, and checks or writes that ending. Both go
 * through one table-driven routine and differ only in the polynomial behind the table. SealBlock
 * writes the byte order that TrailingChecksum reads, so a block just sealed is recognised as
 * kBlock.
 */
#include "simulator/firmware_checksum.h"

#include "protocol/checksums.h"

namespace orvik::sim {
namespace {

// A 256-entry table per polynomial, built at compile time from the bitwise definition.
struct CrcTable {
  uint32_t entry[256];
};

constexpr CrcTable MakeTable(uint32_t polynomial) {
  CrcTable table{};
  for (uint32_t i = 0; i < 256; ++i) {
    // The byte starts in the top eight bits because the register shifts left; the entry is what
    // eight such shifts make of it.
    uint32_t reg = i << 24;
    for (int bit = 0; bit < 8; ++bit) {
      reg = (reg & 0x80000000u) ? (reg << 1) ^ polynomial : reg << 1;
    }
    table.entry[i] = reg;
  }
  return table;
}

constexpr CrcTable kBlockTable = MakeTable(protocol::kBlockCrcPolynomial);
constexpr CrcTable kImageTable = MakeTable(protocol::kImageCrcPolynomial);

uint32_t Crc32MsbFirst(const CrcTable& table, std::span<const uint8_t> data) {
  uint32_t reg = protocol::kCrcInitial;
  // One lookup does eight bit steps: the byte leaving at the top, mixed with the input byte, picks
  // the entry.
  for (uint8_t byte : data) reg = (reg << 8) ^ table.entry[(reg >> 24) ^ byte];
  return ~reg;
}

// Needs at least four bytes. Widening before the shift keeps a first byte of 0x80 or more out of
// the sign bit of int.
uint32_t StoredChecksum(std::span<const uint8_t> tail) {
  return static_cast<uint32_t>(tail[0]) << 24 | static_cast<uint32_t>(tail[1]) << 16 |
         static_cast<uint32_t>(tail[2]) << 8 | tail[3];
}

}  // namespace

uint32_t BlockChecksum(std::span<const uint8_t> data) { return Crc32MsbFirst(kBlockTable, data); }

uint32_t ImageChecksum(std::span<const uint8_t> data) { return Crc32MsbFirst(kImageTable, data); }

ChecksumKind TrailingChecksum(std::span<const uint8_t> block) {
  if (block.size() < 5) return ChecksumKind::kNone;
  const auto body = block.first(block.size() - 4);
  const uint32_t stored = StoredChecksum(block.last(4));
  if (BlockChecksum(body) == stored) return ChecksumKind::kBlock;
  if (ImageChecksum(body) == stored) return ChecksumKind::kImage;
  return ChecksumKind::kNone;
}

void SealBlock(std::span<uint8_t> block) {
  if (block.size() < 5) return;
  const uint32_t crc = BlockChecksum(block.first(block.size() - 4));
  auto tail = block.last(4);
  tail[0] = static_cast<uint8_t>(crc >> 24);
  tail[1] = static_cast<uint8_t>(crc >> 16);
  tail[2] = static_cast<uint8_t>(crc >> 8);
  tail[3] = static_cast<uint8_t>(crc);
}

}  // namespace orvik::sim
