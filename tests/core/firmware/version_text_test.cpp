// The published version text and the scanner's version number.

#include "core/firmware/version_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvik::firmware {
namespace {

// Pins three steps of the version check: how a published text becomes a major and minor number,
// how the scanner's single integer splits into the same pair, and how two pairs are ordered. The
// parser's table sets texts that yield a version beside texts that must yield nothing, so a parse
// that grows looser or stricter fails on a printed case.
TEST(PublishedVersion, ReadsAsTheCFormatDoes) {
  struct Case {
    std::string text;
    std::optional<FirmwareVersion> expected;
  };
  const Case cases[] = {
      {"2.10", FirmwareVersion{2, 10}},
      {"3.0\r\n", FirmwareVersion{3, 0}},
      {"2.5 beta", FirmwareVersion{2, 5}},
      {"  1.07", FirmwareVersion{1, 7}},
      {"2. 5", FirmwareVersion{2, 5}},  // a number may follow blanks, the full stop may not
      {"-1.+3", FirmwareVersion{-1, 3}},
      {"2147483647.0", FirmwareVersion{2147483647, 0}},
      {std::string("2.5\0 9.9", 8), FirmwareVersion{2, 5}},
      {"", std::nullopt},
      {"2", std::nullopt},
      {"2.", std::nullopt},
      {"2 .5", std::nullopt},
      {"2,5", std::nullopt},
      {"v2.5", std::nullopt},
      {".5", std::nullopt},
      {"2.-", std::nullopt},
      {"2147483648.0", std::nullopt},  // does not fit: no update rather than a guess
      {"1.99999999999999999999", std::nullopt},
      {"<html>404</html>", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePublishedVersion(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ScannerVersion, TakesMajorAndMinorFromTheFirstFourOfSixDigits) {
  EXPECT_EQ(ScannerVersion(21000), (FirmwareVersion{2, 10}));
  EXPECT_EQ(ScannerVersion(29900), (FirmwareVersion{2, 99}));
  // The last two digits are dropped: 21099 splits into 2, 10 and 99, and the 99 is ignored, so it
  // equals 21000.
  EXPECT_EQ(ScannerVersion(21099), (FirmwareVersion{2, 10}));
  EXPECT_EQ(ScannerVersion(10700), (FirmwareVersion{1, 7}));
  EXPECT_EQ(ScannerVersion(123456), (FirmwareVersion{12, 34}));
  EXPECT_EQ(ScannerVersion(0), (FirmwareVersion{0, 0}));
}

TEST(ScannerVersion, NewerComparesMajorThenMinor) {
  EXPECT_FALSE(IsNewer({2, 10}, {2, 10}));
  EXPECT_TRUE(IsNewer({3, 0}, {2, 99}));
  EXPECT_TRUE(IsNewer({2, 11}, {2, 10}));
  EXPECT_FALSE(IsNewer({2, 9}, {2, 10}));
  EXPECT_FALSE(IsNewer({1, 99}, {2, 0}));
  // The parser accepts a negative major, and it sorts below 0 whatever its minor is.
  EXPECT_FALSE(IsNewer({-1, 50}, {0, 0}));
}

}  // namespace
}  // namespace orvik::firmware
