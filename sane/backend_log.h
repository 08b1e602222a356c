#pragma once
// The backend's log, in the scanning programs' own way: nothing unless the user sets
// SANE_DEBUG_ORVIK to a level; then each message of that level or below goes to standard error
// as "[orvik] message" (saned's standard error is its log).
//   1  why a device could not be opened, a scan or a calibration failed; a calibration's steps
//   2  what a scan did that the program cannot see (white lines below a short sheet)

#include <string_view>

namespace orvik::sane_backend {

inline constexpr const char* kDebugVariable = "SANE_DEBUG_ORVIK";

enum class LogLevel : int { kError = 1, kNote = 2 };

void Log(LogLevel level, std::string_view message);
// Whether messages of `level` go anywhere (for reasons that cost time to find out).
bool LogEnabled(LogLevel level);

}  // namespace orvik::sane_backend
