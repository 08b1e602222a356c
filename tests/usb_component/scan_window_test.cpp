/*
 * Checks how a requested scan window becomes the block sent to the scanner, which data path it
 * takes and which enlargement factors come with it. Inputs are built by one helper, converted, and
 * compared with values worked out by hand. In the cases here, windows at 300, 600 or 1200 dpi keep
 * their resolution, while colour, grey and bitonal windows at 601, 800 or 2400 dpi are reduced to
 * 600. Further tests cover windows that are refused and the byte count of a scanner line.
 */
#include "usb_component/scan_window.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvik::usb {
namespace {

using protocol::ScanWindow;

// The 77 has to come through unchanged. The 12345 must not: each expected block holds the sent
// resolution in that place, so a value merely copied across would show.
ScanWindow Window(int32_t w, int32_t h, int32_t x, int32_t r, int32_t mode) {
  return ScanWindow{w, h, x, 77, r, 12345, mode};
}

struct Case {
  const char* what;
  ScanWindow in;
  Centring centring;
  int32_t model;
  ScanWindow sent;  // expected block
  // Empty when the mode has no data path, as for mode 5; the conversion itself still succeeds
  // then.
  std::optional<DataPath> path;
};

TEST(ScanWindow, Conversion) {
  using enum DataPath;
  // Scaled sizes are cut after the division, width to a multiple of 8 and length to a multiple of
  // 4; grey and bitonal lengths gain 20 lines before the cut. In the mode 5 row width, length and
  // resolution stay, yet x is still scaled: 100 * 600 / 2400 = 25.
  const Case cases[] = {
      {"mode 4 is sent as 0",
       Window(1000, 500, 10, 300, 4),
       Centring::kOff,
       40,
       {1000, 500, 10, 77, 300, 300, 0},
       kDirectColour},
      {"600 unchanged",
       Window(1000, 500, 10, 600, 3),
       Centring::kOff,
       40,
       {1000, 500, 10, 77, 600, 600, 3},
       kDirectColour},
      {"1200 unchanged",
       Window(1000, 500, 10, 1200, 1),
       Centring::kOff,
       40,
       {1000, 500, 10, 77, 1200, 1200, 1},
       kDirectGrey},
      {"upper mode bits pass",
       Window(1000, 500, 0, 300, 0x103),
       Centring::kOff,
       40,
       {1000, 500, 0, 77, 300, 300, 0x103},
       kDirectColour},
      // 601 dpi: width 1000*600/601 = 998 -> 992; length 500*600/601 = 499 -> 496.
      {"601 scaled colour",
       Window(1000, 500, 0, 601, 0),
       Centring::kOff,
       40,
       {992, 496, 0, 77, 600, 600, 0},
       kScaledColour},
      // 2400 dpi grey: length 1001*600/2400 = 250 (+20) = 270 -> 268; x 100 -> 25.
      {"2400 scaled grey",
       Window(4000, 1001, 100, 2400, 1),
       Centring::kOff,
       40,
       {1000, 268, 25, 77, 600, 600, 1},
       kScaledGrey},
      {"bitonal direct",
       Window(800, 40, 0, 300, 0x72),
       Centring::kOff,
       40,
       {800, 40, 0, 77, 300, 300, 1},
       kDirectBitonal},
      {"bitonal scaled",
       Window(4000, 1001, 0, 2400, 2),
       Centring::kOff,
       40,
       {1000, 268, 0, 77, 600, 600, 1},
       kScaledBitonal},
      {"mode 9 direct",
       Window(800, 40, 0, 1200, 9),
       Centring::kOff,
       40,
       {800, 40, 0, 77, 1200, 1200, 2},
       kDirectMode9},
      {"mode 9 scaled",
       Window(4000, 1001, 0, 2400, 9),
       Centring::kOff,
       40,
       {1000, 268, 0, 77, 600, 600, 1},
       kScaledBitonal},
      {"mode 5 untouched",
       Window(4000, 1001, 100, 2400, 5),
       Centring::kOff,
       40,
       {4000, 1001, 25, 77, 2400, 2400, 5},
       std::nullopt},
      // Centring, model 0x40 (18 in): 300*18 - 1000/2 = 4900.
      {"centred direct",
       Window(1000, 500, 0, 300, 0),
       Centring::kOn,
       0x40,
       {1000, 500, 4900, 77, 300, 300, 0},
       kDirectColour},
      // Other models (21 in) scaled: 600*21 - 300*(4800/2400) = 12000.
      {"centred scaled",
       Window(4800, 400, 0, 2400, 0),
       Centring::kOn,
       99,
       {1200, 100, 12000, 77, 600, 600, 0},
       kScaledColour},
      // 12.5 in at 600 dpi: 7500 - 9000 -> below 0 -> 0.
      {"centred below 0",
       Window(18000, 400, 0, 600, 0),
       Centring::kOn,
       0x43,
       {18000, 400, 0, 77, 600, 600, 0},
       kDirectColour},
      {"centring keeps a set x",
       Window(1000, 500, 33, 300, 0),
       Centring::kOn,
       0x40,
       {1000, 500, 33, 77, 300, 300, 0},
       kDirectColour},
      {"negative x becomes 0",
       Window(1000, 500, -5, 300, 0),
       Centring::kOff,
       40,
       {1000, 500, 0, 77, 300, 300, 0},
       kDirectColour},
      // Resolution 0 is not a scaled window: sent as it stands, nothing divides by it.
      {"resolution 0 goes as it is",
       Window(1000, 500, 10, 0, 1),
       Centring::kOff,
       40,
       {1000, 500, 10, 77, 0, 0, 1},
       kDirectGrey},
      {"resolution 0 centred",
       Window(1000, 500, 0, 0, 0),
       Centring::kOn,
       40,
       {1000, 500, 0, 77, 0, 0, 0},
       kDirectColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto out = ConvertScanWindow(c.in, c.model, c.centring);
    ASSERT_TRUE(out.has_value());
    // Comparing the serialised blocks checks the seven fields at once, including the two the
    // helper fills with fixed numbers.
    EXPECT_EQ(out->sent.ToBytes(), c.sent.ToBytes());
    EXPECT_EQ(out->path, c.path);
    // This is the x asked for, before scaling, centring or the rise to 0: the row with -5 sends 0
    // but traces -5.
    EXPECT_EQ(out->traced_x, c.in.x_offset);
    // The trace shows the mode after mode 4 became 0, before the path's own replacements.
    EXPECT_EQ(out->traced_mode, (c.in.mode & 0xF) == 4 ? 0 : c.in.mode);
  }
}

TEST(ScanWindow, ScaledWindowsCarryInterpolatorFactors) {
  const auto colour = ConvertScanWindow(Window(1000, 500, 80, 800, 0), 40, Centring::kOff);
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->sent.x_offset, 60);  // 80 * 600 / 800
  EXPECT_EQ(colour->width600, 744);      // 750 cut to a multiple of 8
  EXPECT_EQ(colour->length600, 372);     // 375 cut to a multiple of 4
  EXPECT_EQ(colour->interpolator_depth, 24);
  // The factors divide by the cut size, not by the exact 750 and 375, so that enlarging 744 pixels
  // gives back the 1000 asked for. The plain ratio 800 / 600 would give only 992.
  EXPECT_DOUBLE_EQ(colour->sx, 1000.0 / 744);
  EXPECT_DOUBLE_EQ(colour->sy, 500.0 / 372);
  const auto grey = ConvertScanWindow(Window(1000, 500, 0, 800, 1), 40, Centring::kOff);
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->sent.x_offset, 0);  // centring off: a zero x stays 0
  EXPECT_EQ(grey->interpolator_depth, 8);
  EXPECT_EQ(grey->length600, 392);  // 375 + 20 = 395 -> 392
  EXPECT_EQ(ConvertScanWindow(Window(1000, 500, 0, 800, 2), 40, Centring::kOff)->interpolator_depth,
            0);
}

