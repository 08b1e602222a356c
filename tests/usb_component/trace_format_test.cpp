#include "usb_component/trace_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvik::usb {
namespace {

std::u16string Fmt(const wchar_t* format, std::initializer_list<TraceArg> args, size_t max = 8191) {
  return FormatTrace(format, args, max);
}

TEST(TraceFormat, FormatsTheComponentsLines) {
  const int8_t high_byte = static_cast<int8_t>(0x80);
  const int8_t all_ones = static_cast<int8_t>(0xFF);
  EXPECT_EQ(Fmt(L"connect %d, %d", {40, 0}), u"connect 40, 0");
  EXPECT_EQ(Fmt(L"set window %d, %d, %d, %d", {-12, 3, 600, 2400}),
            u"set window -12, 3, 600, 2400");
  // Bytes traced as signed 8-bit values through %x show the sign extension of an int.
  EXPECT_EQ(Fmt(L"%x", {int{high_byte}}), u"ffffff80");
  EXPECT_EQ(Fmt(L"%x", {int{all_ones}}), u"ffffffff");
  EXPECT_EQ(Fmt(L"%x", {0x1c}), u"1c");
  EXPECT_EQ(Fmt(L"disconnect", {}), u"disconnect");
}

TEST(TraceFormat, PrintfRules) {
  struct Case {
    const wchar_t* format;
    std::initializer_list<TraceArg> args;
    std::u16string expected;
  };
  const Case cases[] = {
      {L"[%5d|%-5d|%05d]", {42, 42, -42}, u"[   42|42   |-0042]"},
      {L"%+d % d %u", {7, 7, -1}, u"+7  7 4294967295"},
      {L"%#x %X %o %#o", {255, 255, 8, 8}, u"0xff FF 10 010"},
      {L"%lld %llx", {int64_t{-5000000000}, uint64_t{0x123456789}}, u"-5000000000 123456789"},
      {L"%hhx %hd", {0x1ff, 70000}, u"ff 4464"},
      {L"%.3d|%.0d|%*d|%-*d|", {5, 7, 4, 1, 3, 2}, u"005|7|   1|2  |"},
      {L"%s and %ls, %.2s", {L"wide", "narrow", L"cut"}, u"wide and narrow, cu"},
      {L"%c%c", {L'o', 'k'}, u"ok"},
      {L"100%%", {}, u"100%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fmt(c.format, c.args), c.expected);
  }
}

TEST(TraceFormat, MisuseStaysHarmless) {
  // A format that does not fit its arguments is written as it stands; a null text prints a
  // marker. Nothing reads beyond the arguments given.
  EXPECT_EQ(Fmt(L"a %d b %s", {}), u"a %d b %s");
  EXPECT_EQ(Fmt(L"%d %d", {1}), u"%d %d");
  EXPECT_EQ(Fmt(L"%q%n%p", {1, 2}), u"%q%n%p");
  EXPECT_EQ(Fmt(L"%n", {1}), u"%n");
  EXPECT_EQ(Fmt(L"%d", {L"text"}), u"%d");
  EXPECT_EQ(Fmt(L"%s", {static_cast<const wchar_t*>(nullptr)}), u"(null)");
  EXPECT_EQ(Fmt(L"%*d", {L"x", 5}), u"%*d");
  EXPECT_EQ(Fmt(L"%99999999999d", {1}), u"%99999999999d");
  EXPECT_EQ(Fmt(L"%9000d", {1}).size(), 8191u);  // cut to the limit
  EXPECT_EQ(Fmt(L"trailing %", {}), u"trailing %");
}

TEST(TraceFormat, CutsToTheLimitWithoutSplittingSurrogates) {
  EXPECT_EQ(Fmt(L"abcdef", {}, 4), u"abcd");
  // U+1F600 is two UTF-16 units; a cut that would split it drops the whole character.
  EXPECT_EQ(Fmt(L"ab\U0001F600", {}, 3), u"ab");
  EXPECT_EQ(Fmt(L"ab\U0001F600", {}, 4), u"ab\U0001F600");
  EXPECT_EQ(Fmt(L"\u00e9", {}), u"\u00e9");
}

}  // namespace
}  // namespace orvik::usb
