#pragma once
// The firmware versions the web update compares: the one the maker's server publishes as a short
// text, and the one the scanner reports as a six-digit number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvik::firmware {

struct FirmwareVersion {
  int32_t major = 0;
  int32_t minor = 0;

  friend bool operator==(const FirmwareVersion&, const FirmwareVersion&) = default;
};

// The published version: the text begins with two decimal integers separated by a full stop, read
// as the C format "%d.%d" reads them (blanks before either number, a sign, then digits; the full
// stop right after the first number). Anything after the second number is ignored ("2.5 beta" is
// 2.5). nullopt when the text does not begin that way or a number does not fit 32 bits.
std::optional<FirmwareVersion> ParsePublishedVersion(std::string_view text);

// The scanner's version from its firmware version number d5 d4 d3 d2 d1 d0: major 10*d5 + d4,
// minor 10*d3 + d2; the last two digits take no part (021099 is 2.10).
FirmwareVersion ScannerVersion(int32_t number);

// True when `published` is newer: a greater major, or the same major and a greater minor.
bool IsNewer(const FirmwareVersion& published, const FirmwareVersion& scanner);

}  // namespace orvik::firmware
