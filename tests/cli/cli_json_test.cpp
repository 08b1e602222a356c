// --json, in-process over a virtual scanner the test holds: one JSON object on standard output
// with the documented keys, the operator's messages on standard error, and no object when the
// command fails before it has a result.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/clock/virtual_clock.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::cli {
namespace {

using nlohmann::json;
using testing::ScopedEnv;
using testing::TempDir;

// Input for the runs that pass --password-stdin; the newline ends the line the password is read
// from.
constexpr char kPassword[] = "k482\n";

// Each test gets its own home folder, clock and scanner. Member order matters: the environment
// variables are built from home_, the scanner from clock_, and cli_ comes last because its lambda
// uses the members above it. Destruction runs the other way, so the variables are restored before
// the folder goes.
class CliJson : public ::testing::Test {
 protected:
  // Runs the command line and parses its standard output, which must be exactly one object.
  json Object(const std::vector<std::string>& args, int status = 0, const std::string& input = "") {
    // Tests call this several times in a row, so it relies on out() holding the last run's text
    // alone; two objects one after the other would not parse.
    EXPECT_EQ(cli_.Run(args, input), status) << cli_.err();
    // With exceptions off, empty output, broken JSON or text after the object gives a discarded
    // value. That is not an object, so the next check fails and shows the output.
    const json object = json::parse(cli_.out(), nullptr, /*allow_exceptions=*/false);
    EXPECT_TRUE(object.is_object()) << cli_.out();
    return object;
  }

  // Swaps in a scanner with another profile on the same clock. Links made afterwards use it,
  // because the lambda in cli_ reads scanner_ when it is called.
  void UseScanner(const std::string& profile) {
    scanner_ = testing::MakeVirtualScanner(profile, clock_);
  }

