/*
 * Pins the English string table against texts written out by hand, so a change of wording in the
 * table fails until the list here is changed with it. Lookups go by id, one at a time; the number
 * of ids is compared as well, and ids outside the table must give an empty result.
 */
#include "core/operator/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace orvik::operators {
namespace {

// Spacing counts too: 104 has two spaces after "Scanner Error." and 111 ends in a space.
TEST(StringTable, HoldsEveryTextExactly) {
  const std::pair<int, std::string_view> expected[] = {
      {101, "&About Orvik utility..."},
      {102, "Rewind speed"},
      {103, "Error 13. Data corrupt"},
      {104, "Error 02. Scanner Error.  Firmware image update failed"},
      {105,
       "Do not power off, open the scanner, or remove the USB cable during the following, "
       "it may take upto 2 minutes to complete, do you wish to continue ?"},
      {111,
       "No scanner - turn on scanner and restart or change communication settings and "
       "restart "},
      {112, "Orvik scanner not detected - turn on scanner and restart software"},
      {114, "Complete"},
      {115, "Failed"},
      {119, "Please power cycle scanner and restart software"},
      {123, "Manual Stitch"},
      {124, "Firmware Installation"},
      {126, "Paper Staging"},
      {129, "Diagnostics"},
      {130, "Diagnostics passed"},
      {131, "Error code 101 - Do you want to run autocorrection ?"},
      {133, "Diagnostics complete - please now run normalisation and auto stitch"},
      {137, "Error 100 - USB read failure - please attached the scanner to a different USB port"},
      {141, "Failed - the write could not be checked: the scanner did not send the block back"},
      {142, "Failed - the scanner's calibration state is unknown: run the calibration again"},
      {143,
       "The scanner holds a mix of old and new firmware images - run the same installation again "
       "before the scanner is switched off"},
      {144, "the scanner is in use by another program"},
  };
  // The loop below looks up only the ids listed here, so this count is what catches an id added to
  // the table without a row in the list.
  ASSERT_EQ(EnglishStringIds().size(), std::size(expected));
  for (const auto& [id, text] : expected) {
    SCOPED_TRACE(id);
    EXPECT_EQ(EnglishString(id), text);
  }
}

TEST(StringTable, UnknownIdsHaveNoText) {
  // 100 lies just below the first listed id, and 113 and 138 fall in gaps between listed ones, so
  // a plain range check in the lookup would not pass.
  for (const int id : {0, -1, 100, 113, 138, 65535}) EXPECT_FALSE(EnglishString(id)) << id;
}

}  // namespace
}  // namespace orvik::operators
