// orvik-cli run in-process with redirected streams, over a scanner that serves blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "core/link/scanner_blocks.h"
#include "core/session/display_texts.h"
#include "core/session/program_link.h"
#include "platform/clock/virtual_clock.h"
#include "platform/usb_port/usb_port_settings.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::BlockScannerState;
using testing::BlockScannerTransport;
using testing::ScopedEnv;
using testing::SealedBlock;
using testing::TempDir;

namespace sb = protocol::settings_block;

// This text and the two below are compared whole with standard error, so each character counts,
// including the space before the newline here.
constexpr char kNoScanner[] =
    "No scanner - turn on scanner and restart or change communication settings and restart \n";
constexpr char kNotDetected[] =
    "Orvik scanner not detected - turn on scanner and restart software\n";
constexpr char kUsbReadFailure[] =
    "Error 100 - USB read failure - please attached the scanner to a different USB port\n";

// Keeps a sealed settings block and a sealed calibration block in scanner_ and gives cli_ a
// callable that builds a link over them. A test arranges a fault by editing scanner_ or
// scanner_present_, calls Run, and then reads the status, out() and err(). Those two hold the
// latest run only, so a text needed after another Run has to be copied first.
class Cli : public ::testing::Test {
 protected:
  // Both XDG directories point into the temporary home, so the settings file and the activity log
  // of a run land there and not in the user's own directories.
  Cli()
      : config_("XDG_CONFIG_HOME", home_.path().c_str()),
        state_("XDG_STATE_HOME", (home_ / "state").c_str()) {
    // The block starts as zeros, so the fields left unset below read as 0. The dump test relies on
    // this for the three stitch groups it expects as "0 0 0 0 0".
    std::vector<uint8_t> settings(512, 0);
    link::SetBlockWord(settings, sb::kPowerSaveOn, 1);
    // The info test shows this in minutes: 900 / 60 = 15.
    link::SetBlockWord(settings, sb::kPowerSaveSeconds, 900);
    // Values are 4-byte words, so value i sits 4 * i bytes into its group. The numbers 1 to 5 all
    // differ, so a dump that mixed up their order would fail.
    for (size_t i = 0; i < sb::kStitchValueCount; ++i) {
      link::SetBlockWord(settings, sb::kRightLeftStitch1200 + 4 * i, static_cast<int32_t>(i + 1));
    }
    link::SetBlockWord(settings, sb::kMotorSpeed, 78500);
    link::SetBlockWord(settings, sb::kPaperEnd, 1500);
    link::SetBlockWord(settings, sb::kPaperStage, 1000);
    link::SetBlockWord(settings, sb::kLoadDelay, 1000);
    link::SetBlockWord(settings, sb::kSettingsVersion, 2);
    // Sealing comes after the last field is set, because the checksum covers the contents. A later
    // edit without a new seal makes the block count as damaged.
    link::SealBlock(settings);
    scanner_.blocks[7] = settings;

    std::vector<uint8_t> calibration(1024, 0);
    // kStateWords holds word indexes, while SetBlockWord takes a byte offset, hence the factor 4:
    // word 9 starts at byte 36.
    for (const size_t word : link::calibration_block::kStateWords) {
      link::SetBlockWord(calibration, 4 * word, 1);
    }
    link::SetBlockWord(calibration, link::calibration_block::kRewindSpeed, 3);
    link::SealBlock(calibration);
    scanner_.blocks[23] = calibration;
  }

  // Declared ahead of the two ScopedEnv members because their initializers use its path, and
  // members are built in order of declaration.
  TempDir home_;
  ScopedEnv config_;
  ScopedEnv state_;
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  BlockScannerState scanner_;
  // Read when the callable below runs, not when the fixture is built, so a test can change it
  // before a Run.
  bool scanner_present_ = true;
  testing::CliRunner cli_{clock_, [this](operators::IOperatorInterface& ui) {
                            // The program's environment (the activity log among it) over the test's
                            // scanner.
                            link::LinkEnvironment environment = session::ProgramLinkEnvironment();
                            // Drops the program's own transports, so a run cannot reach a real
                            // scanner. With scanner_present_ false nothing is put back, and the
                            // commands report kNoScanner.
                            environment.transports = {};
                            if (scanner_present_) {
                              // Each call makes a new transport over the same scanner_, so blocks
                              // and faults set by the test apply to whichever transport the link
                              // asks for.
                              environment.transports.usb = [this] {
                                return std::make_unique<BlockScannerTransport>(scanner_);
                              };
                            }
                            return std::make_unique<link::ScannerLink>(ui, std::move(environment));
                          }};
};

