/*
 * Holds the option texts as compile-time constants, each wrapped in the translation macro under
 * one context. Texts taken over from SANE are compared with the macros of saneopts.h at the end of
 * the header, so a difference stops the build. Texts that say more than SANE's, or belong to
 * options of this backend's own, have no such check. Several of them describe behaviour and limits
 * in plain words, which have to be kept in step with the code by hand.
 */
#pragma once
// The options' titles and descriptions in English, marked for the translation files (context
// "SaneOptions"); a scanning program shows them in its user's language (translation.h). The
// standard options keep SANE's own English texts.

#include <sane/saneopts.h>

#include <string_view>

#include "core/operator/translatable.h"

namespace orvik::sane_backend::texts {

// The macros below repeat this context as a literal, so a new name has to be put in each of them
// as well.
inline constexpr char kContext[] = "SaneOptions";

inline constexpr const char* kScanMode = ORVIK_TRANSLATE_NOOP("SaneOptions", "Scan mode");
inline constexpr const char* kScanModeDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions", "Selects the scan mode (e.g., lineart, monochrome, or color).");
// Only the title is held to SANE's wording below; the description that follows adds a sentence and
// is left out of the checks.
inline constexpr const char* kResolution = ORVIK_TRANSLATE_NOOP("SaneOptions", "Scan resolution");
// The standard text, and which resolutions are enlarged rather than scanned.
inline constexpr const char* kResolutionDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a "
    "600-dpi scan, not scanned at that resolution.");
inline constexpr const char* kPreview = ORVIK_TRANSLATE_NOOP("SaneOptions", "Preview");
inline constexpr const char* kPreviewDesc =
    ORVIK_TRANSLATE_NOOP("SaneOptions", "Request a preview-quality scan.");
// Not among the texts compared with SANE's below.
inline constexpr const char* kGeometry = ORVIK_TRANSLATE_NOOP("SaneOptions", "Geometry");
inline constexpr const char* kTlX = ORVIK_TRANSLATE_NOOP("SaneOptions", "Top-left x");
inline constexpr const char* kTlXDesc =
    ORVIK_TRANSLATE_NOOP("SaneOptions", "Top-left x position of scan area.");
inline constexpr const char* kTlY = ORVIK_TRANSLATE_NOOP("SaneOptions", "Top-left y");
// How the bottom of the area is chosen. scanimage -A shows its own text for -x and -y but the
// backend's for -l and -t, so the top says it too.
inline constexpr const char* kTlYDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the "
    "area's lines, white below a sheet that ends earlier; with length detection on, the scan "
    "ends at the end of the sheet instead.");
inline constexpr const char* kBrX = ORVIK_TRANSLATE_NOOP("SaneOptions", "Bottom-right x");
inline constexpr const char* kBrXDesc =
    ORVIK_TRANSLATE_NOOP("SaneOptions", "Bottom-right x position of scan area.");
// As with the top edge, the title is SANE's and checked, the description is the backend's own and
// not.
inline constexpr const char* kBrY = ORVIK_TRANSLATE_NOOP("SaneOptions", "Bottom-right y");
inline constexpr const char* kBrYDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Bottom-right y position of scan area: the scan gives exactly the area's lines, white below "
    "a sheet that ends earlier. Not used with length detection on.");
// Length detection changes what the bottom edge means, so this description and those of tl-y and
// br-y have to agree; a change to one calls for a look at the other two.
inline constexpr const char* kLengthDetection =
    ORVIK_TRANSLATE_NOOP("SaneOptions", "Length detection");
// The 10 m is plain text, not derived from a constant: a changed limit has to be written here too.
inline constexpr const char* kLengthDetectionDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); "
    "the number of lines is then known only at the end (scanimage's png, jpeg and pdf need it "
    "before: use pnm or tiff).");
inline constexpr const char* kCentre = ORVIK_TRANSLATE_NOOP("SaneOptions", "Centre the area");
// Only the difference of the two edges matters here: tl-x 20 and br-x 120 ask for the same centred
// 100 as 0 and 100 do.
inline constexpr const char* kCentreDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Places the scan area's width (br-x minus tl-x) on the paper path's centre line, where a "
    "centred sheet lies; tl-x then only sets the width.");
inline constexpr const char* kMaintenance = ORVIK_TRANSLATE_NOOP("SaneOptions", "Maintenance");
inline constexpr const char* kCalibrate = ORVIK_TRANSLATE_NOOP("SaneOptions", "Calibrate");
// The variable and level named at the end repeat kDebugVariable and LogLevel::kError of
// backend_log.h, the level at which BackendOperator::Progress logs the steps. Renaming or
// renumbering either makes this advice wrong without a build error.
inline constexpr const char* kCalibrateDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Calibrates the scanner with the calibration target inserted, as the utility's Calibrate "
    "button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during "
    "which the scanning program waits; each step goes to the backend's log "
    "(SANE_DEBUG_ORVIK=1).");
inline constexpr const char* kCalibrated = ORVIK_TRANSLATE_NOOP("SaneOptions", "Calibrated");
// Describes a state to be read, where the calibrate text above describes an action.
inline constexpr const char* kCalibratedDesc = ORVIK_TRANSLATE_NOOP(
    "SaneOptions",
    "Whether the scanner holds a complete calibration (its calibration record, as the last "
    "calibration left it).");

// The standard options' texts are SANE's, word for word.
static_assert(std::string_view(kScanMode) == SANE_TITLE_SCAN_MODE);
// Wrapping one side in string_view compares the characters at compile time; two bare pointers
// would compare addresses instead.
static_assert(std::string_view(kScanModeDesc) == SANE_DESC_SCAN_MODE);
// The resolution description has no line here because its enlargement note would fail the
// comparison.
static_assert(std::string_view(kResolution) == SANE_TITLE_SCAN_RESOLUTION);
static_assert(std::string_view(kPreview) == SANE_TITLE_PREVIEW);
static_assert(std::string_view(kPreviewDesc) == SANE_DESC_PREVIEW);
static_assert(std::string_view(kTlX) == SANE_TITLE_SCAN_TL_X);
static_assert(std::string_view(kTlXDesc) == SANE_DESC_SCAN_TL_X);
// Title only, since the top edge's description also explains the bottom edge.
static_assert(std::string_view(kTlY) == SANE_TITLE_SCAN_TL_Y);
static_assert(std::string_view(kBrX) == SANE_TITLE_SCAN_BR_X);
static_assert(std::string_view(kBrXDesc) == SANE_DESC_SCAN_BR_X);
// Title only again; a check on the br-y description would fail on its added text about white lines
// and length detection.
static_assert(std::string_view(kBrY) == SANE_TITLE_SCAN_BR_Y);

}  // namespace orvik::sane_backend::texts
