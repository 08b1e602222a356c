// orvik-cli factory-password, run in-process with a settings folder of its own.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "tests/support/temp_dir.h"
#include "utility/settings/factory_password.h"
#include "utility/settings/program_settings.h"
#include "utility/settings/settings_file_path.h"
#include "utility/settings/xml_app_settings.h"

namespace orvik::cli {
namespace {

class FactoryPasswordCommand : public ::testing::Test {
 protected:
  int Run(const std::string& input) {
    std::istringstream in(input);
    out_.str("");
    err_.str("");
    const std::vector<std::string> args{"factory-password"};
    return RunCli(args, in, out_, err_);
  }

  bool Matches(std::string_view typed) {
    settings::CXMLAppSettings store(*settings::ProgramSettingsFile(settings::kSettingsFileName));
    return settings::FactoryPasswordMatches(store, typed);
  }

  testing::TempDir home_;
  testing::ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  std::ostringstream out_, err_;
};

TEST_F(FactoryPasswordCommand, SetsANewPasswordTypedTwice) {
  EXPECT_EQ(Run("Werk-7\nWerk-7\n"), 0);
  EXPECT_NE(out_.str().find("Factory password changed."), std::string::npos);
  EXPECT_TRUE(Matches("Werk-7"));
  EXPECT_FALSE(Matches("k482"));
}

TEST_F(FactoryPasswordCommand, RefusesAndKeepsTheOldPassword) {
  struct Case {
    const char* input;
    const char* says;
  };
  const Case cases[] = {
      {"one\ntwo\n", "the two entries differ"},
      {"\n\n", "the password is empty"},
      {"only-once\n", "no password given"},
      {"", "no password given"},
      {"abcdefghijklmnopqrstuvwxyz012345\nabcdefghijklmnopqrstuvwxyz012345\n", "at most 31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Run(c.input), 1);
    EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
    EXPECT_TRUE(Matches("k482"));
  }
}

}  // namespace
}  // namespace orvik::cli
