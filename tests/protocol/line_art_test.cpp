#include "protocol/line_art.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvik::protocol {
namespace {

// Line art packs eight grey pixels a byte, the first in the top bit, dark below 128; a last
// group of fewer than eight fills the high bits of one more byte.
TEST(PackBitonalTest, EveryLengthAndValuePacksAsThePixelsSay) {
  std::vector<uint8_t> grey(43);
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<uint8_t>(i * 89 + 11);
  grey[3] = 127;
  grey[4] = 128;
  for (size_t n = 0; n <= grey.size(); ++n) {
    std::vector<uint8_t> out((n + 7) / 8 + 1, 0xA5);
    PackBitonal(std::span(grey).first(n), out);
    for (size_t p = 0; p < out.size() * 8 - 8; ++p) {
      const bool dark = p < n && grey[p] < 128;
      ASSERT_EQ((out[p / 8] >> (7 - p % 8)) & 1, dark ? 1 : 0) << n << " pixel " << p;
    }
    EXPECT_EQ(out.back(), 0xA5) << n;  // nothing beyond its bytes
  }
}

}  // namespace
}  // namespace orvik::protocol