TEST(ScanWindow, RefusesWindowsThatCannotBeScaled) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  // At a quarter of the size, 10 pixels or lines become 2, which the cut to a multiple of 8 or 4
  // turns into 0. The length of -3 needs a check of its own, because the 20 added grey lines could
  // otherwise make it positive.
  const ScanWindow refused[] = {
      Window(10, 500, 0, 2400, 0),    // 2 pixels at 600 dpi
      Window(1000, 10, 0, 2400, 0),   // 2 lines at 600 dpi
      Window(-800, 500, 0, 2400, 1),  // negative width
      Window(1000, -3, 0, 2400, 1),   // negative length (grey adds 20 lines)
  };
  for (const auto& w : refused) {
    EXPECT_FALSE(ConvertScanWindow(w, 40, Centring::kOn))
        << w.width << "x" << w.length << "@" << w.resolution;
  }
  // A window at 300 dpi is not scaled, so even the largest 32-bit sizes are accepted.
  EXPECT_TRUE(ConvertScanWindow(Window(big, big, big, 300, 0), 40, Centring::kOn));
  // The results are inches from the left edge, the figure that centring multiplies by the
  // resolution.
  EXPECT_EQ(CentringLine(0x5C), 12.5f);
  EXPECT_EQ(CentringLine(0x46), 20.0f);
}

// Colour takes three bytes per pixel, direct bitonal one, and two of the paths report 0. The last
// case is 3 * 1124073538 = 3372220614, above the int32 maximum of 2147483647, so the result has to
// be 64 bits wide.
TEST(ScanWindow, BytesPerLine) {
  EXPECT_EQ(BytesPerScannerLine(DataPath::kScaledColour, 100), 300);
  EXPECT_EQ(BytesPerScannerLine(DataPath::kDirectBitonal, 100), 100);
  EXPECT_EQ(BytesPerScannerLine(DataPath::kDirectMode9, 100), 0);
  EXPECT_EQ(BytesPerScannerLine(DataPath::kScaledBitonal, 100), 0);
  // A colour line of the widest windows is more than 32 bits can count.
  EXPECT_EQ(BytesPerScannerLine(DataPath::kDirectColour, 1124073538), int64_t{3372220614});
}

}  // namespace
}  // namespace orvik::usb
