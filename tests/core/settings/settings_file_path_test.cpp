/*
 * Checks where settings files are placed, that asking for a path creates the folders leading to it
 * but not the file, and which error codes refusals carry. The fixture directs the configuration
 * root into a temporary folder, and CodeOf turns a thrown exception into a code that the tests can
 * compare.
 */
#include "core/settings/settings_file_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/settings/app_settings_exception.h"
#include "core/settings/xml_app_settings.h"
#include "tests/support/temp_dir.h"

namespace orvik::settings {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadFileBytes;
using orvik::testing::ScopedEnv;
using orvik::testing::TempDir;

// Builds the failure code for a system error number: the number goes in the low 16 bits under
// 0x8007, so error 2 gives 0x80070002.
HResult SystemErrorCode(uint32_t error) { return static_cast<HResult>(0x80070000u | error); }

class SettingsFilePathTest : public ::testing::Test {
 protected:
  fs::path Config() const { return dir_ / "config"; }
  fs::path Folder() const { return Config() / "Vantoro" / "Orvik Utilities" / "1.1"; }

  // Only the version varies between calls. Zero means that no exception came, and each exception
  // caught must also be marked as a system error.
  HResult CodeOf(std::wstring_view version) {
    try {
      SettingsFilePath(kCompanyName, kApplicationName, version, kSettingsFileName);
    } catch (const CAppSettingsException& e) {
      EXPECT_TRUE(e.system_error());
      return e.code();
    }
    return 0;
  }

  // Config() reads dir_, so it has to be declared before config_, which calls Config() while it is
  // being initialized.
  TempDir dir_;
  ScopedEnv config_{"XDG_CONFIG_HOME", Config().c_str()};
};

TEST_F(SettingsFilePathTest, WriteOnAFreshProfileMakesTheFolderChainAndTheFile) {
  const fs::path path =
      SettingsFilePath(kCompanyName, kApplicationName, kSettingsVersion, kScannerFileName);
  EXPECT_EQ(path, Folder() / "scanner.xml");
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_FALSE(fs::exists(path));
  struct stat info {};
  ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
  // The mask drops the file-type bits; what is left must give access to the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  CXMLAppSettings store(path);
  store.WriteString(L"Auto_Update", L"survey", L"0");
  const std::string expected =
      "<?xml version=\"1.0\"?><xml><Auto_Update><survey>0</survey>"
      "</Auto_Update></xml>";
  const auto bytes = ReadFileBytes(path);  // saved at once, before the store goes
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);

  // Both files share the folder; an existing chain is simply used.
  EXPECT_EQ(SettingsFilePath(kCompanyName, kApplicationName, kSettingsVersion, kSettingsFileName),
            Folder() / "settings.xml");
}

TEST_F(SettingsFilePathTest, EmptyVersionMakesNoVersionFolder) {
  EXPECT_EQ(SettingsFilePath(L"Co", L"App", L"", L"f.xml"), Config() / "Co" / "App" / "f.xml");
  EXPECT_EQ(std::distance(fs::directory_iterator(Config() / "Co" / "App"), {}), 0);
}

TEST_F(SettingsFilePathTest, RefusedPaths) {
  // A file in the place of a folder.
  fs::create_directories(Config() / "Vantoro");
  std::ofstream(Config() / "Vantoro" / "Orvik Utilities") << "x";
  EXPECT_EQ(CodeOf(kSettingsVersion), SystemErrorCode(kErrorCannotMake));
  // The blocking file has to go, or the later check that nothing exists at this path would fail
  // because of it.
  fs::remove(Config() / "Vantoro" / "Orvik Utilities");

  // Too long a path is refused before any folder is made.
  const std::wstring long_version(260, L'v');
  EXPECT_EQ(CodeOf(long_version), SystemErrorCode(kErrorFilenameTooLong));
  EXPECT_FALSE(fs::exists(Config() / "Vantoro" / "Orvik Utilities"));

  // An application-data folder that cannot be made.
  std::ofstream(dir_ / "plain") << "x";
  ScopedEnv config("XDG_CONFIG_HOME", (dir_ / "plain" / "config").c_str());
  // The root would lie below a plain file. Only the failure is checked here, not a particular
  // code.
  EXPECT_NE(CodeOf(kSettingsVersion), 0);
}

}  // namespace
}  // namespace orvik::settings
