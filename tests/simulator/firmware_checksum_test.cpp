// The scanner's own checksum code must agree with the host's.
#include "simulator/firmware_checksum.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/commands/checksum.h"

namespace orvik::sim {
namespace {

// The fixed start value gives the same bytes on each run. Bits 16 to 23 are taken because the low
// bits of such a generator repeat after short cycles; the unsigned product simply wraps.
std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> bytes(n);
  uint32_t x = 12345;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 16);
  }
  return bytes;
}

TEST(FirmwareChecksumTest, AgreesWithTheHostChecksums) {
  for (size_t n : {1u, 9u, 508u, 1020u, 12288u}) {
    const auto data = Pattern(n);
    // The two sides return the same checksum in opposite byte order, so one is swapped before they
    // are compared.
    EXPECT_EQ(__builtin_bswap32(BlockChecksum(data)), commands::BlockCrc(data)) << n;
    EXPECT_EQ(__builtin_bswap32(ImageChecksum(data)), commands::ImageCrc(data)) << n;
  }
}

TEST(FirmwareChecksumTest, RecognisesWhichChecksumABlockCarries) {
  auto block = Pattern(516);
  SealBlock(block);
  EXPECT_TRUE(commands::BlockCrcValid(block));
  EXPECT_EQ(TrailingChecksum(block), ChecksumKind::kBlock);

  const uint32_t image = commands::ImageCrc(std::span(block).first(512));
  // The image checksum covers bytes 0 to 511 and replaces the block trailer in bytes 512 to 515,
  // low byte first.
  for (int i = 0; i < 4; ++i) block[512 + i] = static_cast<uint8_t>(image >> (8 * i));
  EXPECT_EQ(TrailingChecksum(block), ChecksumKind::kImage);

  // One flipped data bit spoils the match for both kinds.
  block[3] ^= 0x10;
  EXPECT_EQ(TrailingChecksum(block), ChecksumKind::kNone);
  EXPECT_EQ(TrailingChecksum(std::span(block).first(4)), ChecksumKind::kNone);
}

}  // namespace
}  // namespace orvik::sim
