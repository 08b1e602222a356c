#pragma once
// What a page scan is asked for, and the window of scanner pixels that gives it.
//
// The area is given in mm from the scanner's origin. The scanner is given a window from its
// origin to beyond the area's right edge; the scan drops the columns on the left, the padding on
// the right and the lines at the top that lie outside the area.

#include <cstdint>
#include <vector>

#include "protocol/resolutions.h"

namespace orvik::scan {

enum class ScanMode : int32_t { kColour = 0, kGrey = 1, kLineArt = 2 };

inline constexpr double kMmPerInch = 25.4;
// The longest sheet: an area whose bottom reaches it ends where the sheet does.
inline constexpr double kMaxLengthMm = 10000.0;
// A letter-length sheet unless more is asked for.
inline constexpr double kDefaultLengthMm = 279.4;

struct ScanSettings {
  ScanMode mode = ScanMode::kColour;
  int32_t resolution = 100;  // dpi
  // Corners given the wrong way round still describe the same area.
  double left_mm = 0;
  double top_mm = 0;
  double right_mm = 0;
  double bottom_mm = kDefaultLengthMm;
  // The area's width is placed on the paper path's centre line, where a centred sheet lies;
  // left_mm and right_mm then only give the width.
  bool centred = false;
};

// The window the settings ask for, in pixels of the chosen resolution.
struct PixelWindow {
  static constexpr int32_t kScaledExtraLines = 16;

  ScanMode mode = ScanMode::kColour;
  int32_t resolution = 0;
  int32_t skip_pixels = 0;
  int32_t pixels = 0;  // delivered pixels a line
  int32_t skip_lines = 0;
  // The lines delivered. With a known length exactly these, white below a sheet that ends
  // earlier; otherwise (the area reaches the end of the longest sheet) the most delivered, and
  // the sheet's end tells how many.
  int32_t lines = 0;
  bool length_known = true;
  // The component places the window on the model's centring line (from the scanner's origin
  // otherwise); skip_pixels then only takes off half the padding.
  bool centred = false;

  // Padded on the right to a multiple of 32 pixels, so a scanner line is a whole number of
  // 32-bit words in every mode: the component trims the end of a page to a multiple of four lines
  // otherwise.
  int32_t ScannerPixels() const { return (skip_pixels + pixels + 31) / 32 * 32; }
  // Enlarged scans lose their last few lines to the enlargement, so the scanner is asked for a
  // few more than are delivered.
  int32_t ScannerLines() const { return skip_lines + lines + (Scaled() ? kScaledExtraLines : 0); }
  // Above 600 dpi, except 1200, the component enlarges a 600-dpi scan.
  bool Scaled() const { return protocol::resolution::IsEnlarged(resolution); }
  // The window mode given to the scanner: enlarged line art comes short from the component, so
  // it is scanned as grey and packed here the way the component packs its own line art.
  ScanMode ScannerMode() const {
    return mode == ScanMode::kLineArt && Scaled() ? ScanMode::kGrey : mode;
  }
  // Bytes of one delivered line.
  int32_t BytesPerLine() const;
  int32_t Depth() const { return mode == ScanMode::kLineArt ? 1 : 8; }
};

// The resolutions offered, lowest first: the native ones the scanner scans below 600 dpi, 600
// and 1200 dpi, and the ones above 600 dpi the component enlarges from a 600-dpi scan.
std::vector<int32_t> OfferedResolutions(int32_t model_code);

// Scan width of a model in mm: twice the distance to its centring line.
double ScanWidthMm(int32_t model_code);

// What a scan of the model is before anything is chosen: colour at 100 dpi (the lowest offered
// when that is higher), the whole width, a letter-length sheet. The SANE backend's defaults;
// `orvik-cli scan` takes the area from here but scans at 300 dpi unless told otherwise.
ScanSettings DefaultSettings(int32_t model_code);

// Whether the model offers the resolution and the area lies within the scanner's width and the
// longest sheet. Positions count to 1/65536 mm.
bool SettingsFit(const ScanSettings& settings, int32_t model_code);

// The window of the settings on a scanner of the model. The size comes from the area's width
// and height alone, so moving an area never changes it; only the scanner's width, which it may
// not pass, can take a pixel off.
PixelWindow WindowOf(const ScanSettings& settings, int32_t model_code);

}  // namespace orvik::scan
