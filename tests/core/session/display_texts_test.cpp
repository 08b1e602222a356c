/*
 * Compares texts built from a model code, a firmware number and the utility's version with exact
 * strings, so blanks count as much as digits.
 */
#include "core/session/display_texts.h"

#include <gtest/gtest.h>

namespace orvik::session {
namespace {

TEST(MainWindowTexts, ModelNames) {
  const std::pair<int32_t, const char*> cases[] = {
      {40, "Kelto42 M"},         {48, "Kelto25 E"},
      {49, "Kelto40 M"},         {51, "Kelto40 E"},
      {61, "Kelto Brisko 42 M"}, {69, "Kelto Brisko 25 E"},
      {90, "Kelto42 MFP"},       {91, "Kelto36 MFP"},
      {93, "Orvik25"},           {94, "Orvik36"},
      {52, "no scanner"},        {95, "no scanner"},
      {0, "no scanner"},         {-2147483647 - 1, "no scanner"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(ModelName(code), name) << code;
}

TEST(MainWindowTexts, FirmwareTextIsEightCharactersWithoutThePatch) {
  // 10399 splits into 1, 03 and a dropped 99. The number is padded to five places after "V: ",
  // which gives 1.03 a second blank.
  const std::pair<int32_t, const char*> cases[] = {
      {10300, "V:  1.03"},
      {10399, "V:  1.03"},
      {99999, "V:  9.99"},
      {100000, "V: 10.00"},
      {123400, "V: 12.34"},
      {0, "V:  0.00"},
      {999999, "V: 99.99"},
      // Outside the eight-character form.
      {1000000, "V: 100.00"},
      {-1, "V: ?.??"},
  };
  for (const auto& [version, text] : cases) EXPECT_EQ(FirmwareText(version), text) << version;
}

TEST(MainWindowTexts, UtilityVersionKeepsLowBitsAndTheClosingBlank) {
  EXPECT_EQ(UtilityVersionText(1, 1, 0), "V: 1.1.0 ");
  // The first and last parts keep their low eight bits: 0x101 gives 1 and 0x1FF gives 255.
  EXPECT_EQ(UtilityVersionText(0x101, 2, 0x1FF), "V: 1.2.255 ");
  EXPECT_EQ(UtilityVersionText().rfind("V: ", 0), 0u);
  EXPECT_EQ(UtilityVersionText().back(), ' ');
}

}  // namespace
}  // namespace orvik::session
