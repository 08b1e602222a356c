// The factory password: stored only as a salted hash, checked exactly.

#include "utility/settings/factory_password.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "utility/settings/xml_app_settings.h"

namespace orvik::settings {
namespace {

class FactoryPassword : public ::testing::Test {
 protected:
  // Declared before settings_, whose path is built from it: members are initialised in this order.
  testing::TempDir dir_;
  CXMLAppSettings settings_{dir_ / "settings.xml"};
};

TEST_F(FactoryPassword, TheDeliveredPasswordOpensOnlyWhenTypedExactly) {
  // No setting has been written yet, so this match comes from the delivered password, not a stored
  // hash.
  EXPECT_TRUE(FactoryPasswordMatches(settings_, "k482"));
  for (const char* wrong : {"K482", "k48", "k4821", " k482", "k482 ", ""}) {
    EXPECT_FALSE(FactoryPasswordMatches(settings_, wrong)) << wrong;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "settings.xml"));  // nothing written to check
}

TEST_F(FactoryPassword, ANewPasswordReplacesTheOldAndIsNeverStoredInTheClear) {
  ASSERT_EQ(SetFactoryPassword(settings_, "Service-2024"), PasswordChange::kDone);
  EXPECT_TRUE(FactoryPasswordMatches(settings_, "Service-2024"));
  // Once a password is set, the delivered one stops working.
  EXPECT_FALSE(FactoryPasswordMatches(settings_, "k482"));

  // A second settings object on the same path shows that the new hash reached the file.
  CXMLAppSettings reread(dir_ / "settings.xml");
  const std::wstring stored = reread.GetString(L"Factory_Interface", L"PasswordHash");
  EXPECT_EQ(stored.find(L"Service-2024"), std::wstring::npos);
  EXPECT_TRUE(stored.starts_with(L"$argon2id$"));
  EXPECT_TRUE(FactoryPasswordMatches(reread, "Service-2024"));
  // A second hash of the same password has its own salt.
  ASSERT_EQ(SetFactoryPassword(reread, "Service-2024"), PasswordChange::kDone);
  // Equal passwords give different strings, so comparing stored strings cannot tell whether a
  // password matches.
  EXPECT_NE(reread.GetString(L"Factory_Interface", L"PasswordHash"), stored);
}

TEST_F(FactoryPassword, PasswordsTheBoxCannotTakeAreRefused) {
  const std::pair<std::string, PasswordChange> cases[] = {
      {"", PasswordChange::kEmpty},
      {std::string(32, 'a'), PasswordChange::kTooLong},
      {"line\nbreak", PasswordChange::kNotText},
      {"tab\there", PasswordChange::kNotText},
  };
  for (const auto& [password, result] : cases) {
    EXPECT_EQ(SetFactoryPassword(settings_, password), result) << password;
  }
  // The longest accepted length; the 32 characters above are one too many.
  EXPECT_EQ(SetFactoryPassword(settings_, std::string(31, 'a')), PasswordChange::kDone);
  // 31 characters, more bytes: the box counts characters.
  std::string umlauts;
  // Each pass adds one two-byte character, giving 31 characters in 62 bytes.
  for (int i = 0; i < 31; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(SetFactoryPassword(settings_, umlauts), PasswordChange::kDone);
  EXPECT_TRUE(FactoryPasswordMatches(settings_, umlauts));
}

TEST_F(FactoryPassword, ADamagedSettingOpensNothing) {
  // Plain text where a hash belongs. It equals the delivered password, so the refusal shows both
  // that the setting is not compared as text and that a damaged one does not bring the delivered
  // password back.
  settings_.WriteString(L"Factory_Interface", L"PasswordHash", L"k482");
  EXPECT_FALSE(FactoryPasswordMatches(settings_, "k482"));
}

}  // namespace
}  // namespace orvik::settings
