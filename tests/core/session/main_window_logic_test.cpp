// The main window's work on the settings block and the settings files, without windows.

#include <gtest/gtest.h>

#include "core/link/scanner_blocks.h"
#include "core/session/power_save.h"
#include "core/session/update_bookkeeping.h"
#include "core/settings/xml_app_settings.h"
#include "tests/support/temp_dir.h"

namespace orvik::session {
namespace {

namespace sb = protocol::settings_block;

// The load delay of 1234 is a marker: a change to the power-save words must leave it as it is.
std::array<uint8_t, 512> BlockWithSeconds(int32_t seconds, int32_t on) {
  std::array<uint8_t, 512> block{};
  link::SetBlockWord(block, sb::kPowerSaveSeconds, seconds);
  link::SetBlockWord(block, sb::kPowerSaveOn, on);
  link::SetBlockWord(block, sb::kLoadDelay, 1234);
  return block;
}

// Truncation goes towards zero, so -119 seconds give -1 minute and not -2.
TEST(PowerSave, MinutesAreTheSecondsDividedBySixtyTruncated) {
  for (const auto& [seconds, minutes] :
       {std::pair{119, 1}, {120, 2}, {0, 0}, {14400, 240}, {-119, -1}}) {
    EXPECT_EQ(PowerSaveMinutes(BlockWithSeconds(seconds, 0)), minutes) << seconds;
  }
}

TEST(PowerSave, SetPowerSaveCapsKeepsSmallValuesAndAlwaysSwitchesOn) {
  struct Case {
    int32_t minutes;
    int32_t seconds;  // stored afterwards, from 600 before
  };
  // 241 minutes are capped at 240, stored as 14400 seconds, while 1, 0 and -5 leave the 600
  // seconds already there. The largest int32_t would overflow if multiplied by 60 before the cap.
  // The switch starts at 0 and must end at 1 even where the seconds stay, and the checksum must
  // match the changed block.
  for (const Case c : {Case{241, 14400}, Case{240, 14400}, Case{2, 120}, Case{1, 600}, Case{0, 600},
                       Case{-5, 600}, Case{2147483647, 14400}}) {
    SCOPED_TRACE(c.minutes);
    auto block = BlockWithSeconds(600, 0);
    SetPowerSave(block, c.minutes);
    EXPECT_EQ(link::BlockWord(block, sb::kPowerSaveSeconds), c.seconds);
    EXPECT_EQ(link::BlockWord(block, sb::kPowerSaveOn), 1);
    EXPECT_EQ(link::BlockWord(block, sb::kLoadDelay), 1234);
    EXPECT_TRUE(commands::BlockCrcValid(block));
  }
}

class Bookkeeping : public ::testing::Test {
 protected:
  // Declared before the two settings objects because their paths are built from it; members are
  // initialised in this order and destroyed in reverse.
  testing::TempDir dir_;
  settings::CXMLAppSettings settings_xml_{dir_ / "settings.xml"};
  settings::CXMLAppSettings scanner_xml_{dir_ / "scanner.xml"};
  const LocalDate today_{3, 11, 2025};
};

TEST_F(Bookkeeping, WithoutSettingsNoUpdatesAndTheFirstRunIsRecorded) {
  EXPECT_EQ(StartupUpdateBookkeeping(settings_xml_, scanner_xml_, today_), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "settings.xml"));
  // A second object on the same path shows what reached the file, not what scanner_xml_ holds in
  // memory. The list comparison also fixes the order of the keys.
  settings::CXMLAppSettings written(dir_ / "scanner.xml");
  settings::StringList keys;
  written.ListKeys(L"Auto_Update", keys, true);
  EXPECT_EQ(keys, (settings::StringList{L"day=3", L"month=11", L"year=2025", L"AutoUpdateActive=1",
                                        L"survey=0"}));
}

// The stored day, 12, differs from today's 3, yet its presence alone keeps scanner.xml from being
// created. "1 (on)" counts as 1.
TEST_F(Bookkeeping, ADayInSettingsMeansNoRecordAndTheUpdateValueIsItsLeadingInteger) {
  settings_xml_.WriteString(L"Auto_Update", L"AutoUpdateActive", L"1 (on)");
  settings_xml_.WriteString(L"Auto_Update", L"day", L"12");
  EXPECT_EQ(StartupUpdateBookkeeping(settings_xml_, scanner_xml_, today_), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "scanner.xml"));
}

TEST_F(Bookkeeping, ARecordThatCannotBeWrittenDoesNotStopTheStartUp) {
  // The parent folder does not exist, so the file cannot be created there; the result must still
  // be 0, as with a writable record.
  settings::CXMLAppSettings unwritable(dir_ / "missing-folder" / "scanner.xml");
  EXPECT_EQ(StartupUpdateBookkeeping(settings_xml_, unwritable, today_), 0);
}

}  // namespace
}  // namespace orvik::session
