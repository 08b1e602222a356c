/*
 * Checks the conversions between wide strings, UTF-8, UTF-16 and little-endian bytes, first on
 * characters of one to four UTF-8 bytes, then on malformed input, which turns into U+FFFD.
 */
#include "platform/text/wide_text.h"

#include <gtest/gtest.h>

namespace orvik::text {
namespace {

TEST(WideText, RoundTripsAndReplacesInvalidInput) {
  const std::wstring wide = L"a\u00e9\u20ac\U0001F600";
  const std::string utf8 = WideToUtf8(wide);
  EXPECT_EQ(utf8, "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
  EXPECT_EQ(Utf8ToWide(utf8), wide);
  EXPECT_EQ(WideToUtf16(wide), u"a\u00e9\u20ac\U0001F600");
  EXPECT_EQ(Utf16LeBytes(u"A\u20ac"), (std::vector<uint8_t>{0x41, 0x00, 0xAC, 0x20}));
  EXPECT_EQ(Utf16ToWide(WideToUtf16(wide)), wide);
  // The units 0xD83D and 0xDE00 are a surrogate pair and join to U+1F600.
  const std::vector<uint8_t> le = {0x41, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE, 0x7F};
  EXPECT_EQ(Utf16FromLeBytes(le), u"A\u20ac\U0001F600");  // the odd last byte is dropped
  EXPECT_EQ(Utf16ToWide(u"x\xD800y\xDC00"), L"x\uFFFDy\uFFFD");

  // Truncated sequences, stray continuation bytes, overlong forms and surrogates.
  EXPECT_EQ(Utf8ToWide("x\xe2\x82"), L"x\uFFFD");
  EXPECT_EQ(Utf8ToWide("\x80y"), L"\uFFFDy");
  // A bad sequence gives one U+FFFD as a whole, not one per byte.
  EXPECT_EQ(Utf8ToWide("\xc0\xaf"), L"\uFFFD");
  EXPECT_EQ(Utf8ToWide("\xed\xa0\x80"), L"\uFFFD");
  EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace orvik::text
