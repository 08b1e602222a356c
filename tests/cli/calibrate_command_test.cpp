// orvik-cli calibrate --report, run in-process over a virtual scanner the test holds: the report
// is written only after "Complete"; after "Failed" a line says that none was written, and why.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "platform/clock/virtual_clock.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::cli {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// The protocol shows reads of blocks 7 and 23 only: a scanner that does not give the correction
// tables back is calibrated all the same, and the line, the activity log, the report and the
// object say which tables were sent without a comparison. A scanner that gives them back has
// them compared, and none of it is said.
TEST(CalibrateCommand, TablesTheScannerDoesNotGiveBackAreSentAndNamed) {
  for (const bool table_reads : {true, false}) {
    SCOPED_TRACE(table_reads ? "tables read back" : "no table reads");
    TempDir home;
    ScopedEnv config("XDG_CONFIG_HOME", home.path().c_str());
    ScopedEnv state("XDG_STATE_HOME", (home / "state").c_str());
    auto clock = std::make_shared<clock::VirtualClock>();
    auto scanner = testing::MakeVirtualScanner(
        std::string("noise=0,table_reads=") + (table_reads ? "yes" : "no"), clock);
    const auto report = home / "report";
    testing::CliRunner cli(clock, [&](operators::IOperatorInterface& ui) {
      return testing::VirtualScannerLink(ui, scanner, *clock);
    });
    ASSERT_EQ(cli.Run({"--yes", "calibrate", "--report", report.string()}), 0) << cli.out();
    const std::string line =
        "Correction tables sent but not compared: the scanner does not give back blocks 3, 4, "
        "12, 13";
    EXPECT_EQ(cli.out().find(line) != std::string::npos, !table_reads) << cli.out();
    std::ifstream summary(report / "summary.txt");
    const std::string text((std::istreambuf_iterator<char>(summary)), {});
    EXPECT_EQ(text.find(line) != std::string::npos, !table_reads) << text;
    const bool logged =
        std::filesystem::exists(home / "state" / "Plenvo Utils" / "Plenvo Kelto utils.log");
    EXPECT_EQ(logged, !table_reads);
    // Every table is on the scanner either way.
    for (const uint32_t block : {3u, 4u, 12u, 13u}) EXPECT_NE(scanner->Block(block), nullptr);
  }
}

TEST(CalibrateCommand, WritesTheReportOnlyAfterAComplete) {
  struct Case {
    const char* what;
    const char* profile;
    int status;
    const char* outcome;  // the last message, on standard error
    const char* says;     // the start of standard output
    bool report;
  };
  const Case cases[] = {
      {"complete", "noise=0", 0, "Complete\n", "Calibration report in ", true},
      {"block 3 is kept wrong", "noise=0,store_wrong_block=3", 1, "Failed\n",
       "No calibration report written: the calibration failed (a block written to the "
       "scanner did not read back as it was sent)\n",
       false},
      {"block 3 does not read back", "noise=0,corrupt_block=3", 1, "Failed\n",
       "No calibration report written: the calibration failed (a block written to the "
       "scanner did not read back as it was sent)\n",
       false},
      {"every scan aborts", "noise=0,abort_after_lines=100", 1, "Failed\n",
       "No calibration report written: the calibration failed (a capture of the "
       "calibration target came back incomplete)\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home;
    ScopedEnv config("XDG_CONFIG_HOME", home.path().c_str());
    ScopedEnv state("XDG_STATE_HOME", (home / "state").c_str());
    auto clock = std::make_shared<clock::VirtualClock>();
    auto scanner = testing::MakeVirtualScanner(c.profile, clock);
    const auto report = home / "report";
    testing::CliRunner cli(clock, [&](operators::IOperatorInterface& ui) {
      return testing::VirtualScannerLink(ui, scanner, *clock);
    });
    const int status = cli.Run({"--yes", "calibrate", "--report", report.string()});
    EXPECT_EQ(status, c.status) << cli.out() << cli.err();
    EXPECT_TRUE(cli.err().ends_with(c.outcome)) << cli.err();  // the operator's message
    EXPECT_EQ(cli.out().rfind(c.says, 0), 0u) << cli.out();    // the result
    EXPECT_EQ(std::filesystem::exists(report / "summary.txt"), c.report);
    EXPECT_EQ(std::filesystem::exists(report / "calibration-600dpi.csv"), c.report);
  }
}

}  // namespace
}  // namespace orvik::cli
