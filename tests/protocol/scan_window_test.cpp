/*
 * Pins the byte layout of ScanWindow: ToBytes is compared with a hand-written array, and FromBytes
 * must restore the same fields.
 */
#include "protocol/scan_window.h"

#include <gtest/gtest.h>

namespace orvik::protocol {
namespace {

TEST(ScanWindowBytes, EachFieldIsALittleEndianWordAtItsOffsetAndComesBackAsSent) {
  const ScanWindow window{.width = 0x01020304,
                          .length = 2,
                          .x_offset = -1,
                          .y_offset = 4,
                          .resolution = 1200,
                          .resolution2 = 600,
                          .mode = 0x102};
  const auto bytes = window.ToBytes();
  // Low byte first: 1200 is 0x04B0 and gives B0 04, 600 is 0x0258 and gives 58 02. The offset -1
  // becomes four FF bytes, so reading it back also tests the sign.
  const std::array<uint8_t, scan_window::kBytes> expected{
      0x04, 0x03, 0x02, 0x01, 2, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 4, 0,
      0,    0,    0xB0, 0x04, 0, 0, 0x58, 0x02, 0,    0,    0x02, 0x01, 0, 0};
  EXPECT_EQ(bytes, expected);
  const ScanWindow back = ScanWindow::FromBytes(bytes);
  EXPECT_EQ(back.width, window.width);
  EXPECT_EQ(back.length, window.length);
  EXPECT_EQ(back.x_offset, -1);
  EXPECT_EQ(back.y_offset, window.y_offset);
  EXPECT_EQ(back.resolution, window.resolution);
  EXPECT_EQ(back.resolution2, window.resolution2);
  EXPECT_EQ(back.mode, window.mode);
}

}  // namespace
}  // namespace orvik::protocol
