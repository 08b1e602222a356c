// orvik-cli --record and the virtual scanner's replay=FILE, with the built program over the
// built component: the stored records replay as they were made, a change of the wire is
// caught at its line, and bad records and options are refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/virtual_scanner.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
namespace fs = std::filesystem;

const fs::path kRecords = fs::path(ORVIK_SOURCE_DIR) / "tests/cli/records";

// One line of records.list.
struct StoredRecord {
  std::string name;
  std::string profile;
  std::string args;
};

std::vector<StoredRecord> StoredRecords() {
  std::ifstream list(kRecords / "records.list");
  std::vector<StoredRecord> records;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    StoredRecord record;
    words >> record.name >> record.profile;
    std::getline(words >> std::ws, record.args);
    records.push_back(record);
  }
  return records;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
  return text;
}

class CliRecordTest : public ::testing::Test {
 protected:
  CliRecordTest() { fs::create_directories(home_ / "out"); }

  // orvik-cli with `args` (shell words, already quoted); standard error joins standard output.
  testing::ProgramRun Run(const std::string& args, const std::string& input = "</dev/null") {
    return testing::RunProgram(std::string("'") + ORVIK_CLI_BINARY + "' " + args + " " + input +
                               " 2>&1");
  }
  // The stored command line with its placeholders filled in.
  std::string Command(const StoredRecord& record) {
    if (record.args.find("{cab}") != std::string::npos && !fs::exists(home_ / "fw.cab")) {
      const auto made =
          testing::RunProgram(std::string("'") + ORVIK_MAKE_FIRMWARE_CAB + "' --version=1.08 '" +
                              (home_ / "fw.cab").string() + "'");
      EXPECT_EQ(made.status, 0) << made.out;
    }
    return Replace(Replace(record.args, "{out}", (home_ / "out").string()), "{cab}",
                   (home_ / "fw.cab").string());
  }

