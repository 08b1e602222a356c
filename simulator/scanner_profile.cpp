/*
 * Turns a comma-separated list of key=value items into a ScannerProfile, starting from the
 * struct's defaults. Each key is looked up in a table of setters, and a setter checks the text of
 * its value and writes its field only when the value is accepted. The first unknown key or bad
 * value ends the parse with no profile at all. A limit that spans several keys is checked once the
 * whole list has been read.
 */
#include "simulator/scanner_profile.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

namespace orvik::sim {
namespace {

// Strips spaces and tabs only, and returns a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Whole-text decimal integer within [lo, hi].
std::optional<int64_t> ParseInt(std::string_view s, int64_t lo, int64_t hi) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check refuses trailing text such as "12x". A minus sign is parsed and then left to the
  // range, while a leading plus or space fails.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

using Setter = std::function<bool(std::string_view, ScannerProfile&)>;

// The cast to the field's type is unchecked, so lo and hi must lie within what T can hold.
template <typename T>
Setter IntSetter(T ScannerProfile::*field, int64_t lo, int64_t hi) {
  return [field, lo, hi](std::string_view v, ScannerProfile& p) {
    auto n = ParseInt(v, lo, hi);
    if (!n) return false;
    p.*field = static_cast<T>(*n);
    return true;
  };
}

// Both numbers are parsed before either is stored. They are plain integers, so "1.07" and "1.7"
// both mean major 1, minor 7, and "1.2.3" fails because "2.3" is not a whole number.
bool SetFirmware(std::string_view v, ScannerProfile& p) {
  const size_t dot = v.find('.');
  if (dot == std::string_view::npos) return false;
  auto major = ParseInt(v.substr(0, dot), 0, 255);
  auto minor = ParseInt(v.substr(dot + 1), 0, 255);
  if (!major || !minor) return false;
  p.firmware_major = static_cast<uint8_t>(*major);
  p.firmware_minor = static_cast<uint8_t>(*minor);
  return true;
}

bool SetSpeed(std::string_view v, ScannerProfile& p) {
  if (v == "low")
    p.speed = 1;
  else if (v == "full")
    p.speed = 2;
  else if (v == "high")
    p.speed = 3;
  else
    return false;
  return true;
}

// A decimal factor from 0 to 1000 ("0", "0.01", "2.5").
bool SetTimeScale(std::string_view v, ScannerProfile& p) {
  double value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return false;
  // Written as a negated range so that "nan", which from_chars accepts, is refused too; every
  // comparison with it is false.
  if (!(value >= 0.0 && value <= 1000.0)) return false;
  p.time_scale = value;
  return true;
}

// A folder path; it may not hold a comma (the item separator), and is taken as written.
bool SetState(std::string_view v, ScannerProfile& p) {
  if (v.empty()) return false;
  p.state = std::filesystem::path(std::string(v));
  return true;
}

// A file path, as the state folder's.
bool SetDocument(std::string_view v, ScannerProfile& p) {
  if (v.empty()) return false;
  p.document = std::filesystem::path(std::string(v));
  return true;
}

// A length in mm from 1 mm to 100 m ("279.4").
bool SetChartLength(std::string_view v, ScannerProfile& p) {
  double value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return false;
  if (!(value >= 1.0 && value <= 100000.0)) return false;
  p.chart_length_mm = value;
  return true;
}

// The words are matched exactly, so "Yes" or an empty value is refused and the field keeps what it
// had.
bool SetBool(bool ScannerProfile::*field, std::string_view v, ScannerProfile& p) {
  if (v == "1" || v == "yes" || v == "true")
    p.*field = true;
  else if (v == "0" || v == "no" || v == "false")
    p.*field = false;
  else
    return false;
  return true;
}

// The map is built on the first call and then shared. Its keys are views of string literals, which
// live as long as the program; a key added here must not view a temporary string.
const std::map<std::string_view, Setter>& Setters() {
  constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
  constexpr int64_t kBig = int64_t{1} << 40;
  static const std::map<std::string_view, Setter> setters = {
      {"model", IntSetter(&ScannerProfile::model, 0, kInt32Max)},
      {"firmware", SetFirmware},
      {"speed", SetSpeed},
      {"selfcal_ms", IntSetter(&ScannerProfile::selfcal_ms, 0, kBig)},
      {"stitch_ms", IntSetter(&ScannerProfile::stitch_ms, 0, kBig)},
      {"lines_per_second", IntSetter(&ScannerProfile::lines_per_second, 1, 1000000)},
      {"noise", IntSetter(&ScannerProfile::noise, 0, 200)},
      {"seed", IntSetter(&ScannerProfile::seed, 0, 0xFFFFFFFF)},
      {"paper",
       [](std::string_view v, ScannerProfile& p) { return SetBool(&ScannerProfile::paper, v, p); }},
      {"dead_pixels", IntSetter(&ScannerProfile::dead_pixels, 0, 51280)},
      {"hot_pixels", IntSetter(&ScannerProfile::hot_pixels, 0, 51280)},
      {"dim_pixels", IntSetter(&ScannerProfile::dim_pixels, 0, 51280)},
      {"defect_seed", IntSetter(&ScannerProfile::defect_seed, 0, 0xFFFFFFFF)},
      {"time_scale", SetTimeScale},
      {"state", SetState},
      {"document", SetDocument},
      {"replay",
       [](std::string_view v, ScannerProfile& p) {
         if (v.empty()) return false;
         p.replay = std::filesystem::path(std::string(v));
         return true;
       }},
      {"document_dpi", IntSetter(&ScannerProfile::document_dpi, 10, 4800)},
      {"chart_length_mm", SetChartLength},
      {"sheet",
       [](std::string_view v, ScannerProfile& p) {
         // Any other word is refused before the assignment, so the flag is only set from one of
         // the two known names.
         if (v != "page" && v != "target") return false;
         p.target_sheet = v == "target";
         return true;
       }},
      {"pages", IntSetter(&ScannerProfile::pages, 0, kBig)},
      {"unplugged", [](std::string_view v,
                       ScannerProfile& p) { return SetBool(&ScannerProfile::unplugged, v, p); }},
      {"fail_control_in", IntSetter(&ScannerProfile::fail_control_in, 0, kInt32Max)},
      {"fail_control_out", IntSetter(&ScannerProfile::fail_control_out, 0, kInt32Max)},
      {"fail_bulk_in", IntSetter(&ScannerProfile::fail_bulk_in, 0, kInt32Max)},
      {"fail_bulk_out", IntSetter(&ScannerProfile::fail_bulk_out, 0, kInt32Max)},
      {"short_read", IntSetter(&ScannerProfile::short_read, 0, kBig)},
      {"corrupt_block", IntSetter(&ScannerProfile::corrupt_block, 0, 0xFFFFFFFF)},
      {"store_wrong_block", IntSetter(&ScannerProfile::store_wrong_block, 0, 0xFFFFFFFF)},
      {"table_reads",
       [](std::string_view v, ScannerProfile& p) {
         return SetBool(&ScannerProfile::table_reads, v, p);
       }},
      {"abort_after_lines", IntSetter(&ScannerProfile::abort_after_lines, 0, kBig)},
      {"hang_after", IntSetter(&ScannerProfile::hang_after, 0, kBig)},
      {"fail_at", IntSetter(&ScannerProfile::fail_at, 0, kBig)},
  };
  return setters;
}

}  // namespace

// Empty text gives the default profile. When a key appears twice the later item wins, since each
// setter simply overwrites its field.
std::optional<ScannerProfile> ParseScannerProfile(std::string_view text, std::string* error) {
  ScannerProfile profile;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = Trim(text.substr(0, comma));
    // After the last item there is no comma, and the empty view ends the loop.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // Doubled or trailing commas are harmless: "noise=3,,seed=1," holds two items.
    if (item.empty()) continue;
    // Only the first equals sign splits, so "document=a=b" has the value "a=b".
    const size_t eq = item.find('=');
    const std::string_view key = Trim(item.substr(0, eq));
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : Trim(item.substr(eq + 1));
    auto it = Setters().find(key);
    if (it == Setters().end()) {
      if (error) *error = "unknown profile key \"" + std::string(key) + "\"";
      return std::nullopt;
    }
    // A bare key such as "paper" is refused here without calling its setter, while "paper="
    // reaches the setter with an empty value.
    if (eq == std::string_view::npos || !it->second(value, profile)) {
      if (error) *error = "invalid value in profile item \"" + std::string(item) + "\"";
      return std::nullopt;
    }
  }
  // Each count may be as high as 51280 by itself, so the sum needs its own check, after the loop
  // because the keys come in any order. Counts of 30000, 20000 and 2000 add up to 52000 and are
  // refused.
  if (int64_t{profile.dead_pixels} + profile.hot_pixels + profile.dim_pixels > 51280) {
    if (error) *error = "dead_pixels, hot_pixels and dim_pixels add up to more than 51280";
    return std::nullopt;
  }
  return profile;
}

}  // namespace orvik::sim
