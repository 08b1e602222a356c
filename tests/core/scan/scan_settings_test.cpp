// What the scan settings allow on a model and the window they give: the edges of the width and
// of the longest sheet, the offered resolutions, corners either way round, centring.

#include "core/scan/scan_settings.h"

#include <gtest/gtest.h>

namespace orvik::scan {
namespace {

constexpr int32_t kModel = 40;  // 42 inches wide: 1066.8 mm

TEST(ScanSettingsTest, OnlyOfferedResolutionsAndAreasWithinTheScannerFit) {
  const double width = ScanWidthMm(kModel);
  EXPECT_NEAR(width, 1066.8, 1e-9);
  struct Case {
    const char* name;
    int32_t resolution;
    double left, top, right, bottom;
    bool fits;
  };
  const Case cases[] = {
      {"the whole width", 300, 0, 0, width, 10, true},
      {"the width given to the mm", 300, 0, 0, 1066.8, 10, true},
      {"past the width", 300, 0, 0, width + 0.001, 10, false},
      {"to the end of the longest sheet", 300, 0, 0, 100, kMaxLengthMm, true},
      {"past the longest sheet", 300, 0, 0, 100, kMaxLengthMm + 0.01, false},
      {"a negative position", 300, -0.5, 0, 100, 10, false},
      {"a resolution not offered", 123, 0, 0, 100, 10, false},
      {"an enlarged resolution", 2400, 0, 0, 100, 10, true},
      {"50 dpi, offered on the oldest models only", 50, 0, 0, 100, 10, false},
  };
  for (const Case& c : cases) {
    ScanSettings s = DefaultSettings(kModel);
    s.resolution = c.resolution;
    s.left_mm = c.left;
    s.top_mm = c.top;
    s.right_mm = c.right;
    s.bottom_mm = c.bottom;
    EXPECT_EQ(SettingsFit(s, kModel), c.fits) << c.name;
  }
  ScanSettings oldest = DefaultSettings(1);
  oldest.resolution = 50;
  EXPECT_TRUE(SettingsFit(oldest, 1));
  EXPECT_EQ(DefaultSettings(1).resolution, 100);
  EXPECT_TRUE(SettingsFit(DefaultSettings(kModel), kModel));
}

TEST(ScanSettingsTest, TheWindowComesFromTheAreaWhicheverWayItsCornersAreGiven) {
  ScanSettings s = DefaultSettings(kModel);
  s.mode = ScanMode::kLineArt;
  s.resolution = 300;
  s.left_mm = 25.4;
  s.top_mm = 50.8;
  s.right_mm = 76.2;
  s.bottom_mm = 101.6;
  const PixelWindow w = WindowOf(s, kModel);
  EXPECT_EQ(w.skip_pixels, 300);
  EXPECT_EQ(w.pixels, 600);
  EXPECT_EQ(w.skip_lines, 600);
  EXPECT_EQ(w.lines, 600);
  EXPECT_TRUE(w.length_known);
  EXPECT_EQ(w.BytesPerLine(), 75);
  EXPECT_EQ(w.ScannerPixels(), 928);  // 900 padded to 32

  std::swap(s.left_mm, s.right_mm);
  std::swap(s.top_mm, s.bottom_mm);
  const PixelWindow reversed = WindowOf(s, kModel);
  EXPECT_EQ(reversed.skip_pixels, w.skip_pixels);
  EXPECT_EQ(reversed.pixels, w.pixels);
  EXPECT_EQ(reversed.skip_lines, w.skip_lines);
  EXPECT_EQ(reversed.lines, w.lines);

  // Past the right edge only what the scanner holds; to the longest sheet the length is open.
  s.left_mm = 1000;
  s.right_mm = 1100;
  s.bottom_mm = kMaxLengthMm;
  const PixelWindow edge = WindowOf(s, kModel);
  EXPECT_EQ(edge.skip_pixels + edge.pixels, 42 * 300);
  EXPECT_FALSE(edge.length_known);

  // Centred: only the width counts, and half the padding lies on each side.
  s.left_mm = 10;
  s.right_mm = 35.4;
  s.centred = true;
  const PixelWindow centred = WindowOf(s, kModel);
  EXPECT_TRUE(centred.centred);
  EXPECT_EQ(centred.pixels, 300);
  EXPECT_EQ(centred.ScannerPixels(), 320);
  EXPECT_EQ(centred.skip_pixels, 10);

  // Enlarged line art is scanned as grey, with a few lines more for the enlargement.
  s.resolution = 800;
  const PixelWindow enlarged = WindowOf(s, kModel);
  EXPECT_EQ(enlarged.ScannerMode(), ScanMode::kGrey);
  EXPECT_EQ(enlarged.ScannerLines(),
            enlarged.skip_lines + enlarged.lines + PixelWindow::kScaledExtraLines);
}

}  // namespace
}  // namespace orvik::scan
