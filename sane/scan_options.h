#pragma once
// The options a scanning program sees: their descriptors in the standard names and units, the
// values held for one open device, and the scan settings they give. Titles and descriptions are
// in the language of the scanning program's locale when the device is opened (the names stay).

#include <sane/sane.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/scan/page_scanner.h"
#include "core/scan/scan_settings.h"

namespace orvik::sane_backend {

enum OptionIndex : SANE_Int {
  kOptCount = 0,
  kOptModeGroup,
  kOptMode,
  kOptSource,
  kOptResolution,
  kOptPreview,
  kOptThreshold,
  kOptCustomGamma,
  kOptGammaGrey,
  kOptGammaRed,
  kOptGammaGreen,
  kOptGammaBlue,
  kOptGeometryGroup,
  kOptPageWidth,
  kOptPageHeight,
  kOptLengthDetection,
  kOptTlX,
  kOptTlY,
  kOptBrX,
  kOptBrY,
  kOptCentre,
  kOptMaintenanceGroup,
  kOptCalibrated,
  kOptPageLoaded,
  kOptCalibrate,
  kOptTotal,
};

// The scan's modes (in the order of the mode list) and window, as core/scan has them.
using scan::PixelWindow;
using scan::ScanMode;

// Option names beyond the standard ones.
inline constexpr const char* kCentreOptionName = "centre";
inline constexpr const char* kCalibrateOptionName = "calibrate";
inline constexpr const char* kLengthDetectionOptionName = "length-detection";
inline constexpr const char* kCalibratedOptionName = "calibrated";
// The one source: sheets go in at the front slot.
inline constexpr const char* kSheetFeederSource = "Automatic Document Feeder";
// The shortest and narrowest sheet the page size may give (a smaller area is still possible).
inline constexpr double kMinPageMm = 25.4;

// The entry of a string list (null-terminated) that `text` names as SANE's own helper reads it:
// the entry equal to it ignoring case, else the one entry it starts, ignoring case; -1 for none
// or several.
int MatchStringList(const char* const* list, std::string_view text);

class ScanOptions {
 public:
  explicit ScanOptions(int32_t model_code);
  ScanOptions(const ScanOptions&) = delete;
  ScanOptions& operator=(const ScanOptions&) = delete;

  const SANE_Option_Descriptor* Descriptor(SANE_Int index) const;
  // sane_control_option for one option; the calibrate button and the two sensors are the
  // device's (INVAL here).
  SANE_Status Control(SANE_Int index, SANE_Action action, void* value, SANE_Int* info);

  // The scan the values ask for (a preview at the lowest resolution offered), and its window.
  scan::ScanSettings Settings() const;
  PixelWindow Window() const;
  // The tone tables the scan sends: the document curve or the custom gamma tables, and in line
  // art the threshold applied to them.
  scan::ToneTables Tones() const;
  // Counts the values set, so a scan can tell whether its options have changed since it began.
  uint64_t changes() const { return changes_; }

 private:
  // `english` in the language in use, kept for the life of the options.
  const char* Text(const char* english);
  SANE_Status Get(SANE_Int index, void* value) const;
  SANE_Status Set(SANE_Int index, void* value, SANE_Int* info);
  // A new page size: the area's ranges follow it, and a bottom or right edge at the page's
  // edge stays there.
  void FitAreaToPage();
  // Which options apply with the values as they stand.
  void UpdateActive();
  std::vector<SANE_Word>* GammaTable(SANE_Int index);
  const std::vector<SANE_Word>* GammaTable(SANE_Int index) const;

  int32_t model_code_;
  std::array<SANE_Option_Descriptor, kOptTotal> descriptors_{};
  // The descriptors' titles and descriptions; a deque keeps each in place as more are added.
  std::deque<std::string> texts_;
  std::vector<SANE_Word> resolution_list_;  // count first, as the word-list constraint wants
  SANE_Range x_range_{};                    // the page's width
  SANE_Range y_range_{};                    // the page's length
  SANE_Range page_width_range_{};
  SANE_Range page_height_range_{};
  ScanMode mode_ = ScanMode::kColour;
  SANE_Word resolution_ = 100;
  SANE_Bool preview_ = SANE_FALSE;
  SANE_Word threshold_ = 128;
  SANE_Bool custom_gamma_ = SANE_FALSE;
  std::array<std::vector<SANE_Word>, 4> gamma_;  // grey, red, green, blue
  SANE_Fixed page_width_ = 0, page_height_ = 0;
  SANE_Bool length_detection_ = SANE_FALSE;
  SANE_Bool centre_ = SANE_FALSE;
  SANE_Fixed tl_x_ = 0, tl_y_ = 0, br_x_ = 0, br_y_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace orvik::sane_backend
