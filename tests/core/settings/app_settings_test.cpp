#include "core/settings/app_settings.h"

#include <gtest/gtest.h>

#include <climits>

namespace orvik::settings {
namespace {

TEST(AppSettingsEncoding, LeadingInt) {
  const struct {
    std::wstring_view text;
    int32_t value;
  } cases[] = {
      {L"12abc", 12},
      {L"abc", 0},
      {L"", 0},
      {L" \t\n-7x", -7},
      {L"+5", 5},
      {L"- 3", 0},
      {L"2147483647", INT_MAX},
      {L"-2147483648", INT_MIN},
      {L"99999999999", INT_MAX},
      {L"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingInt(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(AppSettingsEncoding, BinaryIsTwoLettersPerByteLowHalfFirst) {
  const std::vector<uint8_t> bytes = {0x00, 0xFF, 0x3C};
  EXPECT_EQ(EncodeBinary(bytes), L"AAPPMD");
  EXPECT_EQ(DecodeBinary(L"AAPPMD"), bytes);
  EXPECT_EQ(DecodeBinary(L"AAPPMDB"), bytes);  // a last unpaired letter is ignored
  EXPECT_TRUE(DecodeBinary(L"").empty());
  // Letters outside A to P still decode by the formula, modulo 256, and never fail.
  EXPECT_EQ(DecodeBinary(L"QA"), (std::vector<uint8_t>{16}));
  EXPECT_EQ(DecodeBinary(L"0A"), (std::vector<uint8_t>{static_cast<uint8_t>('0' - 'A')}));
}

TEST(AppSettingsEncoding, StringListIsZeroSeparatedUtf16) {
  const std::vector<uint8_t> joined = JoinStringList({L"ab", L"xy"});
  EXPECT_EQ(joined, (std::vector<uint8_t>{'a', 0, 'b', 0, 0, 0, 'x', 0, 'y', 0, 0, 0, 0, 0}));
  EXPECT_EQ(SplitStringList(joined), (StringList{L"ab", L"xy"}));

  EXPECT_EQ(JoinStringList({}), (std::vector<uint8_t>{0, 0}));
  EXPECT_TRUE(SplitStringList(JoinStringList({})).empty());
  // An empty string inside a list ends it on reading.
  EXPECT_EQ(SplitStringList(JoinStringList({L"a", L"", L"b"})), (StringList{L"a"}));
  // Characters beyond the first plane travel as surrogate pairs.
  EXPECT_EQ(JoinStringList({L"\U0001F600"}).size(), 8u);
  EXPECT_EQ(SplitStringList(JoinStringList({L"\U0001F600\u00e9"})),
            (StringList{L"\U0001F600\u00e9"}));
  // A last string without its zero still counts.
  EXPECT_EQ(SplitStringList(std::vector<uint8_t>{'q', 0}), (StringList{L"q"}));
}

}  // namespace
}  // namespace orvik::settings
