// The tone table: refusals, shape, and entries where the precision of each step decides the byte.

#include "core/commands/tone_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvik::commands {
namespace {

TEST(ToneTable, LinearCurve) {
  const auto table = ComputeToneTable(0, 0, 255, 1.0f);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[0], 0);
  EXPECT_EQ((*table)[2048], 128);  // 2048 * 255 / 4096 = 127.5, plus 0.5, truncated
  EXPECT_EQ((*table)[4095], 255);
  for (int i = 0; i < kToneTableSize; ++i) {
    ASSERT_EQ((*table)[i], (i * 255 * 2 + 4096) / 8192) << "entry " << i;
  }
}

TEST(ToneTable, RefusesBadPoints) {
  const struct {
    int32_t black, white;
    float gamma;
    bool accepted;
  } cases[] = {
      {0, 255, 1.0f, true},
      {0, 255, 3.0f, true},
      {100, 100, 1.0f, false},
      {101, 100, 1.0f, false},
      {0, 255, 0.99f, false},
      {0, 255, 3.01f, false},
      {0, 255, std::numeric_limits<float>::quiet_NaN(), false},
      {0, 255, std::numeric_limits<float>::infinity(), false},
      // Extreme points are computed without overflow.
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 2.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.black << " " << c.white << " " << c.gamma);
    EXPECT_EQ(ComputeToneTable(0, c.black, c.white, c.gamma).has_value(), c.accepted);
  }
}

TEST(ToneTable, BlackPointOffsetAndClamping) {
  // Black 16 is sample 256: entries up to it stay 0 whatever the offset.
  const auto plain = ComputeToneTable(0, 16, 255, 2.2f);
  const auto raised = ComputeToneTable(10, 16, 255, 2.2f);
  const auto high = ComputeToneTable(300, 16, 255, 2.2f);
  const auto low = ComputeToneTable(-300, 16, 255, 2.2f);
  ASSERT_TRUE(plain && raised && high && low);
  for (int i = 0; i < kToneTableSize; ++i) {
    SCOPED_TRACE(i);
    if (i <= 256) {
      ASSERT_EQ((*plain)[i], 0);
      ASSERT_EQ((*raised)[i], 0);
      ASSERT_EQ((*high)[i], 0);
    } else {
      ASSERT_EQ((*raised)[i], std::min(255, (*plain)[i] + 10));
      ASSERT_EQ((*high)[i], 255);
    }
    ASSERT_EQ((*low)[i], 0);
  }
}

TEST(ToneTable, WhitePointBelowFullScaleSaturates) {
  // White 254 scales to 4064 (only 255 becomes 4096): every entry from 4064 on is 255.
  const auto table = ComputeToneTable(0, 0, 254, 1.0f);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[4063], 255);  // 4063 * 255 / 4064 = 254.94
  EXPECT_EQ((*table)[4062], 255);  // 254.87
  EXPECT_EQ((*table)[4055], 254);  // 254.44
  EXPECT_EQ((*table)[4095], 255);
}

// Entries where a different precision in one step changes the byte: computing every step in
// double, or dividing by the power before narrowing it to single, gives the other value.
TEST(ToneTable, PrecisionOfEachStep) {
  const struct {
    int32_t black, white;
    float gamma;
    int index;
    uint8_t expected;
    uint8_t wrong;
  } cases[] = {
      {16, 235, 3.0f, 694, 127, 128},    // all in double gives 128
      {16, 220, 1.05f, 1677, 115, 116},  // power not narrowed before the division gives 116
      {0, 215, 1.06f, 854, 69, 68},      // the same, rounding the other way
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gamma " << c.gamma << " entry " << c.index);
    const auto table = ComputeToneTable(0, c.black, c.white, c.gamma);
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[c.index], c.expected) << "not " << int{c.wrong};
  }
}

}  // namespace
}  // namespace orvik::commands