TEST_F(Cli, InfoPrintsWhatTheMainWindowShows) {
  ASSERT_EQ(cli_.Run({"info"}), 0) << cli_.err();
  // The whole output is compared, so column widths and the space after 1.1.0 are part of what is
  // checked.
  EXPECT_EQ(cli_.out(),
            "Scanner Model            Kelto42 M\n"
            "Scanner Firmware         V:  1.03\n"
            "Utilities                V: 1.1.0 \n"
            "Power save timer (mins)  15\n");
  EXPECT_EQ(cli_.err(), "");
}

TEST_F(Cli, InfoRefusalsPrintTheStartUpMessageAndFail) {
  // The change is kept as a function so that it can run inside the loop, after the scanner has
  // been reset.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* message;
  };
  // The 1000 of the last case lies between the two block sizes: the 512 bytes of block 7 fit
  // within it, and the 1024 bytes of block 23 do not.
  const Case cases[] = {
      {"model 52", [this] { scanner_.model = 52; }, kNotDetected},
      {"no scanner", [this] { scanner_present_ = false; }, kNoScanner},
      {"short block 23", [this] { scanner_.short_read = 1000; }, kUsbReadFailure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case changed, such as the model or the short read. This also drops
    // the fixture's blocks, so both are put back before arrange runs.
    scanner_ = {};
    scanner_.blocks[7] = SealedBlock(512);
    scanner_.blocks[23] = SealedBlock(1024);
    scanner_present_ = true;
    c.arrange();
    for (const char* command : {"info", "blocks"}) {
      std::vector<std::string> args{command};
      // The word "blocks" alone is a usage error with status 2, which would hide the start-up
      // refusal expected here.
      if (args[0] == "blocks") args.push_back("dump");
      EXPECT_EQ(cli_.Run(args), 1);
      // A message, not a result: on standard error, and nothing on standard output.
      EXPECT_EQ(cli_.err(), c.message);
      EXPECT_EQ(cli_.out(), "");
    }
  }
}

TEST_F(Cli, BlocksDumpPrintsTheNamedFieldsAndVerdicts) {
  ASSERT_EQ(cli_.Run({"blocks", "dump"}), 0) << cli_.err();
  // Pins the order of the fields as well as their values: an added, renamed or moved line fails
  // this comparison.
  EXPECT_EQ(cli_.out(),
            "Settings block (block 7, 512 bytes): checksum valid\n"
            "  PowerSaveOn           1\n"
            "  PowerSaveSeconds      900\n"
            "  FrontBackStitch600    0 0 0 0 0\n"
            "  FrontBackStitch1200   0 0 0 0 0\n"
            "  RightLeftStitch600    0 0 0 0 0\n"
            "  RightLeftStitch1200   1 2 3 4 5\n"
            "  MotorSpeed            78500\n"
            "  PaperEnd              1500\n"
            "  PaperStage            1000\n"
            "  LoadDelay             1000\n"
            "  SettingsVersion       2\n"
            "Calibration block (block 23, 1024 bytes): checksum valid\n"
            "  State words 0 to 5    1 1 1 1 1 1\n"
            "  State words 8 and 9   1 1\n"
            "  RewindSpeed           3\n");
  // Reading is all it does.
  for (const int32_t code : scanner_.sent) EXPECT_TRUE(code != 111 && code != 151) << code;
}

// A block with a wrong checksum is read and damaged: its message, its values as read, marked,
// and exit status 1.
TEST_F(Cli, BlocksDumpShowsADamagedBlockAsReadAndFails) {
  // Flips the lowest bit of the field's first byte without sealing again. The low byte of 78500 is
  // 0xA4 and becomes 0xA5, so the dump shows 78501 while the stored checksum still belongs to the
  // old value.
  scanner_.blocks[7][sb::kMotorSpeed] ^= 0x01;
  ASSERT_EQ(cli_.Run({"blocks", "dump"}), 1);
  const std::string out = cli_.out();
  EXPECT_EQ(cli_.err(), "Error 101 - Scanner Coms failure\n");
  // With a start position of 0, rfind can match only at the beginning, so this checks that the
  // output starts with the verdict.
  EXPECT_EQ(out.rfind("Settings block (block 7, 512 bytes): checksum WRONG (damaged: values shown "
                      "as read)\n",
                      0),
            0u)
      << out;
  EXPECT_NE(out.find("  MotorSpeed            78501\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Calibration block (block 23, 1024 bytes): checksum valid\n"),
            std::string::npos);
  // The activity log got its line.
  EXPECT_TRUE(std::filesystem::exists(home_ / "state" / "Plenvo Utils" / "Plenvo Kelto utils.log"));
}

