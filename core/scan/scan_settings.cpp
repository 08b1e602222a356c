/*
 * Turns an area in mm and a resolution into whole scanner pixels and lines, and tells what a model
 * accepts. The model table sets the limits: its minimum resolution filters the offered list, and
 * its centring line gives the width that the defaults, the check and the window share. WindowOf
 * checks nothing itself; SettingsFit is what tells whether the settings suit the model.
 */
#include "core/scan/scan_settings.h"

#include <algorithm>
#include <cmath>

#include "protocol/model_table.h"

namespace orvik::scan {
namespace {

// Positions are compared to this step, the finest a scanning program can give.
constexpr double kPositionStepMm = 1.0 / 65536;

int32_t Pixels(double mm, int32_t resolution) {
  return static_cast<int32_t>(std::lround(mm / kMmPerInch * resolution));
}

// The limit itself passes, and so does a position less than one step beyond it, so rounding in a
// caller's numbers does not refuse a full-width area. Negative positions fail.
bool Within(double mm, double limit) { return mm >= 0 && mm < limit + kPositionStepMm; }

}  // namespace

int32_t PixelWindow::BytesPerLine() const {
  switch (mode) {
    case ScanMode::kColour:
      return 3 * pixels;
    case ScanMode::kGrey:
      return pixels;
    case ScanMode::kLineArt:
      // Eight pixels share a byte and a part-filled byte counts whole: 9 pixels take 2 bytes.
      return (pixels + 7) / 8;
  }
  return 0;
}

std::vector<int32_t> OfferedResolutions(int32_t model_code) {
  // The link refuses windows below the model's minimum resolution.
  const int32_t minimum = protocol::FindModel(model_code).min_resolution;
  std::vector<int32_t> list;
  for (int32_t r : {50, 75, 100, 150, 200, 300, 400, 600, 800, 1200, 1600, 2400}) {
    if (r >= minimum) list.push_back(r);
  }
  return list;
}

double ScanWidthMm(int32_t model_code) {
  return 2.0 * protocol::FindModel(model_code).centring_line * kMmPerInch;
}

ScanSettings DefaultSettings(int32_t model_code) {
  ScanSettings settings;
  // front() needs a non-empty list, so the model's minimum must not exceed 2400. A minimum of 150
  // gives 150 here, one of 50 gives 100.
  settings.resolution = std::max<int32_t>(100, OfferedResolutions(model_code).front());
  settings.right_mm = ScanWidthMm(model_code);
  return settings;
}

bool SettingsFit(const ScanSettings& settings, int32_t model_code) {
  const std::vector<int32_t> offered = OfferedResolutions(model_code);
  if (std::find(offered.begin(), offered.end(), settings.resolution) == offered.end()) {
    return false;
  }
  const double width = ScanWidthMm(model_code);
  return Within(settings.left_mm, width) && Within(settings.right_mm, width) &&
         Within(settings.top_mm, kMaxLengthMm) && Within(settings.bottom_mm, kMaxLengthMm);
}

PixelWindow WindowOf(const ScanSettings& settings, int32_t model_code) {
  PixelWindow w;
  w.mode = settings.mode;
  w.resolution = settings.resolution;
  const double left = std::min(settings.left_mm, settings.right_mm);
  const double right = std::max(settings.left_mm, settings.right_mm);
  const double top = std::min(settings.top_mm, settings.bottom_mm);
  const double bottom = std::max(settings.top_mm, settings.bottom_mm);
  w.skip_pixels = Pixels(left, w.resolution);
  // Start and width are rounded separately and can together pass the edge. On a scanner 100 pixels
  // wide, a start of 10.5 and a width of 89.5 round to 11 and 90; the limit of 100 - 11 brings the
  // width down to 89.
  w.pixels = std::min(Pixels(right - left, w.resolution),
                      Pixels(ScanWidthMm(model_code), w.resolution) - w.skip_pixels);
  w.skip_lines = Pixels(top, w.resolution);
  w.lines = Pixels(bottom - top, w.resolution);
  w.length_known = bottom < kMaxLengthMm;
  if (settings.centred) {
    // The component centres the padded width; half the padding lies on each side.
    w.centred = true;
    // ScannerPixels() counts skip_pixels, so it must be 0 while the padding of the width alone is
    // worked out. For 850 pixels the padded width is 864 and the skip becomes 7; 857 still pads to
    // 864, so the window keeps its size.
    w.skip_pixels = 0;
    w.skip_pixels = (w.ScannerPixels() - w.pixels) / 2;
  }
  return w;
}

}  // namespace orvik::scan