  TempDir home_;
  ScopedEnv config_{"XDG_CONFIG_HOME", home_.path().c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_ =
      testing::MakeVirtualScanner("firmware=1.03", clock_);
  bool scanner_present_ = true;
  // The lambda declares no return type, so both returns must give the same pointer type.
  testing::CliRunner cli_{clock_, [this](operators::IOperatorInterface& ui) {
                            if (!scanner_present_) {
                              link::LinkEnvironment nothing;
                              // With no transports the link has no way to reach a scanner, which
                              // stands for one that is absent or off.
                              nothing.transports = {};
                              return std::make_unique<link::ScannerLink>(ui, std::move(nothing));
                            }
                            return testing::VirtualScannerLink(ui, scanner_, *clock_);
                          }};
};

TEST_F(CliJson, InfoIsOneObject) {
  const json info = Object({"info", "--json"});
  EXPECT_EQ(info["scanner_model"], "Kelto42 M");
  EXPECT_EQ(info["model_code"], 40);
  EXPECT_EQ(info["scanner_firmware"], "1.03");
  // The profile's firmware=1.03 is reported twice, as the text "1.03" and as the number 10300.
  EXPECT_EQ(info["firmware_version_number"], 10300);
  EXPECT_EQ(info["utility_version"], "1.1.0");
  EXPECT_TRUE(info["power_save_minutes"].is_number_integer());
  // Comparing the whole object also fails on an extra key. The calibration block below has no
  // "read" key.
  EXPECT_EQ(info["settings_block"], (json{{"read", true}, {"damaged", false}}));
  EXPECT_EQ(info["calibration_block"], (json{{"damaged", false}}));
  // The eight keys are those checked above, so a key added to the output must be added here too.
  EXPECT_EQ(info.size(), 8u);

  // Without --json the text is the window's, as before.
  ASSERT_EQ(cli_.Run({"info"}), 0);
  // rfind from position 0 can match only at the start, so this tests that the text begins with the
  // line.
  EXPECT_EQ(cli_.out().rfind("Scanner Model            Kelto42 M\n", 0), 0u);
}

TEST_F(CliJson, ARefusedScannerPrintsNoObjectAndItsMessageOnStandardError) {
  scanner_present_ = false;
  EXPECT_EQ(cli_.Run({"info", "--json"}), 1);
  EXPECT_EQ(cli_.out(), "");
  EXPECT_NE(cli_.err().find("turn on scanner"), std::string::npos) << cli_.err();
  // The scanner is still absent, yet the status is 2 and not 1: a surplus argument counts as a
  // usage error ahead of the missing scanner.
  EXPECT_EQ(cli_.Run({"info", "--json", "extra"}), 2);
  EXPECT_EQ(cli_.out(), "");
}

TEST_F(CliJson, BlocksDumpNamesEveryField) {
  const json dump = Object({"blocks", "dump", "--json"});
  const json& settings = dump["settings"];
  EXPECT_EQ(settings["block"], 7);
  EXPECT_EQ(settings["read"], true);
  EXPECT_EQ(settings["checksum_valid"], true);
  for (const char* key : {"power_save_on", "power_save_seconds", "motor_speed", "paper_end",
                          "paper_stage", "load_delay", "settings_version"}) {
    EXPECT_TRUE(settings[key].is_number_integer()) << key;
  }
  for (const char* key : {"front_back_stitch_600", "front_back_stitch_1200",
                          "right_left_stitch_600", "right_left_stitch_1200"}) {
    EXPECT_EQ(settings[key].size(), 5u) << key;
  }
  const json& calibration = dump["calibration"];
  EXPECT_EQ(calibration["block"], 23);
  EXPECT_EQ(calibration["checksum_valid"], true);
  EXPECT_EQ(calibration["state_words"].size(), 8u);
  // state_words is an object keyed by numbers as text, not an array: it has eight entries and
  // still a key "9", so the numbers have gaps.
  EXPECT_TRUE(calibration["state_words"]["9"].is_number_integer());
  EXPECT_TRUE(calibration["rewind_speed"].is_number_integer());
}

// A block that arrives whole with a wrong checksum is read and damaged: its values are in the
// object as read, marked, its message is on standard error, and the exit status is 1 (what is
// shown is not a valid block). `info` marks it too and goes on.
TEST_F(CliJson, ADamagedBlockIsShownAsReadAndMarked) {
  // One block is damaged at a time, so each pass also proves that the other block is not marked.
  // Block 7 holds the settings and block 23 the calibration.
  for (const int block : {7, 23}) {
    SCOPED_TRACE(block);
    UseScanner("corrupt_block=" + std::to_string(block));
    const json dump = Object({"blocks", "dump", "--json"}, 1);
    const json& settings = dump["settings"];
    const json& calibration = dump["calibration"];
    EXPECT_EQ(settings["read"], true);
    EXPECT_EQ(settings["damaged"], block == 7);
    EXPECT_EQ(settings["checksum_valid"], block != 7);
    EXPECT_EQ(settings["motor_speed"], 78500);  // the values as read, not zeros
    EXPECT_EQ(calibration["damaged"], block == 23);
    EXPECT_EQ(calibration["state_words"]["0"], 1);
    EXPECT_NE(cli_.err().find(block == 7 ? "Error 101" : "Error 102"), std::string::npos)
        << cli_.err();

    // stitch show fails only for block 7. With block 23 damaged it exits 0, while blocks dump
    // above exits 1 for either.
    const json stitch =
        Object({"stitch", "show", "--json", "--password-stdin"}, block == 7 ? 1 : 0, kPassword);
    EXPECT_EQ(stitch["damaged"], block == 7);
    EXPECT_EQ(stitch["motor_speed"], 78500);

    // The expected status is 0 for both blocks: info marks the damage without failing.
    const json info = Object({"info", "--json"});
    EXPECT_EQ(info["settings_block"]["damaged"], block == 7);
    EXPECT_EQ(info["calibration_block"]["damaged"], block == 23);
    EXPECT_EQ(info["power_save_minutes"], 15);
  }
}

TEST_F(CliJson, DiagnosticsNamesTheFaults) {
  const json passed = Object({"diagnostics", "--json"});
  EXPECT_EQ(passed["checked"], true);
  EXPECT_EQ(passed["passed"], true);
  EXPECT_EQ(passed["faults"], json::array());
  EXPECT_EQ(passed["autocorrected"], false);
  // Null, not false: nothing was written, so there was nothing to read back and compare.
  EXPECT_TRUE(passed["read_back_matched"].is_null());

  // The command accepts 90000 although diagnostics allows 70000 to 85000, which plants exactly one
  // fault. The value stays in scanner_, so the later runs find it.
  ASSERT_EQ(cli_.Run({"motor-speed", "90000", "--password-stdin"}, kPassword), 0) << cli_.err();
  // The question is asked on standard error and answered No.
  const json failed = Object({"diagnostics", "--json"}, 1, "n\n");
  EXPECT_EQ(failed["passed"], false);
  ASSERT_EQ(failed["faults"].size(), 1u);
  EXPECT_EQ(failed["faults"][0]["name"], "MotorSpeed");
  EXPECT_EQ(failed["faults"][0]["value"], 90000);
  EXPECT_EQ(failed["faults"][0]["min"], 70000);
  EXPECT_EQ(failed["faults"][0]["max"], 85000);
  EXPECT_NE(cli_.err().find("Out of range: MotorSpeed = 90000"), std::string::npos);

  // This depends on the "n" above having left the fault in place. --yes replaces the typed answer,
  // and a repair run reports "checked" as false.
  const json repaired = Object({"--yes", "diagnostics", "--json", "--autocorrect"});
  EXPECT_EQ(repaired["checked"], false);
  EXPECT_EQ(repaired["autocorrected"], true);
  EXPECT_EQ(repaired["read_back_matched"], true);
}

TEST_F(CliJson, CalibrateSummarisesTheRun) {
  UseScanner("noise=0,firmware=1.03");
  const auto report = home_ / "report";
  const json done = Object({"--yes", "calibrate", "--json", "--report", report.string()});
  EXPECT_EQ(done["result"], "complete");
  EXPECT_EQ(done["path"], "host");
  EXPECT_TRUE(done["failure"].is_null());
  EXPECT_EQ(done["report_folder"], report.string());
  EXPECT_EQ(done["report_written"], true);
  // An assertion, so that the test stops here rather than index a missing second entry.
  ASSERT_EQ(done["report"].size(), 2u);
  EXPECT_EQ(done["report"][0]["resolution"], 600);
  EXPECT_EQ(done["report"][1]["resolution"], 1200);
  EXPECT_EQ(done["report"][0]["cameras"].size(), 5u);
  EXPECT_TRUE(done["report"][0]["cameras"][0]["gain_at_limit"].is_number_integer());
  EXPECT_NE(cli_.err().find("Complete"), std::string::npos);

  // This scanner stores block 3 wrongly, so the read-back comparison fails and the run ends as
  // failed, still with an object.
  UseScanner("noise=0,store_wrong_block=3");
  const json failed = Object({"--yes", "calibrate", "--json"}, 1);
  EXPECT_EQ(failed["result"], "failed");
  EXPECT_EQ(failed["failure"], "a block written to the scanner did not read back as it was sent");
  // No --report was given, so the folder is null, while the report itself is an empty array.
  EXPECT_TRUE(failed["report_folder"].is_null());
  EXPECT_EQ(failed["report"], json::array());

  // Without --yes the question is asked, and "n" cancels. Unlike a refused scanner, a cancelled
  // run has a result, so it prints an object along with status 1.
  const json cancelled = Object({"calibrate", "--json"}, 1, "n\n");
  EXPECT_EQ(cancelled["result"], "cancelled");
}

TEST_F(CliJson, StitchShowIsBehindThePassword) {
  // A wrong password must leave standard output empty, so that no stitch values get out before the
  // check.
  EXPECT_EQ(cli_.Run({"stitch", "show", "--json", "--password-stdin"}, "wrong\n"), 1);
  EXPECT_EQ(cli_.out(), "");
  const json stitch = Object({"stitch", "show", "--json", "--password-stdin"}, 0, kPassword);
  for (const char* set : {"dpi_600", "dpi_1200"}) {
    EXPECT_EQ(stitch[set]["right_left"].size(), 5u) << set;
    EXPECT_EQ(stitch[set]["front_back"].size(), 5u) << set;
  }
  EXPECT_TRUE(stitch["motor_speed"].is_number_integer());
  EXPECT_TRUE(stitch["load_delay_ms"].is_number_integer());
}

}  // namespace
}  // namespace orvik::cli
