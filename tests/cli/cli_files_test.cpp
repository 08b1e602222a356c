// orvik-cli in-process on the files it is given and the files it keeps: inputs that are not
// regular files, and the user's own settings file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/cli_app.h"
#include "platform/clock/virtual_clock.h"
#include "platform/usb_port/usb_port_settings.h"
#include "tests/support/cli_runner.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::TempDir;

class CliFiles : public ::testing::Test {
 protected:
  TempDir home_;
  ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  testing::CliRunner cli_;
};

// Each path that is not a readable payload gets its own line on standard error; the good files
// around it are still printed, and the status tells that something failed.
TEST_F(CliFiles, ChecksumReportsEachBadInputAndPrintsTheGoodOnes) {
  testing::WriteFileText(home_ / "good.bin", "0123456789");
  ASSERT_EQ(::mkfifo((home_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(home_ / "folder");
  {
    // One byte more than the largest block or image; sparse, so it costs no disk.
    std::ofstream(home_ / "huge.bin");
    fs::resize_file(home_ / "huge.bin", 10485761);
  }
  struct Case {
    std::string path;
    const char* error;  // in its standard-error line
  };
  std::vector<Case> bad = {
      {(home_ / "folder").string(), "Is a directory"},
      {(home_ / "fifo").string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {"/proc/self/mem", "cannot read /proc/self/mem"},
      {(home_ / "huge.bin").string(), "larger than 10485760 bytes"},
      {(home_ / "missing").string(), "cannot open"},
  };
  // Mode 000 keeps out everyone but root.
  if (::geteuid() != 0) {
    testing::WriteFileText(home_ / "locked.bin", "x");
    fs::permissions(home_ / "locked.bin", fs::perms::none);
    bad.push_back({(home_ / "locked.bin").string(), "Permission denied"});
  }
  const std::string good = (home_ / "good.bin").string();
  for (const Case& c : bad) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(cli_.Run({"checksum", good, c.path, good}), 1);
    const std::string out = cli_.out();
    const size_t first = out.find(good + ": 10 bytes\n");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(good + ": 10 bytes\n", first + 1), std::string::npos) << out;
    EXPECT_EQ(out.find(c.path + ":"), std::string::npos) << out;
    const std::string err = cli_.err();
    EXPECT_NE(err.find(c.path), std::string::npos) << err;
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// usb-setup changes the two ids in the user's file and nothing else: what the environment
// overrides is not written into it, and its comments and other lines stay.
TEST_F(CliFiles, UsbSetupKeepsEveryOtherLineOfTheUsersFile) {
  ScopedEnv bulk("ORVIK_USB_BULK_TIMEOUT_MS", "5");
  ScopedEnv vid("ORVIK_USB_VID", "0abc");
  ScopedEnv control("ORVIK_USB_CONTROL_TIMEOUT_MS", "7");
  const fs::path file = home_ / "orvik" / "usb.conf";
  fs::create_directories(file.parent_path());
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"# my scanner at the front desk\n"
       "bulk_timeout_ms = 45000\n"
       "\n"
       "  vendor_id=1111   \n"
       "# product below\n"
       "product_id = 2222\n"
       "unknown_key = 9\n",
       "# my scanner at the front desk\n"
       "bulk_timeout_ms = 45000\n"
       "\n"
       "vendor_id = 04b8\n"
       "# product below\n"
       "product_id = 0142\n"
       "unknown_key = 9\n"},
      // Missing keys are added; a last line without its line end keeps its text.
      {"# only a comment\r\nread_stall_limit_ms = 9000",
       "# only a comment\r\nread_stall_limit_ms = 9000\nvendor_id = 04b8\nproduct_id = 0142\n"},
      // A key given twice is set in both places, so neither overrides the new value.
      {"vendor_id = 1\nvendor_id = 2\n# vendor_id = 3\n",
       "vendor_id = 04b8\nvendor_id = 04b8\n# vendor_id = 3\nproduct_id = 0142\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    testing::WriteFileText(file, c.before);
    ASSERT_EQ(cli_.Run({"usb-setup", "04B8:0142"}), 0) << cli_.err();
    EXPECT_EQ(testing::ReadFileText(file), c.after);
  }

  // No file yet: a new one with the ids alone, private to the user.
  fs::remove(file);
  ASSERT_EQ(cli_.Run({"usb-setup", "04B8:0142"}), 0) << cli_.err();
  const std::string made = testing::ReadFileText(file);
  EXPECT_TRUE(made.ends_with("\nvendor_id = 04b8\nproduct_id = 0142\n")) << made;
  EXPECT_EQ(made.find("bulk_timeout_ms"), std::string::npos) << made;
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // A file that cannot be taken as settings is not replaced.
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(cli_.Run({"usb-setup", "04B8:0142"}), 1);
  EXPECT_NE(cli_.err().find("not a regular file"), std::string::npos) << cli_.err();
  EXPECT_TRUE(fs::is_fifo(file));
}

// usb-setup writes the settings file and the udev rule both or neither, and says which.
TEST_F(CliFiles, UsbSetupChangesNothingWhenTheRuleCannotBeWritten) {
  const fs::path file = home_ / "orvik" / "usb.conf";
  const fs::path rule = home_ / "orvik" / "70-orvik-scanner.rules";
  fs::create_directories(file.parent_path());
  const std::string before = "vendor_id = 1111\nproduct_id = 2222\n";
  testing::WriteFileText(file, before);
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string error;
  };
  const Case cases[] = {
      {"a folder in the rule's place", [&] { fs::create_directory(rule); },
       rule.string() + ": Is a directory; nothing changed"},
      // The rule is longer than this; the settings file is not.
      {"a full disk", [&] { fs::remove(rule); },
       rule.string() + ": File too large; nothing changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    {
      const bool full = std::string(c.what) == "a full disk";
      std::optional<testing::ScopedFileSizeLimit> limit;
      if (full) limit.emplace(150);
      EXPECT_EQ(cli_.Run({"usb-setup", "04B8:0142"}), 1);
    }
    EXPECT_NE(cli_.err().find(c.error), std::string::npos) << cli_.err();
    EXPECT_EQ(testing::ReadFileText(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}),
              std::string(c.what) == "a full disk" ? 1 : 2);  // nothing left over
  }
  fs::remove(rule);
  ASSERT_EQ(cli_.Run({"usb-setup", "04B8:0142"}), 0) << cli_.err();
  EXPECT_NE(testing::ReadFileText(rule).find("04b8"), std::string::npos);
  EXPECT_EQ(fs::status(rule).permissions() & fs::perms::others_read, fs::perms::others_read);
}

}  // namespace
}  // namespace orvik::cli
