#pragma once
// IAppSettings: named values grouped in sections, every name and value wide text.
//
// Sixteen operations, in this order: GetInt, GetString, GetBinary, GetStringList,
// GetIntOrDefault, GetStringOrDefault, TryGetBinary, TryGetStringList, ListSections, ListKeys,
// WriteInt, WriteString, WriteBinary, WriteStringList, WriteSection and the destructor. An
// implementation provides GetString, ListSections, ListKeys, WriteString and WriteSection; the
// others are built on those here (and may be overridden).
//
// Every operation but the four wrappers (GetIntOrDefault to TryGetStringList) reports failure by
// throwing CAppSettingsException; the wrappers catch only that exception and take the default.
//
// Value encodings, all stored as the text of one value:
//   integer      decimal text ("%d").
//   binary       two capital letters per byte, low half first: 'A' + (byte & 15), then
//                'A' + (byte >> 4); the byte 0x3C is "MD". Reading gives
//                (first - 'A') + 16 * (second - 'A') per pair (modulo 256); a last unpaired
//                letter is ignored.
//   string list  binary: the strings in UTF-16LE, each followed by a zero character, then one
//                more zero character. Reading splits at zero characters and stops at the first
//                empty string, so an empty string inside a list ends it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/app_settings_exception.h"

namespace orvik::settings {

using StringList = std::vector<std::wstring>;

class IAppSettings {
 public:
  IAppSettings() = default;
  IAppSettings(const IAppSettings&) = delete;
  IAppSettings& operator=(const IAppSettings&) = delete;

  // GetString, then the decimal integer at the start of the text (optional white space and
  // sign; 0 when there is none; held at the 32-bit limits when the digits go beyond them).
  virtual int32_t GetInt(std::wstring_view section, std::wstring_view key);
  // The value's text. Throws when the file, the root, the section or the value is missing.
  virtual std::wstring GetString(std::wstring_view section, std::wstring_view key) = 0;
  // Decodes the value's text into `bytes` (replacing its content); returns the byte count, 0 for
  // an empty text.
  virtual size_t GetBinary(std::wstring_view section, std::wstring_view key,
                           std::vector<uint8_t>& bytes);
  // Clears `list`, then fills it from the value read with GetBinary.
  virtual void GetStringList(std::wstring_view section, std::wstring_view key, StringList& list);

  virtual int32_t GetIntOrDefault(std::wstring_view section, std::wstring_view key,
                                  int32_t default_value);
  virtual std::wstring GetStringOrDefault(std::wstring_view section, std::wstring_view key,
                                          std::wstring_view default_value);
  // True with the bytes (their count is bytes.size()), or false when GetBinary throws.
  virtual bool TryGetBinary(std::wstring_view section, std::wstring_view key,
                            std::vector<uint8_t>& bytes);
  virtual bool TryGetStringList(std::wstring_view section, std::wstring_view key, StringList& list);

  // Clears `list`, then adds the section names in document order. The root must exist.
  virtual void ListSections(StringList& list) = 0;
  // Clears `list`, then adds the key names of `section` in document order, each as
  // "name=value" when `with_values` is set. The section must exist.
  virtual void ListKeys(std::wstring_view section, StringList& list, bool with_values) = 0;

  // WriteString of the decimal text of `value`.
  virtual void WriteInt(std::wstring_view section, std::wstring_view key, int32_t value);
  // With a key and a text: sets the value, creating the file's root, the section and the value
  // as needed. With a key and no text: deletes the value (section and value must exist). With no
  // key: deletes the whole section (it must exist).
  virtual void WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                           std::optional<std::wstring_view> text) = 0;
  // Encodes `bytes` and writes the text. 0x40000000 bytes or more: system error 14, nothing
  // written.
  virtual void WriteBinary(std::wstring_view section, std::wstring_view key,
                           std::span<const uint8_t> bytes);
  // Joins `list` (number of strings + 1 + their characters, in UTF-16 units) and writes it with
  // WriteBinary.
  virtual void WriteStringList(std::wstring_view section, std::wstring_view key,
                               const StringList& list);
  // Replaces the whole section with `entries`, each "key=value" (split at the first '='; an entry
  // without '=' is a key with an empty value). The section must exist (system error 1168, and
  // nothing changes, when it does not).
  virtual void WriteSection(std::wstring_view section, const StringList& entries) = 0;

  virtual ~IAppSettings() = default;
};

// The encodings above, on their own.
int32_t LeadingInt(std::wstring_view text);
std::wstring EncodeBinary(std::span<const uint8_t> bytes);
std::vector<uint8_t> DecodeBinary(std::wstring_view text);
std::vector<uint8_t> JoinStringList(const StringList& list);
StringList SplitStringList(std::span<const uint8_t> bytes);

}  // namespace orvik::settings