  TempDir home_;
  ScopedEnv registration_{"ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION};
  ScopedEnv config_{"XDG_CONFIG_HOME", (home_ / "config").c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  ScopedEnv profile_{orvik::protocol::kVirtualScannerVariable, nullptr};
  ScopedEnv record_{"ORVIK_ESCAPE_RECORD", nullptr};
  ScopedEnv scan_data_{"ORVIK_ESCAPE_RECORD_SCAN_DATA", nullptr};
};

// Every stored record replays to its end with the program's run succeeding: what the program
// sends is still what it sent when the record was made.
TEST_F(CliRecordTest, StoredRecordsReplay) {
  const auto records = StoredRecords();
  ASSERT_GE(records.size(), 5u);
  for (const StoredRecord& record : records) {
    const fs::path file = kRecords / (record.name + ".rec");
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_LT(fs::file_size(file), 200u * 1024) << file;
    const auto run =
        Run("--simulate='" + record.profile + ",replay=" + file.string() + "' " + Command(record));
    // A change that alters the wire on purpose makes the records again:
    // tests/cli/records/make_records.sh BUILD_DIR (then look at git diff).
    EXPECT_EQ(run.status, 0) << record.name << ":\n" << run.out;
    EXPECT_EQ(run.out.find("orvik: replay"), std::string::npos)
        << record.name << ":\n"
        << run.out
        << "\nIf the wire changed on purpose: tests/cli/records/make_records.sh BUILD_DIR";
  }
}

// A command that sends something else stops at the first escape that differs, naming the line;
// one that stops early is told how much of the record is left.
TEST_F(CliRecordTest, ADifferentWireIsCaughtAtItsLine) {
  const std::string file = (home_ / "power_save.rec").string();
  ASSERT_EQ(Run("--record " + file + " --simulate=time_scale=0 power-save 30").status, 0);
  // The line of the settings block's data, the first write of code 1151.
  size_t line = 0;
  {
    std::istringstream lines(testing::ReadFileText(file));
    for (std::string text; std::getline(lines, text);) {
      ++line;
      if (text.find("\"code\":1151,") != std::string::npos) break;
    }
  }
  const auto other = Run("--simulate=time_scale=0,replay=" + file + " power-save 45");
  EXPECT_NE(other.status, 0) << other.out;
  EXPECT_NE(
      other.out.find("orvik: replay of " + file + ": the program sent escape 1151 (in 512 bytes"),
      std::string::npos)
      << other.out;
  EXPECT_NE(other.out.find(", line " + std::to_string(line) + " holds escape 1151 (in 512 bytes"),
            std::string::npos)
      << other.out;
  // PowerSaveSeconds, the block's second word.
  EXPECT_NE(other.out.find("the input differs first at byte 4"), std::string::npos) << other.out;

  const auto shorter = Run("--simulate=time_scale=0,replay=" + file + " info");
  EXPECT_NE(shorter.out.find("orvik: replay of " + file + ": the program ended after"),
            std::string::npos)
      << shorter.out;
}

// A record made here replays here; with --record-scan-data the scanned image itself comes back
// from the record, without it only its length and checksum are kept.
TEST_F(CliRecordTest, RecordThenReplay) {
  const std::string scan = "scan --mode gray --resolution 100 --area 0,0,30,10 -o ";
  const fs::path whole = home_ / "whole.rec";
  const fs::path sums = home_ / "sums.rec";
  const std::string first = (home_ / "out/first.png").string();
  ASSERT_EQ(Run("--record " + whole.string() + " --record-scan-data --simulate=time_scale=0 " +
                scan + first)
                .status,
            0);
  ASSERT_EQ(Run("--record=" + sums.string() + " --simulate=time_scale=0 " + scan +
                (home_ / "out/second.png").string())
                .status,
            0);
  const std::string whole_text = testing::ReadFileText(whole);
  const std::string sums_text = testing::ReadFileText(sums);
  EXPECT_EQ(whole_text.find("out_crc32"), std::string::npos);
  EXPECT_NE(sums_text.find("out_crc32"), std::string::npos);
  EXPECT_TRUE(whole_text.starts_with("{\"orvik_escape_record\":1,\"scan_data\":\"bytes\"}\n"));
  EXPECT_EQ(testing::ModeOf(whole) & 0777, 0600u);

  const std::string again = (home_ / "out/again.png").string();
  const auto replayed =
      Run("--simulate=time_scale=0,replay=" + whole.string() + " " + scan + again);
  ASSERT_EQ(replayed.status, 0) << replayed.out;
  EXPECT_EQ(testing::ReadFileBytes(again), testing::ReadFileBytes(first));
  // A replay that is recorded again holds the same escapes (only the times may differ).
  const fs::path copy = home_ / "copy.rec";
  ASSERT_EQ(Run("--record " + copy.string() +
                " --record-scan-data --simulate=time_scale=0,replay=" + whole.string() + " " +
                scan + (home_ / "out/third.png").string())
                .status,
            0);
  const auto without_times = [](std::string text) {
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find("\"t_ms\":");
      if (at != std::string::npos) line.erase(at, line.find(',', at) + 1 - at);
      kept += line + '\n';
    }
    return kept;
  };
  EXPECT_TRUE(without_times(testing::ReadFileText(copy)) == without_times(whole_text));
}

// The factory password typed for a gated command never reaches the record.
TEST_F(CliRecordTest, RecordNeverHoldsTheFactoryPassword) {
  const std::string password = "Wire7Secret";
  ASSERT_EQ(Run("factory-password", "<<'EOF'\n" + password + "\n" + password + "\nEOF").status, 0);
  const fs::path file = home_ / "gated.rec";
  const auto run = Run(
      "--record " + file.string() + " --simulate=time_scale=0 motor-speed 80000 --password-stdin",
      "<<'EOF'\n" + password + "\nEOF");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string text = testing::ReadFileText(file);
  EXPECT_NE(text.find("\"code\":1151"), std::string::npos);  // the block went out
  std::string hex;
  for (const unsigned char c : password) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hex += kDigits[c >> 4];
    hex += kDigits[c & 0xF];
  }
  EXPECT_EQ(text.find(password), std::string::npos);
  EXPECT_EQ(text.find(hex), std::string::npos);
}

