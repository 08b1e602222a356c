/*
 * Runs IdentifyScanner against a simulated scanner and a scripted operator, and checks the
 * returned result together with the messages shown. Each test makes a fresh Startup, alters its
 * scanner state and only then calls Run, which builds a link and identifies the scanner over it.
 * Block 7 supplies the settings and block 23 the calibration. Besides a full read, the tests tell
 * apart a refusal with its number and message, a start with zeroed settings, and a start with
 * damaged bytes that are marked.
 */
#include "core/session/scanner_startup.h"

#include <gtest/gtest.h>

#include "tests/support/block_scanner_transport.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/test_link.h"

namespace orvik::session {
namespace {

using testing::BlockScannerState;
using testing::ScriptedOperator;
using testing::SealedBlock;

struct Startup {
  BlockScannerState scanner;
  ScriptedOperator ui;
  std::vector<std::string> log;

  Startup() {
    // Both blocks start out intact, so a test changes only the condition it is about. Their first
    // bytes differ, 0x01 and 0x02, which shows that each block landed in its own field.
    scanner.blocks[7] = SealedBlock(512, 0x01);
    scanner.blocks[23] = SealedBlock(1024, 0x02);
  }

  StartupResult Run(bool scanner_present = true) {
    const auto keep = [this](std::string_view message) { log.emplace_back(message); };
    const auto link = scanner_present ? testing::BlockScannerLink(ui, scanner, keep)
                                      : testing::UsbOnlyLink(ui, nullptr, keep);
    return IdentifyScanner(*link, ui);
  }
};

TEST(IdentifyScanner, ReadsBothBlocksAndTheDeviceInformation) {
  Startup s;
  s.scanner.model = 94;
  const StartupResult result = s.Run();
  EXPECT_FALSE(result.Refused());
  EXPECT_TRUE(result.settings_read);
  EXPECT_EQ(result.settings[0], 0x01);
  EXPECT_EQ(result.calibration[0], 0x02);
  ASSERT_TRUE(result.device_info_read);
  EXPECT_EQ(result.device_info.model_code, 94);
  EXPECT_EQ(result.device_info.firmware_version, 10300);
  EXPECT_TRUE(s.ui.Messages().empty());
}

TEST(IdentifyScanner, RefusalsShowTheirMessage) {
  struct Case {
    const char* name;
    std::function<void(Startup&)> arrange;
    bool scanner_present;
    int refusal;
    const char* text;
  };
  // A short read of 1000 lies between the two block sizes: 512 bytes still fit, 1024 do not, so
  // block 23 is the one cut short.
  const Case cases[] = {
      {"no scanner", [](Startup&) {}, false, 111,
       "No scanner - turn on scanner and restart or change communication settings and restart "},
      {"transport does not open", [](Startup& s) { s.scanner.opens = false; }, true, 111,
       "No scanner - turn on scanner and restart or change communication settings and restart "},
      {"model 52", [](Startup& s) { s.scanner.model = 52; }, true, 112,
       "Orvik scanner not detected - turn on scanner and restart software"},
      {"short block 23", [](Startup& s) { s.scanner.short_read = 1000; }, true, 137,
       "Error 100 - USB read failure - please attached the scanner to a different USB port"},
      {"block reads fail", [](Startup& s) { s.scanner.fail_block_reads = true; }, true, 137,
       "Error 100 - USB read failure - please attached the scanner to a different USB port"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Startup s;
    c.arrange(s);
    const StartupResult result = s.Run(c.scanner_present);
    EXPECT_EQ(result.refusal, c.refusal);
    // Comparing the whole list also fails on a second message, so a refusal must speak exactly
    // once.
    EXPECT_EQ(s.ui.Messages(), std::vector<std::string>{c.text});
  }
}

TEST(IdentifyScanner, AFailedSettingsReadGoesOnWithZeros) {
  Startup s;
  // Block 23 stays readable. Losing block 7 alone is no refusal, unlike the case above where all
  // block reads fail and 137 results.
  s.scanner.blocks.erase(7);
  const StartupResult result = s.Run();
  EXPECT_FALSE(result.Refused());
  EXPECT_FALSE(result.settings_read);
  EXPECT_EQ(result.settings, decltype(result.settings){});
}

// A block that arrives whole with a wrong checksum is read and damaged: its message is shown,
// start-up goes on, and the bytes as read become the current copy, marked.
TEST(IdentifyScanner, DamagedBlocksAreReadAndMarked) {
  for (const int block : {7, 23}) {
    SCOPED_TRACE(block);
    Startup s;
    // Flipping the bits of one byte keeps the block's length, so the read is complete and only the
    // checksum disagrees.
    s.scanner.blocks[block][10] ^= 0xFF;
    // Copied after the flip, so the last check proves the damaged bytes were kept, neither
    // repaired nor zeroed.
    const std::vector<uint8_t> damaged = s.scanner.blocks[block];
    const StartupResult result = s.Run();
    EXPECT_FALSE(result.Refused());
    EXPECT_EQ(s.ui.Messages(),
              std::vector<std::string>{block == 7 ? "Error 101 - Scanner Coms failure"
                                                  : "Error 102 - Scanner Coms failure"});
    EXPECT_EQ(result.settings_damaged, block == 7);
    EXPECT_EQ(result.calibration_damaged, block == 23);
    EXPECT_EQ(result.SettingsWhole(), block != 7);
    EXPECT_TRUE(result.device_info_read);
    const auto held =
        block == 7 ? std::vector<uint8_t>(result.settings.begin(), result.settings.end())
                   : std::vector<uint8_t>(result.calibration.begin(), result.calibration.end());
    EXPECT_EQ(held, damaged);
  }
}

}  // namespace
}  // namespace orvik::session
