// The plane's packing with the numbers a reader can check by hand.

#include "protocol/correction_plane.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orvik::protocol::correction {
namespace {

TEST(PackEntry, FourEntriesGiveTheTwelveBytesOfTheExample) {
  const std::pair<uint16_t, uint16_t> entries[] = {
      {0x123, 0x456}, {0x789, 0xABC}, {0xDEF, 0x012}, {0x345, 0x678}};
  std::vector<uint8_t> bytes(12);
  for (size_t i = 0; i < 4; ++i) {
    PackEntry(entries[i].first, entries[i].second, std::span(bytes).subspan(3 * i).first<3>());
  }
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x23, 0x61, 0x45, 0x89, 0xC7, 0xAB, 0xEF, 0x2D, 0x01, 0x45,
                                         0x83, 0x67}));
  for (size_t i = 0; i < 4; ++i) {
    const Entry back = UnpackEntry(std::span<const uint8_t>(bytes).subspan(3 * i).first<3>());
    EXPECT_EQ(back.black, entries[i].first) << i;
    EXPECT_EQ(back.gain, entries[i].second) << i;
  }
}

TEST(PlaneEntrySource, WalksPositionThenSegmentThenCamera) {
  struct Case {
    size_t k;
    int camera;
    size_t frame_entry;
  };
  const Case cases[] = {
      {0, 0, 0},         // margin of camera 0
      {5, 0, 1728},      // d 0, segment 1: the camera's pixel 1700
      {420, 0, 28},      // d 28: camera 0's first pixel
      {424, 4, 28},      // camera 4's first pixel
      {25919, 4, 5183},  // last margin entry of camera 4
      {16, 1, 1},        // d 1, segment 0, camera 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const PlaneSource source = PlaneEntrySource(c.k);
    EXPECT_EQ(source.camera, c.camera);
    EXPECT_EQ(source.frame_entry, c.frame_entry);
  }
}

}  // namespace
}  // namespace orvik::protocol::correction
