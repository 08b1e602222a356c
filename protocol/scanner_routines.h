#pragma once
// Control request 135: three little-endian words in, one byte out (not examined). {1, routine,
// 0} starts one of the scanner's own routines, which keep it busy (the busy bit of its status)
// while they run; {value, 0, 0} passes a value on, such as the calibration area of the next
// capture.

#include <cstddef>
#include <cstdint>

namespace orvik::protocol::routine {

inline constexpr size_t kRequestBytes = 12;
// Word 0 of a request that starts a routine.
inline constexpr int32_t kStart = 1;

inline constexpr int32_t kSelfCalibration = 16;
inline constexpr int32_t kAutoStitch = 17;

}  // namespace orvik::protocol::routine
