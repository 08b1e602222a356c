/*
 * Checks the conversion between GUID text and its binary form, at compile time and at run time.
 * One test follows a single value through parsing, formatting and comparison, and the other feeds
 * near misses to ParseGuid, which must return no value.
 */
#include "platform/com/guid.h"

#include <gtest/gtest.h>

#include "platform/com/unknown.h"

namespace orvik::com {
namespace {

TEST(GuidTest, TextRoundTripsInRegistryForm) {
  constexpr GUID kGuid = MakeGuid("{6b29fc40-ca47-1067-b31d-00dd010662da}");
  // The static_asserts make the compiler itself run MakeGuid, so a parser that stops being
  // constexpr breaks the build.
  static_assert(kGuid.Data1 == 0x6B29FC40 && kGuid.Data2 == 0xCA47 && kGuid.Data3 == 0x1067);
  static_assert(kGuid.Data4[0] == 0xB3 && kGuid.Data4[7] == 0xDA);
  EXPECT_EQ(FormatGuid(kGuid), "{6B29FC40-CA47-1067-B31D-00DD010662DA}");
  // Braces may be left out on input, but the formatted text has them.
  EXPECT_EQ(ParseGuid("6B29FC40-CA47-1067-B31D-00DD010662DA"), kGuid);
  EXPECT_EQ(FormatGuid(IID_IDispatch), "{00020400-0000-0000-C000-000000000046}");
  EXPECT_LT(IID_IUnknown, IID_IClassFactory);
  EXPECT_NE(IID_IUnknown, IID_NULL);
}

TEST(GuidTest, MalformedTextIsRefused) {
  for (const char* text : {
           "",
           "{6B29FC40-CA47-1067-B31D-00DD010662DA",    // no closing brace
           "(6B29FC40-CA47-1067-B31D-00DD010662DA)",   // wrong brackets
           "{6B29FC40-CA47-1067-B31D-00DD010662DG}",   // not hex
           "{6B29FC40-CA47-1067-B31D00-DD010662DA}",   // dash out of place
           "{6B29FC40-CA47-1067-B31D-00DD010662DA}x",  // trailing text
           " 6B29FC40-CA47-1067-B31D-00DD010662DA ",   // spaces
           "{6B29FC40+CA47+1067+B31D+00DD010662DA}",
       }) {
    EXPECT_FALSE(ParseGuid(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace orvik::com
