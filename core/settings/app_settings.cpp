/*
 * Builds the typed operations of a settings store on two text primitives, GetString and
 * WriteString. Integers and byte arrays each have their own text form; a string list is first
 * joined into bytes, then takes the byte form. Reading runs the same path backwards. Failures
 * travel as CAppSettingsException from the store up to the four wrappers, the only place here that
 * catches it.
 */
#include "core/settings/app_settings.h"

#include <limits>

#include "platform/text/wide_text.h"

namespace orvik::settings {
namespace {

constexpr size_t kMaxBinaryBytes = 0x40000000;

bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

int32_t LeadingInt(std::wstring_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  // The limit is 2147483648, the magnitude of the lowest 32-bit value. Clamping after each digit
  // keeps the product far inside 64 bits however long the text is. So "-2147483649" ends as
  // -2147483648, and "2147483648" becomes 2147483647 below.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    magnitude = std::min(magnitude * 10 + (text[i] - L'0'), kLimit);
  }
  if (negative) return static_cast<int32_t>(-magnitude);
  return static_cast<int32_t>(std::min<int64_t>(magnitude, kLimit - 1));
}

// 0xA5 becomes "FK": the low half 5 gives F, the high half 10 gives K.
std::wstring EncodeBinary(std::span<const uint8_t> bytes) {
  std::wstring text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text.push_back(static_cast<wchar_t>(L'A' + (byte & 0x0F)));
    text.push_back(static_cast<wchar_t>(L'A' + (byte >> 4)));
  }
  return text;
}

std::vector<uint8_t> DecodeBinary(std::wstring_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>((text[i] - L'A') + 16 * (text[i + 1] - L'A')));
  }
  return bytes;
}

// {"ab", "c"} gives six units, a b 0 c 0 0, hence 12 bytes and 24 letters once encoded. An empty
// list still yields the one closing zero.
std::vector<uint8_t> JoinStringList(const StringList& list) {
  std::u16string joined;
  for (const auto& item : list) {
    joined += text::WideToUtf16(item);
    joined.push_back(u'\0');
  }
  joined.push_back(u'\0');
  return text::Utf16LeBytes(joined);
}

StringList SplitStringList(std::span<const uint8_t> bytes) {
  const std::u16string units = text::Utf16FromLeBytes(bytes);
  StringList list;
  size_t start = 0;
  while (start < units.size()) {
    // find gives npos when the closing zero is missing; min turns that into the end of the text,
    // so the last string is still kept.
    const size_t end = std::min(units.find(u'\0', start), units.size());
    if (end == start) break;
    list.push_back(text::Utf16ToWide(std::u16string_view(units).substr(start, end - start)));
    start = end + 1;
  }
  return list;
}

int32_t IAppSettings::GetInt(std::wstring_view section, std::wstring_view key) {
  return LeadingInt(GetString(section, key));
}

size_t IAppSettings::GetBinary(std::wstring_view section, std::wstring_view key,
                               std::vector<uint8_t>& bytes) {
  bytes = DecodeBinary(GetString(section, key));
  return bytes.size();
}

void IAppSettings::GetStringList(std::wstring_view section, std::wstring_view key,
                                 StringList& list) {
  // Cleared before the read, so a throwing GetBinary leaves the list empty rather than with old
  // content.
  list.clear();
  std::vector<uint8_t> bytes;
  GetBinary(section, key, bytes);
  list = SplitStringList(bytes);
}

int32_t IAppSettings::GetIntOrDefault(std::wstring_view section, std::wstring_view key,
                                      int32_t default_value) {
  try {
    // Only an exception brings the default: a value that is present but has no leading digits,
    // such as "abc", reads as 0.
    return GetInt(section, key);
  } catch (const CAppSettingsException&) {
    return default_value;
  }
}

std::wstring IAppSettings::GetStringOrDefault(std::wstring_view section, std::wstring_view key,
                                              std::wstring_view default_value) {
  try {
    return GetString(section, key);
  } catch (const CAppSettingsException&) {
    return std::wstring(default_value);
  }
}

bool IAppSettings::TryGetBinary(std::wstring_view section, std::wstring_view key,
                                std::vector<uint8_t>& bytes) {
  try {
    GetBinary(section, key, bytes);
    return true;
  } catch (const CAppSettingsException&) {
    return false;
  }
}

bool IAppSettings::TryGetStringList(std::wstring_view section, std::wstring_view key,
                                    StringList& list) {
  try {
    GetStringList(section, key, list);
    return true;
  } catch (const CAppSettingsException&) {
    return false;
  }
}

void IAppSettings::WriteInt(std::wstring_view section, std::wstring_view key, int32_t value) {
  WriteString(section, key, std::to_wstring(value));
}

void IAppSettings::WriteBinary(std::wstring_view section, std::wstring_view key,
                               std::span<const uint8_t> bytes) {
  // Tested before encoding, so nothing is built or written. At two letters per byte the limit
  // corresponds to 0x80000000 letters.
  if (bytes.size() >= kMaxBinaryBytes)
    throw CAppSettingsException::FromSystemError(kErrorOutOfMemory);
  WriteString(section, key, EncodeBinary(bytes));
}

void IAppSettings::WriteStringList(std::wstring_view section, std::wstring_view key,
                                   const StringList& list) {
  WriteBinary(section, key, JoinStringList(list));
}

}  // namespace orvik::settings
