#pragma once
// The options a scanning program sees: their descriptors in the standard names and units, the
// values held for one open device, and the scan window they give.

#include <sane/sane.h>

#include <array>
#include <cstdint>
#include <vector>

namespace orvik::sane_backend {

enum OptionIndex : SANE_Int {
  kOptCount = 0,
  kOptModeGroup,
  kOptMode,
  kOptResolution,
  kOptPreview,
  kOptGeometryGroup,
  kOptTlX,
  kOptTlY,
  kOptBrX,
  kOptBrY,
  kOptCentre,
  kOptMaintenanceGroup,
  kOptCalibrate,
  kOptTotal,
};

// Window modes of the scanner, in the order of the mode list.
enum class ScanMode : int32_t { kColour = 0, kGrey = 1, kLineArt = 2 };

// The window the option values ask for, in pixels of the chosen resolution. The scanner is given
// a window from its origin to beyond the right edge; the backend drops `skip_pixels` columns on
// the left, the padding on the right and `skip_lines` lines at the top.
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
  bool Scaled() const { return resolution > 600 && resolution != 1200; }
  // The window mode given to the scanner: enlarged line art comes short from the component, so
  // it is scanned as grey and packed here the way the component packs its own line art.
  ScanMode ScannerMode() const {
    return mode == ScanMode::kLineArt && Scaled() ? ScanMode::kGrey : mode;
  }
  // Bytes of one delivered line.
  int32_t BytesPerLine() const;
  int32_t Depth() const { return mode == ScanMode::kLineArt ? 1 : 8; }
};

// The resolutions offered: the native ones the scanner scans below 600 dpi, 600 and 1200 dpi,
// and the ones above 600 dpi the component enlarges from a 600-dpi scan.
std::vector<SANE_Word> OfferedResolutions(int32_t model_code);

// Option names beyond the standard ones.
inline constexpr const char* kCentreOptionName = "centre";
inline constexpr const char* kCalibrateOptionName = "calibrate";

// Scan width of a model in mm: twice the distance to its centring line.
double ScanWidthMm(int32_t model_code);

class ScanOptions {
 public:
  explicit ScanOptions(int32_t model_code);
  ScanOptions(const ScanOptions&) = delete;
  ScanOptions& operator=(const ScanOptions&) = delete;

  const SANE_Option_Descriptor* Descriptor(SANE_Int index) const;
  // sane_control_option for one option; the calibrate button is the device's (INVAL here).
  SANE_Status Control(SANE_Int index, SANE_Action action, void* value, SANE_Int* info);

  PixelWindow Window() const;
  // Counts the values set, so a scan can tell whether its options have changed since it began.
  uint64_t changes() const { return changes_; }

 private:
  SANE_Status Get(SANE_Int index, void* value) const;
  SANE_Status Set(SANE_Int index, void* value, SANE_Int* info);

  std::array<SANE_Option_Descriptor, kOptTotal> descriptors_{};
  std::vector<SANE_Word> resolution_list_;  // count first, as the word-list constraint wants
  SANE_Range x_range_{};
  SANE_Range y_range_{};
  ScanMode mode_ = ScanMode::kColour;
  SANE_Word resolution_ = 100;
  SANE_Bool preview_ = SANE_FALSE;
  SANE_Bool centre_ = SANE_FALSE;
  SANE_Fixed tl_x_ = 0, tl_y_ = 0, br_x_ = 0, br_y_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace orvik::sane_backend
