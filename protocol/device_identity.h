#pragma once
// The device identity (protocol 2's device information, code 120 and the scanner's control read
// of the same number): 48 bytes.
//   0 extra word, 4 model code (little-endian words), 12 minor and 13 major firmware version
//   byte; the rest unused.

#include <cstddef>

namespace orvik::protocol::identity {

inline constexpr size_t kReplyBytes = 48;

inline constexpr size_t kExtra = 0;
inline constexpr size_t kModelCode = 4;
inline constexpr size_t kMinorVersion = 12;
inline constexpr size_t kMajorVersion = 13;

}  // namespace orvik::protocol::identity