TEST_F(CliRecordTest, RefusesBadOptionsAndRecords) {
  // A cut record, a record that is no record, and a missing one: refused before anything runs.
  const std::string stored = testing::ReadFileText(kRecords / "startup.rec");
  testing::WriteFileText(home_ / "cut.rec", stored.substr(0, stored.size() - 10));
  testing::WriteFileText(home_ / "text.rec", "hello\n");
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--simulate=replay=" + (home_ / "cut.rec").string() + " info", 2,
       "cut.rec: line " + std::to_string(std::count(stored.begin(), stored.end(), '\n')) +
           ": the file ends inside the line"},
      {"--simulate=replay=" + (home_ / "text.rec").string() + " info", 2,
       "text.rec: line 1: not a JSON object"},
      {"--simulate=replay=" + (home_ / "none.rec").string() + " info", 2, "cannot read"},
      {"--record-scan-data --simulate info", 2, "--record-scan-data goes with --record FILE"},
      {"--record " + (kRecords / "startup.rec").string() +
           " --simulate=replay=" + (kRecords / "startup.rec").string() + " info",
       2, "--record would write over the record it replays"},
      {"--simulate info --record", 2, "unknown option --record"},
      {"--record", 2, "--record needs FILE"},
      {"--record= --simulate info", 2, "--record needs FILE"},
      {"--record " + (home_ / "no/such/folder.rec").string() + " --simulate info", 1,
       "--record: cannot write"},
  };
  for (const Case& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
    EXPECT_EQ(run.out.find("Scanner Model"), std::string::npos) << c.args << "\n" << run.out;
  }
  // The symbolic link in the record's place is not followed.
  fs::create_symlink(home_ / "target", home_ / "link.rec");
  EXPECT_EQ(Run("--record " + (home_ / "link.rec").string() + " --simulate info").status, 1);
  EXPECT_FALSE(fs::exists(home_ / "target"));
}

// The report holds what its README names, made from the scanner without writing to it, and
// also when no scanner answers.
TEST_F(CliRecordTest, ReportHoldsWhatADeveloperNeeds) {
  const fs::path record = home_ / "made.rec";
  ASSERT_EQ(Run("--record " + record.string() + " --simulate=time_scale=0 info").status, 0);
  const fs::path archive = home_ / "report.tar.gz";
  const fs::path report_record = home_ / "report.rec";
  const auto made = Run("--record " + report_record.string() +
                        " --simulate=time_scale=0 report --json -o " + archive.string());
  ASSERT_EQ(made.status, 0) << made.out;
  EXPECT_NE(made.out.find("\"name\": \"orvik-report/records/2-made.rec\""), std::string::npos)
      << made.out;
  EXPECT_NE(made.out.find("\"scanner_found\": true"), std::string::npos) << made.out;

  const fs::path unpacked = home_ / "unpacked";
  fs::create_directories(unpacked);
  const auto untar =
      testing::RunProgram("tar -xzf '" + archive.string() + "' -C '" + unpacked.string() + "'");
  ASSERT_EQ(untar.status, 0) << untar.out;
  const fs::path folder = unpacked / "orvik-report";
  for (const char* name : {"README.txt", "versions.txt", "block7.bin", "block23.bin", "blocks.txt",
                           "settings_check.txt", "trace.log", "usb_port.txt", "connection.txt"}) {
    EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_NE(testing::ReadFileText(folder / "README.txt").find(std::string("  ") + name + "\n"),
              std::string::npos)
        << name;
  }
  EXPECT_EQ(fs::file_size(folder / "block7.bin"), 512u);
  EXPECT_EQ(fs::file_size(folder / "block23.bin"), 1024u);
  EXPECT_NE(
      testing::ReadFileText(folder / "versions.txt").find("Scanner Model            Kelto42 M"),
      std::string::npos);
  EXPECT_NE(testing::ReadFileText(folder / "blocks.txt").find("  PowerSaveSeconds 900\n"),
            std::string::npos);
  EXPECT_NE(testing::ReadFileText(folder / "settings_check.txt").find("in its accepted range"),
            std::string::npos);
  // The newest record first: the report's own run, then the one before.
  EXPECT_EQ(testing::ReadFileText(folder / "records/2-made.rec"), testing::ReadFileText(record));
  EXPECT_TRUE(fs::exists(folder / "records/1-report.rec"));

  // Only reads went to the scanner: no block, control request or single value was written.
  const std::string wire = testing::ReadFileText(report_record);
  EXPECT_NE(wire.find("\"code\":1150"), std::string::npos);
  for (const char* write :
       {"\"code\":1111,", "\"code\":1151,", "\"code\":1135,", "\"code\":1106,", "\"code\":1121,"}) {
    EXPECT_EQ(wire.find(write), std::string::npos) << write;
  }

  const fs::path lonely = home_ / "lonely.tar.gz";
  const auto without = Run("--simulate=unplugged=yes report -o " + lonely.string());
  EXPECT_EQ(without.status, 0) << without.out;
  const auto listed =
      testing::RunProgram("tar -xzOf '" + lonely.string() + "' orvik-report/versions.txt");
  EXPECT_NE(listed.out.find("not available"), std::string::npos) << listed.out;

  const auto refused = Run("--simulate report -o " + (home_ / "no/folder.tar.gz").string());
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_NE(refused.out.find("report: cannot write"), std::string::npos) << refused.out;
}

}  // namespace
}  // namespace orvik::cli
