#include "protocol/line_art.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvik::protocol {
namespace {

TEST(LineArt, DarkPixelsAreOneBitsFirstPixelHighestAndALastPartByteFillsItsHighBits) {
  struct Case {
    std::vector<uint8_t> grey;
    std::vector<uint8_t> packed;
  };
  const Case cases[] = {
      {{0, 255, 127, 128, 0, 0, 255, 255}, {0b1010'1100}},  // 127 is dark, 128 is not
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0xFF, 0b1000'0000}},
      {{255, 255, 255}, {0x00}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out(c.packed.size() + 1, 0xA5);  // one byte past the end stays
    PackBitonal(c.grey, out);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end() - 1), c.packed) << c.grey.size();
    EXPECT_EQ(out.back(), 0xA5) << c.grey.size();
  }
}

}  // namespace
}  // namespace orvik::protocol
