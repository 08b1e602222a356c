/*
 * Turns the published text and the scanner's number into the same major and minor pair, so that
 * IsNewer compares numbers and not text. ParsePublishedVersion calls ReadInt twice on one shared
 * position and checks the full stop between the calls.
 */
#include "core/firmware/version_text.h"

#include <limits>

namespace orvik::firmware {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d" conversion at `pos`: blanks, an optional sign, at least one digit. Advances `pos`.
std::optional<int32_t> ReadInt(std::string_view text, size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const size_t first_digit = pos;
  int64_t value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // The limit is tested after each digit, so the value stays below 21474836490 and cannot
    // overflow 64 bits, however long the digit run.
    value = value * 10 + (text[pos] - '0');
    // One past the largest magnitude is allowed for the negative limit.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    ++pos;
  }
  if (pos == first_digit) return std::nullopt;
  if (negative) value = -value;
  // 2147483648 passes the loop but fits only with a minus sign; without one it is refused here.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

std::optional<FirmwareVersion> ParsePublishedVersion(std::string_view text) {
  size_t pos = 0;
  const auto major = ReadInt(text, pos);
  if (!major || pos >= text.size() || text[pos] != '.') return std::nullopt;
  ++pos;
  const auto minor = ReadInt(text, pos);
  if (!minor) return std::nullopt;
  return FirmwareVersion{*major, *minor};
}

FirmwareVersion ScannerVersion(int32_t number) {
  // 123456 gives major 1 * 10 + 2 = 12 and minor 3 * 10 + 4 = 34; the 56 is dropped.
  return {(number / 100000) * 10 + (number % 100000) / 10000,
          ((number % 10000) / 1000) * 10 + (number % 1000) / 100};
}

bool IsNewer(const FirmwareVersion& published, const FirmwareVersion& scanner) {
  // 2.10 is newer than 2.9, as 10 is greater than 9.
  return published.major > scanner.major ||
         (published.major == scanner.major && published.minor > scanner.minor);
}

}  // namespace orvik::firmware
