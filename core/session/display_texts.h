#pragma once
// The main window's texts: the model name, the firmware version and the utility version as the
// window shows them, and the marks of a damaged block.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/operator/translatable.h"

namespace orvik::session {

// The model name of a model code from the model table ("Kelto42 M", "Orvik25", ...); "no
// scanner" for a code without one.
std::string ModelName(int32_t model_code);

// The firmware text of a version number N = major * 10000 + minor * 100 + patch, eight
// characters: "V: " then the hundred-thousands digit (a blank when 0), the ten-thousands digit,
// a full stop and two digits of minor ("V:  1.03" for 10300, "V: 12.34" for 123400). The patch
// is not shown. Numbers outside 0 to 999,999 do not fit: above, the major number is written out
// in full ("V: 100.00" for 1000000); below 0 the text is "V: ?.??".
std::string FirmwareText(int32_t version);

// "V: major.minor.build " (with the closing blank); major and build are taken as their low 8
// bits. The no-argument form uses the program's own version.
std::string UtilityVersionText(int major, int minor, int build);
std::string UtilityVersionText();

// The marks of a block that arrived whole but fails its checksum, in the main window and in
// `orvik-cli info`: the values shown are the bytes as read, and the mark names the repair.
inline constexpr std::string_view kSettingsBlockDamagedText = ORVIK_TRANSLATE_NOOP(
    "FixedText",
    "Settings block damaged (checksum wrong): values shown as read - run Diagnostics with "
    "autocorrection");
inline constexpr std::string_view kCalibrationBlockDamagedText = ORVIK_TRANSLATE_NOOP(
    "FixedText", "Calibration block damaged (checksum wrong): calibrate the scanner to repair it");

// The program's own version as a terminal program prints it after its name: "1.1.0".
std::string UtilityVersionNumber();

}  // namespace orvik::session
