/*
 * Pins down the block and image checksums with fixed values, single-bit flips and a second
 * implementation from Boost. Both results come back byte-swapped, so storing one as a
 * little-endian word puts the CRC's most significant byte first in memory. In that order an
 * unreflected CRC run on over its own stored bytes ends in a constant remainder, which is what
 * lets a sealed block be checked as a whole. The random inputs come from generators with fixed
 * seeds, so a failing case repeats on the next run.
 */
#include "core/commands/checksum.h"

#include <gtest/gtest.h>

#include <boost/crc.hpp>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

namespace orvik::commands {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Appends `value` as a little-endian word, as every payload writer stores it.
void AppendStored(std::vector<uint8_t>& data, uint32_t value) {
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t n) {
  std::vector<uint8_t> data(n);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  return data;
}

TEST(Checksum, KnownValuesAreByteSwapped) {
  EXPECT_EQ(BlockCrc(Bytes("123456789")), 0x181989FCu);
  EXPECT_EQ(BlockCrc("123456789", 9), 0x181989FCu);
  EXPECT_EQ(BlockCrc(Bytes("abc")), 0x73BB8C64u);
  EXPECT_EQ(ImageCrc(Bytes("123456789")), 0x150F4405u);
  // The unreflected Castagnoli CRC is not the common CRC-32C (0xE3069283 for the same digits).
  EXPECT_NE(__builtin_bswap32(ImageCrc(Bytes("123456789"))), 0xE3069283u);

  std::vector<uint8_t> stored;
  AppendStored(stored, BlockCrc(Bytes("123456789")));
  EXPECT_EQ(stored, (std::vector<uint8_t>{0xFC, 0x89, 0x19, 0x18}));
}

TEST(Checksum, EmptyOrNegativeLengths) {
  const uint8_t data[4] = {1, 2, 3, 4};
  // The pointer forms take a signed length, so a negative one has to count as no bytes and not
  // turn into a huge size. No bytes give 0, and an empty block does not pass as valid.
  for (int32_t length : {0, -1, -1000}) {
    EXPECT_EQ(BlockCrc(data, length), 0u);
    EXPECT_EQ(ImageCrc(data, length), 0u);
    EXPECT_FALSE(BlockCrcValid(data, length));
  }
  EXPECT_EQ(BlockCrc(std::span<const uint8_t>{}), 0u);
  EXPECT_FALSE(BlockCrcValid(std::span<const uint8_t>{}));
}

TEST(Checksum, ResidueHoldsForRandomBlocks) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    auto data = RandomBytes(rng, 1 + rng() % 3000);
    AppendStored(data, BlockCrc(data));
    ASSERT_TRUE(BlockCrcValid(data)) << "length " << data.size();
  }
}

TEST(Checksum, EverySingleBitFlipIsDetected) {
  std::mt19937 rng(11);
  auto block = RandomBytes(rng, 60);
  AppendStored(block, BlockCrc(block));
  ASSERT_TRUE(BlockCrcValid(block));
  // The block is 60 data bytes and 4 checksum bytes, so 512 flips are tried, the last 32 of them
  // in the stored checksum itself.
  for (size_t bit = 0; bit < block.size() * 8; ++bit) {
    auto flipped = block;
    flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    EXPECT_FALSE(BlockCrcValid(flipped)) << "bit " << bit;
  }
}

TEST(Checksum, AgreesWithBoostCrcOnRandomData) {
  using BoostBlock = boost::crc_optimal<32, 0x04C11DB7, 0xFFFFFFFF, 0xFFFFFFFF, false, false>;
  using BoostImage = boost::crc_optimal<32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, false, false>;
  std::mt19937 rng(3);
  const auto pool = RandomBytes(rng, 70000);
  for (int round = 0; round < 400; ++round) {
    // Random start offsets exercise unaligned loads; lengths cross the 16-byte step both ways.
    const size_t offset = rng() % 64;
    // The first 40 rounds take the lengths 0 to 39 in turn, so the short tails around the 16-byte
    // step are all met. The offset stays below 64, which keeps the divisor well above zero.
    const size_t length = round < 40 ? round : rng() % (pool.size() - offset);
    const std::span<const uint8_t> data(pool.data() + offset, length);
    BoostBlock block;
    block.process_bytes(data.data(), data.size());
    BoostImage image;
    image.process_bytes(data.data(), data.size());
    if (length == 0) continue;  // the product's functions return 0 for no bytes
    ASSERT_EQ(BlockCrc(data), __builtin_bswap32(block.checksum())) << "length " << length;
    ASSERT_EQ(ImageCrc(data), __builtin_bswap32(image.checksum())) << "length " << length;
  }
}

}  // namespace
}  // namespace orvik::commands
