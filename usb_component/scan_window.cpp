/*
 * Turns a caller's scan window into the block for the scanner and the data path, sizes and
 * enlargement factors that later reads need. The conversion settles the x offset first, then lets
 * the mode's selector choose the path, and only an enlarged resolution goes on to the 600-dpi
 * geometry. Nothing here keeps state. The truncation and line-size helpers also serve
 * ScanDataReader, so both sides round window sizes the same way.
 */
#include "usb_component/scan_window.h"

#include <cmath>
#include <limits>

#include "protocol/model_table.h"
#include "protocol/resolutions.h"
#include "protocol/scan_modes.h"
#include "protocol/scan_window.h"

namespace orvik::usb {
namespace {

namespace scan_mode = protocol::scan_mode;

bool IsScaled(int32_t resolution) { return protocol::resolution::IsEnlarged(resolution); }

}  // namespace

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  // The limits are tested while the value is still a double, because casting an out-of-range
  // double to an integer is undefined.
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t BytesPerScannerLine(DataPath path, int32_t sent_width) {
  switch (path) {
    case DataPath::kDirectColour:
    case DataPath::kScaledColour:
      return 3 * int64_t{sent_width};
    case DataPath::kDirectGrey:
    case DataPath::kScaledGrey:
    case DataPath::kDirectBitonal:
      return sent_width;
    default:
      // ScanDataReader takes 0 as no fixed line size and then leaves the last count of a page
      // uncut.
      return 0;
  }
}

float CentringLine(int32_t model_code) { return protocol::FindModel(model_code).centring_line; }

std::optional<ConvertedWindow> ConvertScanWindow(const protocol::ScanWindow& window,
                                                 int32_t model_code, Centring centring) {
  const int32_t w = window.width;
  const int32_t h = window.length;
  const int32_t r = window.resolution;
  int32_t mode = scan_mode::Selector(window.mode) == scan_mode::kColourSentAsColour
                     ? scan_mode::kColour
                     : window.mode;
  const bool scaled = IsScaled(r);

  ConvertedWindow out;
  out.traced_x = window.x_offset;
  out.traced_mode = mode;
  int32_t x = window.x_offset;
  if (x == 0 && centring == Centring::kOn) {
    const float d = CentringLine(model_code);
    if (!scaled) {
      // R·d and the subtraction in single precision; W / 2 as an integer.
      const float centred = static_cast<float>(r) * d - static_cast<float>(w / 2);
      x = TruncateToInt32(centred);
    } else {
      // Centring line less half the window, both in 600-dpi pixels: 300 is 600 / 2. With d = 4.25,
      // w = 2400 and r = 800 that is 2550 - 900 = 1650.
      const float line600 = 600.0f * d;
      const float ratio = static_cast<float>(w) / static_cast<float>(r);
      x = TruncateToInt32(static_cast<double>(line600) - 300.0 * static_cast<double>(ratio));
    }
  } else if (scaled && x != 0) {
    x = TruncateToInt32(static_cast<double>(x) * 600.0 / r);
  }
  // A window too wide for its centring line comes out negative here, as can a caller's own offset.
  if (x < 0) x = 0;

  out.sent = window;
  out.sent.x_offset = x;
  out.sent.mode = mode;
  out.sent.resolution2 = r;

  const int32_t low = scan_mode::Selector(mode);
  const bool colour = low == scan_mode::kColour || low == 3;
  const bool grey = low == scan_mode::kGrey;
  const bool bitonal = low == scan_mode::kBitonal || low == scan_mode::kMode9;
  if (!colour && !grey && !bitonal) return out;  // other modes leave the path as it was

  if (!scaled) {
    if (colour) out.path = DataPath::kDirectColour;
    if (grey) out.path = DataPath::kDirectGrey;
    if (low == scan_mode::kBitonal) {
      out.path = DataPath::kDirectBitonal;
      out.sent.mode = scan_mode::kGrey;
    }
    if (low == scan_mode::kMode9) {
      out.path = DataPath::kDirectMode9;
      out.sent.mode = scan_mode::kBitonal;
    }
    return out;
  }

  // Scaled: the scanner scans at 600 dpi, width cut to whole groups of 8 pixels, length to
  // whole groups of 4 lines (grey and bitonal windows ask for 20 lines more).
  const int32_t width600 = TruncateToInt32(static_cast<double>(w) * 600.0 / r);
  // A grey window of 3001 lines at 800 dpi gives 2250, then 2270, then 2268. The sum is 64-bit
  // because 20 added to a saturated length would overflow 32 bits.
  int64_t length600 = TruncateToInt32(static_cast<double>(h) * 600.0 / r);
  if (!colour) length600 += 20;
  length600 -= length600 % 4;
  // A width below 8 would be cut to 0 and then divide sx. h is tested by itself because the 20
  // extra lines can make an empty window look positive.
  if (w <= 0 || h <= 0 || width600 < 8 || length600 <= 0 ||
      length600 > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  out.width600 = width600 - width600 % 8;
  out.length600 = static_cast<int32_t>(length600);

  if (colour || grey) {
    out.path = colour ? DataPath::kScaledColour : DataPath::kScaledGrey;
    out.interpolator_depth = colour ? 24 : 8;
    // Divides by the cut width, so the enlarged line still fills the caller's: w = 2405 at 800 dpi
    // gives 1803, cut to 1800, and sx = 2405 / 1800.
    out.sx = static_cast<double>(w) / out.width600;
    out.sy = static_cast<double>(h) / out.length600;
  } else {
    out.path = DataPath::kScaledBitonal;
    out.sent.mode = scan_mode::kGrey;
  }
  out.sent.width = out.width600;
  out.sent.length = out.length600;
  out.sent.resolution = protocol::resolution::kEnlargedFrom;
  out.sent.resolution2 = 600;
  return out;
}

}  // namespace orvik::usb
