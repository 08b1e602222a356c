// The factory password: stored only as a salted hash, checked exactly.

#include "core/settings/factory_password.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/settings/xml_app_settings.h"
#include "tests/support/temp_dir.h"

namespace orvik::settings {
namespace {

class FactoryPassword : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  CXMLAppSettings settings_{dir_ / "settings.xml"};
};

TEST_F(FactoryPassword, TheDeliveredPasswordOpensOnlyWhenTypedExactly) {
  EXPECT_TRUE(FactoryPasswordMatches(settings_, "k482"));
  for (const char* wrong : {"K482", "k48", "k4821", " k482", "k482 ", ""}) {
    EXPECT_FALSE(FactoryPasswordMatches(settings_, wrong)) << wrong;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "settings.xml"));  // nothing written to check
}

TEST_F(FactoryPassword, ANewPasswordReplacesTheOldAndIsNeverStoredInTheClear) {
  ASSERT_EQ(SetFactoryPassword(settings_, "Service-2024"), PasswordChange::kDone);
  EXPECT_TRUE(FactoryPasswordMatches(settings_, "Service-2024"));
  EXPECT_FALSE(FactoryPasswordMatches(settings_, "k482"));

  CXMLAppSettings reread(dir_ / "settings.xml");
  const std::wstring stored = reread.GetString(L"Factory_Interface", L"PasswordHash");
  EXPECT_EQ(stored.find(L"Service-2024"), std::wstring::npos);
  EXPECT_TRUE(stored.starts_with(L"$argon2id$"));
  EXPECT_TRUE(FactoryPasswordMatches(reread, "Service-2024"));
  // A second hash of the same password has its own salt.
  ASSERT_EQ(SetFactoryPassword(reread, "Service-2024"), PasswordChange::kDone);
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
  EXPECT_EQ(SetFactoryPassword(settings_, std::string(31, 'a')), PasswordChange::kDone);
  // 31 characters, more bytes: the box counts characters.
  std::string umlauts;
  for (int i = 0; i < 31; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(SetFactoryPassword(settings_, umlauts), PasswordChange::kDone);
  EXPECT_TRUE(FactoryPasswordMatches(settings_, umlauts));
}

TEST_F(FactoryPassword, ADamagedSettingOpensNothing) {
  settings_.WriteString(L"Factory_Interface", L"PasswordHash", L"k482");
  EXPECT_FALSE(FactoryPasswordMatches(settings_, "k482"));
}

// Only a store that can be read and lacks the value brings the delivered password; a store that
// cannot be read, or a hash with costs this program never writes, keeps the gate shut with a
// message that names the file.
TEST_F(FactoryPassword, ADamagedStoreKeepsTheGateShut) {
  const std::filesystem::path file = dir_ / "settings.xml";
  const std::string own_hash = HashFactoryPassword("Own-pass1");
  ASSERT_FALSE(own_hash.empty());
  const std::string saved = "<?xml version=\"1.0\"?><xml><Factory_Interface><PasswordHash>" +
                            own_hash + "</PasswordHash></Factory_Interface></xml>";
  // The delivered hash with other cost parameters: a time of 4294967295 would run for minutes.
  std::string costly(kDeliveredFactoryPasswordHash);
  costly.replace(costly.find("t=2"), 3, "t=4294967295");
  std::string more_memory(kDeliveredFactoryPasswordHash);
  more_memory.replace(more_memory.find("m=65536"), 7, "m=4194304");
  const auto with_hash = [](const std::string& hash) {
    return "<xml><Factory_Interface><PasswordHash>" + hash +
           "</PasswordHash></Factory_Interface></xml>";
  };
  struct Case {
    const char* what;
    std::function<void()> damage;  // empty: the case does not apply to this user
    bool delivered_opens;
  };
  const bool root = ::geteuid() == 0;
  const Case cases[] = {
      {"no file", [] {}, true},
      {"a file without the value", [&] { testing::WriteFileText(file, "<xml><Web/></xml>"); },
       true},
      {"an empty file", [&] { testing::WriteFileText(file, ""); }, false},
      {"a truncated file",
       [&] { testing::WriteFileText(file, saved.substr(0, saved.size() / 2)); }, false},
      {"a folder in the file's place", [&] { std::filesystem::create_directory(file); }, false},
      {"a FIFO in the file's place", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
      {"a file nobody may read",
       root ? std::function<void()>()  // root reads it anyway
            : [&] {
                testing::WriteFileText(file, saved);
                std::filesystem::permissions(file, std::filesystem::perms::none);
              },
       false},
      {"a hash with a huge time cost", [&] { testing::WriteFileText(file, with_hash(costly)); },
       false},
      {"a hash with another memory cost",
       [&] { testing::WriteFileText(file, with_hash(more_memory)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.damage) continue;
    std::filesystem::remove_all(file);
    c.damage();
    CXMLAppSettings store(file);
    std::string problem;
    EXPECT_EQ(FactoryPasswordMatches(store, "k482", &problem), c.delivered_opens);
    if (c.delivered_opens) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
    }
    EXPECT_FALSE(FactoryPasswordMatches(store, "Own-pass1"));
    std::error_code no_file;
    std::filesystem::permissions(file, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, no_file);
  }
  // The store as saved opens with the user's own password only.
  std::filesystem::remove_all(file);
  testing::WriteFileText(file, saved);
  CXMLAppSettings store(file);
  EXPECT_TRUE(FactoryPasswordMatches(store, "Own-pass1"));
  EXPECT_FALSE(FactoryPasswordMatches(store, "k482"));
}

}  // namespace
}  // namespace orvik::settings
