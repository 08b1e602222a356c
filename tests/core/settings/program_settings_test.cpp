/*
 * Checks the program settings store when no settings file can be had, so that values live in
 * memory, and the web addresses derived from it. The fixture points XDG_CONFIG_HOME at a plain
 * file, below which no folder can be made. The tests then open a store, write to it and check that
 * it orders, lists, deletes and refuses as the settings contract demands.
 */
#include "core/settings/program_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/app_settings_exception.h"
#include "tests/support/temp_dir.h"

namespace orvik::settings {
namespace {

using orvik::testing::ScopedEnv;
using orvik::testing::TempDir;

// A store whose folder cannot be had: XDG_CONFIG_HOME names a file.
class ProgramSettingsTest : public ::testing::Test {
 protected:
  ProgramSettingsTest() { std::ofstream(dir_ / "file") << "x"; }
  // Must stay declared before config_, whose initializer already uses this folder's path.
  TempDir dir_;
  ScopedEnv config_{"XDG_CONFIG_HOME", (dir_ / "file").c_str()};
};

TEST_F(ProgramSettingsTest, NoWebServerUnlessOneIsSet) {
  auto store = OpenProgramSettings(L"settings.xml");
  EXPECT_EQ(WebServerBase(*store), "");
  EXPECT_EQ(HelpAddress(*store), "");
  // The two trailing slashes are dropped from the base, so the help path can be joined with a
  // single one.
  store->WriteString(L"Web", L"ServerBase", L"https://service.example.org//");
  EXPECT_EQ(WebServerBase(*store), "https://service.example.org");
  EXPECT_EQ(HelpAddress(*store), "https://service.example.org/manuals/utils/htmlhelp/index.html");
}

TEST_F(ProgramSettingsTest, StoreInMemoryKeepsTheSettingsContract) {
  ASSERT_FALSE(ProgramSettingsFile(L"settings.xml"));
  auto store = OpenProgramSettings(L"settings.xml");
  StringList list;
  EXPECT_THROW(store->ListSections(list), CAppSettingsException);  // no root yet
  store->WriteString(L"B", L"k1", L"1");
  store->WriteString(L"A", L"k2", L"2");
  store->WriteString(L"B", L"k3", L"3");
  store->ListSections(list);
  // Sections come back in the order they were first written, not sorted.
  EXPECT_EQ(list, (StringList{L"B", L"A"}));
  store->ListKeys(L"B", list, true);
  EXPECT_EQ(list, (StringList{L"k1=1", L"k3=3"}));
  EXPECT_THROW(store->ListKeys(L"C", list, false), CAppSettingsException);

  store->WriteString(L"B", L"k1", std::nullopt);  // deletes the value
  EXPECT_EQ(store->GetStringOrDefault(L"B", L"k1", L"gone"), L"gone");
  EXPECT_THROW(store->WriteString(L"B", L"k1", std::nullopt), CAppSettingsException);
  store->WriteString(L"A", std::nullopt, std::nullopt);  // deletes the section
  EXPECT_THROW(store->GetString(L"A", L"k2"), CAppSettingsException);
  EXPECT_THROW(store->WriteString(L"A", std::nullopt, std::nullopt), CAppSettingsException);

  EXPECT_THROW(store->WriteSection(L"Z", {L"a=1"}), CAppSettingsException);
  // An entry splits at its first equals sign: "x=1=2" is key x with value "1=2", and "y" is a key
  // with an empty value.
  store->WriteSection(L"B", {L"x=1=2", L"y"});
  store->ListKeys(L"B", list, true);
  EXPECT_EQ(list, (StringList{L"x=1=2", L"y="}));
}

}  // namespace
}  // namespace orvik::settings
