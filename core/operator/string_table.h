#pragma once
// The English string table: every operator text that has a string id, compiled in.
//
// Windows and pages name their texts by id; the operator interface turns an id into the text of
// the language in use (a translation may replace any of these). Ids without a text here are not
// part of the program.

#include <optional>
#include <span>
#include <string_view>

namespace orvik::operators {

// String ids, by the window or procedure that shows them.
namespace ids {
// Main window.
inline constexpr int kAboutMenuItem = 101;  // "&About Orvik utility..."
inline constexpr int kNoScanner = 111;
inline constexpr int kScannerNotDetected = 112;
inline constexpr int kUsbReadFailure = 137;
// Firmware installation.
inline constexpr int kDataCorrupt = 103;
inline constexpr int kFirmwareUpdateFailed = 104;
inline constexpr int kFirmwareWarning = 105;  // a Yes/No question
inline constexpr int kPowerCycle = 119;
// Some images of the pair were written and some not: the same installation must run again.
inline constexpr int kFirmwareImagesMixed = 143;
// Calibration and diagnostics.
inline constexpr int kComplete = 114;
inline constexpr int kFailed = 115;
inline constexpr int kDiagnosticsPassed = 130;
inline constexpr int kRunAutocorrection = 131;  // a Yes/No question
inline constexpr int kDiagnosticsComplete = 133;
// A block write went through but the read-back that checks it did not arrive.
inline constexpr int kWriteUnchecked = 141;
// Even the failure row of block 23 could not be written.
inline constexpr int kCalibrationStateUnknown = 142;
// Any window or command: another program has the scanner open.
inline constexpr int kScannerInUse = 144;
// Tab captions of the two sheets.
inline constexpr int kTabRewindSpeed = 102;
inline constexpr int kTabManualStitch = 123;
inline constexpr int kTabFirmwareInstallation = 124;
inline constexpr int kTabPaperStaging = 126;
inline constexpr int kTabDiagnostics = 129;
}  // namespace ids

// The English text of `id`; nullopt when the table has no such id.
std::optional<std::string_view> EnglishString(int id);

// Every id of the table, in increasing order.
std::span<const int> EnglishStringIds();

}  // namespace orvik::operators