TEST_F(Cli, BlocksDumpSaysWhenTheSettingsBlockCannotBeRead) {
  // The scanner no longer has block 7 at all, unlike the damaged case above. The dump must still
  // go on: the expected text has the calibration heading directly after the failure line, with no
  // field values between.
  scanner_.blocks.erase(7);
  ASSERT_EQ(cli_.Run({"blocks", "dump"}), 1);
  EXPECT_EQ(cli_.out().rfind("Settings block (block 7, 512 bytes): could not be read\n"
                             "Calibration block",
                             0),
            0u);
}

TEST_F(Cli, HelpForEveryCommand) {
  for (const char* command : {"info", "blocks", "checksum", "usb-setup"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(cli_.Run({"help", command}), 0);
    // Copied because the next Run replaces out(), and the two ways of asking for help are compared
    // below.
    const std::string help = cli_.out();
    EXPECT_EQ(help.rfind("usage: orvik-cli", 0), 0u);
    EXPECT_NE(help.find(command), std::string::npos);
    // For checksum and usb-setup this also shows that --help wins over the missing argument, which
    // would otherwise end with status 2.
    EXPECT_EQ(cli_.Run({command, "--help"}), 0);
    EXPECT_EQ(cli_.out(), help);
  }
  EXPECT_EQ(cli_.Run({"--help"}), 0);
  for (const char* command : {"info", "blocks", "checksum", "--simulate", "--yes"}) {
    EXPECT_NE(cli_.out().find(command), std::string::npos) << command;
  }
  // Help is answered without sending the scanner a single command.
  EXPECT_TRUE(scanner_.sent.empty());
}

TEST_F(Cli, UsageErrors) {
  // Each case must end with status 2, which keeps a mistyped command apart from one that ran and
  // failed with 1. The usb-setup cases cover a missing product id, one of zero, a vendor id that
  // is not hexadecimal, and a stray extra word.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--yes"},
      {"frobnicate"},
      {"--bogus", "info"},
      {"info", "extra"},
      {"blocks"},
      {"blocks", "write"},
      {"checksum"},
      {"help", "frobnicate"},
      {"usb-setup"},
      {"usb-setup", "04b8"},
      {"usb-setup", "04b8:0"},
      {"usb-setup", "x:1", "2"},
      {"--completion"},
      {"--completion", "zsh"},
      {"info", "--json=yes"},
      {"blocks", "read", "3", "64", "--json"},
      // One sign at most on a number.
      {"motor-speed", "+-5"},
      {"motor-speed", "++5"},
      {"motor-speed", "-+5"},
      // Words after what takes none.
      {"help", "info", "extra"},
      {"--version", "extra"},
      {"--completion", "bash", "extra"},
      // A required option.
      {"scan"},
      {"scan", "--mode", "gray"},
  };
  for (const auto& args : cases) {
    // Prints the whole list because the first case is empty, so args[0] would be out of bounds.
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(cli_.Run(args), 2);
    // What is wrong, then where to read more: two lines, not the whole help.
    const std::string& err = cli_.err();
    ASSERT_TRUE(err.starts_with("orvik-cli: ")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("\nTry 'orvik-cli "), std::string::npos) << err;
  }
  EXPECT_TRUE(scanner_.sent.empty());

  // A number says the range a user can set.
  EXPECT_EQ(cli_.Run({"power-save", "abc"}), 2);
  EXPECT_EQ(cli_.err(),
            "orvik-cli: power-save: MINUTES must be a whole number of minutes from 2 to 240 (a "
            "larger number sets 240, a smaller one keeps the stored time), not 'abc'\n"
            "Try 'orvik-cli help power-save' for more information.\n");
}

TEST_F(Cli, VersionIsTheProgramNameAndItsNumber) {
  ASSERT_EQ(cli_.Run({"--version"}), 0);
  EXPECT_EQ(cli_.out(), "orvik-cli " + session::UtilityVersionNumber() + "\n");
  // Pins the number itself. The check above takes its expected text from the same function and
  // would pass with whatever it returned.
  EXPECT_EQ(session::UtilityVersionNumber(), "1.1.0");
}

TEST_F(Cli, SimulateSetsTheVirtualScannerProfile) {
  // Held for the whole test because the commands run in this process and change its environment,
  // which later tests share.
  ScopedEnv restore("ORVIK_VIRTUAL_SCANNER", nullptr);
  // Only the first "=" separates the option from its value, so the profile keeps its own:
  // "model=61,firmware=1.07". The run itself still uses scanner_, since the fixture replaces the
  // transports.
  ASSERT_EQ(cli_.Run({"--simulate=model=61,firmware=1.07", "info"}), 0);
  EXPECT_STREQ(std::getenv("ORVIK_VIRTUAL_SCANNER"), "model=61,firmware=1.07");
  // Without "=" the option does not take the next word as its profile: --yes stays an option, and
  // the earlier profile is replaced.
  ASSERT_EQ(cli_.Run({"--simulate", "--yes", "info"}), 0);
  EXPECT_STREQ(std::getenv("ORVIK_VIRTUAL_SCANNER"), "");

  ::unsetenv("ORVIK_VIRTUAL_SCANNER");
  // The variable is unset just before, so the null expected below shows that a refused profile
  // never reaches the environment.
  EXPECT_EQ(cli_.Run({"--simulate=model=oops", "info"}), 2);
  EXPECT_NE(cli_.err().find("model=oops"), std::string::npos);
  EXPECT_EQ(std::getenv("ORVIK_VIRTUAL_SCANNER"), nullptr);
}

