#pragma once
// The scan window as the component receives it and as it sends it to the scanner, and the
// conversion between the two (code 100).
//
// The window: the 28 bytes of protocol/scan_window.h. The y offset is passed on, the second
// resolution is sent as the first; the mode's low 4 bits select the data path, and its upper
// bits pass through unless a fixed scanner mode replaces the field.
//
// The scanner scans natively up to 600 dpi and at 1200 dpi. Any other resolution above 600 is
// "scaled": the scanner scans the window at 600 dpi and the component enlarges the data.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "protocol/scan_window.h"

namespace orvik::usb {

// How the data of a window is read and counted.
enum class DataPath {
  kNone,  // no window converted yet
  kDirectColour,
  kScaledColour,
  kDirectGrey,
  kScaledGrey,
  kDirectBitonal,
  kScaledBitonal,
  kDirectMode9,
};

// Bytes of one scanner line on the paths that have a fixed line size; 0 on the others. 64-bit,
// as three times the widest window does not fit 32 bits.
int64_t BytesPerScannerLine(DataPath path, int32_t sent_width);

// Inches from the scanner's origin to the line on which a centred window is centred: the model
// table's (protocol/model_table.h).
float CentringLine(int32_t model_code);

// Whether a window with a zero x offset is centred on the model's centring line (code 192).
enum class Centring { kOff, kOn };

// The result of converting a caller's window.
struct ConvertedWindow {
  protocol::ScanWindow sent;     // the block for the scanner
  int32_t traced_x = 0;          // the x offset as the caller gave it, for the trace
  int32_t traced_mode = 0;       // the mode after mode 4 became 0, for the trace
  std::optional<DataPath> path;  // empty: the mode leaves the data path as it was
  int32_t width600 = 0;          // scaled paths only
  int32_t length600 = 0;         // scaled paths only
  int interpolator_depth = 0;    // 24 or 8 when the path needs an interpolator, else 0
  double sx = 0;                 // interpolator scale factors (output per source)
  double sy = 0;
};

// Converts `window` for a scanner of `model_code`. Returns nullopt for a window the scanner
// cannot be given: a scaled window whose 600-dpi width or length comes out 0 or less (the
// enlargement factors would divide by it). A resolution of 0 (or below) is not scaled and goes
// to the scanner as it is.
std::optional<ConvertedWindow> ConvertScanWindow(const protocol::ScanWindow& window,
                                                 int32_t model_code, Centring centring);

// Truncates toward zero into a 32-bit integer; out-of-range values saturate and NaN gives 0,
// so no window value can make the conversion undefined.
int32_t TruncateToInt32(double value);

}  // namespace orvik::usb
