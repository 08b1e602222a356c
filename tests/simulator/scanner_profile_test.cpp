/*
 * Checks how the text of a scanner profile, a list of key=value items split by commas, becomes a
 * profile: the defaults behind empty text, the value read from each kind of item, and the refusal
 * of bad items with a message.
 */
#include "simulator/scanner_profile.h"

#include <gtest/gtest.h>

namespace orvik::sim {
namespace {

TEST(ScannerProfileTest, EmptyTextIsTheDefaultProfile) {
  std::string error;
  auto profile = ParseScannerProfile("", &error);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->model, 40);
  EXPECT_EQ(profile->firmware_major, 1);
  EXPECT_EQ(profile->firmware_minor, 3);
  EXPECT_FALSE(profile->unplugged);
}

TEST(ScannerProfileTest, ReadsEveryKindOfItem) {
  std::string error;
  // The leading space, the space after the first comma and the empty item before model=53 are
  // deliberate input: the parser must pass over them.
  auto p = ParseScannerProfile(
      " model=52, firmware=1.07,speed=full,selfcal_ms=2000,stitch_ms=0,lines_per_second=50,"
      "noise=0,seed=9,paper=0,unplugged=yes,fail_control_in=2,fail_control_out=3,"
      "fail_bulk_in=4,fail_bulk_out=5,short_read=1000,corrupt_block=23,abort_after_lines=10,"
      "hang_after=7,,model=53",
      &error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->model, 53);  // the later item wins
  EXPECT_EQ(p->firmware_major, 1);
  // The part after the dot is a number of its own, so 07 gives 7.
  EXPECT_EQ(p->firmware_minor, 7);
  EXPECT_EQ(p->speed, 2);
  EXPECT_EQ(p->selfcal_ms, 2000);
  EXPECT_EQ(p->stitch_ms, 0);
  EXPECT_EQ(p->lines_per_second, 50);
  EXPECT_EQ(p->noise, 0);
  EXPECT_EQ(p->seed, 9u);
  EXPECT_FALSE(p->paper);
  EXPECT_TRUE(p->unplugged);
  EXPECT_EQ(p->fail_control_in, 2);
  EXPECT_EQ(p->fail_control_out, 3);
  EXPECT_EQ(p->fail_bulk_in, 4);
  EXPECT_EQ(p->fail_bulk_out, 5);
  EXPECT_EQ(p->short_read, 1000);
  EXPECT_EQ(p->corrupt_block, 23);
  EXPECT_EQ(p->abort_after_lines, 10);
  EXPECT_EQ(p->hang_after, 7);
}

TEST(ScannerProfileTest, RefusesBadItemsNamingThem) {
  for (const char* text :
       {"colour=red", "model", "model=", "model=4x", "model=-1", "firmware=1", "firmware=1.x",
        "firmware=300.1", "speed=super", "lines_per_second=0", "paper=maybe", "noise=1000"}) {
    // A fresh string for each text, so that a message left by one case cannot satisfy the check of
    // the next.
    std::string error;
    EXPECT_FALSE(ParseScannerProfile(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace orvik::sim
