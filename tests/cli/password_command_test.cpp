// orvik-cli factory-password, run in-process with a settings folder of its own.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "cli/factory_gate.h"
#include "core/settings/factory_password.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "core/settings/xml_app_settings.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

// Feeds typed lines to the factory-password command and checks the result by opening the settings
// file anew, so that what counts is what was saved. Each test has its own settings folder and
// therefore starts with the built-in password. The last test goes further and types stored
// passwords at the factory gate, to show that command and gate count length in the same way.
class FactoryPasswordCommand : public ::testing::Test {
 protected:
  int Run(const std::string& input) { return cli_.Run({"factory-password"}, input); }

  bool Matches(std::string_view typed) {
    settings::CXMLAppSettings store(*settings::ProgramSettingsFile(settings::kSettingsFileName));
    return settings::FactoryPasswordMatches(store, typed);
  }

  testing::TempDir home_;
  testing::ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  testing::CliRunner cli_;
};

TEST_F(FactoryPasswordCommand, SetsANewPasswordTypedTwice) {
  EXPECT_EQ(Run("Werk-7\nWerk-7\n"), 0);
  EXPECT_NE(cli_.out().find("Factory password changed."), std::string::npos);
  EXPECT_TRUE(Matches("Werk-7"));
  EXPECT_FALSE(Matches("k482"));
}

TEST_F(FactoryPasswordCommand, RefusesAndKeepsTheOldPassword) {
  struct Case {
    std::string input;
    const char* says;
  };
  const Case cases[] = {
      {"one\ntwo\n", "the two entries differ"},
      // A line without end is not held whole: a password is short.
      {std::string(1 << 20, 'x'), "the password is longer than 1024 bytes"},
      {"\n\n", "the password is empty"},
      {"only-once\n", "no password given"},
      {"", "no password given"},
      {"abcdefghijklmnopqrstuvwxyz012345\nabcdefghijklmnopqrstuvwxyz012345\n", "at most 31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 40));
    EXPECT_EQ(Run(c.input), 1);
    EXPECT_NE(cli_.err().find(c.says), std::string::npos) << cli_.err();
    EXPECT_TRUE(Matches("k482"));
  }
}

// The gate counts characters as the setting does: twenty accented letters are 40 bytes of UTF-8,
// and 32 such letters are one character too many for the password box.
TEST_F(FactoryPasswordCommand, TheGateOpensForAStoredPasswordOfAccentedLetters) {
  std::string accented;
  for (int i = 0; i < 20; ++i) accented += i % 2 == 0 ? "\u00e9" : "\u00fc";
  ASSERT_EQ(accented.size(), 40u);
  ASSERT_EQ(Run(accented + "\n" + accented + "\n"), 0) << cli_.err();

  // No link factory is given, since the gate needs no scanner; each call gets fresh streams, so
  // one typed line cannot reach the next.
  const auto gate = [&](const std::string& typed) {
    std::istringstream in(typed + "\n");
    std::ostringstream out, err;
    testing::ScriptedOperator ui;
    CliContext context{in, out, err, out, ui, nullptr};
    return PassFactoryGate(context, /*from_stdin=*/true);
  };
  EXPECT_TRUE(gate(accented));
  EXPECT_FALSE(gate(accented + "\u00e9"));
  // Cutting 40 bytes to 38 removes exactly the last two-byte letter, which leaves 19 whole
  // letters.
  EXPECT_FALSE(gate(accented.substr(0, 38)));

  std::string longest;  // 31 characters, 62 bytes
  for (int i = 0; i < 31; ++i) longest += "\u00e9";
  ASSERT_EQ(Run(longest + "\n" + longest + "\n"), 0) << cli_.err();
  EXPECT_TRUE(gate(longest));
  // A gate that cut the input to 31 characters before comparing would wrongly open here.
  EXPECT_FALSE(gate(longest + "\u00e9"));
}

}  // namespace
}  // namespace orvik::cli
