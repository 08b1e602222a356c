/*
 * Checks the model table for consistency row by row, then looks up support, centring line,
 * resolutions and names by code and compares them with values written out here. A deliberate
 * change to those values has to be repeated in these expectations.
 */
#include "protocol/model_table.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orvik::protocol {
namespace {

TEST(ModelTable, RowsAreOrderedAndEachNamedRowNamesEveryCode) {
  // Starting at -1 also demands that the first row begins at code 0 or above.
  int64_t previous_last = -1;
  for (const ModelRow& row : kModelRows) {
    SCOPED_TRACE(row.first);
    EXPECT_LE(row.first, row.last);
    EXPECT_GT(row.first, previous_last);  // ascending, no code in two rows
    previous_last = row.last;
    const size_t codes = static_cast<size_t>(row.last - row.first + 1);
    const bool named = !row.names[0].empty();
    for (size_t i = 0; i < row.names.size(); ++i) {
      // A named row of three codes must fill names 0 to 2 and leave later ones empty; an unnamed
      // row leaves them all empty.
      EXPECT_EQ(!row.names[i].empty(), named && i < codes) << i;
    }
    if (named) {
      // The loop stops at the array's end, so it would not notice a row with more codes than name
      // slots.
      EXPECT_LE(codes, row.names.size());
    }
    // Only named models are supported.
    EXPECT_EQ(row.support == Support::kSupported, named);
  }
}

TEST(ModelTable, SupportedCodes) {
  for (const int32_t code : {40, 51, 61, 69, 90, 94})
    EXPECT_TRUE(IsSupportedModelCode(code)) << code;
  // Across the two lists both sides of an edge are tested, such as 51 and 52.
  for (const int32_t code : {0, 39, 52, 60, 70, 89, 95, -40}) {
    EXPECT_FALSE(IsSupportedModelCode(code)) << code;
  }
}

// The centring lines as the scan window conversion has always had them, listed by hex code.
TEST(ModelTable, CentringLines) {
  const auto expected = [](int32_t code) {
    for (int32_t c : {0x2B, 0x2C, 0x2D, 0x40, 0x41, 0x42, 0x5B}) {
      if (code == c) return 18.0f;
    }
    for (int32_t c : {0x2E, 0x2F, 0x30, 0x43, 0x44, 0x45, 0x5C, 0x35, 0x37, 0x47}) {
      if (code == c) return 12.5f;
    }
    for (int32_t c : {0x34, 0x36, 0x46}) {
      if (code == c) return 20.0f;
    }
    return 21.0f;
  };
  for (int32_t code = -2; code <= 130; ++code) {
    EXPECT_EQ(FindModel(code).centring_line, expected(code)) << code;
  }
  // The smallest int32_t, written as a subtraction because 2147483648 does not fit an int before
  // the minus applies.
  EXPECT_EQ(FindModel(-2147483647 - 1).centring_line, 21.0f);
}

TEST(ModelTable, Resolutions) {
  struct Case {
    int32_t code;
    int32_t min, max_v1, max_v2;
  };
  // Codes 2 and 3, 22 and 23, and 31 and 32 are neighbours whose limits differ.
  const Case cases[] = {
      {-1, 100, 600, 600}, {0, 50, 400, 600},    {2, 50, 400, 600},    {3, 100, 600, 600},
      {22, 100, 600, 600}, {23, 100, 600, 1200}, {31, 100, 600, 1200}, {32, 100, 600, 600},
      {40, 100, 600, 600}, {94, 100, 600, 600},
  };
  for (const Case& c : cases) {
    const ModelRow& row = FindModel(c.code);
    EXPECT_EQ(row.min_resolution, c.min) << c.code;
    EXPECT_EQ(row.max_resolution_v1, c.max_v1) << c.code;
    EXPECT_EQ(row.max_resolution_v2, c.max_v2) << c.code;
  }
}

TEST(ModelTable, NamesByCode) {
  EXPECT_EQ(ModelNameOf(43), "Kelto36 M");
  EXPECT_EQ(ModelNameOf(66), "Kelto Brisko 36 E");
  EXPECT_EQ(ModelNameOf(92), "Kelto25 MFP");
  EXPECT_EQ(ModelNameOf(94), "Orvik36");
  EXPECT_EQ(ModelNameOf(52), "");
  EXPECT_EQ(ModelNameOf(25), "");
}

}  // namespace
}  // namespace orvik::protocol
