#pragma once
// The resolutions of a scan window: the scanner scans natively up to 600 dpi and at 1200 dpi;
// any other resolution above 600 is enlarged, the scanner scanning the window at 600 dpi and
// the component enlarging the data.

#include <cstdint>

namespace orvik::protocol::resolution {

// The resolution an enlarged window is scanned at.
inline constexpr int32_t kEnlargedFrom = 600;
// The one native resolution above kEnlargedFrom.
inline constexpr int32_t kFine = 1200;
// The highest resolution a host asks the scanner for.
inline constexpr int32_t kMax = 2400;

constexpr bool IsEnlarged(int32_t dpi) { return dpi > kEnlargedFrom && dpi != kFine; }

}  // namespace orvik::protocol::resolution