TEST_F(Cli, ChecksumOfFiles) {
  const auto sealed = SealedBlock(512, 7);
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before the command reads it.
  std::ofstream(home_ / "block.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(sealed.data()),
             static_cast<std::streamsize>(sealed.size()));
  const std::string path = (home_ / "block.bin").string();
  ASSERT_EQ(cli_.Run({"checksum", path}), 0);
  EXPECT_NE(cli_.out().find(path + ": 512 bytes\n"), std::string::npos);
  EXPECT_NE(cli_.out().find("ends in a valid block checksum: yes"), std::string::npos);

  // One file that cannot be opened makes the status 1, even though the other is readable.
  EXPECT_EQ(cli_.Run({"checksum", path, (home_ / "missing").string()}), 1);
  EXPECT_NE(cli_.err().find("cannot open"), std::string::npos);
}

// After "--" every word is a file, also one that reads like --help or --yes.
TEST_F(Cli, DoubleDashEndsTheOptions) {
  const auto sealed = SealedBlock(512, 7);
  for (const char* name : {"-y", "--help", "-h", "--yes"}) {
    std::ofstream(home_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(sealed.data()),
               static_cast<std::streamsize>(sealed.size()));
  }
  // The files have to be named by bare relative words, since a full path would not begin with a
  // dash and could not be mistaken for an option.
  testing::ScopedCurrentDir here(home_.path());
  ASSERT_EQ(cli_.Run({"checksum", "--", "-y", "--help", "-h", "--yes"}), 0) << cli_.err();
  for (const char* name : {"-y", "--help", "-h", "--yes"}) {
    EXPECT_NE(cli_.out().find(std::string(name) + ": 512 bytes\n"), std::string::npos) << name;
  }
  // Before it they are still the options.
  ASSERT_EQ(cli_.Run({"checksum", "-y", "--", "--help"}), 0) << cli_.err();
  EXPECT_NE(cli_.out().find("--help: 512 bytes\n"), std::string::npos);
  EXPECT_EQ(cli_.out().find("-y: 512 bytes"), std::string::npos);
}

TEST_F(Cli, UsbSetupWritesTheIdsAndPrintsTheRule) {
  // Both variables are held at null so that ids set in the shell cannot stand in for those the
  // command writes.
  ScopedEnv vid("ORVIK_USB_VID", nullptr);
  ScopedEnv pid("ORVIK_USB_PID", nullptr);
  const auto file = home_ / "orvik" / "usb.conf";
  std::filesystem::create_directories(file.parent_path());
  // The old vendor id must be replaced, the absent product id added and the timeout kept, which
  // tells an update from a file written afresh.
  testing::WriteFileText(file, "bulk_timeout_ms = 45000\nvendor_id = 1111\n");
  ASSERT_EQ(cli_.Run({"usb-setup", "04B8:0142"}), 0) << cli_.err();
  const usb_port::UsbPortSettings settings = usb_port::LoadUsbPortSettings();
  EXPECT_EQ(settings.vendor_id, 0x04B8);
  EXPECT_EQ(settings.product_id, 0x0142);
  EXPECT_EQ(settings.bulk_timeout_ms, 45000u);  // other settings stay
  EXPECT_NE(cli_.out().find(file.string()), std::string::npos);
  EXPECT_NE(cli_.out().find(usb_port::UdevRuleLine(0x04B8, 0x0142)), std::string::npos);
  EXPECT_NE(cli_.out().find("udevadm"), std::string::npos);
  // The live rule, written beside the settings for the install command it prints.
  const auto rule = file.parent_path() / "70-orvik-scanner.rules";
  const auto bytes = testing::ReadFileBytes(rule);
  const std::string text(bytes.begin(), bytes.end());
  // The rule has to be the last line and stand on a line of its own, with other text allowed
  // before it.
  EXPECT_TRUE(text.ends_with("\n" + usb_port::UdevRuleLine(0x04B8, 0x0142) + "\n")) << text;
  EXPECT_NE(cli_.out().find("sudo install -m 0644 '" + rule.string() + "'"), std::string::npos)
      << cli_.out();
  EXPECT_TRUE(scanner_.sent.empty());
}

}  // namespace
}  // namespace orvik::cli
